// The show of a draw for a hall or a stream: a view over the whole window
// (the browser's full screen where it allows it) that reveals a draw's
// boards one at a time (show_boards.js), by keys, a clicker or its
// buttons. It takes a draw that the page drew or checked correct, never a
// text: the result is settled before the show opens, and only the board
// shown is in the page, so that no winner stands anywhere before it is
// revealed. The rest of the page is inert and hidden from screen readers
// while it is open, and the step is kept in the address, so that a reload
// of a check link returns to it once the files check again.
// Needs: texts_en_public.js, check_link.js, show_boards.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.showView = (function () {
  const $ = (id) => document.getElementById(id);
  const say = (key, values) => Numora.texts.say(key, values);
  const link = () => Numora.checkLink;

  // Keys that go on and back, as presentation clickers send them too.
  const NEXT = new Set([' ', 'ArrowRight', 'PageDown']);
  const BACK = new Set(['ArrowLeft', 'PageUp']);
  // Beyond this many characters a name takes the smaller of the two sizes
  // of names, so that it wraps in a few lines rather than many.
  const LONG_NAME = 28;

  // What the show shows while open: boards (show_boards.js), corner,
  // step (the board shown), order, opener (the button that opened it,
  // which takes the focus back); null while closed.
  let shown = null;
  // The page's parts made inert while the show is open.
  let hiddenParts = [];

  function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // A place as a board or the reserves give it: the name in large type,
  // which entry it is, and its notes.
  function placeParts(place, nameClass) {
    const name = element('p', nameClass, place.name);
    if (place.name.length > LONG_NAME) name.classList.add('long');
    return [name, element('p', 'show-entry', place.detail),
      ...place.notes.map((note) => element('p', 'show-note', note))];
  }

  // The elements of one board; only the board shown is ever made.
  function boardParts(board) {
    if (board.kind === 'title') {
      return [element('h2', 'show-title', board.title),
        ...board.about.map((line) => element('p', 'show-about', line))];
    }
    if (board.kind === 'prize') {
      return [element('h2', 'show-prize', board.label),
        ...placeParts(board, 'show-name')];
    }
    const parts = [element('h2', 'show-end', say('public.show.end.heading'))];
    if (board.noReserves !== null) {
      parts.push(element('p', 'show-about', board.noReserves));
    } else {
      parts.push(element('h3', '', say('public.sheet.reserves.heading')));
      const list = element('ol', 'show-reserves');
      list.append(...board.reserves.map((place) => {
        const item = element('li');
        item.append(...placeParts(place, 'show-reserve'));
        return item;
      }));
      parts.push(list);
    }
    const check = element('div', 'show-check');
    check.append(element('h3', '', say('public.sheet.check.heading')),
        element('p', '', board.check.text));
    if (board.check.link !== null) {
      check.append(element('p', 'show-link', board.check.link));
    }
    parts.push(check);
    return parts;
  }

  // The address with the show's step and order in it, or without them
  // once it closes: a reload then returns to the same board, or to none.
  function keepInAddress() {
    const url = new URL(location.href);
    url.search = link().withShow(url.search, shown ? shown.step : null,
        shown ? shown.order : null);
    if (url.href !== location.href) {
      history.replaceState(history.state, '', url.href);
    }
  }

  function render() {
    if (shown === null) return;
    const {boards, step} = shown;
    const board = boards[step];
    const place = $('show-board');
    place.className = `show-board show-board-${board.kind}`;
    place.replaceChildren(...boardParts(board));
    $('show-step').textContent = say('public.show.step',
        {step: step + 1, count: boards.length});
    // Not disabled: a disabled button would drop the focus out of the
    // show.
    $('show-back').setAttribute('aria-disabled', String(step === 0));
    $('show-next').setAttribute('aria-disabled',
        String(step === boards.length - 1));
    keepInAddress();
  }

  function move(by) {
    if (shown === null) return;
    const step = shown.step + by;
    if (step < 0 || step >= shown.boards.length) return;
    shown.step = step;
    render();
  }

  // The show of draw, whose record as this page writes it is recordText.
  // order: checkLink.SHOW_ORDERS; step: the board to open at, as an
  // address asked for it (one it has not is the first); opener: the
  // button whose focus it takes back.
  function open(draw, recordText, {order, step = 0, opener}) {
    const address = link().pageAddress(location.href,
        Numora.webAddress || null);
    const boards = Numora.showBoards.boards(draw, order, address);
    shown = {boards, order: link().SHOW_ORDERS.includes(order) ? order :
      link().SHOW_ORDERS[0], opener,
    step: Numora.showBoards.startAt(step, boards.length)};
    const corner = Numora.showBoards.corner(draw, recordText);
    $('show-fingerprint').textContent = corner.fingerprint;
    $('show-drawn').textContent = corner.drawn;
    const view = $('show-view');
    hiddenParts = [...document.body.children].filter((part) =>
      part !== view && part.tagName !== 'SCRIPT' && !part.inert);
    for (const part of hiddenParts) {
      part.inert = true;
      part.setAttribute('aria-hidden', 'true');
    }
    document.body.classList.add('showing');
    view.hidden = false;
    render();
    $('show-next').focus();
    // Asked for where the browser allows it: a reload opens the show with
    // no press to allow it, and the view covers the window all the same.
    if (document.fullscreenEnabled && !document.fullscreenElement) {
      view.requestFullscreen().catch(() => {});
    }
  }

  function close() {
    if (shown === null) return;
    const {opener} = shown;
    shown = null;
    const view = $('show-view');
    view.hidden = true;
    $('show-board').replaceChildren();
    for (const part of hiddenParts) {
      part.inert = false;
      part.removeAttribute('aria-hidden');
    }
    hiddenParts = [];
    document.body.classList.remove('showing');
    keepInAddress();
    // The page outside a full-screen element takes no focus: the opener
    // takes it back once the full screen is left.
    const back = () => {
      if (opener) opener.focus();
    };
    if (document.fullscreenElement === view) {
      document.exitFullscreen().then(back, back);
    } else {
      back();
    }
  }

  function keyed(event) {
    if (shown === null || event.ctrlKey || event.altKey || event.metaKey) {
      return;
    }
    // A button with the focus keeps its own keys.
    if (event.target.tagName === 'BUTTON' &&
        (event.key === ' ' || event.key === 'Enter')) {
      return;
    }
    if (NEXT.has(event.key)) move(1);
    else if (BACK.has(event.key)) move(-1);
    else if (event.key === 'Escape') close();
    else return;
    event.preventDefault();
  }

  // ---- Wiring --------------------------------------------------------------

  document.addEventListener('keydown', keyed);
  $('show-next').addEventListener('click', () => move(1));
  $('show-back').addEventListener('click', () => move(-1));
  $('show-close').addEventListener('click', close);
  // Esc in the browser's full screen leaves it before the page sees the
  // key: leaving the full screen leaves the show, as Esc does.
  document.addEventListener('fullscreenchange', () => {
    if (shown !== null && !document.fullscreenElement) close();
  });

  return {open, close, isOpen: () => shown !== null};
})();
