// The language the page is shown in: the one an address's ?lang= names,
// else the first of the browser's languages that the page has tables for,
// else English; and the header's chooser, which shows the page in another
// language at once and puts ?lang= into the address, so that a link copied
// from the address bar opens in it too. Nothing is stored: the address is
// the page's only memory. The choice is DOM-free; the chooser runs on the
// page alone.
// Needs: texts.js, texts_en_numbers.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.language = (function () {
  // The address's name for the language.
  const PARAMETER = 'lang';

  // The page's code for `tag` (a BCP 47 tag, any case), of `available`:
  // the same tag, else the first language with its primary subtag ("de-AT"
  // is German, "pt-PT" the Brazilian Portuguese the page has), else null.
  function match(tag, available) {
    const wanted = String(tag).toLowerCase();
    const exact = available.find((code) => code.toLowerCase() === wanted);
    if (exact !== undefined) return exact;
    const primary = wanted.split('-')[0];
    const near = available.find((code) =>
      code.toLowerCase().split('-')[0] === primary);
    return near === undefined ? null : near;
  }

  // The language the address (`search`, as location.search) names, when
  // the page has it (null otherwise: an unknown code is no choice at all).
  // Only an exact code counts here, as the chooser writes it.
  function fromAddress(search, available) {
    const given = new URLSearchParams(search).get(PARAMETER);
    if (given === null) return null;
    return available.find((code) =>
      code.toLowerCase() === given.trim().toLowerCase()) || null;
  }

  // The language to open in: the address's, else the first of the
  // browser's (navigator.languages, most wanted first) that matches, else
  // the first table's.
  function choose(search, browser, available, first) {
    const named = fromAddress(search, available);
    if (named !== null) return named;
    for (const tag of browser || []) {
      const found = match(tag, available);
      if (found !== null) return found;
    }
    return first;
  }

  // `href` with ?lang= saying `language`, the rest of its query (spelled
  // as it was) and its hash kept.
  function addressIn(href, language) {
    const url = new URL(href);
    const kept = url.search.slice(1).split('&').filter((part) =>
      part !== '' && part.split('=')[0] !== PARAMETER);
    url.search = '?' + [...kept,
      PARAMETER + '=' + encodeURIComponent(language)].join('&');
    return url.href;
  }

  // The language a link made now carries (lang=), null for none: a link
  // made in the first language carries none, as links made before there
  // were others did, and opens in its reader's.
  function forLinks() {
    const shown = Numora.texts.language();
    return shown === Numora.texts.FIRST ? null : shown;
  }

  return {PARAMETER, match, fromAddress, choose, addressIn, forLinks};
})();

// The page opens in its language before any text is filled in: index.html
// loads this after every language's tables and before page_texts.js.
if (globalThis.document) {
  (function () {
    const texts = Numora.texts;
    const available = texts.languages();
    texts.showIn(Numora.language.choose(location.search,
        navigator.languages || [navigator.language], available, texts.FIRST));
    const chooser = document.getElementById('language');
    for (const code of available) {
      const option = document.createElement('option');
      option.value = code;
      option.lang = code;
      // Each language by its own name, which its reader finds whatever
      // language the page is in.
      option.textContent = texts.sayIn(code, 'page.language.name');
      chooser.appendChild(option);
    }
    chooser.value = texts.language();
    chooser.addEventListener('change', () => {
      texts.showIn(chooser.value);
      history.replaceState(history.state, '',
          Numora.language.addressIn(location.href, chooser.value));
    });
  })();
}
