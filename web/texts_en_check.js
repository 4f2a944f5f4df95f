// A check's answers and the draw's rules: what the page and numora-check.js say of a record, an announcement and a list.
// English.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('en', {
});
