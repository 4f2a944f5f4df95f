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
      'drawn are first the winners, then the reserves; number i is line i ' +
      'of entrants.txt.';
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

  // The method for a seed of this kind and a list of `entrants` (0 when
  // not known yet); the rule for a large list only where it applies, so
  // that the texts of smaller draws read as they always have.
  function method(kind, entrants) {
    return entrants > MOST_DRAWN ? [...METHOD[kind], LARGE_LIST] :
      METHOD[kind];
  }

  // The names of a record's fields, in the order it gives them.
  const FIELDS = ['Title', 'Numora version', 'Announcement\'s fingerprint',
    'Winners', 'Reserves', 'Entrants', 'Entrants\' fingerprint',
    'Seed source', 'Round\'s address', 'Round\'s signature', 'Value used',
    'Seed', 'Command line', 'Drawn at'];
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

  // A text's lines as they were written, undoing only what copying text
  // does to it: a byte order mark, CR-LF or CR line ends, white space at
  // line ends, blank lines at the end.
  function copiedLines(text) {
    const lines = String(text).replace(/^\uFEFF/, '').split(/\r\n|\r|\n/)
        .map((line) => line.replace(/[ \t\v\f]+$/, ''));
    while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
    return lines;
  }

  function plural(count, one, many) {
    return count + ' ' + (count === 1 ? one : many);
  }

  // A title as written: ASCII white space trimmed and runs of it made one
  // space, as values are; '' for none.
  function normaliseTitle(title) {
    const normalised = Numora.publicDraw.normalise(title || '');
    Numora.publicDraw.checkCharacters(normalised, 'The title');
    return normalised;
  }

  function titleLines(title) {
    const normalised = normaliseTitle(title);
    return normalised === '' ? [] : ['Title: ' + normalised];
  }

  function roundSource(round) {
    return 'drand quicknet round ' + round + ', published at ' +
        utc(Numora.drand.roundTime(round));
  }

  // The announcement: settings {version, title ('' or absent for none),
  // winners, reserves, list ({count, fingerprint}) or null, source
  // ({kind: 'drand', round} or {kind: 'value', form})}. Its fingerprint is
  // the SHA-256 of this exact text.
  function makeAnnouncement({version, title, winners, reserves, list,
    source}) {
    const seed = source.kind === 'drand' ?
      'Seed: from ' + roundSource(source.round) + '. Nobody can know it ' +
          'before then; anyone can read it then at ' +
          Numora.drand.roundAddress(source.round) + '.' :
      'Seed: from a value published later, written in this form, each # ' +
          'standing for a whole number: ' + source.form + '. Nobody can ' +
          'know or choose it before then.';
    const lines = [
      ANNOUNCEMENT_TITLE,
      '',
      ...titleLines(title),
      'Prizes: ' + plural(winners, 'winner', 'winners') + ', ' +
          (reserves > 0 ?
            'then ' + plural(reserves, 'reserve', 'reserves') +
                ', in the order drawn.' :
            'in the order drawn; no reserves.'),
      list ?
        'Entrants: ' + list.count + '; the list\'s fingerprint (SHA-256 of ' +
            'entrants.txt) is ' + list.fingerprint + '.' :
        NO_LIST,
      seed,
      '',
      ...method(source.kind, list ? list.count : 0),
      '',
      'Made with Numora ' + version + '.',
    ];
    return lines.join('\n') + '\n';
  }

  // The fields of a record, [name, value] in order, for a draw
  // (see makeRecord).
  function recordFields(draw) {
    const fields = [];
    const title = normaliseTitle(draw.title);
    if (title !== '') fields.push(['Title', title]);
    fields.push(
        ['Numora version', draw.version],
        ['Announcement\'s fingerprint', draw.announcementFingerprint],
        ['Winners', String(draw.winners)],
        ['Reserves', String(draw.reserves)],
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
    fields.push(
        ['Value used', draw.value],
        ['Seed', String(draw.seed)],
        ['Command line', commandLine(draw)],
        ['Drawn at', utc(draw.time)]);
    return fields;
  }

  // The record of a draw: draw {version, title, announcementFingerprint,
  // winners, reserves, list ({count, fingerprint, names}), source
  // ({kind: 'drand', round, signature} or {kind: 'value', form}), value
  // (the value the seed comes from, normalised), seed, numbers (drawn, in
  // order), time (Date)}.
  function makeRecord(draw) {
    const lines = [RECORD_TITLE, ''];
    for (const [name, value] of recordFields(draw)) {
      lines.push(name + ': ' + value);
    }
    lines.push('', 'Winners');
    lines.push(...entries(draw.numbers.slice(0, draw.winners), draw.list));
    lines.push('', 'Reserves');
    const reserves = entries(draw.numbers.slice(draw.winners), draw.list);
    lines.push(...(reserves.length > 0 ? reserves : ['None.']));
    lines.push('', ...method(draw.source.kind, draw.list.count));
    return lines.join('\n') + '\n';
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

  // "1. Alice (entrant 1)": the place, and whose the number drawn is.
  function entries(numbers, list) {
    return numbers.map((number, i) => (i + 1) + '. ' +
        list.names[number - 1] + ' (entrant ' + number + ')');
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
    const lines = copiedLines(text);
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
    const wanted = (pattern, what) => {
      const parts = pattern.exec(lines[at] || '');
      if (!parts) {
        throw readError('Line ' + (at + 1) + ' of the announcement should ' +
            'be ' + what + '.', at + 1, lines[at] || '', what);
      }
      at++;
      return parts;
    };
    const prizes = wanted(/^Prizes: ([0-9]+) winners?, (?:then ([0-9]+) reserves?, in the order drawn\.|in the order drawn; no reserves\.)$/,
        'the prizes, "Prizes: 2 winners, then 1 reserve, in the order drawn."');
    const winners = readCount(prizes[1], 1, at, lines[at - 1], 'winners');
    const reserves = prizes[2] === undefined ? 0 :
      readCount(prizes[2], 1, at, lines[at - 1], 'reserves');
    const entrants = wanted(/^Entrants: (?:([0-9]+); the list's fingerprint \(SHA-256 of entrants\.txt\) is ([0-9a-f]{64})\.|the list will be published before the draw, with its fingerprint \(SHA-256 of entrants\.txt\)\.)$/,
        'the entrants, "Entrants: 6; the list\'s fingerprint (SHA-256 of ' +
        'entrants.txt) is ..."');
    const list = entrants[1] === undefined ? null : {
      count: readCount(entrants[1], 1, at, lines[at - 1], 'entrants'),
      fingerprint: entrants[2],
    };
    const seed = wanted(/^Seed: from (?:drand quicknet round ([0-9]+), |a value published later, written in this form, each # standing for a whole number: (.*)\. Nobody can know or choose it before then\.$)/,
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
    return {version: made[1], title, winners, reserves, list, source};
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
    const lines = copiedLines(text);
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
        lines[at] || '', name + ': ' + what);
      }
      return fields.get(name);
    };
    const count = (name, least) => {
      const {value, line} = field(name, 'a whole number');
      return readCount(value, least, line, lines[line - 1],
          name.toLowerCase());
    };
    const title = fields.has('Title') ? fields.get('Title').value : '';
    try {
      normaliseTitle(title);
    } catch (error) {
      const line = fields.get('Title').line;
      throw readError(error.message, line, lines[line - 1], 'Title: ...');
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
    const inputs = {title, announcementFingerprint: fingerprint.value,
      winners, reserves, lines: {}};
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
    return inputs;
  }

  return {
    makeAnnouncement, makeRecord, recordFields, readAnnouncement, readRecord,
    commandLine, drawRange, drawArgs, entryNumbers, drawEntries, entries,
    utc, parseUtc, copiedLines, normaliseTitle,
  };
})();

if (typeof module !== 'undefined') module.exports = Numora.drawRecord;
