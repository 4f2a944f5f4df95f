// The results of a public draw as a spreadsheet, results.csv: a row for
// each place drawn, the winners then the reserves, with the prize each
// entry holds once the substitutions are made and the substitutions that
// changed it. Made from the draw itself (a draw just made, or one that
// checked correct), as the record is, never from the record's text.
// DOM-free, for the page and its tests under node.
// Needs: texts_en_public.js, entrants_list.js, record_text.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.resultsCsv = (function () {
  const say = (key, values) => Numora.texts.say(key, values);
  const records = () => Numora.recordText;

  // The file's name, as the page saves it.
  const FILE = 'results.csv';

  // The columns, in order, by the keys of their header's words.
  const COLUMNS = ['public.results.column.prize-number',
    'public.results.column.prize', 'public.results.column.name',
    'public.results.column.entry', 'public.results.column.ticket',
    'public.results.column.drawn-as', 'public.results.column.place',
    'public.results.column.substitutions'];

  // A cell as RFC 4180 writes it: quoted where it holds a comma, a quote,
  // CR or LF, its quotes doubled. A cell that a spreadsheet would run as a
  // formula (a name "=HYPERLINK(...)", the list's own test of it) starts
  // with an apostrophe, which spreadsheets take to mean text: the results
  // are opened by people who trust them, and a formula in them could fetch
  // a web page or run a program.
  function cell(value) {
    let text = String(value);
    if (Numora.publicDraw.formulaLike(text)) text = '\'' + text;
    return /[",\r\n]/.test(text) ? '"' + text.replace(/"/g, '""') + '"' :
      text;
  }

  // The texts of a substitution in the row of the entry that lost the
  // prize (from) and of the reserve given it (to), for numbered prizes and
  // for named ones.
  const SUBSTITUTION_TEXTS = {
    from: ['public.results.substitution.from',
      'public.results.substitution.from-named'],
    to: ['public.results.substitution.to',
      'public.results.substitution.to-named'],
  };

  // A substitution as the row of an entry it changed says it: `side` is
  // 'from' or 'to' (SUBSTITUTION_TEXTS).
  function substitutionText(draw, made, side, names) {
    const named = draw.prizes && draw.prizes.length > 0;
    return say(SUBSTITUTION_TEXTS[side][named ? 1 : 0], {number: made.number,
      prize: made.prize, name: named ? draw.prizes[made.prize - 1] : '',
      time: Numora.drawTexts.utc(made.time), reserve: made.reserve,
      from: names(made.from), to: names(made.to), reason: made.reason});
  }

  // The rows of a draw (as makeRecord takes it), the header first, each an
  // array of its cells' texts before they are written as CSV.
  function rows(draw) {
    const {prizeHolders, substitutionsMade, entryTickets, entryNames} =
      records();
    const holders = prizeHolders(draw);
    const made = substitutionsMade(draw, draw.substitutions || []);
    const tickets = entryTickets(draw.list);
    const names = entryNames(draw.list, Numora.texts.language());
    const places = draw.numbers.map((entry, index) => {
      const winner = index < draw.winners;
      const prize = holders.indexOf(entry) + 1;
      const {name, ticket, tickets: of} = tickets(entry);
      // Each substitution on a line of its own in the cell.
      const changes = made.flatMap((one) => [
        ...one.from === entry ? [substitutionText(draw, one, 'from', names)] :
          [],
        ...one.to === entry ? [substitutionText(draw, one, 'to', names)] : [],
      ]);
      return [prize > 0 ? String(prize) : '',
        prize > 0 && draw.prizes && draw.prizes.length > 0 ?
          draw.prizes[prize - 1] : '',
        name, String(entry),
        of > 1 ? say('public.results.ticket', {ticket, tickets: of}) : '',
        say(winner ? 'public.results.winner' : 'public.results.reserve'),
        String(winner ? index + 1 : index - draw.winners + 1),
        changes.join('\n')];
    });
    return [COLUMNS.map((key) => say(key)), ...places];
  }

  // results.csv of a draw: UTF-8 with a byte order mark, which spreadsheets
  // need to read it as UTF-8 rather than their own code page; CR-LF after
  // every row, the last included, as RFC 4180 writes it.
  function makeCsv(draw) {
    return '\uFEFF' + rows(draw).map((row) => row.map(cell).join(',') +
        '\r\n').join('');
  }

  return {FILE, rows, makeCsv};
})();
