// The announcement of a public draw, published before it: written from the
// draw's settings, and read back to them for a check that makes it again
// and compares it line by line. Its fingerprint, the SHA-256 of this exact
// text, is the record's to carry. DOM-free.
// Needs: value_form.js, draw_texts.js, texts_en_record.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.announcementText = (function () {
  const shared = () => Numora.drawTexts;
  const texts = () => Numora.texts;

  // The announcement: settings {version, title ('' or absent for none),
  // paperwork ({organiser, permit, entriesClose, winnersTold, claimDeadline,
  // resultPublished}, each '' or absent for none), winners, reserves,
  // prizes (their names in the order won, or [] or absent for numbered
  // prizes), list ({count, fingerprint}) or null, source ({kind: 'drand',
  // round} or {kind: 'value', form}), language (as readAnnouncement gives
  // it)}, written in `language` (the settings' by default), which its
  // heading and its first line name. Its fingerprint is the SHA-256 of
  // this exact text.
  function makeAnnouncement({version, title, paperwork, winners, reserves,
    prizes = [], list, source, language: own},
  language = own || shared().LANGUAGE) {
    const {roundSource, statedLines, fieldLine, prizeLines, method,
      listSize, languageLine, ENTRANTS_FILE} = shared();
    const say = (key, values) => texts().sayIn(language, key, values);
    const field = (key, value) => fieldLine([say(key), value], language);
    const seed = source.kind === 'drand' ?
      say('announcement.seed.drand', {source: roundSource(source.round,
          language), address: Numora.drand.roundAddress(source.round)}) :
      say(source.form.includes('##') ? 'announcement.seed.value-with-sign' :
        'announcement.seed.value', {form: source.form,
        places: say('announcement.seed.places',
            {count: Numora.publicDraw.formPlaces(source.form)})});
    const lines = [
      say('announcement.line.title'),
      '',
      fieldLine(languageLine(language), language),
      ...statedLines(title, paperwork, language)
          .map((stated) => fieldLine(stated, language)),
      field('announcement.line.prizes', prizesLine(winners, reserves,
          language)),
      ...prizeLines(prizes, winners, language)
          .map((prize) => fieldLine(prize, language)),
      field('announcement.line.entrants', list ?
        say('announcement.entrants.listed', {size: listSize(list, language),
          file: ENTRANTS_FILE, fingerprint: list.fingerprint}) :
        say('announcement.entrants.to-come', {file: ENTRANTS_FILE})),
      field('announcement.line.seed', seed),
      '',
      ...method(source.kind, list ? list.count : 0, reserves, language),
      '',
      say('texts.line.made-with', {version}),
    ];
    return lines.join('\n') + '\n';
  }

  // "2 winners, then 1 reserve, in the order drawn."
  function prizesLine(winners, reserves, language) {
    const say = (key, values) => texts().sayIn(language, key, values);
    const counted = {winners: say('announcement.prizes.winners',
        {count: winners})};
    if (reserves === 0) {
      return say('announcement.prizes.without-reserves', counted);
    }
    return say('announcement.prizes.with-reserves', {...counted,
      reserves: say('announcement.prizes.reserves', {count: reserves})});
  }

  // The settings an announcement was made from (makeAnnouncement's, with
  // the language it is written in, found by its heading), read back: each
  // line found by its name, each value with the loosest pattern that
  // finds it, every sentence left to the comparison with the announcement
  // made again, where another wording shows as a line that differs.
  // Throws an Error with the line at fault (line, recorded, expected)
  // where a value cannot be found.
  function readAnnouncement(text,
      language = shared().languageOf(text, 'announcement')) {
    const {copiedLines, readError, lineAt, normaliseText, normaliseTitle,
      readCount, readRound, STATED, readField, fieldLine, finder, FOUND,
      OTHER, statedSubject, readListSize, ENTRANTS_FILE} = shared();
    const say = (key, values) => texts().sayIn(language, key, values);
    const elided = say('texts.value.elided');
    const lines = copiedLines(text,
        texts().say('announcement.subject.announcement'));
    const heading = say('announcement.line.title');
    if (lines[0] !== heading || lines[1] !== '') {
      throw readError(texts().say('announcement.error.not-announcement',
          {title: heading}), 1, lines[0] || '', heading);
    }
    let at = 2;
    // What the line that stands next gives, where it is named `name`.
    const next = (name) => {
      const field = lines[at] === undefined ? null :
        readField(lines[at], language);
      return field && field.name === name ? field.value : null;
    };
    // The value of the line named `name`, read when it stands next; null
    // where it does not.
    const optional = (name, read) => {
      const value = next(name);
      if (value === null) return null;
      at++;
      try {
        return read(value);
      } catch (error) {
        throw readError(error.message, at, lines[at - 1],
            fieldLine([name, elided], language));
      }
    };
    // The language line is left to the comparison: the announcement made
    // again in the language of its heading names that language.
    optional(say('texts.field.language'), (value) => value);
    const title = optional(say('texts.field.title'), normaliseTitle) || '';
    const paperwork = {};
    for (const [key, text] of STATED) {
      const name = say(text);
      paperwork[key] = optional(name, (value) =>
        normaliseText(value, statedSubject(name))) || '';
    }
    // The line named by the text `key` that must stand next, and what
    // find(what it gives) finds there; `what` it should be, where it is
    // not.
    const wanted = (key, find, what) => {
      const value = next(say(key));
      const found = value === null ? null : find(value);
      if (!found) {
        throw readError(texts().say('announcement.error.line-wanted',
            {line: at + 1, what}), at + 1, lineAt(lines, at), what);
      }
      at++;
      return found;
    };
    const example = fieldLine([say('announcement.line.prizes'),
      prizesLine(2, 1, language)], language);
    // The first number is the winners', the second, where there is one,
    // the reserves'.
    const counts = wanted('announcement.line.prizes',
        (value) => /^[^0-9]*([0-9]+)(?:[^0-9]+([0-9]+))?/.exec(value),
        say('announcement.wanted.prizes', {example}));
    const winners = readCount(counts[1], 1, at, lines[at - 1], 'winners',
        language);
    const reserves = counts[2] === undefined ? 0 :
      readCount(counts[2], 1, at, lines[at - 1], 'reserves', language);
    const prizes = [];
    for (;;) {
      const number = prizes.length + 1;
      const prize = optional(say('texts.field.prize', {number}), (value) =>
        normaliseText(value, texts().say('texts.subject.prize', {number})));
      if (prize === null) break;
      prizes.push(prize);
    }
    if (prizes.length > 0 && prizes.length !== winners) {
      throw readError(texts().say('announcement.error.prizes-not-winners',
          {prizes: prizes.length, count: winners}), at, lines[at - 1],
      say('texts.wanted.prizes-as-winners'));
    }
    // The list's size and fingerprint, or neither where the list is to
    // come. The size is found by its numbers (readListSize), wherever a
    // language's words put them in it.
    const listed = finder(say('announcement.entrants.listed', {size: FOUND,
      file: ENTRANTS_FILE, fingerprint: OTHER}), '[^]*');
    const entrantsLine = say('announcement.line.entrants');
    const entrants = wanted('announcement.line.entrants', (value) => {
      const size = listed.exec(value);
      return [size && readListSize(size[1], language),
        /\b([0-9a-f]{64})\b/.exec(value)];
    },
    say('announcement.wanted.entrants', {name: entrantsLine,
      file: ENTRANTS_FILE}));
    const list = entrants.includes(null) ? null : {
      count: readCount(String(entrants[0].count), 1, at, lines[at - 1],
          'entrants', language),
      entrants: entrants[0].entrants,
      fingerprint: entrants[1][1],
    };
    const found = wanted('announcement.line.seed',
        (value) => findSource(value, language),
        say('announcement.wanted.seed', {name: say('announcement.line.seed')}));
    const source = readSource(found, at, lines, language);
    const last = lines[lines.length - 1];
    const made = finder(say('texts.line.made-with', {version: FOUND}),
        '[^ ]+').exec(last);
    if (!made) {
      const line = say('texts.line.made-with',
          {version: say('announcement.wanted.version')});
      throw readError(texts().say('announcement.error.made-with', {line}),
          lines.length, last, line);
    }
    return {version: made[1], title, paperwork, winners, reserves, prizes,
      list, source, language};
  }

  // Where the seed line's text (`value`) has a round's number or a value's
  // form, as the table puts them: {round} or {form}; null for neither.
  function findSource(value, language) {
    const {finder, FOUND, OTHER} = shared();
    const say = (key, values) => texts().sayIn(language, key, values);
    const round = finder(say('announcement.seed.drand', {source:
      say('texts.seed.round', {round: FOUND, time: OTHER}), address: OTHER}),
    '[0-9]+').exec(value);
    if (round) return {round: round[1]};
    for (const key of ['announcement.seed.value-with-sign',
      'announcement.seed.value']) {
      const form = finder(say(key, {places: OTHER, form: FOUND}), '[^]*')
          .exec(value);
      if (form) return {form: form[1]};
    }
    return null;
  }

  // The source that findSource found, read, on the line before `at`.
  function readSource(found, at, lines, language) {
    try {
      return found.round !== undefined ?
        {kind: 'drand', round: shared().readRound(found.round)} :
        {kind: 'value', form: Numora.publicDraw.parseValueForm(found.form)};
    } catch (error) {
      throw shared().readError(error.message, at, lines[at - 1],
          texts().sayIn(language, 'announcement.wanted.seed-source'));
    }
  }

  return {makeAnnouncement, readAnnouncement};
})();
