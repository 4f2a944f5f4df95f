// Copies text to the clipboard, and says beside the button that it did.
// The clipboard's interface is given only to secure contexts (https,
// localhost, a page from disk); on a plain http host the text is selected
// in its field and copied from there.
// Needs: texts.js, texts_en_numbers.js.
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
  // What is said of each thing the page copies: that it was copied, or
  // how to copy it by hand.
  const SAID = {
    link: {copied: 'page.copy.link-copied',
      failed: 'page.copy.link-not-copied'},
    'command-line': {copied: 'page.copy.command-line-copied',
      failed: 'page.copy.command-line-not-copied'},
    text: {copied: 'page.copy.text-copied',
      failed: 'page.copy.text-not-copied'},
    announcement: {copied: 'page.copy.announcement-copied',
      failed: 'page.copy.announcement-not-copied'},
  };
  // Each status element's timer: a second copy said there keeps its words
  // for the full time, whichever button it came from.
  const timers = new WeakMap();
  // What each status element says, {key, text}, while its words stand
  // there, to say them again when the page is shown in another language.
  const saidAt = new Map();
  Numora.texts.whenShown(() => {
    for (const [status, said] of saidAt) {
      if (status.textContent !== said.text) {
        saidAt.delete(status);
      } else {
        status.textContent = Numora.texts.say(said.key);
        said.text = status.textContent;
      }
    }
  });

  // Copies text (see copyText), and says in `status`, an element beside
  // the button, that it did, or how to copy it by hand, until COPIED_MS
  // have passed. what: what is copied, one of SAID's names ('link').
  // Resolves to whether the text was copied.
  Numora.copyAndSay = function (text, input, status, what) {
    const said = SAID[what];
    if (!said) throw new Error('No words for a copy of "' + what + '".');
    return Numora.copyText(text, input).then((ok) => {
      const key = ok ? said.copied : said.failed;
      status.textContent = Numora.texts.say(key);
      saidAt.set(status, {key, text: status.textContent});
      clearTimeout(timers.get(status));
      timers.set(status, setTimeout(() => {
        status.textContent = '';
      }, COPIED_MS));
      return ok;
    });
  };
})();
