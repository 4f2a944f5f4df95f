// The command line of the page: the words of the text box, the form's
// settings as words, what the form's fields may hold, and the share link.
// What the words mean is the C++ parser's business (in the worker); this
// file only checks fields, writes words and splits them. It runs in the
// page and, for its tests, under node.
// Needs: texts.js, texts_en_numbers.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.commandLine = (function () {
  // Each field of the form: its option letter, the console's range for it,
  // and the console's default, which needs no word on the command line. The
  // seed has no default: blank takes one from the clock.
  const FIELDS = {
    rounds: {letter: 'r', min: 0, max: 32767, preset: 1},
    numDraw: {letter: 'n', min: 0, max: 32767, preset: 7},
    low: {letter: 'l', min: -32768, max: 32767, preset: 1},
    high: {letter: 'h', min: -32768, max: 32767, preset: 34},
    seed: {letter: 's', min: -2147483648, max: 2147483647, preset: null},
  };
  const WHOLE_NUMBER = /^[+-]?[0-9]+$/;

  // Arguments are separated by white space; there is no quoting, so an
  // argument can hold no space and the empty argument cannot be given.
  function split(text) {
    return text.split(/\s+/).filter((word) => word !== '');
  }

  // What a field's text stands for: {value} (null for a blank seed), or
  // {error} with the words to show at the field. Only whole numbers within
  // the console's range pass: the console would read "1e3" as 1 and wrap
  // 100000 around, which nobody typing into a form expects.
  function checkField(name, text) {
    const field = FIELDS[name];
    const blankAllowed = field.preset === null;
    if (blankAllowed && text.trim() === '') return {value: null};
    return wholeNumber(text, field.min, field.max, blankAllowed);
  }

  // A whole number from min to max typed into a field: {value}, or {error}
  // (which says that the field may be left blank when it may).
  function wholeNumber(text, min, max, blankAllowed = false) {
    const trimmed = text.trim();
    const value = Number(trimmed);
    if (WHOLE_NUMBER.test(trimmed) && value >= min && value <= max) {
      return {value: value + 0};  // + 0 turns -0 into 0
    }
    const key = blankAllowed ?
      'page.field.whole-number-or-blank' : 'page.field.whole-number';
    return {error: Numora.texts.say(key, {min, max})};
  }

  // The words for the form's values: options that differ from the
  // defaults, the seed when one is given, then the switches. A field that
  // does not pass its check gives its text as it stands.
  function fromForm(form) {
    const words = [];
    for (const name of Object.keys(FIELDS)) {
      const text = form[name].value.trim();
      const checked = checkField(name, text);
      if (checked.error) {
        if (text !== '') words.push('-' + FIELDS[name].letter + text);
      } else if (checked.value !== null &&
                 checked.value !== FIELDS[name].preset) {
        words.push('-' + FIELDS[name].letter + checked.value);
      }
    }
    if (form.unique.checked) words.push('/u');
    if (form.sorted.checked) words.push('/s');
    if (form.pause.checked) words.push('/p');
    return words;
  }

  // Sets the form to what the parser read from the command line.
  function toForm(settings, form) {
    for (const name of Object.keys(FIELDS)) {
      form[name].value = settings[name] === null ? '' : String(settings[name]);
    }
    form.unique.checked = settings.unique;
    form.sorted.checked = settings.sorted;
    form.pause.checked = settings.pause;
  }

  // The arguments of the page's address: ?args= holds them, URL-encoded
  // and separated by spaces. null when the address has none.
  function fromAddress(search) {
    const value = new URLSearchParams(search).get('args');
    return value === null ? null : split(value);
  }

  // The address of a page that draws these words: the page's own address
  // without its query, or the public address the page was built with; with
  // the language it was made in, when given, which the link opens in.
  function shareLink(pageAddress, words, language) {
    const base = pageAddress.split(/[?#]/)[0];
    return base + '?args=' + encodeURIComponent(words.join(' ')) +
        (language ? '&lang=' + encodeURIComponent(language) : '');
  }

  // The words of a run with its seed: a seed from the clock is added to
  // the words, so that they repeat the run.
  function withSeed(words, seed) {
    return words.some((word) => word.startsWith('-s')) ?
      words : words.concat('-s' + seed);
  }

  return {
    FIELDS: Object.keys(FIELDS), split, checkField, wholeNumber, fromForm,
    toForm, fromAddress, shareLink, withSeed,
  };
})();

