// A published text (a record, an announcement) against the text made again
// from what it says: the lines where they differ, and the verdict "Not
// correct" that names the first of them. The answer is the checker's, in
// the language the page is shown in (texts_en_check.js, by say), while the
// texts compared are made in their own by record_text.js and
// announcement_text.js: the answer quotes their lines as they stand. No
// DOM: the page, numora-check.js and the tests under node use it alike.
// Needs: announcement_text.js, record_text.js, texts_en_check.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.textCompare = (function () {
  const shared = () => Numora.drawTexts;
  const announcements = () => Numora.announcementText;
  const records = () => Numora.recordText;
  const rules = () => Numora.publicDraw;
  // The answer's words, in the checker's language.
  const say = (key, values) => Numora.texts.say(key, values);
  const sentences = (list) => rules().sentences(list);


  // The texts a check compares, by what: the file as read, and the
  // sentences that say where it differs from the text made again.
  const TEXTS = {
    record: {file: 'rules.file.record', ended: 'check.record.ended',
      reads: 'check.record.reads', extra: 'check.record.extra',
      differs: 'check.record.differs'},
    announcement: {file: 'rules.file.announcement',
      ended: 'check.announcement.ended', reads: 'check.announcement.reads',
      extra: 'check.announcement.extra',
      differs: 'check.announcement.differs'},
  };

  // Why a differing field matters, when its line alone does not say: the
  // field's key, and the hint in the answer's language.
  const HINTS = [
    ['record.field.version', 'check.hint.version'],
    ['record.field.entrants', 'check.hint.list'],
    ['record.field.entrants-fingerprint', 'check.hint.list'],
  ];

  // The lines where a text and the text made again differ, as
  // {line (from 1), recorded, expected}; a line missing on either side is
  // null there. Only what copying does to text is let pass (copiedLines).
  // what: 'record' or 'announcement'.
  function compare(given, made, what) {
    const a = shared().copiedLines(given, TEXTS[what].file);
    const b = shared().copiedLines(made, TEXTS[what].file);
    const differences = [];
    for (let i = 0; i < Math.max(a.length, b.length); i++) {
      // Past the end of the text made again, the blank lines between
      // lines that should not be there say nothing.
      if (i >= b.length && a[i] === '') continue;
      if (a[i] !== b[i]) {
        differences.push({line: i + 1,
          recorded: a[i] === undefined ? null : a[i],
          expected: b[i] === undefined ? null : b[i]});
      }
    }
    return differences;
  }

  // A line as quoted in an answer; a line of a file that is not lines at
  // all (one holding a whole record) is cut short.
  const QUOTED_MOST = 400;
  function quote(line) {
    return rules().excerpt(line, QUOTED_MOST);
  }

  // "Line 5 of the record reads "Winners: 3" where it should read
  // "Winners: 2"." With why, and nothing to be read there instead: "Line
  // 14 of the record reads "...". <why>"
  function describe({line, recorded, expected}, what, why) {
    const texts = TEXTS[what];
    if (recorded === null) {
      return sentences([say(texts.ended,
          {last: line - 1, line, expected: quote(expected)}), why]);
    }
    if (expected === null && why) {
      return sentences([say(texts.reads, {line, recorded: quote(recorded)}),
        why]);
    }
    if (expected === null) {
      return say(texts.extra, {line, recorded: quote(recorded)});
    }
    return sentences([say(texts.differs, {line, recorded: quote(recorded),
      expected: quote(expected)}), why]);
  }

  // Where a text differs, with why, in sentences: the first line at fault,
  // what its field means where its line does not say, and how many lines
  // differ. language: the text's, where known, in which its fields are
  // named.
  function explain(differences, what, why, language = shared().LANGUAGE) {
    const first = differences[0];
    const field = first.recorded === null ? null :
      shared().readField(first.recorded, language);
    const hint = field && HINTS.find(([key]) =>
      records().fieldName(key, language) === field.name);
    return sentences([describe(first, what, why),
      !why && hint ? say(hint[1]) : '',
      differences.length > 1 ?
        say('check.answer.lines-differ', {count: differences.length}) : '']);
  }

  // The verdict "Not correct", with the sentences that say why.
  function notCorrectWith(explanation, differences) {
    return {correct: false, differences,
      answer: sentences([say('check.answer.not-correct'), explanation])};
  }

  function notCorrect(differences, what, why, language) {
    return notCorrectWith(explain(differences, what, why, language),
        differences);
  }

  // A reader's Error, which names the line at fault, as a verdict.
  function refused(error, what) {
    if (error.line === undefined) throw error;
    const ended = error.recorded === null;
    return notCorrect([{line: error.line, recorded: error.recorded,
      expected: ended ? error.expected : null}], what, error.message);
  }

  // An announcement as published (text): read, made again from what it
  // says, and compared. Gives {settings (makeAnnouncement's), text (as
  // made again), fingerprint (its SHA-256, 64 hex digits)}; throws an Error
  // with the first line at fault (line, recorded, expected, message).
  function checkAnnouncement(text) {
    const settings = announcements().readAnnouncement(text);
    const made = announcements().makeAnnouncement(settings);
    const differences = compare(text, made, 'announcement');
    if (differences.length > 0) {
      const error = new Error(explain(differences, 'announcement', undefined,
          settings.language));
      Object.assign(error, differences[0], {differences});
      throw error;
    }
    return {settings, text: made,
      fingerprint: rules().sha256Hex(made, 'check.subject.announcement')};
  }

  return {
    TEXTS, compare, quote, notCorrect, notCorrectWith, refused,
    checkAnnouncement,
  };
})();
