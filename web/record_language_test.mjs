// Records and announcements in any language: each is written in its
// language, names it, and is read and checked in it from the page in
// every language, quoting its lines as they stand; a record whose
// language is not its announcement's, or whose lines are of two languages,
// is not correct. Every language whose tables the page loads takes part,
// and a language made from English (tests/pseudo_language.mjs) stands in
// for a second one while English is the only one.
// Environment: NUMORA_CURVES (the build's web/curves.js), NUMORA_JS
// (numora.js, which draws again), NUMORA_CHECK_JS (numora-check.js),
// NUMORA_VERSION (the build's version).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {consoleNumbers} from './tests/console_numbers.mjs';
import {loadScripts, textTables} from './tests/load_scripts.mjs';
import {addPseudoLanguage, PSEUDO} from './tests/pseudo_language.mjs';

const VERSION = process.env.NUMORA_VERSION;
const Numora = loadScripts(['record_check.js', ...textTables()],
    {version: VERSION}).Numora;
// The languages of the page's tables, before the one made here.
const PAGE_LANGUAGES = [...Numora.texts.languages()];
addPseudoLanguage(Numora);
const LANGUAGES = [...Numora.texts.languages()];
const {publicDraw: rules, drand, drawTexts, announcementText, recordText,
  recordCheck, texts} = Numora;

const drawNumbers = (words) => consoleNumbers(rules.numbersIn, words);

const QUICKNET = JSON.parse(fs.readFileSync(
    new URL('../tests/golden/quicknet_657413.json', import.meta.url), 'utf8'));
const NAMES = 'Alice\nBob\nCarol\nDan\nErin\nFrank\n';
const DRAWN = new Date(Date.UTC(2026, 11, 16, 17, 30, 0));
const NOW = new Date(Date.UTC(2027, 5, 1));
const PRIZES = ['A bicycle', 'A hamper'];

// The draw of the round with two named prizes and a reserve, its
// announcement written in `announced` and its record in `language`, as the
// page writes them: {announcement, record}.
async function makeDraw(language, announced = language) {
  const list = rules.normaliseEntrants(NAMES);
  const source = {kind: 'drand', round: QUICKNET.round};
  const settings = {version: VERSION, title: 'Spring raffle 2027',
    paperwork: {organiser: 'Riverside School PTA'}, winners: 2, reserves: 1,
    prizes: PRIZES, list, source};
  const announcement = announcementText.makeAnnouncement(settings, announced);
  const round = drand.verifyRound(QUICKNET.round + ' ' + QUICKNET.signature);
  const {seed} = rules.seedFromValue(round.randomness);
  const numbers = await rules.drawEntries({seed, count: 3,
    entrants: list.count, drawNumbers});
  const record = recordText.makeRecord({...settings, language,
    announcementFingerprint: rules.sha256Hex(announcement),
    source: {...source, signature: round.signature},
    value: round.randomness, seed, numbers, time: DRAWN,
    substitutions: [{prize: 1, time: new Date(DRAWN.getTime() + 86400000),
      reason: 'Could not be reached'}]});
  return {announcement, record};
}

const DRAWS = Object.fromEntries(await Promise.all(LANGUAGES.map(
    async (language) => [language, await makeDraw(language)])));

// A check with the page shown in `checker`.
async function checkIn(checker, record, announcement = null) {
  texts.showIn(checker);
  try {
    return await recordCheck.checkRecord({record, entrants: NAMES,
      announcement, drawNumbers, version: VERSION, now: NOW});
  } finally {
    texts.showIn('en');
  }
}

const lines = (text) => text.split('\n');
// The number (from 1) of the first line of text that begins with start.
function lineAt(text, start) {
  const n = lines(text).findIndex((line) => line.startsWith(start));
  assert.ok(n >= 0, `No line begins with "${start}" in:\n${text}`);
  return n + 1;
}
// The text with line n (from 1) replaced by `line`.
function withLine(text, n, line) {
  const all = lines(text);
  all[n - 1] = line;
  return all.join('\n');
}
// The line of a field, named by its key, in a language.
const fieldLine = (language, key, value) =>
  drawTexts.fieldLine([texts.sayIn(language, key), value], language);
const fieldStart = (language, key) =>
  fieldLine(language, key, drawTexts.FOUND).split(drawTexts.FOUND)[0];
// How the line of a place drawn begins.
const placeStart = (language, place) => texts.sayIn(language,
    'record.drawn.place', {place, drawn: drawTexts.FOUND})
    .split(drawTexts.FOUND)[0];

test('no two languages share a heading, nor a record\'s an announcement\'s',
    {timeout: 10000}, () => {
      const headings = LANGUAGES.flatMap((language) =>
        ['record.line.title', 'announcement.line.title'].map((key) =>
          [texts.sayIn(language, key), language + ' ' + key]));
      const seen = new Map();
      for (const [heading, whose] of headings) {
        assert.ok(!seen.has(heading),
            `"${heading}" heads both ${seen.get(heading)} and ${whose}`);
        seen.set(heading, whose);
      }
    });

test('each text names its language, and is read back in it',
    {timeout: 10000}, () => {
      for (const language of LANGUAGES) {
        const {announcement, record} = DRAWS[language];
        for (const text of [announcement, record]) {
          assert.equal(lines(text)[2],
              fieldLine(language, 'texts.field.language', language));
        }
        assert.equal(drawTexts.languageOf(record, 'record'), language);
        assert.equal(drawTexts.languageOf(announcement, 'announcement'),
            language);
        const settings = announcementText.readAnnouncement(announcement);
        assert.equal(settings.language, language);
        assert.equal(announcementText.makeAnnouncement(settings),
            announcement);
        // What the organiser wrote stays as written, in every language.
        assert.deepEqual([...settings.prizes], PRIZES);
        assert.equal(recordText.readRecord(record).language, language);
      }
    });

test('a record checks correct in its language, from the page in every ' +
    'language, and a forged one is quoted as it stands', {timeout: 240000},
async () => {
  for (const language of LANGUAGES) {
    const {announcement, record} = DRAWS[language];
    const winner = lineAt(record, placeStart(language, 1));
    const forged = record.replace(texts.sayIn(language,
        'record.entry.single', {name: 'Alice', entry: 1}),
    texts.sayIn(language, 'record.entry.single', {name: 'Erin', entry: 5}));
    assert.notEqual(forged, record);
    for (const checker of LANGUAGES) {
      const what = language + ' checked in ' + checker;
      const say = (key) => texts.sayIn(checker, key);
      const correct = await checkIn(checker, record, announcement);
      assert.equal(correct.correct, true, what + ': ' + correct.answer);
      assert.ok(correct.answer.startsWith(say('check.answer.correct')),
          what + ': ' + correct.answer);
      const wrong = await checkIn(checker, forged, announcement);
      assert.equal(wrong.correct, false, what);
      assert.ok(wrong.answer.startsWith(say('check.answer.not-correct')),
          what + ': ' + wrong.answer);
      assert.deepEqual({...wrong.differences[0]}, {line: winner,
        recorded: lines(forged)[winner - 1],
        expected: lines(record)[winner - 1]}, what);
      assert.equal(wrong.answer, say('check.answer.not-correct') +
          say('rules.join.sentences') + texts.sayIn(checker,
          'check.record.differs', {line: winner,
            recorded: lines(forged)[winner - 1],
            expected: lines(record)[winner - 1]}), what);
    }
  }
});

test('a first line that is no language\'s heading is refused in the ' +
    'checker\'s language', {timeout: 60000}, async () => {
  const {record, announcement} = DRAWS.en;
  for (const checker of LANGUAGES) {
    for (const [what, forged, given] of [
      ['record', withLine(record, 1, 'Numora Ziehungsprotokoll'), null],
      ['announcement', record, withLine(announcement, 1, 'Numora draw')],
    ]) {
      const result = await checkIn(checker, forged, given);
      assert.equal(result.correct, false, what);
      assert.equal(result.differences[0].line, 1, what);
      assert.ok(result.answer.includes(texts.sayIn(checker,
          what + '.error.no-language', {title: texts.sayIn(checker,
              what + '.line.title')})), checker + ': ' + result.answer);
    }
  }
});

// The cross-language forgeries of a record (and an announcement) in
// `language`, with words of `other`: [what, record, announcement, the
// line that must be quoted, what the answer must hold, whether that line
// is the announcement's].
function mixed(language, other) {
  const {record, announcement} = DRAWS[language];
  const own = DRAWS[other];
  const at = (key) => lineAt(record, fieldStart(language, key));
  // The line of the record in `language` that starts with start, replaced
  // by the same line of the record in `other`.
  const sameLine = (n) => withLine(record, n, lines(own.record)[n - 1]);
  const winners = at('record.field.winners');
  const place = lineAt(record, placeStart(language, 2));
  const method = lineAt(record, texts.sayIn(language, 'method.numbers',
      {file: 'entrants.txt'}));
  const prizes = lineAt(announcement, fieldStart(language,
      'announcement.line.prizes'));
  const fingerprint = at('record.field.announcement-fingerprint');
  const languageLine = fieldLine(language, 'texts.field.language', language);
  return [
    ['the language line left out', lines(record).filter((line, i) =>
      i !== 2).join('\n'), announcement, 3, languageLine],
    // Where the two languages name the line alike (es and pt-BR say
    // "Idioma"), the line naming the other code is the other language's
    // own line, and is answered as that is, below.
    fieldLine(language, 'texts.field.language', other) ===
        lines(own.record)[2] ?
      ['the language line naming another code, as the other language ' +
        'writes it', sameLine(3), announcement, 1,
      texts.say('record.error.other-language',
          {heading: language, named: other})] :
      ['the language line naming another code', withLine(record, 3,
          fieldLine(language, 'texts.field.language', other)), announcement,
      3, languageLine],
    ['the heading of another language', withLine(record, 1,
        lines(own.record)[0]), announcement, 1,
    texts.say('record.error.other-language',
        {heading: other, named: language})],
    ['the language line of another language, in its words',
      sameLine(3), announcement, 1, texts.say('record.error.other-language',
          {heading: language, named: other})],
    ['a field line in another language', sameLine(winners), announcement,
      winners, fieldLine(language, 'record.field.winners',
          texts.sayIn(language, 'texts.value.elided'))],
    ['a winner\'s line in another language', sameLine(place), announcement,
      place, lines(record)[place - 1]],
    ['the method in another language', sameLine(method), announcement,
      method, lines(record)[method - 1]],
    ['an announcement with a line in another language', record,
      withLine(announcement, prizes, lines(own.announcement)[prizes - 1]),
      prizes, lines(own.announcement)[prizes - 1], true],
    // The organiser's record in another language than the announcement
    // it names: each alone is a correct text.
    ['a record in another language than its announcement',
      withLine(own.record, lineAt(own.record, fieldStart(other,
          'record.field.announcement-fingerprint')), fieldLine(other,
          'record.field.announcement-fingerprint',
          rules.sha256Hex(announcement))),
      announcement, lineAt(own.record, fieldStart(other,
          'texts.field.language')),
      texts.say('check.follows.language',
          {record: other, announcement: language})],
    ['an announcement in another language than its record', record,
      own.announcement, fingerprint,
      texts.say('check.follows.other-announcement')],
  ];
}

test('a record or an announcement of two languages, or a record in ' +
    'another language than its announcement, is not correct',
{timeout: 480000}, async () => {
  for (const language of LANGUAGES) {
    for (const other of LANGUAGES.filter((code) => code !== language)) {
      for (const [name, record, announcement, line, said, announced] of
        mixed(language, other)) {
        const what = name + ' (' + language + ', ' + other + ')';
        const result = await checkIn('en', record, announcement);
        assert.equal(result.correct, false, what + ': ' + result.answer);
        assert.equal(result.differences[0].line, line,
            what + ': ' + result.answer);
        const quoted = lines(announced ? announcement : record)[line - 1];
        assert.equal(result.differences[0].recorded, quoted, what);
        assert.ok(result.answer.includes(said), what + ': ' + result.answer);
      }
    }
  }
});

test('numora-check.js checks a record in each language the page loads, ' +
    'and answers in English', {timeout: 240000}, async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numora-language-'));
  try {
    const run = (record, announcement) => {
      const files = [['record.txt', record], ['entrants.txt', NAMES],
        ['announcement.txt', announcement]].map(([name, text]) => {
        const file = path.join(dir, name);
        fs.writeFileSync(file, text);
        return file;
      });
      return new Promise((resolve) => execFile(process.execPath,
          [process.env.NUMORA_CHECK_JS, ...files], {timeout: 120000},
          (error, stdout) => resolve({status: error ? error.code : 0,
            stdout})));
    };
    for (const language of PAGE_LANGUAGES) {
      const {record, announcement} = DRAWS[language];
      const result = await run(record, announcement);
      assert.equal(result.status, 0, language + ': ' + result.stdout);
      assert.match(result.stdout, /^Correct\. /, language);
    }
    // A language the page does not load is none that numora-check.js
    // reads: it says so in English, quoting the heading.
    const {record, announcement} = DRAWS[PSEUDO];
    const result = await run(record, announcement);
    assert.equal(result.status, 1, result.stdout);
    assert.ok(result.stdout.startsWith('Not correct. Line 1 of the record ' +
        'reads "' + lines(record)[0] + '". This is not a Numora draw ' +
        'record in any language this page reads'), result.stdout);
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
});
