// The winners sheet for a noticeboard: one A4 page in plain words, the
// title, the organiser, when it was drawn, each prize with whom it goes to
// now, the reserves, and at the bottom how to check it (the check link and
// its QR code where the page knows its own address, and the record's
// fingerprint). The printed record stays the proof; this sheet is what
// families read, so nothing technical stands above the winners. Built from
// the draw itself, never from the record's text, and printed alone: the
// body's class printing-sheet hides the rest of the page until the print
// is done.
// Needs: texts_en_public.js, plain_text.js, draw_texts.js, check_link.js,
// qr.js, show_boards.js, language.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.winnersSheet = (function () {
  const say = (key, values) => Numora.texts.say(key, values);
  const PRINTING = 'printing-sheet';
  // The white border a reader needs around a QR code, in modules.
  const QUIET = 4;
  const SVG = 'http://www.w3.org/2000/svg';

  // The sizes of type a sheet may take, largest first: the first whose
  // sheet fits one page is taken, so that a few winners are read from
  // across a room and a hundred still fit in columns.
  const SIZES = ['sheet-few', 'sheet-many', 'sheet-most', 'sheet-least'];
  // The printable height of A4 with 1 cm margins, 277 mm, in CSS pixels.
  const PAGE_HEIGHT = 277 * 96 / 25.4;

  function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // A place on the sheet: its label (the prize, for a winner), the name in
  // large type, which entry it is, and any notes.
  function place(label, name, detail, notes) {
    const item = element('li', 'sheet-place');
    if (label !== '') item.append(element('span', 'sheet-prize', label));
    item.append(element('span', 'sheet-name', name),
        element('span', 'sheet-entry', detail),
        ...notes.map((note) => element('span', 'sheet-note', note)));
    return item;
  }

  // The QR code of text as inline SVG: one rect a dark module, on a white
  // square with the quiet zone around it, so that it prints crisp at any
  // resolution.
  function qrSvg(text) {
    const modules = NumoraQr.matrix(text);
    const size = modules.length + 2 * QUIET;
    const svg = document.createElementNS(SVG, 'svg');
    svg.setAttribute('class', 'sheet-qr');
    svg.setAttribute('viewBox', `0 0 ${size} ${size}`);
    svg.setAttribute('shape-rendering', 'crispEdges');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', say('public.sheet.qr.label'));
    const square = (x, y, width, fill) => {
      const rect = document.createElementNS(SVG, 'rect');
      for (const [name, value] of Object.entries({x, y, width,
        height: width, fill})) {
        rect.setAttribute(name, String(value));
      }
      return rect;
    };
    const background = square(0, 0, size, '#fff');
    background.setAttribute('class', 'sheet-qr-background');
    svg.append(background);
    modules.forEach((row, y) => row.forEach((dark, x) => {
      if (dark) svg.append(square(x + QUIET, y + QUIET, 1, '#000'));
    }));
    return svg;
  }

  // How to check the draw: the link and its code where the page knows its
  // own address; otherwise the files to check on the page; and always the
  // record's fingerprint.
  function checkPart(recordText, address) {
    const part = element('div', 'sheet-check');
    part.append(element('h2', '', say('public.sheet.check.heading')));
    const files = Numora.checkLink.FILES;
    if (address !== null) {
      const link = Numora.checkLink.linkFor(address,
          Numora.language.forLinks());
      const words = element('div', 'sheet-check-words');
      words.append(element('p', '', say('public.sheet.check.link', files)),
          element('p', 'sheet-link', link));
      const row = element('div', 'sheet-check-row');
      row.append(qrSvg(link), words);
      part.append(row);
    } else {
      part.append(element('p', '', say('public.sheet.check.no-link', files)));
    }
    part.append(element('p', 'sheet-fingerprint',
        say('public.sheet.fingerprint', {file: files.record,
          fingerprint: Numora.publicDraw.sha256Hex(recordText,
              'record.subject.record')})));
    return part;
  }

  // The sheet of draw (with its substitutions) into #winners-sheet.
  // recordText: the record as this page writes it, whose fingerprint the
  // sheet gives; address: the page's public address, or null.
  function fill(draw, recordText, address) {
    const {prizes, reserves} = Numora.showBoards.places(draw);
    const sheet = document.getElementById('winners-sheet');
    const parts = [element('h1', 'sheet-title', draw.title ||
        say('public.sheet.title.untitled'))];
    const organiser = (draw.paperwork || {}).organiser;
    if (organiser) {
      parts.push(element('p', 'sheet-about',
          say('public.sheet.organiser', {organiser})));
    }
    parts.push(element('p', 'sheet-about', say('public.sheet.drawn',
        {time: Numora.drawTexts.utc(draw.time)})));

    parts.push(element('h2', '', say('public.sheet.winners.heading')));
    const winners = element('ol', 'sheet-places sheet-winners');
    winners.append(...prizes.map((one) =>
      place(one.label, one.name, one.detail, one.notes)));
    parts.push(winners);

    if (reserves.length > 0) {
      parts.push(element('h2', '', say('public.sheet.reserves.heading')));
      const list = element('ol', 'sheet-places sheet-reserves');
      list.append(...reserves.map((one) =>
        place('', one.name, one.detail, one.notes)));
      parts.push(list);
    }
    parts.push(checkPart(recordText, address));
    sheet.replaceChildren(...parts);
    fitPage(sheet);
  }

  // Sets the largest size at which the sheet fits one page, measured on
  // the screen at the page's printable width (sheet-measuring), since the
  // print's own layout cannot be read before the dialog opens.
  function fitPage(sheet) {
    const fits = SIZES.find((size) => {
      sheet.className = `print-only sheet-measuring ${size}`;
      return sheet.scrollHeight <= PAGE_HEIGHT;
    });
    sheet.className = `print-only ${fits || SIZES[SIZES.length - 1]}`;
  }

  // Prints the sheet of draw alone; the class that hides the rest of the
  // page goes once the print dialog closes.
  function print(draw, recordText) {
    fill(draw, recordText, Numora.checkLink.pageAddress(location.href,
        Numora.webAddress || null));
    document.body.classList.add(PRINTING);
    window.addEventListener('afterprint', () =>
      document.body.classList.remove(PRINTING), {once: true});
    window.print();
  }

  return {fill, print};
})();
