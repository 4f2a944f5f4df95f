// The table of the page's frame and the Numbers mode under node: every key
// that index.html and the scripts name has its text, so that no path of
// the page throws for a key mistyped, and every text is named somewhere,
// so that none is left behind when its code goes.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {loadScripts} from './tests/load_scripts.mjs';

const WEB = new URL('./', import.meta.url);
const TABLE = 'texts_en_numbers.js';
// A key of this table as the page's files name it, quoted: at least three
// parts (area, place, what), so that no file name such as 'page.js' is
// taken for one.
const KEY = /(['"])((?:page|numbers)(?:\.[a-z0-9-]+){2,})\1/g;

// The keys that the page's own files (not the table, not the tests) name.
function namedKeys() {
  const named = new Set();
  for (const name of fs.readdirSync(WEB)) {
    if (name === TABLE || !/\.(js|html)$/.test(name)) continue;
    const text = fs.readFileSync(new URL(name, WEB), 'utf8');
    for (const found of text.matchAll(KEY)) named.add(found[2]);
  }
  return named;
}

test('the keys named and the texts of the table are the same',
    {timeout: 10000}, () => {
      const texts = loadScripts([TABLE]).Numora.texts;
      // Copied out of the scripts' context, whose arrays are its own.
      const inTable = [...texts.keys('en')].filter((key) =>
        /^(page|numbers)\./.test(key));
      const named = namedKeys();
      assert.deepEqual([...named].filter((key) => !texts.has(key, 'en')), [],
          'named but not in the table');
      assert.deepEqual(inTable.filter((key) => !named.has(key)), [],
          'in the table but named nowhere');
    });
