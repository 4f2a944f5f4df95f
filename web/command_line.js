// The command line of the page: the words of the text box, the form's
// settings as words, and the share link. What the words mean is the C++
// parser's business (in the worker); this file only writes and splits them.
'use strict';
var Numora = window.Numora || {};
window.Numora = Numora;

Numora.commandLine = (function () {
  // The console's defaults, which the form starts with and which need no
  // word on the command line.
  const DEFAULTS = {rounds: 1, numDraw: 7, low: 1, high: 34};
  const OPTION_LETTERS = {rounds: 'r', numDraw: 'n', low: 'l', high: 'h'};

  // Arguments are separated by white space; there is no quoting, so an
  // argument can hold no space and the empty argument cannot be given.
  function split(text) {
    return text.split(/\s+/).filter((word) => word !== '');
  }

  // The words for the form's values: options that differ from the
  // defaults, the seed when one is given, then the switches.
  function fromForm(form) {
    const words = [];
    for (const name of Object.keys(OPTION_LETTERS)) {
      const value = form[name].value.trim();
      if (value !== '' && value !== String(DEFAULTS[name])) {
        words.push('-' + OPTION_LETTERS[name] + value);
      }
    }
    const seed = form.seed.value.trim();
    if (seed !== '') words.push('-s' + seed);
    if (form.unique.checked) words.push('/u');
    if (form.sorted.checked) words.push('/s');
    if (form.pause.checked) words.push('/p');
    return words;
  }

  // Sets the form to what the parser read from the command line.
  function toForm(settings, form) {
    for (const name of Object.keys(OPTION_LETTERS)) {
      form[name].value = String(settings[name]);
    }
    form.seed.value = settings.seed === null ? '' : String(settings.seed);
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

  // The page's address with these arguments.
  function shareLink(location, words) {
    const base = location.href.split(/[?#]/)[0];
    return base + '?args=' + encodeURIComponent(words.join(' '));
  }

  return {split, fromForm, toForm, fromAddress, shareLink};
})();
