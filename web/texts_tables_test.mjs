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
// A table of texts: texts_<language>_<area>.js, the language a BCP 47
// tag such as pt-BR.
const TABLE = /^texts_[a-z]+(?:-[A-Za-z0-9]+)*_[a-z]+\.js$/;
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

// ---- Languages: every language's tables say what the English ones say.

// The values a text names, {name}, in all its forms.
function valueNames(text) {
  const forms = typeof text === 'object' ? Object.values(text) : [text];
  return [...new Set(forms.flatMap((form) =>
    [...form.matchAll(/\{([A-Za-z][A-Za-z0-9]*)\}/g)].map((m) => m[1])))]
      .sort();
}

// The code spans of a text's forms, `...`, each form's in order.
function codeSpans(text) {
  const forms = typeof text === 'object' ? Object.values(text) : [text];
  return [...new Set(forms.flatMap((form) =>
    form.split('`').filter((piece, i) => i % 2 === 1)))].sort();
}

// The plural forms a language's whole numbers take: its PluralRules'
// categories for the counts a draw can give, and for the millions, where
// French, Spanish, Italian and Portuguese take "many".
function pluralForms(language) {
  const rules = new Intl.PluralRules(language);
  const counts = [...Array(1001).keys(), 1e6, 2e6, 1e9, 123456789];
  return [...new Set(counts.map((count) => rules.select(count)))].sort();
}

// Characters that no text may hold: spaces that do not look like one,
// marks of direction, joiners and line separators, which would make two
// texts that read alike differ, or turn a line around.
const HIDDEN = new RegExp('[\u00a0\u202f\u200b-\u200f\u2028\u2029' +
    '\u202a-\u202e\u2066-\u2069\ufeff]', 'u');

// What is wrong with `language`'s table, measured against the first
// language's: one line for each fault.
function languageFaults(texts, language) {
  const faults = [];
  const first = texts.FIRST;
  const english = new Set(texts.keys(first));
  const keys = texts.keys(language);
  for (const key of english) {
    if (!texts.has(key, language)) faults.push(key + ': missing');
  }
  for (const key of keys) {
    if (!english.has(key)) {
      faults.push(key + ': not in the ' + first + ' table');
      continue;
    }
    const text = texts.text(language, key);
    const model = texts.text(first, key);
    const forms = typeof text === 'object' ? Object.values(text) : [text];
    if (forms.some((form) => typeof form !== 'string')) {
      faults.push(key + ': not a text');
      continue;
    }
    if (forms.some((form) => HIDDEN.test(form))) {
      faults.push(key + ': a hidden or direction character');
    }
    if (language === first) continue;
    if (valueNames(text).join() !== valueNames(model).join()) {
      faults.push(key + ': values ' + valueNames(text).join(', ') +
          ', not ' + valueNames(model).join(', '));
    }
    if (codeSpans(text).join('\n') !== codeSpans(model).join('\n')) {
      faults.push(key + ': code ' + JSON.stringify(codeSpans(text)) +
          ', not ' + JSON.stringify(codeSpans(model)));
    }
    if ((typeof model === 'object') !== (typeof text === 'object')) {
      faults.push(key + (typeof model === 'object' ? ': not counted' :
        ': counted, where the ' + first + ' text is not'));
    } else if (typeof text === 'object') {
      const wanted = new Set(['one', 'other', ...pluralForms(language)]);
      const missing = [...wanted].filter((form) => !(form in text));
      if (missing.length > 0) {
        faults.push(key + ': no form ' + missing.join(', '));
      }
    }
  }
  return faults;
}

test('every language\'s tables have the English keys, values, code and ' +
    'counted forms, and no hidden characters', {timeout: 20000}, () => {
  const tables = fs.readdirSync(WEB).filter((name) => TABLE.test(name));
  const texts = loadScripts(tables).Numora.texts;
  const languages = [...texts.languages()];
  assert.ok(languages.includes(texts.FIRST));
  for (const language of languages) {
    assert.deepEqual(languageFaults(texts, language), [], language);
  }
  // Each names itself for the chooser, in its own words.
  const names = languages.map((language) =>
    texts.sayIn(language, 'page.language.name'));
  assert.equal(new Set(names).size, names.length, names.join(', '));
});
