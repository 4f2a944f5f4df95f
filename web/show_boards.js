// The show of a draw for a hall or a stream, without the page: the places
// of a draw as people read them (each prize with whom it goes to now and
// whom it passed from, the reserves), which the winners sheet prints too;
// the boards of the show in the order the organiser chose (the title,
// each prize, then the reserves and how to check the draw); and which
// board a step of the address is. Made from the draw itself, a draw just
// made or one that checked correct, never from a record's text: the show
// reveals what the record holds and nothing else.
// DOM-free, for the page and its tests under node.
// Needs: texts_en_public.js, plain_text.js, draw_texts.js, record_text.js,
// check_link.js, language.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.showBoards = (function () {
  const say = (key, values) => Numora.texts.say(key, values);

  // Which entry an entrant's place is, for a name on several lines of the
  // list with which of its tickets.
  function entryDetail(ticket, entry) {
    return ticket.tickets === 1 ? say('public.sheet.entry', {entry}) :
      say('public.sheet.entry-ticket',
          {entry, ticket: ticket.ticket, tickets: ticket.tickets});
  }

  // The places of draw once its substitutions are made: {prizes, reserves}.
  // Each prize is {number, label (its name, or "Prize 2"), name (its
  // holder's now), detail (which entry), notes (one for each time it was
  // passed on: from whom, to which reserve, why)}; each reserve is {name,
  // detail, notes (the prize it holds, or that it passed one on)}.
  function places(draw) {
    const rules = Numora.recordText;
    const names = rules.entryNames(draw.list, Numora.texts.language());
    const tickets = rules.entryTickets(draw.list);
    const made = rules.substitutionsMade(draw, draw.substitutions || []);
    const holders = rules.prizeHolders(draw);
    const named = (draw.prizes || []).length > 0;
    const label = (number) => named ? draw.prizes[number - 1] :
      say('public.sheet.prize.numbered', {number});
    const place = (entry, notes) => ({name: tickets(entry).name,
      detail: entryDetail(tickets(entry), entry), notes});
    const prizes = holders.map((entry, i) => ({number: i + 1,
      label: label(i + 1), ...place(entry, made
          .filter((one) => one.prize === i + 1)
          .map((one) => say('public.sheet.passed-on', {from: names(one.from),
            reserve: one.reserve, reason: one.reason})))}));
    const reserves = draw.numbers.slice(draw.winners).map((entry, i) => {
      const took = made.find((one) => one.reserve === i + 1);
      const holds = holders.indexOf(entry) + 1;
      const notes = !took ? [] : holds > 0 && holds === took.prize ?
        [say('public.sheet.reserve.holds', {prize: label(holds)})] :
        [say('public.sheet.reserve.passed-on', {prize: label(took.prize)})];
      return place(entry, notes);
    });
    return {prizes, reserves};
  }

  // The boards of draw's show in `order` (checkLink.SHOW_ORDERS; any
  // other is the first): {kind: 'title', title, about (lines under it)},
  // then {kind: 'prize', ...a prize of places()} for each prize, then
  // {kind: 'end', reserves (of places()), noReserves (what stands for
  // none, or null), check (how to check the draw: {text, link, or null})}.
  // address: the page's public address, for the check link, or null when
  // it has none.
  function boards(draw, order, address) {
    const {prizes, reserves} = places(draw);
    const last = order === 'last';
    const shown = last ? [...prizes].reverse() : prizes;
    const about = [];
    const organiser = (draw.paperwork || {}).organiser;
    if (organiser) about.push(say('public.sheet.organiser', {organiser}));
    about.push(say(last ? 'public.show.title.order-last' :
      'public.show.title.order-first', {count: prizes.length}));
    about.push(say('public.show.title.made'));
    const files = Numora.checkLink.FILES;
    const check = address === null ?
      {text: say('public.sheet.check.no-link', files), link: null} :
      {text: say('public.show.check.link', files),
        link: Numora.checkLink.linkFor(address,
            Numora.language.forLinks())};
    return [
      {kind: 'title', title: draw.title || say('public.sheet.title.untitled'),
        about},
      ...shown.map((prize) => ({kind: 'prize', ...prize})),
      {kind: 'end', reserves,
        noReserves: reserves.length > 0 ? null :
          say('public.show.end.no-reserves'),
        check},
    ];
  }

  // What stays in a corner of every board: the record's fingerprint, as
  // the page gives it elsewhere, and when the draw was made. recordText:
  // the record as this page writes it.
  function corner(draw, recordText) {
    return {
      fingerprint: say('public.sheet.fingerprint', {
        file: Numora.checkLink.FILES.record,
        fingerprint: Numora.publicDraw.sha256Hex(recordText,
            'record.subject.record')}),
      drawn: say('public.sheet.drawn',
          {time: Numora.drawTexts.utc(draw.time)}),
    };
  }

  // The board a show opens at for the step an address asked for (a whole
  // number, or null): that step when the show has such a board, else the
  // first, since a step from an address is only a wish.
  function startAt(step, count) {
    return Number.isInteger(step) && step >= 0 && step < count ? step : 0;
  }

  return {places, boards, corner, startAt};
})();
