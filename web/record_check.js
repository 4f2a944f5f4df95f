// The check of a public draw's record: it reads from the record only the
// draw's inputs, verifies the round (or that the value fits the form it
// was announced in), draws the numbers again, makes the record again with
// the code that made it (Numora.recordText), and compares the two line by
// line (Numora.textCompare). With the announcement, it also makes that
// again, and confirms that the record names it and follows it. The answer
// is in the language the page is shown in. No DOM: the page,
// numora-check.js and the tests under node use it alike.
// Needs: value_form.js, entrants_list.js, drand.js, text_compare.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.recordCheck = (function () {
  const shared = () => Numora.drawTexts;
  const records = () => Numora.recordText;
  const compared = () => Numora.textCompare;
  const rules = () => Numora.publicDraw;
  // The answer's words, in the checker's language.
  const say = (key, values) => Numora.texts.say(key, values);
  const sentences = (list) => rules().sentences(list);

  // ---- The check of a record ---------------------------------------------

  // What an announcement given as nothing but white space is: a failed
  // download or copy, not an announcement, and never the same as none.
  const EMPTY_ANNOUNCEMENT = 'check.announcement.empty';

  // A day: how far ahead of the checker's clock a record's times may be,
  // since the clocks of the devices that draw and check may be wrong.
  const CLOCK_LEEWAY_MS = 24 * 60 * 60 * 1000;

  // What copying may have done to a file, for an entrant who then checks
  // it by hand: copyChanges' keys as the answer says them.
  const CHANGES = {
    bom: 'check.copy.bom',
    crlf: 'check.copy.crlf',
    spaces: 'check.copy.spaces',
    blank: 'check.copy.blank',
    end: 'check.copy.end',
    other: 'check.copy.other',
  };

  // A sentence that says how a file given differs in its bytes from the
  // one whose fingerprint is checked, when its lines are the same, and how
  // that one was saved; '' when it is the very file. what: 'list' or
  // 'announcement'.
  function copyNote(text, canonical, what) {
    const changes = rules().copyChanges(text, canonical).map((key) =>
      say(CHANGES[key]));
    if (changes.length === 0) return '';
    const listed = rules().joined(changes, 'rules.join.comma',
        'rules.join.and');
    return what === 'list' ?
      say('check.copy.list', {file: 'entrants.txt', changes: listed}) :
      say('check.copy.announcement', {changes: listed});
  }

  // A verdict of "Not correct" at a line, thrown by the checks below and
  // returned by checkRecord: the one way a check refuses.
  class Refusal {
    constructor(verdict) {
      this.verdict = verdict;
    }
  }

  // Refuses at a line of the record: it should not read as it does, for
  // the reason `why`; `expected` is what it should read, where that is
  // known.
  function refuseAt(recordLines, line, why, expected = null) {
    return new Refusal(compared().notCorrect([{line,
      recorded: recordLines[line - 1] === undefined ? null :
        recordLines[line - 1], expected}], 'record', why));
  }

  // The record's fields that the announcement does not decide: what the
  // draw made of it, and when.
  const DRAWN_FIELDS = ['record.field.version',
    'record.field.announcement-fingerprint', 'record.field.round-address',
    'record.field.round-signature', 'record.field.value-used',
    'record.field.numbers-filled-in', 'record.field.seed',
    'record.field.command-line', 'record.field.drawn-at'];

  // The check of the draw a record gives, against the list: its inputs
  // read, the round verified or the value fitted to its form, the numbers
  // drawn again and the record made again, line by line. Gives {inputs,
  // recordLines, list, draw (as makeRecord takes it), drawn, verified (the
  // round, for a drand draw), filled (a value's numbers), substituted};
  // throws a Refusal.
  async function checkDraw({record, entrants, drawNumbers, version, now}) {
    let inputs;
    try {
      inputs = records().readRecord(record);
    } catch (error) {
      throw new Refusal(compared().refused(error, 'record'));
    }
    let list;
    try {
      list = rules().normaliseEntrants(entrants);
    } catch (error) {
      throw new Refusal(compared().notCorrectWith(sentences([
        say('check.list.refused', {why: error.message}),
        error.recorded === undefined ? '' :
          say('check.list.line-reads',
              {line: compared().quote(error.recorded)})]), []));
    }
    const recordLines = shared().copiedLines(record,
        compared().TEXTS.record.file);
    const {language} = inputs;
    const at = (key) => inputs.lines[records().fieldName(key, language)];
    const refuse = (line, why) => refuseAt(recordLines, line, why);
    // A time that has not come yet cannot be when anything was done.
    const ahead = [{line: at('record.field.drawn-at'), time: inputs.time},
      ...inputs.substitutions].find(({time}) =>
      time.getTime() > now.getTime() + CLOCK_LEEWAY_MS);
    if (ahead) {
      throw refuse(ahead.line, say('check.time.ahead',
          {now: shared().utc(now)}));
    }
    const {winners, reserves, source} = inputs;
    const places = rules().tooFewEntrants(winners + reserves, list.count) ||
      rules().tooManyDrawn(winners + reserves, 'places');
    if (places !== '') throw refuse(at('record.field.winners'), places);
    let value;
    let filled;
    let drawSource = source;
    let verified;
    if (source.kind === 'drand') {
      try {
        // As drand's JSON, so that a signature that is no hex is refused
        // as such, whatever it holds.
        verified = Numora.drand.verifyRound(JSON.stringify(
            {round: source.round, signature: source.signature}));
      } catch (error) {
        throw refuse(at('record.field.round-signature'), error.message);
      }
      // Nobody could draw with a round before it was published: a record
      // that says so is untrue, whatever else it gets right.
      if (inputs.time.getTime() < verified.time.getTime()) {
        throw refuse(at('record.field.drawn-at'),
            say('check.time.before-round',
                {round: source.round, time: shared().utc(verified.time)}));
      }
      value = verified.randomness;
      drawSource = {kind: 'drand', round: source.round,
        signature: verified.signature};
    } else {
      try {
        ({value, numbers: filled} =
          rules().fitValue(source.form, inputs.value));
      } catch (error) {
        throw refuse(at('record.field.value-used'), error.message);
      }
    }
    const {seed} = rules().seedFromValue(value);
    const numbers = await rules().drawEntries({seed,
      count: winners + reserves, entrants: list.count, drawNumbers});
    const draw = {language, version, title: inputs.title,
      paperwork: inputs.paperwork,
      announcementFingerprint: inputs.announcementFingerprint, winners,
      reserves, prizes: inputs.prizes, list, source: drawSource, value, seed,
      numbers, time: inputs.time, substitutions: inputs.substitutions};
    // The numbers as the record's form reads them, also where the record
    // is compared with another form announced.
    if (filled) draw.filled = filled;
    // Each substitution must take the next reserve not yet used, after the
    // draw: one that cannot is at fault, whatever its line says.
    let substituted;
    try {
      substituted = records().substitutionsMade(draw, inputs.substitutions);
    } catch (error) {
      if (error.substitution === undefined) throw error;
      throw refuse(inputs.substitutions[error.substitution - 1].line,
          error.message);
    }
    // Made again in the record's own language, as its heading says: a
    // line in another language, or a language line that names another,
    // differs from it.
    const differences = compared().compare(record, records().makeRecord(draw),
        'record');
    if (differences.length > 0) {
      throw new Refusal(compared().notCorrect(differences, 'record', undefined,
          language));
    }
    // The entries drawn, for an entrant who looks up their own.
    const drawn = {winners: numbers.slice(0, winners),
      reserves: numbers.slice(winners), prizes: inputs.prizes,
      substitutions: substituted};
    return {inputs, recordLines, list, draw, drawn, verified, filled,
      substituted};
  }

  // The check of a draw (checkDraw's) against the announcement given
  // (text): the one the record names, made again, and every field it
  // decides the same in the record. Gives {announced (checkAnnouncement's)};
  // throws a Refusal.
  function checkFollows(checked, announcement) {
    const {inputs, recordLines, list, draw, filled} = checked;
    const {language} = inputs;
    // A field's line, by its name as the record writes it.
    const at = (name) => inputs.lines[name];
    let announced;
    try {
      announced = compared().checkAnnouncement(announcement);
    } catch (error) {
      if (error.line === undefined) throw error;
      throw new Refusal(error.differences ?
        compared().notCorrectWith(error.message, error.differences) :
        compared().refused(error, 'announcement'));
    }
    if (announced.fingerprint !== inputs.announcementFingerprint) {
      const name = records().fieldName(
          'record.field.announcement-fingerprint', language);
      throw refuseAt(recordLines, at(name),
          say('check.follows.other-announcement'),
          shared().fieldLine([name, announced.fingerprint], language));
    }
    // The announcement the record names, in another language than the
    // record: the record should have been written in the announcement's.
    if (announced.settings.language !== language) {
      throw refuseAt(recordLines,
          at(records().fieldName('texts.field.language', language)),
          say('check.follows.language', {record: language,
            announcement: announced.settings.language}));
    }
    const settings = announced.settings;
    // The record's fields as the announcement would have them: each that
    // the organiser stated, the prizes, the list and the source must be
    // the announcement's.
    const followed = records().recordFields({...draw, filled: filled || [],
      title: settings.title, paperwork: settings.paperwork,
      winners: settings.winners, reserves: settings.reserves,
      prizes: settings.prizes, list: settings.list || list,
      source: {...settings.source, signature: draw.source.signature}});
    const recorded = new Map(records().recordFields(draw));
    const wanted = new Map(followed);
    const drawnNames = DRAWN_FIELDS.map((key) =>
      records().fieldName(key, language));
    const names = [...new Set([...recorded.keys(), ...wanted.keys()])]
        .filter((name) => !drawnNames.includes(name));
    for (const name of names) {
      if (recorded.get(name) === wanted.get(name)) continue;
      // A field the record lacks is quoted where it should stand: after
      // the last field before it that the record has.
      const before = followed.map(([other]) => other)
          .slice(0, followed.findIndex(([other]) => other === name))
          .filter((other) => at(other));
      const line = at(name) ||
        (before.length > 0 ? at(before[before.length - 1]) + 1 : 3);
      // The field as the announcement has it, in the record's words.
      const stated = wanted.has(name) ?
        shared().fieldLine([name, wanted.get(name)], language) : null;
      throw refuseAt(recordLines, line, stated !== null ?
        say('check.follows.says', {line: stated}) :
        say('check.follows.lacks', {field: name}), stated);
    }
    return {announced};
  }

  // What a correct check says, sentence by sentence: the seed's source,
  // what was made again, the substitutions, the list's warnings, how the
  // files given differ in their bytes, and what the announcement binds.
  function correctAnswer(checked, entrants, announcement, followed) {
    const {inputs: {source}, list, draw, verified, filled,
      substituted} = checked;
    const answer = [say('check.answer.correct')];
    if (source.kind === 'drand') {
      answer.push(say('check.seed.drand', {round: source.round,
        time: shared().utc(verified.time)}));
    } else {
      answer.push(say('check.seed.value', {value: draw.value,
        form: source.form, numbers: rules().joined(filled)}));
    }
    answer.push(say('check.answer.drawn-again'));
    if (substituted.length > 0) {
      answer.push(say('check.answer.substitutions',
          {count: substituted.length}));
    }
    answer.push(...rules().listWarnings(list),
        copyNote(entrants, list.text, 'list'));
    if (!followed) {
      answer.push(say('check.follows.not-compared'));
    } else {
      const {announced: {settings, fingerprint, text}} = followed;
      // What the announcement fixed that the draw kept.
      const same = [say('check.follows.title'),
        Object.values(settings.paperwork).some(Boolean) ?
          say('check.follows.statements') : '',
        say('check.follows.prizes'),
        settings.list ? say('check.follows.list') : '',
        say(source.kind === 'drand' ? 'check.follows.round' :
          'check.follows.value-form')].filter(Boolean);
      answer.push(say('check.follows.same',
          {fingerprint, same: rules().joined(same)}));
      if (!settings.list) answer.push(say('check.follows.no-list'));
      answer.push(copyNote(announcement, text, 'announcement'));
    }
    return sentences(answer).replace(/ \n/g, '\n');
  }

  // Checks a record (text) against the list of entrants (text) and, when
  // given (not null), the announcement (text). drawNumbers(args) runs the
  // console program with these words (publicDraw.drawArgs') and resolves
  // to the numbers drawn. version is this Numora's (Numora.version by
  // default); now, the checker's clock. Gives {correct, answer (the text
  // to show), differences ([{line, recorded, expected}], the first at fault
  // first), and when correct, drawn ({winners, reserves}: their entry
  // numbers, in order; prizes; substitutions, as substitutionsMade gives
  // them) and draw (the draw as makeRecord takes it, which makes this
  // record)}. An announcement of white space alone is an Error
  // (EMPTY_ANNOUNCEMENT), not a verdict.
  async function checkRecord({record, entrants, announcement = null,
    drawNumbers, version = Numora.version, now = new Date()}) {
    const compared = announcement !== null && announcement !== undefined;
    if (compared && rules().normalise(announcement) === '') {
      throw new Error(say(EMPTY_ANNOUNCEMENT));
    }
    try {
      const checked = await checkDraw({record, entrants, drawNumbers,
        version, now});
      const followed = compared ? checkFollows(checked, announcement) : null;
      return {correct: true, differences: [], drawn: checked.drawn,
        draw: checked.draw,
        answer: correctAnswer(checked, entrants, announcement, followed)};
    } catch (error) {
      if (error instanceof Refusal) return error.verdict;
      throw error;
    }
  }

  return {
    checkRecord,
    // The refusal of an announcement of white space alone, in the language
    // shown when it is read.
    get EMPTY_ANNOUNCEMENT() {
      return say(EMPTY_ANNOUNCEMENT);
    },
  };
})();

