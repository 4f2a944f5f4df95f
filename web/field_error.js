// A field whose text does not pass shows why under it, in the element
// named <field's id>-error, which the field's aria-describedby names; a
// field that passes shows nothing there.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

// message: the words to show, or null when the field passes.
Numora.markField = function (field, message) {
  const out = document.getElementById(field.id + '-error');
  out.hidden = message === null;
  out.textContent = message === null ? '' : message;
  field.setAttribute('aria-invalid', message === null ? 'false' : 'true');
};
