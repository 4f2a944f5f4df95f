// The tables of texts under node, all areas at once: every key that
// index.html and the scripts name has its text, so that no path of the
// page or of numora-check.js throws for a key mistyped, however rarely it
// runs; and every text is named somewhere, so that none is left behind
// when its code goes.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {loadScripts} from './tests/load_scripts.mjs';

const WEB = new URL('./', import.meta.url);
const TABLE = /^texts_[a-z]+(-[A-Z]+)?_[a-z]+\.js$/;
// What a quoted name ends with when it is a file's, such as 'page.js'.
const FILE = /\.(?:js|mjs|html|css|txt|json)$/;

// The keys the page's own files (not the tables, not the tests) name, in
// quotes or in index.html's data-text attributes, of the tables' areas.
function namedKeys(areas) {
  const key = new RegExp('([\'"])((?:' + [...areas].join('|') +
      ')(?:\\.[a-z0-9]+(?:-[a-z0-9]+)*)+)\\1', 'g');
  const named = new Map();
  for (const name of fs.readdirSync(WEB)) {
    if (TABLE.test(name) || !/\.(js|html)$/.test(name) ||
        /_test\.m?js$/.test(name)) {
      continue;
    }
    const text = fs.readFileSync(new URL(name, WEB), 'utf8');
    for (const found of text.matchAll(key)) {
      if (FILE.test(found[2])) continue;
      if (!named.has(found[2])) named.set(found[2], []);
      named.get(found[2]).push(name);
    }
  }
  return named;
}

test('the keys named and the texts of the tables are the same',
    {timeout: 10000}, () => {
      const tables = fs.readdirSync(WEB).filter((name) => TABLE.test(name));
      const texts = loadScripts(tables).Numora.texts;
      // Copied out of the scripts' context, whose arrays are its own.
      const inTables = [...texts.keys('en')];
      const areas = new Set(inTables.map((key) => key.split('.')[0]));
      const named = namedKeys(areas);
      assert.deepEqual([...named.keys()]
          .filter((key) => !texts.has(key, 'en'))
          .map((key) => key + ' (' + named.get(key).join(', ') + ')'), [],
      'named but not in a table');
      assert.deepEqual(inTables.filter((key) => !named.has(key)), [],
          'in a table but named nowhere');
      // Lower-case words joined by hyphens, in parts joined by dots, the
      // first part the area: the shape the search above finds.
      assert.deepEqual(inTables.filter((key) =>
        !/^[a-z]+(?:\.[a-z0-9]+(?:-[a-z0-9]+)*)+$/.test(key)), [],
      'keys of another shape');
    });
