// The Numbers mode's words: the settings, the result and the console's help as the page gives them.
// English.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('en', {
});
