// Copies text to the clipboard. The clipboard's interface is given only to
// secure contexts (https, localhost, a page from disk); on a plain http
// host the text is selected in its field and copied from there.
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
