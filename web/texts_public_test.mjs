// The public draw's texts under node: every key of theirs that index.html
// or a script names is in the English table, where a slip in a key would
// otherwise throw only when that message is due, and every text in the
// table is named somewhere, so that none is left dead.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {loadScripts} from './tests/load_scripts.mjs';

const WEB = new URL('./', import.meta.url);
const AREAS = /^(?:public|import)\./;
// A key as the scripts write it, in quotes, and as index.html names it.
const IN_SCRIPT = /'((?:public|import)(?:\.[a-z0-9]+(?:-[a-z0-9]+)*)+)'/g;
const IN_PAGE = /\bdata-text(?:-[a-z-]+)?="([^"]+)"/g;

// key -> the files that name it.
function named() {
  const found = new Map();
  const add = (key, file) => {
    if (!AREAS.test(key)) return;
    if (!found.has(key)) found.set(key, []);
    found.get(key).push(file);
  };
  for (const file of fs.readdirSync(WEB)) {
    const text = () => fs.readFileSync(new URL(file, WEB), 'utf8');
    if (file === 'index.html') {
      for (const [, key] of text().matchAll(IN_PAGE)) add(key, file);
    } else if (file.endsWith('.js') && !file.startsWith('texts_en_')) {
      for (const [, key] of text().matchAll(IN_SCRIPT)) add(key, file);
    }
  }
  return found;
}

test('the keys named and the texts in the table are the same',
    {timeout: 10000}, () => {
      const {Numora} = loadScripts(['texts_en_public.js']);
      // The context's array, made one of this realm's to compare.
      const table = [...Numora.texts.keys('en')]
          .filter((key) => AREAS.test(key));
      const found = named();
      const missing = [...found.keys()].filter((key) => !table.includes(key))
          .map((key) => key + ' (' + found.get(key).join(', ') + ')');
      assert.deepEqual(missing, [], 'named but not in the table');
      assert.deepEqual(table.filter((key) => !found.has(key)), [],
          'in the table but named nowhere');
    });
