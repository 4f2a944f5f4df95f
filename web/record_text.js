// The record of a public draw, published after it: written from the draw,
// its substitutions (a prize not claimed passed to the next reserve) at its
// end, and read back to the draw's inputs for a check that makes it again
// and compares it line by line; and who holds each prize once the
// substitutions are made. DOM-free.
// Needs: value_form.js, draw_texts.js, texts_en_record.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.recordText = (function () {
  const shared = () => Numora.drawTexts;
  const rules = () => Numora.publicDraw;
  const texts = () => Numora.texts;

  // The texts of the names of a record's own fields, in the order it gives
  // them, after what the organiser stated (drawTexts.statedLines); the
  // named prizes, "Prize 1" and on, come after the reserves.
  const FIELDS = ['record.field.version',
    'record.field.announcement-fingerprint', 'record.field.winners',
    'record.field.reserves', 'record.field.entrants',
    'record.field.entrants-fingerprint', 'record.field.seed-source',
    'record.field.round-address', 'record.field.round-signature',
    'record.field.value-used', 'record.field.numbers-filled-in',
    'record.field.seed', 'record.field.command-line', 'record.field.drawn-at'];

  // A field's name as the record writes it in `language`, by its key: how
  // the record's reader knows its lines (readRecord's lines).
  function fieldName(key, language = shared().LANGUAGE) {
    return texts().sayIn(language, key);
  }

  // The names of all the fields a record may give, in order.
  const fieldNames = (language) => ['texts.field.language',
    'texts.field.title',
    ...shared().STATED.map(([, text]) => text), ...FIELDS]
      .map((key) => texts().sayIn(language, key));

  // The time that the page shows as an example of how times are written.
  const EXAMPLE_TIME = new Date(Date.UTC(2026, 11, 16, 17, 30, 0));

  const HEX64 = /^[0-9a-f]{64}$/;

  // The fields of a record in `language` (the draw's), [name, value] in
  // order, for a draw (see makeRecord).
  function recordFields(draw, language = draw.language || shared().LANGUAGE) {
    const {statedLines, prizeLines, roundSource, utc, languageLine} =
      shared();
    const say = (key, values) => texts().sayIn(language, key, values);
    const fields = [languageLine(language),
      ...statedLines(draw.title, draw.paperwork, language)];
    fields.push(
        [say('record.field.version'), draw.version],
        [say('record.field.announcement-fingerprint'),
          draw.announcementFingerprint],
        [say('record.field.winners'), String(draw.winners)],
        [say('record.field.reserves'), String(draw.reserves)],
        ...prizeLines(draw.prizes, draw.winners, language),
        [say('record.field.entrants'),
          shared().listSize(draw.list, language)],
        [say('record.field.entrants-fingerprint'), draw.list.fingerprint]);
    if (draw.source.kind === 'drand') {
      fields.push(
          [say('record.field.seed-source'),
            roundSource(draw.source.round, language)],
          [say('record.field.round-address'),
            Numora.drand.roundAddress(draw.source.round)],
          [say('record.field.round-signature'), draw.source.signature]);
    } else {
      fields.push([say('record.field.seed-source'),
        say('record.seed-source.value', {form: draw.source.form})]);
    }
    fields.push([say('record.field.value-used'), draw.value]);
    // Each number filled in, for a reader to compare one by one with the
    // publisher's: the words around them could hide one among them.
    if (draw.source.kind === 'value') {
      const filled = draw.filled ||
        Numora.publicDraw.fitValue(draw.source.form, draw.value).numbers;
      fields.push([say('record.field.numbers-filled-in'),
        filled.join(say('record.numbers.between'))]);
    }
    fields.push(
        [say('record.field.seed'), String(draw.seed)],
        [say('record.field.command-line'), rules().commandLine(draw)],
        [say('record.field.drawn-at'), utc(draw.time)]);
    return fields;
  }

  // The record of a draw, in `language`, by default the draw's: its
  // announcement's, or the record's it was read from. draw {language,
  // version, title, paperwork, announcementFingerprint, winners, reserves,
  // prizes, list ({count, fingerprint, names}), source ({kind: 'drand',
  // round, signature} or {kind: 'value', form}), value (the value the seed
  // comes from, normalised), filled (for a value, the numbers filled into
  // its form, when known already), seed, numbers (entries drawn, in
  // order), time (Date), substitutions ([{prize (from 1), time (Date),
  // reason}] in the order made; absent for none)}. The substitutions come
  // last, so that the record of a draw without them is the start of the
  // record with them.
  function makeRecord(draw, language = draw.language || shared().LANGUAGE) {
    const {fieldLine, method} = shared();
    const say = (key, values) => texts().sayIn(language, key, values);
    const lines = [say('record.line.title'), ''];
    lines.push(...recordFields(draw, language)
        .map((field) => fieldLine(field, language)));
    const names = entryNames(draw.list, language);
    const places = drawnPlaces(draw, language, names);
    const numbered = (drawn, i) =>
      say('record.drawn.place', {place: i + 1, drawn});
    lines.push('', say('record.heading.winners'),
        ...places.winners.map(numbered));
    lines.push('', say('record.heading.reserves'),
        ...(places.reserves.length > 0 ? places.reserves.map(numbered) :
          [say('record.reserves.none')]));
    lines.push('', ...method(draw.source.kind, draw.list.count,
        draw.reserves, language));
    const substitutions = draw.substitutions || [];
    if (substitutions.length > 0) {
      lines.push('', say('record.heading.substitutions'));
      for (const made of substitutionsMade(draw, substitutions)) {
        lines.push(substitutionLine(draw, made, names, language),
            fieldLine([say('record.substitution.reason'), made.reason],
                language));
      }
    }
    return lines.join('\n') + '\n';
  }

  // Whom the draw names, in order: {winners: ["First prize: a bicycle —
  // Alice (entry 3)", ...], reserves: ["Bob (entry 2)", ...]}. names: the
  // list's entryNames, when already made.
  function drawnPlaces(draw, language = shared().LANGUAGE,
      names = entryNames(draw.list, language)) {
    return {
      winners: draw.numbers.slice(0, draw.winners).map((entry, i) => {
        const prize = prizeName(draw, i + 1);
        return prize === '' ? names(entry) : texts().sayIn(language,
            'record.drawn.prize-winner', {prize, entry: names(entry)});
      }),
      reserves: draw.numbers.slice(draw.winners).map((entry) => names(entry)),
    };
  }

  // A prize's name, for named prizes; '' for numbered ones, whose place
  // says which they are.
  function prizeName(draw, prize) {
    const prizes = draw.prizes || [];
    return prizes.length > 0 ? shared().normaliseText(prizes[prize - 1],
        texts().say('texts.subject.prize', {number: prize})) : '';
  }

  // The line of a substitution, for named prizes or numbered ones, with
  // values {number, prize, name (the prize's), time, from, reserve, to}.
  function substitutionText(named, values, language) {
    return texts().sayIn(language, named ? 'record.substitution.line-named' :
      'record.substitution.line', values);
  }

  function substitutionLine(draw, made, names, language) {
    const name = prizeName(draw, made.prize);
    return substitutionText(name !== '', {number: made.number,
      prize: made.prize, name, time: shared().utc(made.time),
      from: names(made.from), reserve: made.reserve, to: names(made.to)},
    language);
  }

  // Who each substitution took the prize from and gave it to: the prize's
  // holder, winner or reserve, and the next reserve not yet used. Gives
  // [{number, prize, time, reason, from, to (entries), reserve (its
  // place)}]; throws an Error, with `substitution` (its number), when one
  // is not possible: no reserve left, no such prize, or a time before the
  // draw or before the substitution before it.
  function substitutionsMade(draw, substitutions) {
    const {utc, normaliseText} = shared();
    const say = (key, values) => texts().say(key, values);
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
        fail(say('record.error.no-prize', {prize, count: draw.winners}));
      }
      if (i >= reserves.length) {
        fail(say('record.error.no-reserve',
            {prize, count: reserves.length}));
      }
      if (when.getTime() < time.getTime()) {
        fail(say(i === 0 ? 'record.error.before-draw' :
          'record.error.before-substitution',
        {number: i + 1, time: utc(when), before: utc(time)}));
      }
      time = when;
      const normalised = normaliseText(reason, say('record.subject.reason'));
      if (normalised === '') fail(say('record.error.no-reason'));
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

  // An entry's name and which of its name's tickets it is: {name, ticket,
  // tickets}, ticket 2 of 4 tickets for the second of four lines of one
  // name. list: {names}.
  function entryTickets(list) {
    const lines = new Map();
    list.names.forEach((name, index) => {
      if (!lines.has(name)) lines.set(name, []);
      lines.get(name).push(index + 1);
    });
    return (entry) => {
      const name = list.names[entry - 1];
      const own = lines.get(name);
      return {name, ticket: own.indexOf(entry) + 1, tickets: own.length};
    };
  }

  // "Alice (entry 3)", or for a name that is on several lines of the list,
  // which of its entries: "Alice (entry 3, ticket 2 of 4)". list: {names}.
  function entryNames(list, language = shared().LANGUAGE) {
    const tickets = entryTickets(list);
    return (entry) => {
      const {name, ticket, tickets: of} = tickets(entry);
      return of === 1 ?
        texts().sayIn(language, 'record.entry.single', {name, entry}) :
        texts().sayIn(language, 'record.entry.ticket', {name, entry,
          ticket, tickets: of});
    };
  }

  // The inputs of a record, read from its text in `language` (the one its
  // heading is in, by default): {language, title, announcementFingerprint,
  // winners, reserves, source ({kind: 'drand',
  // round, signature} or {kind: 'value', form}), value (for a value), time
  // (Date drawn), lines (the line of each field, by name)}. Each field is
  // found by its name, each value read with the loosest pattern that finds
  // it, and every sentence is left to the comparison with the record made
  // again. Of a field given twice the first is read; the record made again
  // shows the second as a line that differs. Throws an Error with the line
  // at fault (line, recorded, expected).
  function readRecord(text, language = shared().languageOf(text, 'record')) {
    const {copiedLines, readError, lineAt, readCount, normaliseText, STATED,
      readRound, parseUtc, readField, fieldLine, finder, FOUND, OTHER,
      statedSubject, utc} = shared();
    const say = (key, values) => texts().sayIn(language, key, values);
    const elided = say('texts.value.elided');
    const lines = copiedLines(text, texts().say('record.subject.record'));
    const heading = say('record.line.title');
    if (lines[0] !== heading || lines[1] !== '') {
      throw readError(texts().say('record.error.not-record',
          {title: heading}), 1, lines[0] || '', heading);
    }
    const fields = new Map();
    let end = 2;
    for (; end < lines.length && lines[end] !== ''; end++) {
      const field = readField(lines[end], language);
      if (field && !fields.has(field.name)) {
        fields.set(field.name, {value: field.value, line: end + 1});
      }
    }
    // The field named by the text `key`. A field that is missing is quoted
    // where it should be: on the line after the field before it.
    const field = (key, what) => {
      const name = say(key);
      if (!fields.has(name)) {
        const names = fieldNames(language);
        const before = names.slice(0, names.indexOf(name))
            .filter((other) => fields.has(other));
        const at = before.length === 0 ? 2 :
          Math.max(...before.map((other) => fields.get(other).line));
        throw readError(texts().say('record.error.field-missing',
            {line: fieldLine([name, elided], language)}), at + 1,
        lineAt(lines, at), fieldLine([name, what], language));
      }
      return fields.get(name);
    };
    const count = (key, kind, least) => {
      const {value, line} = field(key, say('record.wanted.whole-number'));
      return readCount(value, least, line, lines[line - 1], kind, language);
    };
    // What the organiser wrote, as written: the record made again shows
    // any other spelling of it as a line that differs.
    const stated = (name, subject) => {
      if (!fields.has(name)) return '';
      const {value, line} = fields.get(name);
      try {
        normaliseText(value, subject);
      } catch (error) {
        throw readError(error.message, line, lines[line - 1],
            fieldLine([name, elided], language));
      }
      return value;
    };
    const title = stated(say('texts.field.title'),
        texts().say('texts.subject.title'));
    const paperwork = {};
    for (const [key, text] of STATED) {
      paperwork[key] = stated(say(text), statedSubject(say(text)));
    }
    const prizes = [];
    for (;;) {
      const name = say('texts.field.prize', {number: prizes.length + 1});
      if (!fields.has(name)) break;
      prizes.push(stated(name, statedSubject(name)));
    }
    const fingerprint = field('record.field.announcement-fingerprint',
        say('record.wanted.hex'));
    if (!HEX64.test(fingerprint.value)) {
      throw readError(
          texts().say('record.error.announcement-fingerprint'),
          fingerprint.line, lines[fingerprint.line - 1],
          fieldLine([say('record.field.announcement-fingerprint'),
            say('record.wanted.lowercase-hex')], language));
    }
    const winners = count('record.field.winners', 'winners', 1);
    const reserves = count('record.field.reserves', 'reserves', 0);
    if (prizes.length > 0 && prizes.length !== winners) {
      const line = fields.get(say('record.field.winners')).line;
      throw readError(texts().say('record.error.prizes-not-winners',
          {prizes: prizes.length, count: winners}), line, lines[line - 1],
      say('texts.wanted.prizes-as-winners'));
    }
    const source = field('record.field.seed-source',
        say('record.wanted.seed-source'));
    // A round's number, or a value's form, where their texts put them.
    const round = finder(say('texts.seed.round', {round: FOUND,
      time: OTHER}), '[0-9]+').exec(source.value);
    const form = round ? null : finder(say('record.seed-source.value',
        {form: FOUND}), '[^]*').exec(source.value);
    const either = {
      drand: say('texts.seed.round', {round: say('record.wanted.round'),
        time: elided}),
      value: say('record.seed-source.value', {form: elided}),
    };
    const sourceError = (message) => readError(message, source.line,
        lines[source.line - 1], fieldLine([say('record.field.seed-source'),
          say('record.wanted.either-source', either)], language));
    const inputs = {language, title, paperwork, announcementFingerprint:
      fingerprint.value, winners, reserves, prizes, lines: {}};
    for (const [name, {line}] of fields) inputs.lines[name] = line;
    try {
      if (round) {
        inputs.source = {kind: 'drand', round: readRound(round[1]),
          signature: field('record.field.round-signature',
              say('record.wanted.signature')).value};
      } else if (form) {
        inputs.source = {kind: 'value',
          form: Numora.publicDraw.parseValueForm(form[1])};
        inputs.value = field('record.field.value-used',
            say('record.wanted.value')).value;
      }
    } catch (error) {
      if (error.line !== undefined) throw error;
      throw sourceError(error.message);
    }
    if (!inputs.source) {
      throw sourceError(texts().say('record.error.seed-source', either));
    }
    const example = utc(EXAMPLE_TIME);
    const drawn = field('record.field.drawn-at',
        say('record.wanted.time', {example}));
    inputs.time = parseUtc(drawn.value);
    if (inputs.time === null) {
      const name = say('record.field.drawn-at');
      throw readError(texts().say('record.error.drawn-at', {name, example}),
          drawn.line, lines[drawn.line - 1],
          fieldLine([name, say('record.wanted.drawn-at', {example})],
              language));
    }
    inputs.substitutions = readSubstitutions(lines, end, inputs, language);
    return inputs;
  }

  // The substitutions at the end of a record, after its fields (which end
  // at line index `end`), as makeRecord takes them: [{prize, time, reason,
  // line (where its first line is)}]; who lost and who got each prize is
  // left to the record made again. Two lines each, under their heading.
  function readSubstitutions(lines, end, {winners, prizes}, language) {
    const {readError, readCount, parseUtc, lineAt, normaliseText, readField,
      fieldLine, finder, wordsBefore, FOUND, OTHER, utc} = shared();
    const say = (key, values) => texts().sayIn(language, key, values);
    const elided = say('texts.value.elided');
    const heading = say('record.heading.substitutions');
    let at = lines.indexOf(heading, end);
    while (at > 0 && lines[at - 1] !== '') {
      at = lines.indexOf(heading, at + 1);
    }
    if (at < 0) return [];
    const substitutions = [];
    const named = prizes.length > 0;
    const reasonName = say('record.substitution.reason');
    const reasonLine = fieldLine([reasonName, elided], language);
    const example = utc(EXAMPLE_TIME);
    // The values of a substitution's line that are not read.
    const others = {name: OTHER, time: OTHER, from: OTHER, reserve: OTHER,
      to: OTHER};
    for (at++; at < lines.length; at += 2) {
      const number = substitutions.length + 1;
      const line = lines[at];
      const fault = (message) => readError(message, at + 1, line,
          say('record.wanted.substitution', {number, example}));
      const head = substitutionText(named, {...others, number,
        prize: FOUND}, language);
      const found = finder(head, '[0-9]+').exec(line);
      if (!found) {
        throw fault(texts().say('record.error.substitution-start',
            {line: at + 1, number, start: wordsBefore(head) + elided}));
      }
      const prize = readCount(found[1], 1, at + 1, line, 'prize', language);
      if (prize > winners) {
        throw fault(texts().say('record.error.no-prize',
            {prize, count: winners}));
      }
      const start = substitutionText(named, {...others, number, prize,
        name: prizeName({prizes}, prize), time: FOUND}, language);
      const time = finder(start, '[^]{23}').exec(line);
      const when = time && parseUtc(time[1]);
      if (!when) {
        throw fault(texts().say('record.error.substitution-time',
            {line: at + 1, start: wordsBefore(start), example}));
      }
      const reason = lines[at + 1] === undefined ? null :
        readField(lines[at + 1], language);
      if (!reason || reason.name !== reasonName) {
        throw readError(texts().say('record.error.substitution-reason',
            {line: at + 2, number, reason: reasonLine}), at + 2,
        lineAt(lines, at + 1), reasonLine);
      }
      try {
        normaliseText(reason.value, texts().say(
            'record.subject.substitution-reason', {number}));
      } catch (error) {
        throw readError(error.message, at + 2, lines[at + 1], reasonLine);
      }
      substitutions.push({prize, time: when, reason: reason.value,
        line: at + 1});
    }
    return substitutions;
  }

  return {
    makeRecord, recordFields, readRecord, fieldName, entryNames,
    entryTickets, drawnPlaces, substitutionsMade, prizeHolders,
  };
})();
