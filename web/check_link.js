// The check link, index.html?record=record.txt&entrants=entrants.txt&
// announcement=announcement.txt#public, which opens "Check a draw" with
// those files fetched from beside the page and checks them: which files a
// link names, which addresses the page fetches and what it says of those
// it refuses, how a file's bytes become its text, and the link a draw
// offers; and the show's place in the address, which a reload returns to.
// DOM-free: addresses come as text and the fetch as a function.
// Needs: texts_en_public.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.checkLink = (function () {
  const say = (key, values) => Numora.texts.say(key, values);

  // Why the page does not read a file: {refused: the words}, with again()
  // (not enumerable: the refusal reads as its words alone), which says
  // them again in the language the page is in by then.
  function refusal(key, values) {
    const made = {refused: say(key, values)};
    Object.defineProperty(made, 'again', {value: () => say(key, values)});
    return made;
  }

  // The link's name for each file, with the name the page saves it under:
  // the names the files are published as, beside the page.
  const FILES = {
    record: 'record.txt',
    entrants: 'entrants.txt',
    announcement: 'announcement.txt',
  };

  // A file larger than this is not read: the largest list a draw takes is
  // a few megabytes, and a file many times that would hold the page while
  // it went into its box.
  const MOST_BYTES = 16 * 1024 * 1024;

  // A folder of a site that no page is on. An address written relative to
  // the page lands on this site when resolved against it; one written
  // whole, or from "//" on, lands where it says, whatever it is resolved
  // against. Resolving twice asks the browser's own parser, so that no
  // spelling it reads as another site (a backslash for a slash, a tab in
  // the scheme) passes for a file beside the page.
  const ELSEWHERE = 'https://elsewhere.invalid/folder/';

  // What a link asks for: each file's address as the link gives it, null
  // for one it does not name; null when it names none, as a page opened
  // to draw does.
  function named(search) {
    const query = new URLSearchParams(search);
    const given = {};
    let any = false;
    for (const name of Object.keys(FILES)) {
      given[name] = query.get(name);
      if (given[name] !== null) any = true;
    }
    return any ? given : null;
  }

  // Where the file a link gives as `given` is fetched from, for the page at
  // pageAddress: {url}, or {refused: why} for what the page never fetches.
  function resolve(given, pageAddress) {
    const page = new URL(pageAddress);
    if (page.protocol === 'file:') {
      return refusal('public.link.from-disk');
    }
    if (page.protocol !== 'http:' && page.protocol !== 'https:') {
      return refusal('public.link.not-served',
          {scheme: page.protocol});
    }
    const example = FILES.record;
    if (given.trim() === '') {
      return refusal('public.link.empty', {example});
    }
    let url;
    let elsewhere;
    try {
      url = new URL(given, page);
      elsewhere = new URL(given, ELSEWHERE);
    } catch (error) {
      return refusal('public.link.unreadable', {address: given});
    }
    if ([url, elsewhere].some((at) => at.username !== '' ||
        at.password !== '')) {
      return refusal('public.link.credentials',
          {address: given, example});
    }
    const relative = url.origin === page.origin &&
        elsewhere.origin === new URL(ELSEWHERE).origin;
    if (!relative) {
      if (url.host !== '' && url.host !== page.host) {
        return refusal('public.link.other-site',
            {address: given, site: url.host, example});
      }
      if (url.protocol !== page.protocol) {
        return refusal('public.link.other-scheme',
            {address: given, scheme: url.protocol, example});
      }
      return refusal('public.link.absolute', {address: given, example});
    }
    return {url: url.href};
  }

  // Why a file of `size` bytes is not read, or null when it is read.
  function tooLarge(size, name) {
    if (size <= MOST_BYTES) return null;
    return say('public.file.too-large', tooLargeValues(size, name));
  }

  function tooLargeValues(size, name) {
    return {file: name, size: Math.ceil(size / 1048576),
      most: MOST_BYTES / 1048576};
  }

  // A file's bytes as text: strict UTF-8, as the page saves its files. A
  // decoder that is not fatal would put U+FFFD for each byte it cannot
  // read, and the check would answer for a text that is not the file's.
  // A byte order mark stays, so that the check can say that the file
  // differs from the one fingerprinted by it. name: the file's name, for
  // the message. Gives {text}, or {refused: why}.
  function decode(bytes, name) {
    if (tooLarge(bytes.byteLength, name) !== null) {
      return refusal('public.file.too-large',
          tooLargeValues(bytes.byteLength, name));
    }
    try {
      return {text: new TextDecoder('utf-8', {fatal: true, ignoreBOM: true})
          .decode(bytes)};
    } catch (error) {
      return refusal('public.file.not-utf8', {file: name});
    }
  }

  // The file at url (from resolve), which the link gave as `given`: its
  // text or why it has none, as decode gives them. get is fetch, or a
  // test's stand-in. Only the page's own site is asked, and a redirect
  // to another fails rather than being followed; the answer is checked
  // with the server, since a record is published again after a
  // substitution.
  async function fetchFile(url, given, get) {
    let response;
    try {
      response = await get(url, {mode: 'same-origin',
        credentials: 'same-origin', cache: 'no-cache'});
    } catch (error) {
      return refusal('public.link.unreachable', {file: given});
    }
    if (response.status === 404) {
      return refusal('public.link.not-found', {file: given});
    }
    if (!response.ok) {
      return refusal('public.link.http-error',
          {file: given, status: response.status});
    }
    let bytes;
    try {
      bytes = await response.arrayBuffer();
    } catch (error) {
      return refusal('public.link.unreachable', {file: given});
    }
    return decode(bytes, given);
  }

  // The check link of the files published beside the page at `page`: an
  // address, or a page's file name when the page does not know where it
  // will be published. With `language`, the link opens the check in the
  // language it was made in (lang=, which language.js reads).
  function linkFor(page, language) {
    const query = Object.keys(FILES).map((name) =>
      name + '=' + encodeURIComponent(FILES[name]));
    if (language) query.push('lang=' + encodeURIComponent(language));
    return page.split(/[?#]/)[0] + '?' + query.join('&') + '#public';
  }

  // The page's public address, for a check link others can open: its own
  // when served over http(s), else the one the build was given
  // (webAddress, NUMORA_WEB_URL), else null, as for a page opened from disk
  // that knows no address.
  function pageAddress(href, webAddress) {
    const protocol = new URL(href).protocol;
    if (protocol === 'http:' || protocol === 'https:') return href;
    return webAddress || null;
  }


  // ---- The show's place in the address --------------------------------------

  // The query's names for the show's step and its order, set beside a
  // check link's files while the show is open.
  const SHOW = {step: 'show', order: 'order'};
  // The orders a show takes, the first the one it takes when none is
  // chosen: the first prize first, or the last first, as raffles often
  // keep the best for the end.
  const SHOW_ORDERS = ['first', 'last'];
  // The most digits a step is read with: no show has that many boards, and
  // a longer run of digits is no step anyone wrote.
  const STEP = /^(?:0|[1-9][0-9]{0,5})$/;

  // The show an address asks to reopen: null when it names none; else
  // {step, order}, step a whole number written plainly ("3", not "03",
  // "+3", "3.0" or " 3"), or null for anything else, which the show then
  // ignores; order one of SHOW_ORDERS, the first for any other.
  function readShow(search) {
    const query = new URLSearchParams(search);
    const step = query.get(SHOW.step);
    if (step === null) return null;
    const order = query.get(SHOW.order);
    return {step: STEP.test(step) ? Number(step) : null,
      order: SHOW_ORDERS.includes(order) ? order : SHOW_ORDERS[0]};
  }

  // The query `search` with the show at `step` in `order`, or without the
  // show when step is null; the other names keep their values and order.
  function withShow(search, step, order) {
    const query = new URLSearchParams(search);
    query.delete(SHOW.step);
    query.delete(SHOW.order);
    if (step !== null) {
      query.set(SHOW.step, String(step));
      query.set(SHOW.order, order);
    }
    const text = query.toString();
    return text === '' ? '' : '?' + text;
  }

  return {FILES, named, resolve, tooLarge, decode, fetchFile, linkFor,
    pageAddress, SHOW, SHOW_ORDERS, readShow, withShow};
})();
