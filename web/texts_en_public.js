// The public draw's page: its steps' labels, hints, field messages and what each step says, and the import of a list.
// English.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('en', {
});
