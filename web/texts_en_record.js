// The announcement's and the record's sentences: what a public draw publishes, word for word.
// English.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('en', {
});
