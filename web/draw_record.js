// A public draw's texts: the announcement published before it, and the
// record published after it, which anyone can check. Both are functions of
// the draw's inputs alone (and of the time drawn), so that a check can make
// them again and compare them line by line; the readers take back those
// inputs, strictly, and leave the rest of each text to that comparison.
// It needs public_draw.js and drand.js, and runs in the page and, for its
// tests and numora-check.js, under node.
'use strict';
var Numora = globalThis.Numora || {};
globalThis.Numora = Numora;

Numora.drawRecord = (function () {
  const ANNOUNCEMENT_TITLE = 'Numora draw announcement';
  const RECORD_TITLE = 'Numora draw record';
  const NO_LIST = 'Entrants: the list will be published before the draw, ' +
      'with its fingerprint (SHA-256 of entrants.txt).';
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
  const MOST_DRAWN = Numora.publicDraw.MOST_DRAWN;

  // The method for a seed of this kind, a list of `entrants` (0 when not
  // known yet) and `reserves`; the rules for a large list and for
  // substitutions only where they apply, so that the texts of smaller
  // draws read as they always have.
  function method(kind, entrants, reserves) {
    return [...METHOD[kind], ...(entrants > MOST_DRAWN ? [LARGE_LIST] : []),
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

  // The names of a record's fields, in the order it gives them; the named
  // prizes, "Prize 1" and on, come after the reserves.
  const FIELDS = ['Title', ...PAPERWORK_NAMES, 'Numora version',
    'Announcement\'s fingerprint', 'Winners', 'Reserves', 'Entrants',
    'Entrants\' fingerprint', 'Seed source', 'Round\'s address',
    'Round\'s signature', 'Value used', 'Numbers filled in', 'Seed',
    'Command line', 'Drawn at'];
  const SUBSTITUTIONS = 'Substitutions';
  const COUNT = /^(?:0|[1-9][0-9]*)$/;
  const HEX64 = /^[0-9a-f]{64}$/;
  const TIME = /^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2}) UTC$/;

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
    const tooMany = Numora.publicDraw.tooManyDrawn(prizes.length, 'prizes');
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

  const field = ([name, value]) => name + ': ' + value;

  // The announcement: settings {version, title ('' or absent for none),
  // paperwork ({organiser, permit, entriesClose, winnersTold, claimDeadline,
  // resultPublished}, each '' or absent for none), winners, reserves,
  // prizes (their names in the order won, or [] or absent for numbered
  // prizes), list ({count, fingerprint}) or null, source ({kind: 'drand',
  // round} or {kind: 'value', form})}. Its fingerprint is the SHA-256 of
  // this exact text.
  function makeAnnouncement({version, title, paperwork, winners, reserves,
    prizes = [], list, source}) {
    const seed = source.kind === 'drand' ?
      'Seed: from ' + roundSource(source.round) + '. Nobody can know it ' +
          'before then; anyone can read it then at ' +
          Numora.drand.roundAddress(source.round) + '.' :
      'Seed: from a value published later, written in this form, with ' +
          plural(Numora.publicDraw.formPlaces(source.form), 'number',
              'numbers') + ' left open, each # standing for a whole ' +
          'number' + (source.form.includes('##') ?
            ' and ## for the sign # itself' : '') + ': ' + source.form +
          '. Nobody can know or choose it before then.';
    const lines = [
      ANNOUNCEMENT_TITLE,
      '',
      ...statedLines(title, paperwork).map(field),
      'Prizes: ' + plural(winners, 'winner', 'winners') + ', ' +
          (reserves > 0 ?
            'then ' + plural(reserves, 'reserve', 'reserves') +
                ', in the order drawn.' :
            'in the order drawn; no reserves.'),
      ...prizeLines(prizes, winners).map(field),
      list ?
        'Entrants: ' + list.count + '; the list\'s fingerprint (SHA-256 of ' +
            'entrants.txt) is ' + list.fingerprint + '.' :
        NO_LIST,
      seed,
      '',
      ...method(source.kind, list ? list.count : 0, reserves),
      '',
      'Made with Numora ' + version + '.',
    ];
    return lines.join('\n') + '\n';
  }

  // The fields of a record, [name, value] in order, for a draw
  // (see makeRecord).
  function recordFields(draw) {
    const fields = statedLines(draw.title, draw.paperwork);
    fields.push(
        ['Numora version', draw.version],
        ['Announcement\'s fingerprint', draw.announcementFingerprint],
        ['Winners', String(draw.winners)],
        ['Reserves', String(draw.reserves)],
        ...prizeLines(draw.prizes, draw.winners),
        ['Entrants', String(draw.list.count)],
        ['Entrants\' fingerprint', draw.list.fingerprint]);
    if (draw.source.kind === 'drand') {
      fields.push(
          ['Seed source', roundSource(draw.source.round)],
          ['Round\'s address', Numora.drand.roundAddress(draw.source.round)],
          ['Round\'s signature', draw.source.signature]);
    } else {
      fields.push(['Seed source', 'a value published later, in the ' +
          'announced form: ' + draw.source.form]);
    }
    fields.push(['Value used', draw.value]);
    // Each number filled in, for a reader to compare one by one with the
    // publisher's: the words around them could hide one among them.
    if (draw.source.kind === 'value') {
      const filled = draw.filled ||
        Numora.publicDraw.fitValue(draw.source.form, draw.value).numbers;
      fields.push(['Numbers filled in', filled.join(', ')]);
    }
    fields.push(
        ['Seed', String(draw.seed)],
        ['Command line', commandLine(draw)],
        ['Drawn at', utc(draw.time)]);
    return fields;
  }

  // The record of a draw: draw {version, title, paperwork,
  // announcementFingerprint, winners, reserves, prizes, list ({count,
  // fingerprint, names}), source ({kind: 'drand', round, signature} or
  // {kind: 'value', form}), value (the value the seed comes from,
  // normalised), filled (for a value, the numbers filled into its form,
  // when known already), seed, numbers (entries drawn, in order), time (Date),
  // substitutions ([{prize (from 1), time (Date), reason}] in the order
  // made; absent for none)}. The substitutions come last, so that the
  // record of a draw without them is the start of the record with them.
  function makeRecord(draw) {
    const lines = [RECORD_TITLE, ''];
    lines.push(...recordFields(draw).map(field));
    const names = entryNames(draw.list);
    const places = drawnPlaces(draw, names);
    const numbered = (place, i) => (i + 1) + '. ' + place;
    lines.push('', 'Winners', ...places.winners.map(numbered));
    lines.push('', 'Reserves', ...(places.reserves.length > 0 ?
      places.reserves.map(numbered) : ['None.']));
    lines.push('', ...method(draw.source.kind, draw.list.count,
        draw.reserves));
    const substitutions = draw.substitutions || [];
    if (substitutions.length > 0) {
      lines.push('', SUBSTITUTIONS);
      for (const made of substitutionsMade(draw, substitutions)) {
        lines.push(substitutionLine(draw, made, names),
            'Reason: ' + made.reason);
      }
    }
    return lines.join('\n') + '\n';
  }

  // Whom the draw names, in order: {winners: ["First prize: a bicycle —
  // Alice (entry 3)", ...], reserves: ["Bob (entry 2)", ...]}. names: the
  // list's entryNames, when already made.
  function drawnPlaces(draw, names = entryNames(draw.list)) {
    return {
      winners: draw.numbers.slice(0, draw.winners).map((entry, i) =>
        prizeName(draw, i + 1, ' — ') + names(entry)),
      reserves: draw.numbers.slice(draw.winners).map(names),
    };
  }

  // A prize's name and then `separator`, for named prizes; '' for
  // numbered ones, whose place says which they are.
  function prizeName(draw, prize, separator) {
    const prizes = draw.prizes || [];
    return prizes.length > 0 ? normaliseText(prizes[prize - 1],
        'Prize ' + prize) + separator : '';
  }

  // How a substitution's line begins, up to its time: all of it the reader
  // needs to know to find the time, given the prizes.
  function substitutionStart(draw, number, prize) {
    const name = prizeName(draw, prize, '');
    return 'Substitution ' + number + ', prize ' + prize +
        (name === '' ? '' : ' (' + name + ')') + ', at ';
  }

  function substitutionLine(draw, made, names) {
    return substitutionStart(draw, made.number, made.prize) +
        utc(made.time) + ': from ' + names(made.from) + ' to reserve ' +
        made.reserve + ', ' + names(made.to) + '.';
  }

  // Who each substitution took the prize from and gave it to: the prize's
  // holder, winner or reserve, and the next reserve not yet used. Gives
  // [{number, prize, time, reason, from, to (entries), reserve (its
  // place)}]; throws an Error, with `substitution` (its number), when one
  // is not possible: no reserve left, no such prize, or a time before the
  // draw or before the substitution before it.
  function substitutionsMade(draw, substitutions) {
    const holders = draw.numbers.slice(0, draw.winners);
    const reserves = draw.numbers.slice(draw.winners);
    let time = draw.time;
    return substitutions.map(({prize, time: when, reason}, i) => {
      const fail = (message) => {
        const error = new Error(message);
        error.substitution = i + 1;
        throw error;
      };
      if (!(Number.isInteger(prize) && prize >= 1 && prize <= draw.winners)) {
        fail('There is no prize ' + prize + ': the draw has ' +
            plural(draw.winners, 'prize', 'prizes') + '.');
      }
      if (i >= reserves.length) {
        fail('No reserve is left for prize ' + prize + ': the draw\'s ' +
            plural(reserves.length, 'reserve has', 'reserves have') +
            ' been used. A new draw, announced as this one was, is ' +
            'needed for that prize.');
      }
      if (when.getTime() < time.getTime()) {
        fail('Substitution ' + (i + 1) + ' is dated ' + utc(when) +
            ', before ' + (i === 0 ? 'the draw, at ' :
              'the substitution before it, at ') + utc(time) + '.');
      }
      time = when;
      const normalised = normaliseText(reason, 'The reason');
      if (normalised === '') fail('Give the reason for the substitution.');
      const made = {number: i + 1, prize, time: when, reason: normalised,
        from: holders[prize - 1], to: reserves[i], reserve: i + 1};
      holders[prize - 1] = reserves[i];
      return made;
    });
  }

  // The entry that holds each prize, in the prizes' order, once the draw's
  // substitutions are made.
  function prizeHolders(draw) {
    const holders = draw.numbers.slice(0, draw.winners);
    for (const made of substitutionsMade(draw, draw.substitutions || [])) {
      holders[made.prize - 1] = made.to;
    }
    return holders;
  }

  // "Alice (entry 3)", or for a name that is on several lines of the list,
  // which of its entries: "Alice (entry 3, ticket 2 of 4)". list: {names}.
  function entryNames(list) {
    const lines = new Map();
    list.names.forEach((name, index) => {
      if (!lines.has(name)) lines.set(name, []);
      lines.get(name).push(index + 1);
    });
    return (entry) => {
      const name = list.names[entry - 1];
      const own = lines.get(name);
      return name + ' (entry ' + entry + (own.length === 1 ? '' :
        ', ticket ' + (own.indexOf(entry) + 1) + ' of ' + own.length) + ')';
    };
  }

  // The range a list of `entrants` is drawn from: 1 to entrants while the
  // console program's numbers reach that far; else from -32768 up, since
  // it draws no number above 32767.
  function drawRange(entrants) {
    return entrants <= MOST_DRAWN ? {low: 1, high: entrants} :
      {low: -32768, high: entrants - 32769};
  }

  // The console program's words for a draw of `count` among `entrants`,
  // the seed first: ['-s1882423178', '-n3', '-h6', '/u'].
  function drawArgs(seed, count, entrants) {
    const {low, high} = drawRange(entrants);
    return ['-s' + seed, '-n' + count,
      ...(low === 1 ? [] : ['-l' + low]), '-h' + high, '/u'];
  }

  // numora -s1882423178 -n3 -h6 /u
  function commandLine({seed, winners, reserves, list}) {
    return ['numora', ...drawArgs(seed, winners + reserves, list.count)]
        .join(' ');
  }

  // The entry numbers (from 1, lines of entrants.txt) that the numbers
  // drawn for a list of `entrants` name, in the order drawn.
  function entryNumbers(numbers, entrants) {
    const {low} = drawRange(entrants);
    return numbers.map((number) => number - low + 1);
  }

  // Draws `count` entries of a list of `entrants`: drawNumbers(args) runs
  // the console program with drawArgs' words and resolves to the numbers it
  // drew. Resolves to the entry numbers, in the order drawn.
  async function drawEntries({seed, count, entrants, drawNumbers}) {
    const numbers = await drawNumbers(drawArgs(seed, count, entrants));
    if (numbers.length !== count) {
      throw new Error('The draw gave ' + numbers.length + ' numbers, not ' +
          count + '.');
    }
    const entries = entryNumbers(numbers, entrants);
    if (!entries.every((entry) => entry >= 1 && entry <= entrants)) {
      throw new Error('The draw gave a number outside the list.');
    }
    return entries;
  }

  // ---- Reading -------------------------------------------------------------

  // A count as written in digits, from least to most (a round's most
  // numbers, or for the entrants, a list's).
  function readCount(text, least, line, recorded, name) {
    const most = name === 'entrants' ? Numora.publicDraw.MOST_ENTRANTS :
      MOST_DRAWN;
    const count = COUNT.test(text) ? Number(text) : NaN;
    if (!(count >= least && count <= most)) {
      throw readError('The ' + name + ' must be a whole number from ' +
          least + ' to ' + most + ', written ' +
          'in digits, not "' + text + '".', line, recorded,
          'a whole number of ' + name + ' from ' + least + ' up, in digits');
    }
    return count;
  }

  function readTitleLine(lines, at) {
    return lines[at] !== undefined && lines[at].startsWith('Title: ') ?
      lines[at].slice('Title: '.length) : '';
  }

  // The settings an announcement was made from (makeAnnouncement's), read
  // strictly from its text; the rest of the text is left for a comparison
  // with the announcement made again. Throws an Error with the line at
  // fault (line, recorded, expected).
  function readAnnouncement(text) {
    const lines = copiedLines(text, 'the announcement');
    if (lines[0] !== ANNOUNCEMENT_TITLE || lines[1] !== '') {
      throw readError('This is not a Numora draw announcement: it does not ' +
          'begin with "' + ANNOUNCEMENT_TITLE + '" and a blank line.', 1,
      lines[0] || '', ANNOUNCEMENT_TITLE);
    }
    const title = readTitleLine(lines, 2);
    try {
      normaliseTitle(title);
    } catch (error) {
      throw readError(error.message, 3, lines[2], 'Title: ...');
    }
    let at = title === '' ? 2 : 3;
    // The lines that may be there, read in their order while they are.
    const optional = (name, read) => {
      if (lines[at] === undefined || !lines[at].startsWith(name + ': ')) {
        return null;
      }
      const text = lines[at].slice(name.length + 2);
      at++;
      try {
        return read(text);
      } catch (error) {
        throw readError(error.message, at, lines[at - 1], name + ': ...');
      }
    };
    const paperwork = {};
    for (const [key, name] of PAPERWORK) {
      paperwork[key] = optional(name, (text) =>
        normaliseText(text, '"' + name + '"')) || '';
    }
    const wanted = (pattern, what) => {
      const parts = pattern.exec(lines[at] || '');
      if (!parts) {
        throw readError('Line ' + (at + 1) + ' of the announcement should ' +
            'be ' + what + '.', at + 1, lineAt(lines, at), what);
      }
      at++;
      return parts;
    };
    const prizesLine = wanted(/^Prizes: ([0-9]+) winners?, (?:then ([0-9]+) reserves?, in the order drawn\.|in the order drawn; no reserves\.)$/,
        'the prizes, "Prizes: 2 winners, then 1 reserve, in the order drawn."');
    const winners = readCount(prizesLine[1], 1, at, lines[at - 1], 'winners');
    const reserves = prizesLine[2] === undefined ? 0 :
      readCount(prizesLine[2], 1, at, lines[at - 1], 'reserves');
    const prizes = [];
    for (;;) {
      const name = 'Prize ' + (prizes.length + 1);
      const prize = optional(name, (text) => normaliseText(text, name));
      if (prize === null) break;
      prizes.push(prize);
    }
    if (prizes.length > 0 && prizes.length !== winners) {
      throw readError('The announcement names ' + prizes.length + ' ' +
          'prizes for ' + plural(winners, 'winner', 'winners') + ': each ' +
          'winner wins one prize.', at, lines[at - 1],
      'as many prizes as winners');
    }
    const entrants = wanted(/^Entrants: (?:([0-9]+); the list's fingerprint \(SHA-256 of entrants\.txt\) is ([0-9a-f]{64})\.|the list will be published before the draw, with its fingerprint \(SHA-256 of entrants\.txt\)\.)$/,
        'the entrants, "Entrants: 6; the list\'s fingerprint (SHA-256 of ' +
        'entrants.txt) is ..."');
    const list = entrants[1] === undefined ? null : {
      count: readCount(entrants[1], 1, at, lines[at - 1], 'entrants'),
      fingerprint: entrants[2],
    };
    const seed = wanted(/^Seed: from (?:drand quicknet round ([0-9]+), |a value published later, written in this form, with [0-9]+ numbers? left open, each # standing for a whole number(?: and ## for the sign # itself)?: (.*)\. Nobody can know or choose it before then\.$)/,
        'the seed\'s source, "Seed: from drand quicknet round ..." or ' +
        '"Seed: from a value published later, ..."');
    let source;
    try {
      source = seed[1] !== undefined ?
        {kind: 'drand', round: readRound(seed[1])} :
        {kind: 'value', form: Numora.publicDraw.parseValueForm(seed[2])};
    } catch (error) {
      throw readError(error.message, at, lines[at - 1], 'the seed\'s source');
    }
    const made = /^Made with Numora ([^ ]+)\.$/.exec(lines[lines.length - 1]);
    if (!made) {
      throw readError('The announcement should end with the line "Made ' +
          'with Numora <version>."', lines.length, lines[lines.length - 1],
      'Made with Numora <version>.');
    }
    return {version: made[1], title, paperwork, winners, reserves, prizes,
      list, source};
  }

  function readRound(text) {
    const round = Number(text);
    // Numora.drand's own checks say what is wrong with a round's number.
    Numora.drand.roundTime(round);
    return round;
  }

  // The inputs of a record, read strictly from its text:
  // {title, announcementFingerprint, winners, reserves, source ({kind:
  // 'drand', round, signature} or {kind: 'value', form}), value (for a
  // value), time (Date drawn), lines (the line of each field, by name)}. Of a field given twice the first is read;
  // the record made again from these inputs shows the second as a line
  // that differs. Throws an Error with the line at fault (line, recorded,
  // expected).
  function readRecord(text) {
    const lines = copiedLines(text, 'the record');
    if (lines[0] !== RECORD_TITLE || lines[1] !== '') {
      throw readError('This is not a Numora draw record: it does not begin ' +
          'with "' + RECORD_TITLE + '" and a blank line.', 1, lines[0] || '',
      RECORD_TITLE);
    }
    const fields = new Map();
    let end = 2;
    for (; end < lines.length && lines[end] !== ''; end++) {
      const colon = lines[end].indexOf(': ');
      const name = colon > 0 ? lines[end].slice(0, colon) : lines[end];
      if (!fields.has(name)) {
        fields.set(name, {value: lines[end].slice(colon + 2), line: end + 1});
      }
    }
    // A field that is missing is quoted where it should be: on the line
    // after the field before it.
    const field = (name, what) => {
      if (!fields.has(name)) {
        const before = FIELDS.slice(0, FIELDS.indexOf(name))
            .filter((other) => fields.has(other));
        const at = before.length === 0 ? 2 :
          Math.max(...before.map((other) => fields.get(other).line));
        throw readError('The record has no line "' + name + ': ..." among ' +
            'its fields, before the first blank line.', at + 1,
        lineAt(lines, at), name + ': ' + what);
      }
      return fields.get(name);
    };
    const count = (name, least) => {
      const {value, line} = field(name, 'a whole number');
      return readCount(value, least, line, lines[line - 1],
          name.toLowerCase());
    };
    // What the organiser wrote, as written: the record made again shows
    // any other spelling of it as a line that differs.
    const stated = (name) => {
      if (!fields.has(name)) return '';
      const {value, line} = fields.get(name);
      try {
        normaliseText(value, name === 'Title' ? 'The title' :
          '"' + name + '"');
      } catch (error) {
        throw readError(error.message, line, lines[line - 1], name + ': ...');
      }
      return value;
    };
    const title = stated('Title');
    const paperwork = {};
    for (const [key, name] of PAPERWORK) paperwork[key] = stated(name);
    const prizes = [];
    while (fields.has('Prize ' + (prizes.length + 1))) {
      prizes.push(stated('Prize ' + (prizes.length + 1)));
    }
    const fingerprint = field('Announcement\'s fingerprint',
        '64 hex digits');
    if (!HEX64.test(fingerprint.value)) {
      throw readError('The announcement\'s fingerprint must be 64 lowercase ' +
          'hex digits.', fingerprint.line, lines[fingerprint.line - 1],
      'Announcement\'s fingerprint: 64 lowercase hex digits');
    }
    const winners = count('Winners', 1);
    const reserves = count('Reserves', 0);
    if (prizes.length > 0 && prizes.length !== winners) {
      const line = fields.get('Winners').line;
      throw readError('The record names ' + prizes.length + ' prizes for ' +
          plural(winners, 'winner', 'winners') + ': each winner wins one ' +
          'prize.', line, lines[line - 1], 'as many prizes as winners');
    }
    const source = field('Seed source', 'drand quicknet round ... or a ' +
        'value published later, in the announced form: ...');
    const round = /^drand quicknet round ([0-9]+), published at /
        .exec(source.value);
    const form = /^a value published later, in the announced form: (.*)$/
        .exec(source.value);
    const sourceError = (message) => readError(message, source.line,
        lines[source.line - 1], 'Seed source: drand quicknet round N, ' +
        'published at ..., or: a value published later, in the announced ' +
        'form: ...');
    const inputs = {title, paperwork, announcementFingerprint:
      fingerprint.value, winners, reserves, prizes, lines: {}};
    for (const [name, {line}] of fields) inputs.lines[name] = line;
    try {
      if (round) {
        inputs.source = {kind: 'drand', round: readRound(round[1]),
          signature: field('Round\'s signature', '96 hex digits').value};
      } else if (form) {
        inputs.source = {kind: 'value',
          form: Numora.publicDraw.parseValueForm(form[1])};
        inputs.value = field('Value used', 'the value').value;
      }
    } catch (error) {
      if (error.line !== undefined) throw error;
      throw sourceError(error.message);
    }
    if (!inputs.source) {
      throw sourceError('The seed source must be "drand quicknet round N, ' +
          'published at ..." or "a value published later, in the announced ' +
          'form: ...", written exactly so.');
    }
    const drawn = field('Drawn at', 'a time such as 2026-12-16 17:30:00 UTC');
    inputs.time = parseUtc(drawn.value);
    if (inputs.time === null) {
      throw readError('"Drawn at" must be a time written as 2026-12-16 ' +
          '17:30:00 UTC.', drawn.line, lines[drawn.line - 1],
      'Drawn at: a time written as 2026-12-16 17:30:00 UTC');
    }
    inputs.substitutions = readSubstitutions(lines, end, inputs);
    return inputs;
  }

  // The substitutions at the end of a record, after its fields (which end
  // at line index `end`), as makeRecord takes them: [{prize, time, reason,
  // line (where its first line is)}]; who lost and who got each prize is
  // left to the record made again. Two lines each, under their heading.
  function readSubstitutions(lines, end, {winners, prizes}) {
    let at = lines.indexOf(SUBSTITUTIONS, end);
    while (at > 0 && lines[at - 1] !== '') {
      at = lines.indexOf(SUBSTITUTIONS, at + 1);
    }
    if (at < 0) return [];
    const substitutions = [];
    const expected = (number) => 'Substitution ' + number + ', prize N, ' +
        'at 2026-12-16 17:30:00 UTC: from ... to reserve R, ...';
    for (at++; at < lines.length; at += 2) {
      const number = substitutions.length + 1;
      const line = lines[at];
      const fault = (message) =>
        readError(message, at + 1, line, expected(number));
      const head = /^Substitution ([0-9]+), prize ([0-9]+)/.exec(line);
      if (!head || head[1] !== String(number)) {
        throw fault('Line ' + (at + 1) + ' of the record should begin ' +
            'substitution ' + number + ': "Substitution ' + number +
            ', prize ...".');
      }
      const prize = readCount(head[2], 1, at + 1, line, 'prize');
      if (prize > winners) {
        throw fault('There is no prize ' + prize + ': the draw has ' +
            plural(winners, 'prize', 'prizes') + '.');
      }
      const start = substitutionStart({prizes}, number, prize);
      const time = line.startsWith(start) ?
        parseUtc(line.slice(start.length, start.length + 23)) : null;
      if (time === null) {
        throw fault('Line ' + (at + 1) + ' of the record should read "' +
            start + '" and a time such as 2026-12-16 17:30:00 UTC.');
      }
      const reason = lines[at + 1];
      if (reason === undefined || !reason.startsWith('Reason: ')) {
        throw readError('Line ' + (at + 2) + ' of the record should give ' +
            'the reason for substitution ' + number + ': "Reason: ...".',
        at + 2, lineAt(lines, at + 1), 'Reason: ...');
      }
      try {
        normaliseText(reason, 'The reason for substitution ' + number);
      } catch (error) {
        throw readError(error.message, at + 2, reason, 'Reason: ...');
      }
      substitutions.push({prize, time, reason: reason.slice(8),
        line: at + 1});
    }
    return substitutions;
  }

  return {
    makeAnnouncement, makeRecord, recordFields, readAnnouncement, readRecord,
    commandLine, drawRange, drawArgs, entryNumbers, drawEntries, entryNames,
    drawnPlaces, substitutionsMade, prizeHolders, readPrizeNames, utc,
    parseUtc, copiedLines, normaliseTitle, normaliseText, PAPERWORK,
  };
})();

if (typeof module !== 'undefined') module.exports = Numora.drawRecord;
