// The page's own words come from the tables of texts: index.html names each
// text by its key, and this fills them in, in the language shown.
//   <h2 data-text="numbers.settings.title"></h2>
//   <input data-text-placeholder="..." data-text-aria-label="...">
// In a text, `/h` is shown as code: what is typed, as typed.
// Needs: texts.js, texts_en_numbers.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.pageTexts = (function () {
  const ATTRIBUTE = 'data-text-';

  // Puts `text` into `element`, each `...` as a <code> of its own and the
  // rest as plain text, so that no text of a table is ever read as markup.
  function show(element, text) {
    const document = element.ownerDocument;
    element.textContent = '';
    text.split('`').forEach((piece, i) => {
      if (piece === '') return;
      if (i % 2 === 1) {
        const code = document.createElement('code');
        code.textContent = piece;
        element.appendChild(code);
      } else {
        element.appendChild(document.createTextNode(piece));
      }
    });
  }

  // Fills in every text under `root` that index.html names by key.
  function fill(root) {
    const say = Numora.texts.say;
    for (const element of root.querySelectorAll('[data-text]')) {
      show(element, say(element.getAttribute('data-text')));
    }
    for (const element of root.querySelectorAll('*')) {
      for (const {name, value} of Array.from(element.attributes)) {
        if (name.startsWith(ATTRIBUTE)) {
          element.setAttribute(name.slice(ATTRIBUTE.length), say(value));
        }
      }
    }
  }

  // Elements `put` wrote, with what they say: {key, values, text}.
  const put = new Map();

  // Writes the text of `key` into `element` as its whole text, and says it
  // again in another language for as long as it stands there (a status
  // that a timer empties, or a view overwrites, is let go). For a text
  // that no view's state keeps, such as "Link copied."
  function sayInto(element, key, values) {
    const text = Numora.texts.say(key, values);
    element.textContent = text;
    put.set(element, {key, values, text});
  }

  function sayAgain() {
    for (const [element, said] of put) {
      if (element.textContent !== said.text) {
        put.delete(element);
      } else {
        sayInto(element, said.key, said.values);
      }
    }
  }

  return {show, fill, sayInto, sayAgain};
})();

// The page's words are filled in as this script runs: index.html loads it
// after the page's elements and before the scripts that read them; and
// again, with <html lang> and the title, whenever the page is shown in
// another language. Those scripts say again what they have said.
if (globalThis.document) {
  const showAll = () => {
    document.documentElement.lang = Numora.texts.language();
    Numora.pageTexts.fill(document);
    Numora.pageTexts.sayAgain();
  };
  showAll();
  Numora.texts.whenShown(showAll);
}
