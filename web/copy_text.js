// Copies text to the clipboard, and says beside the button that it did.
// The clipboard's interface is given only to secure contexts (https,
// localhost, a page from disk); on a plain http host the text is selected
// in its field and copied from there.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

// Resolves to whether the text was copied. input: the field that shows
// the text, or null when none does.
Numora.copyText = function (text, input) {
  const viaInput = () => {
    if (input === null) return false;
    input.select();
    return document.execCommand('copy');
  };
  if (!navigator.clipboard) return Promise.resolve(viaInput());
  return navigator.clipboard.writeText(text).then(() => true, viaInput);
};

(function () {
  // How long "Copied" stays beside a copy button.
  const COPIED_MS = 4000;
  // Each status element's timer: a second copy said there keeps its words
  // for the full time, whichever button it came from.
  const timers = new WeakMap();

  // Copies text (see copyText), and says in `status`, an element beside
  // the button, that it did, or how to copy it by hand, until COPIED_MS
  // have passed. what: what is copied, as a sentence begins, 'Link'.
  // Resolves to whether the text was copied.
  Numora.copyAndSay = function (text, input, status, what) {
    return Numora.copyText(text, input).then((ok) => {
      status.textContent = ok ? what + ' copied.' : 'Could not copy: ' +
          'select the ' + what.toLowerCase() + ' and copy it.';
      clearTimeout(timers.get(status));
      timers.set(status, setTimeout(() => {
        status.textContent = '';
      }, COPIED_MS));
      return ok;
    });
  };
})();
