// A field whose text does not pass shows why under it, in the element
// named <field's id>-error, which the field's aria-describedby names; a
// field that passes shows nothing there.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

(function () {
  // The marked fields whose message can be said again: field -> the
  // function that says it.
  const sayers = new Map();

  function show(field, text) {
    const out = document.getElementById(field.id + '-error');
    out.hidden = text === null;
    out.textContent = text === null ? '' : text;
    field.setAttribute('aria-invalid', text === null ? 'false' : 'true');
  }

  // message: the words to show, a function that says them in the language
  // the page is in (so that they are said again when it changes), or null
  // when the field passes.
  Numora.markField = function (field, message) {
    if (typeof message === 'function') {
      sayers.set(field, message);
      show(field, message());
    } else {
      sayers.delete(field);
      show(field, message);
    }
  };

  Numora.texts.whenShown(() => {
    for (const [field, say] of sayers) show(field, say());
  });
})();
