// The record of a public draw, published after it: written from the draw,
// its substitutions (a prize not claimed passed to the next reserve) at its
// end, and read back to the draw's inputs for a check that makes it again
// and compares it line by line; and who holds each prize once the
// substitutions are made. DOM-free.
// Needs: value_form.js, draw_texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.recordText = (function () {
  const shared = () => Numora.drawTexts;
  const rules = () => Numora.publicDraw;

  const RECORD_TITLE = 'Numora draw record';

  // The names of a record's fields, in the order it gives them; the named
  // prizes, "Prize 1" and on, come after the reserves.
  const fieldNames = () => ['Title', ...shared().PAPERWORK_NAMES,
    'Numora version',
    'Announcement\'s fingerprint', 'Winners', 'Reserves', 'Entrants',
    'Entrants\' fingerprint', 'Seed source', 'Round\'s address',
    'Round\'s signature', 'Value used', 'Numbers filled in', 'Seed',
    'Command line', 'Drawn at'];

  const SUBSTITUTIONS = 'Substitutions';

  const HEX64 = /^[0-9a-f]{64}$/;

  // The fields of a record, [name, value] in order, for a draw
  // (see makeRecord).
  function recordFields(draw) {
    const {statedLines, prizeLines, roundSource, utc} = shared();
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
        ['Command line', rules().commandLine(draw)],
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
    const {fieldLine, method} = shared();
    const lines = [RECORD_TITLE, ''];
    lines.push(...recordFields(draw).map(fieldLine));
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
    return prizes.length > 0 ? shared().normaliseText(prizes[prize - 1],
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
        shared().utc(made.time) + ': from ' + names(made.from) +
        ' to reserve ' + made.reserve + ', ' + names(made.to) + '.';
  }

  // Who each substitution took the prize from and gave it to: the prize's
  // holder, winner or reserve, and the next reserve not yet used. Gives
  // [{number, prize, time, reason, from, to (entries), reserve (its
  // place)}]; throws an Error, with `substitution` (its number), when one
  // is not possible: no reserve left, no such prize, or a time before the
  // draw or before the substitution before it.
  function substitutionsMade(draw, substitutions) {
    const {plural, utc, normaliseText} = shared();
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

  // The inputs of a record, read from its text: {title,
  // announcementFingerprint, winners, reserves, source ({kind: 'drand',
  // round, signature} or {kind: 'value', form}), value (for a value), time
  // (Date drawn), lines (the line of each field, by name)}. Each value is
  // read with the loosest pattern that finds it, and every sentence is left
  // to the comparison with the record made again. Of a field given twice
  // the first is read; the record made again shows the second as a line
  // that differs. Throws an Error with the line at fault (line, recorded,
  // expected).
  function readRecord(text) {
    const {copiedLines, readError, lineAt, readCount, normaliseText,
      PAPERWORK, plural, readRound, parseUtc} = shared();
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
        const before = fieldNames().slice(0, fieldNames().indexOf(name))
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
    // A round's number, or a value's form after the first ": ".
    const round = /^drand quicknet round ([0-9]+)\b/.exec(source.value);
    const form = round ? null : /^[^:]*: (.*)$/.exec(source.value);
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
    const {readError, readCount, plural, parseUtc, lineAt,
      normaliseText} = shared();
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
    makeRecord, recordFields, readRecord, entryNames, drawnPlaces,
    substitutionsMade, prizeHolders,
  };
})();
