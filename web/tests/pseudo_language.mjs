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

// The English table of an area as its file gives it.
function englishTable(area) {
  let table;
  const file = new URL('../texts_en_' + area + '.js', import.meta.url);
  vm.runInNewContext(fs.readFileSync(file, 'utf8'),
      {Numora: {texts: {add: (language, texts) => (table = texts)}}});
  return table;
}

// Adds the pseudo-language to numora.texts: every area's table, as a
// language whose tables the page loads would be.
export function addPseudoLanguage(numora) {
  for (const area of ['numbers', 'public', 'record', 'check']) {
    numora.texts.add(PSEUDO, Object.fromEntries(Object.entries(
        englishTable(area)).map(([key, text]) => [key, pseudo(text)])));
  }
  return PSEUDO;
}
