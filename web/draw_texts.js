// What a public draw's two texts share, the announcement published before
// it and the record published after it: the method in words, the rules an
// organiser states, the prizes, the times, and how a text's lines are read
// and a line at fault is named. Both texts are functions of the draw's
// inputs alone (and of the time drawn), so that a check can make them
// again and compare them line by line; their readers take back those
// inputs and leave the rest of each text to that comparison. DOM-free: the
// page, numora-check.js and the tests under node use it.
// Needs: plain_text.js, console_draw.js, drand.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.drawTexts = (function () {
  const rules = () => Numora.publicDraw;

  const NUMBERS = 'How the winners are drawn: numora -s<seed> ' +
      '-n<winners + reserves> -h<entrants> /u; the numbers in the order ' +
      'drawn are first the winners, the first drawn winning prize 1, the ' +
      'next prize 2, and so on, then the reserves; number i is line i of ' +
      'entrants.txt.';

  // A prize that is not claimed goes to a reserve, and the record keeps
  // both: the lines above stay as they were drawn.
  const SUBSTITUTION_RULE = 'A winner who does not claim their prize is ' +
      'replaced by the next reserve not yet used, in the order drawn; each ' +
      'substitution is added at the end of the record, under ' +
      '"Substitutions", and the lines drawn stay as they are.';

  // The console program draws from -32768 to 32767, so a list of more
  // entrants than 32767 is drawn from the bottom of that range up.
  const LARGE_LIST = 'For a list of more than 32767 entrants: numora ' +
      '-s<seed> -n<winners + reserves> -l-32768 -h<entrants - 32769> /u, ' +
      'and number x is line x + 32769 of entrants.txt.';

  const SEED_RULE = 'its SHA-256; the first 8 bytes of that, read as a ' +
      'big-endian unsigned number u; the seed is u mod 2147483646 + 1 (the ' +
      'console program numora-seed does this).';

  // The method, in words, as the announcement and the record state it.
  const METHOD = {
    drand: [
      'How the seed is made: the value is the round\'s randomness, the ' +
          'SHA-256 of its signature as 64 lowercase hex digits; ' +
          SEED_RULE + ' The round counts only if its signature verifies ' +
          'against drand quicknet\'s public key.',
      NUMBERS,
    ],
    value: [
      'How the seed is made: the value as published, written in the ' +
          'announced form with each # a whole number in digits, without ' +
          'leading zeros; white space removed at both ends and each run of ' +
          'it inside made one space; ' + SEED_RULE,
      NUMBERS,
    ],
  };

  // The method for a seed of this kind, a list of `entrants` (0 when not
  // known yet) and `reserves`; the rules for a large list and for
  // substitutions only where they apply, so that the texts of smaller
  // draws read as they always have.
  function method(kind, entrants, reserves) {
    return [...METHOD[kind],
      ...(entrants > rules().MOST_DRAWN ? [LARGE_LIST] : []),
      ...(reserves > 0 ? [SUBSTITUTION_RULE] : [])];
  }

  // What an organiser may state for the rules of their raffle, each word
  // for word in the announcement and the record: the settings' key and the
  // line's name, in the order given.
  const PAPERWORK = [
    ['organiser', 'Organiser'],
    ['permit', 'Permit or licence'],
    ['entriesClose', 'Entries close'],
    ['winnersTold', 'Winners told'],
    ['claimDeadline', 'Claim deadline'],
    ['resultPublished', 'Result published'],
  ];

  const PAPERWORK_NAMES = PAPERWORK.map(([, name]) => name);

  const COUNT = /^(?:0|[1-9][0-9]*)$/;

  const TIME =
    /^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2}) UTC$/;

  // A line of a text that is not what it should be: line (from 1), the
  // line as given, and what it should be.
  function readError(message, line, recorded, expected) {
    const error = new Error(message);
    Object.assign(error, {line, recorded, expected});
    return error;
  }

  // 2026-12-16 17:30:00 UTC
  function utc(date) {
    return date.toISOString().replace('T', ' ').replace(/\.[0-9]+Z$/, ' UTC');
  }

  // The Date that utc wrote, or null for text it cannot have written.
  function parseUtc(text) {
    const parts = TIME.exec(text);
    if (!parts) return null;
    const [, year, month, day, hour, minute, second] = parts.map(Number);
    const date = new Date(Date.UTC(year, month - 1, day, hour, minute, second));
    return utc(date) === text ? date : null;
  }

  // A text's lines as they were written, read as sha256sum and sed read
  // them (publicDraw.fileLines, which refuses a line end that only some
  // programs see), undoing only what copying text does to it: a byte order
  // mark, CR-LF line ends, white space at line ends, blank lines at the
  // end. what: "the record", "the announcement".
  function copiedLines(text, what) {
    const lines = Numora.publicDraw.fileLines(text, what)
        .map((line) => line.replace(/[ \t]+$/, ''));
    while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
    return lines;
  }

  // A line of a text, or null past its end.
  function lineAt(lines, index) {
    return lines[index] === undefined ? null : lines[index];
  }

  function plural(count, one, many) {
    return count + ' ' + (count === 1 ? one : many);
  }

  // A line of text an organiser writes (a title, a statement, a prize, a
  // reason): ASCII white space trimmed and runs of it made one space, as
  // values are; '' for none. It may hold no character that shows nothing,
  // turns the text's direction or ends a line (publicDraw.checkShown):
  // every reader of the record, the page, a printout or a program that
  // splits lines at U+2028, must read the same line. what: "The title", ...
  function normaliseText(text, what) {
    const normalised = Numora.publicDraw.normalise(text || '');
    Numora.publicDraw.checkCharacters(normalised, what);
    Numora.publicDraw.checkShown(normalised, what);
    return normalised;
  }

  function normaliseTitle(title) {
    return normaliseText(title, 'The title');
  }

  // The paperwork's settings, each normalised, '' where not given.
  function normalisePaperwork(paperwork = {}) {
    const normalised = {};
    for (const [key, name] of PAPERWORK) {
      normalised[key] = normaliseText(paperwork[key], '"' + name + '"');
    }
    return normalised;
  }

  // The prizes as the organiser names them, one a line, in the order they
  // are won; blank lines are left out. [] for none.
  function readPrizeNames(text) {
    const prizes = [];
    String(text || '').split(/\r\n|\r|\n/).forEach((line, index) => {
      const prize = normaliseText(line, 'Line ' + (index + 1) +
          ' of the prizes');
      if (prize !== '') prizes.push(prize);
    });
    const tooMany = rules().tooManyDrawn(prizes.length, 'prizes');
    if (tooMany !== '') throw new Error(tooMany);
    return prizes;
  }

  // The lines that state what the organiser wrote, in both texts: the
  // title, then the paperwork, each only where given.
  function statedLines(title, paperwork) {
    const lines = [];
    const normalisedTitle = normaliseTitle(title);
    if (normalisedTitle !== '') lines.push(['Title', normalisedTitle]);
    const stated = normalisePaperwork(paperwork);
    for (const [key, name] of PAPERWORK) {
      if (stated[key] !== '') lines.push([name, stated[key]]);
    }
    return lines;
  }

  // "Prize 1: a bicycle", ... for named prizes; none for numbered ones.
  function prizeLines(prizes = [], winners) {
    if (prizes.length > 0 && prizes.length !== winners) {
      throw new Error('There are ' + prizes.length + ' prizes named and ' +
          winners + ' winners: each winner wins one prize.');
    }
    return prizes.map((prize, i) => ['Prize ' + (i + 1),
      normaliseText(prize, 'Prize ' + (i + 1))]);
  }

  function roundSource(round) {
    return 'drand quicknet round ' + round + ', published at ' +
        utc(Numora.drand.roundTime(round));
  }

  const fieldLine = ([name, value]) => name + ': ' + value;

  // A count as written in digits, from least to most (a round's most
  // numbers, or for the entrants, a list's).
  function readCount(text, least, line, recorded, name) {
    const most = name === 'entrants' ? Numora.publicDraw.MOST_ENTRANTS :
      rules().MOST_DRAWN;
    const count = COUNT.test(text) ? Number(text) : NaN;
    if (!(count >= least && count <= most)) {
      throw readError('The ' + name + ' must be a whole number from ' +
          least + ' to ' + most + ', written ' +
          'in digits, not "' + text + '".', line, recorded,
          'a whole number of ' + name + ' from ' + least + ' up, in digits');
    }
    return count;
  }

  function readRound(text) {
    const round = Number(text);
    // Numora.drand's own checks say what is wrong with a round's number.
    Numora.drand.roundTime(round);
    return round;
  }

  return {
    method, PAPERWORK, PAPERWORK_NAMES, readError, utc, parseUtc,
    copiedLines, lineAt, plural, normaliseText, normaliseTitle,
    readPrizeNames, statedLines, prizeLines, roundSource, fieldLine,
    readCount, readRound,
  };
})();
