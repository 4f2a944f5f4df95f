// A pseudo-language made from the English tables, for the tests of texts
// written, read and checked in a language other than English while only
// English has tables: each text of each table (en) as English words with
// their vowels accented, in brackets, its {values} and `code` kept, so
// that no line of it is an English line and every value stands where the
// English puts it. Added to a loaded Numora's texts under PSEUDO.
import fs from 'node:fs';
import vm from 'node:vm';

export const PSEUDO = 'en-XA';

const ACCENTED = {a: 'á', e: 'é', i: 'í', o: 'ó', u: 'ú', A: 'Á', E: 'É',
  I: 'Í', O: 'Ó', U: 'Ú'};

// A text in the pseudo-language: words outside {values} and `code` spans
// accented, the whole in brackets. A text that changes with a count
// changes each of its forms.
export function pseudo(text) {
  if (typeof text !== 'string') {
    return Object.fromEntries(Object.entries(text).map(([form, words]) =>
      [form, pseudo(words)]));
  }
  return '[' + text.split(/(\{[A-Za-z0-9]+\}|`[^`]*`)/).map((part, i) =>
    i % 2 === 1 ? part : part.replace(/[aeiouAEIOU]/g,
        (vowel) => ACCENTED[vowel])).join('') + ']';
}

// The folder of the page's scripts, here and in the build's copy.
const WEB = new URL('../', import.meta.url);

// The English table of an area as its file in `web` gives it.
function englishTable(area, web) {
  let table;
  const file = new URL('texts_en_' + area + '.js', web);
  vm.runInNewContext(fs.readFileSync(file, 'utf8'),
      {Numora: {texts: {add: (language, texts) => (table = texts)}}});
  return table;
}

// The pseudo-language's texts, every area's, {key: text}, from the
// English tables in the folder `web` (a URL, the sources' by default).
export function pseudoTable(web = WEB) {
  return Object.fromEntries(['numbers', 'public', 'record', 'check']
      .flatMap((area) => Object.entries(englishTable(area, web)))
      .map(([key, text]) => [key, pseudo(text)]));
}

// Adds the pseudo-language to numora.texts, as a language whose tables
// the page loads would be.
export function addPseudoLanguage(numora) {
  numora.texts.add(PSEUDO, pseudoTable());
  return PSEUDO;
}
