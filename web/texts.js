// Every text the page shows or writes is looked up here by its key, in a
// table of texts for one language; code holds keys and values, never the
// words. A text names the values it takes, "{winners} winners", so that
// another language may put them where its grammar wants them; a text that
// changes with a count is an object of the forms Intl.PluralRules names
// ({one, other}, and few or many where a language has them), chosen by its
// value named count. The tables fill themselves in (texts_en_*.js); one
// more language is one more set of tables. DOM-free.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts = (function () {
  // The language whose tables are written first: every other language's
  // must have each of their keys, since no text falls back on another
  // language's (a page half in one language and half in another would
  // say nothing whole).
  const FIRST = 'en';

  // language -> {key: text}
  const tables = {};
  let shown = FIRST;
  const pluralRules = {};
  const numberFormats = {};
  // What is called, in order, once the page is shown in another language.
  const listeners = [];

  // Adds `table` (key -> text) to the language's texts. A key given twice
  // is a slip that would make one of the texts dead: refused.
  function add(language, table) {
    const texts = tables[language] || (tables[language] = {});
    for (const key of Object.keys(table)) {
      if (Object.prototype.hasOwnProperty.call(texts, key)) {
        throw new Error('The text "' + key + '" is in the ' + language +
            ' table twice.');
      }
      texts[key] = table[key];
    }
  }

  function pluralFor(language) {
    return pluralRules[language] ||
      (pluralRules[language] = new Intl.PluralRules(language));
  }

  // A number as a person reading `language` writes it, for what the page
  // shows: the language's digits and decimal sign ("4,02" in German),
  // without grouping, since a sentence also gives limits and entry numbers
  // as they stand ("65537 entries; at most 65536") and those must read
  // alike. The files the page writes keep plain digits.
  function number(value, language = shown, digits = 0) {
    const name = language + ' ' + digits;
    const format = numberFormats[name] || (numberFormats[name] =
      new Intl.NumberFormat(language, {useGrouping: false,
        minimumFractionDigits: digits, maximumFractionDigits: digits}));
    return format.format(value);
  }

  // The text of `key` in `language` with its values put in. A key or a value
  // that the table does not have is the code's slip, not the user's: it
  // throws rather than showing a sentence with a hole in it. The count is
  // put in as it stands: the writers of the record and the announcement say
  // their texts this way, in plain digits.
  function sayIn(language, key, values = {}, count = String) {
    const table = tables[language] || {};
    let text = Object.prototype.hasOwnProperty.call(table, key) ?
      table[key] : undefined;
    if (text === undefined) {
      throw new Error('No text "' + key + '" in the ' + language + ' table.');
    }
    if (typeof text === 'object') {
      if (typeof values.count !== 'number') {
        throw new Error('The text "' + key + '" changes with a count: ' +
            'give it one.');
      }
      const form = pluralFor(language).select(values.count);
      text = text[form] !== undefined ? text[form] : text.other;
    }
    return text.replace(/\{([A-Za-z][A-Za-z0-9]*)\}/g, (whole, name) => {
      if (!Object.prototype.hasOwnProperty.call(values, name)) {
        throw new Error('The text "' + key + '" needs the value ' + name +
            '.');
      }
      return name === 'count' && typeof values.count === 'number' ?
        count(values.count) : String(values[name]);
    });
  }

  // The text of `key` in the language the page is shown in, for the page:
  // a count is written in the language's way.
  function say(key, values) {
    return sayIn(shown, key, values, (value) => number(value));
  }

  // Whether the language has a text for `key`.
  function has(key, language = shown) {
    return Object.prototype.hasOwnProperty.call(tables[language] || {}, key);
  }

  function language() {
    return shown;
  }

  function showIn(newLanguage) {
    if (!tables[newLanguage]) {
      throw new Error('There are no texts in ' + newLanguage + '.');
    }
    if (newLanguage === shown) return;
    shown = newLanguage;
    for (const listener of listeners) listener(newLanguage);
  }

  // Calls listener(language) whenever the page is shown in another
  // language, so that what a view has said it says again.
  function whenShown(listener) {
    listeners.push(listener);
  }

  // A function that says what `say` says, calling it once in each language
  // the page is shown in: for words that take work to make again (an
  // answer found in a long list), kept by a view that shows them often.
  function once(say) {
    let saidIn = null;
    let said;
    return () => {
      if (saidIn !== shown) {
        said = say();
        saidIn = shown;
      }
      return said;
    };
  }

  // The keys of a language's table, for the tests that keep the tables
  // whole.
  function keys(language = FIRST) {
    return Object.keys(tables[language] || {});
  }

  // The text of `key` as `language`'s table holds it (a counted text as
  // its forms), for the tests that keep the tables alike.
  function text(language, key) {
    return has(key, language) ? tables[language][key] : undefined;
  }

  // The languages that have tables, in the order their tables were added
  // (index.html's order, English first).
  function languages() {
    return Object.keys(tables);
  }

  return {FIRST, add, say, sayIn, number, has, language, languages, showIn,
    whenShown, once, keys, text};
})();
