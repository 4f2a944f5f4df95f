// The check of a public draw's record under node: genuine records check
// "Correct", also as copying leaves them; forged ones, as a dishonest
// organiser would make them, check "Not correct" at the line that differs;
// a record checked against its announcement must follow it; and
// numora-check.js gives the same answers with its exit statuses.
// Environment: NUMORA_CURVES (the build's web/curves.js), NUMORA_JS
// (numora.js, which draws again), NUMORA_CHECK_JS (numora-check.js),
// NUMORA_VERSION (the build's version).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import {consoleNumbers} from './tests/console_numbers.mjs';
import {loadScripts, textTables} from './tests/load_scripts.mjs';
import {addPseudoLanguage} from './tests/pseudo_language.mjs';

const VERSION = process.env.NUMORA_VERSION;
const Numora = loadScripts(['record_check.js', 'find_entry.js',
  ...textTables()], {version: VERSION}).Numora;
// Every language whose tables the page loads, and one made from English
// for the cases that need a second language while English is the only
// one.
addPseudoLanguage(Numora);
const LANGUAGES = [...Numora.texts.languages()];
const {drand, publicDraw: rules, drawTexts, announcementText, recordText,
  recordCheck} = Numora;

const {numbersIn} = rules;

const drawNumbers = (words) => consoleNumbers(numbersIn, words);

// Round 657413 of drand quicknet, as published.
const QUICKNET = JSON.parse(fs.readFileSync(
    new URL('../tests/golden/quicknet_657413.json', import.meta.url), 'utf8'));
const {round: ROUND, signature: SIGNATURE, randomness: RANDOMNESS,
  time: TIME} = QUICKNET;
// A time as a record writes it, "2023-09-15 11:00:03 UTC", and the
// golden time read back from that form.
const recordTime = (ms) =>
  new Date(ms).toISOString().replace('T', ' ').replace(/\.000Z$/, ' UTC');
const PUBLISHED_AT = Date.parse(TIME.replace(' UTC', 'Z').replace(' ', 'T'));
// quicknet publishes a round every 3 seconds.
const NEXT_ROUND_AT = recordTime(PUBLISHED_AT + 3000);
const NAMES = 'Alice\nBob\nCarol\nDan\nErin\nFrank\n';
const TITLE = 'Spring raffle 2027';
const FORM = 'Lotto 6 aus 49 on 2027-01-09: # # # # # #, Superzahl #';
const VALUE = 'Lotto 6 aus 49 on 2027-01-09: 3 7 19 23 31 44, Superzahl 5';
const DRAWN = new Date(Date.UTC(2026, 11, 16, 17, 30, 0));

// An announcement and the record of a draw that follows it, as the page
// makes them. settings: {title, winners, reserves, names, source: {kind:
// 'drand', round} or {kind: 'value', form}, value (for a value), announced
// (makeAnnouncement's settings, where they differ from the draw's),
// prizes, paperwork, substitutions (as makeRecord takes them), language
// (both texts', English by default)}.
async function makeDraw(settings = {}) {
  const {title = TITLE, winners = 2, reserves = 1, names = NAMES,
    source = {kind: 'drand', round: ROUND}, value = VALUE,
    announced = {}, prizes = [], paperwork = {},
    substitutions = [], language = 'en'} = settings;
  const list = rules.normaliseEntrants(names);
  const announcement = announcementText.makeAnnouncement({version: VERSION, title,
    paperwork, winners, reserves, prizes, list, source, language,
    ...announced});
  let drawSource = source;
  let used;
  if (source.kind === 'drand') {
    const round = drand.verifyRound(source.round + ' ' + SIGNATURE);
    drawSource = {...source, signature: round.signature};
    used = round.randomness;
  } else {
    used = rules.normalise(value);
  }
  // A forger's value need not fit its form: the numbers are then those
  // the record would not have.
  let filled;
  if (source.kind === 'value') {
    try {
      filled = rules.fitValue(source.form, value).numbers;
    } catch {
      filled = [];
    }
  }
  const {seed} = rules.seedFromValue(used);
  const numbers = await rules.drawEntries({seed, count: winners + reserves,
    entrants: list.count, drawNumbers});
  const record = recordText.makeRecord({language, version: VERSION, title,
    paperwork, announcementFingerprint: rules.sha256Hex(announcement),
    winners, reserves, prizes, list, source: drawSource, value: used,
    filled, seed, numbers, time: DRAWN, substitutions});
  return {announcement, record, entrants: list.text, seed, numbers};
}

// The checker's clock in these tests: after every time the records give.
const NOW = new Date(Date.UTC(2027, 5, 1));

function check(record, entrants = NAMES, announcement = null) {
  return recordCheck.checkRecord({record, entrants, announcement,
    drawNumbers, version: VERSION, now: NOW});
}

const base = await makeDraw();
const valueDraw = await makeDraw({source: {kind: 'value', form: FORM}});

test('a genuine record checks correct, also as copying leaves it',
    {timeout: 120000}, async () => {
      assert.equal(base.seed, 1882423178);
      assert.deepEqual(base.numbers, [1, 4, 2]);
      const lines = base.record.split('\n');
      const winners = lines.indexOf('Winners');
      assert.deepEqual(lines.slice(winners, winners + 6), ['Winners',
        '1. Alice (entry 1)', '2. Dan (entry 4)', '', 'Reserves',
        '1. Bob (entry 2)']);
      const copies = [
        base.record,
        '\ufeff' + base.record,
        base.record.replace(/\n/g, '\r\n'),
        base.record.replace(/\n/g, ' \t\n'),
        base.record.replace(/\n$/, ''),
        base.record + '\n\n',
        // Drawn at is when the organiser drew: any well-formed time from
        // the round's publication on, that very second included.
        base.record.replace('Drawn at: 2026-12-16 17:30:00 UTC',
            'Drawn at: 2027-03-01 09:05:59 UTC'),
        base.record.replace('Drawn at: 2026-12-16 17:30:00 UTC',
            'Drawn at: ' + TIME),
      ];
      for (const copy of copies) {
        const result = await check(copy, NAMES.replace(/\n/g, '\r\n'));
        assert.equal(result.correct, true, result.answer);
      }
      assert.equal((await check(base.record)).answer, 'Correct. The seed ' +
          `comes from drand quicknet round ${ROUND}, published ${TIME}, ` +
          'whose signature verifies against quicknet\'s ' +
          'public key. The list, the seed, the command line and every ' +
          'winner and reserve are as the record says. The announcement ' +
          'was not compared: give it to confirm that the draw follows it.');
      const withAnnouncement = await check(base.record, NAMES,
          base.announcement.replace(/\n/g, '\r\n'));
      assert.equal(withAnnouncement.correct, true, withAnnouncement.answer);
      assert.match(withAnnouncement.answer, new RegExp(' The announcement ' +
          'given is the one the record names \\(fingerprint ' +
          rules.sha256Hex(base.announcement) + '\\), and the draw follows ' +
          'it: the same title, prizes, list, round\\. The announcement ' +
          'given is not byte for byte the file fingerprinted: it has CR-LF ' +
          'line ends\\.'));
    });

test('records of other shapes check correct: a value, no title, no reserves',
    {timeout: 120000}, async () => {
      const value = await check(valueDraw.record, NAMES,
          valueDraw.announcement);
      assert.equal(value.correct, true, value.answer);
      assert.match(value.answer, new RegExp('^Correct\\. The seed comes ' +
          'from the value "' + VALUE + '", which fits the form announced, "' +
          FORM + '", with these numbers filled in, in order:\nNumbers ' +
          'filled in: 3, 7, 19, 23, 31, 44, 5\nThat it is the value ' +
          'published, only its publisher shows: compare these numbers one ' +
          'by one with theirs\\.'));
      assert.match(valueDraw.record, /\nSeed source: a value published later, in the announced form: Lotto 6 aus 49 on 2027-01-09: # # # # # #, Superzahl #\nValue used: Lotto/);
      assert.doesNotMatch(valueDraw.record, /Round's|drand/);
      const plain = await makeDraw({title: '', reserves: 0, winners: 6});
      assert.doesNotMatch(plain.record, /Title/);
      assert.match(plain.record, /\nReserves\nNone\.\n/);
      assert.match(plain.announcement,
          /\nPrizes: 6 winners, in the order drawn; no reserves\.\n/);
      const result = await check(plain.record, NAMES, plain.announcement);
      assert.equal(result.correct, true, result.answer);
      // An announcement without a list binds the rest.
      const unlisted = await makeDraw({announced: {list: null}});
      const alone = await check(unlisted.record, NAMES,
          unlisted.announcement);
      assert.equal(alone.correct, true, alone.answer);
      assert.match(alone.answer, /It gave no list's fingerprint, so nothing shows that the list, and the order of its names, was fixed before the seed was known: the list was compared with the record alone\.$/);
      // Names a reader could take for one another, or for the record's
      // words, are named in the answer.
      const alike = await makeDraw({names: 'Alice\nALICE\nAli\u200bce\n' +
          '\u0410lice\nBob\nCarol (entry 1), Bob\n'});
      const named = await check(alike.record, alike.entrants);
      assert.equal(named.correct, true, named.answer);
      assert.match(named.answer, / as the record says\. Names that look alike, each an entry of its own: "Alice" \(entry 1\), "ALICE" \(entry 2\), "Ali<U\+200B>ce" \(entry 3\), "\u0410lice" \(entry 4\)\. Names with characters that show nothing: "Ali<U\+200B>ce" \(entry 3\)\. Names that mix Latin letters with Cyrillic or Greek ones: "\u0410lice" \(entry 4, Latin and Cyrillic\)\. Names that read like the record's own words: "Carol \(entry 1\), Bob" \(entry 6\)\. The announcement was not compared/);
    });

// The number (from 1) of the first line of text that begins with start.
// The tables name lines so, that a line added to the record moves none of
// them; a line that no longer begins so fails here rather than naming
// another.
function lineAt(text, start) {
  const n = text.split('\n').findIndex((line) => line.startsWith(start));
  assert.ok(n >= 0, `No line begins with "${start}" in:\n${text}`);
  return n + 1;
}
// The lines of the genuine drand record and of its announcement.
const at = (start) => lineAt(base.record, start);
const announced = (start) => lineAt(base.announcement, start);
// The genuine record's last line: it ends with a line end.
const LAST = base.record.split('\n').length - 1;

// The record with a line replaced by the lines given: its number, or how
// it begins.
function withLine(record, where, ...lines) {
  const n = typeof where === 'number' ? where : lineAt(record, where);
  const all = record.split('\n');
  all.splice(n - 1, 1, ...lines);
  return all.join('\n');
}
const lineOf = (record, where) => record.split('\n')[
  (typeof where === 'number' ? where : lineAt(record, where)) - 1];

// A language's words, for forging the record of a draw written in it as
// its organiser would: its texts by key, the lines of its fields, and how
// they begin.
function wordsOf(language) {
  const {FOUND, fieldLine} = drawTexts;
  const say = (key, values) => Numora.texts.sayIn(language, key, values);
  // How a text said with FOUND for its last value begins.
  const before = (text) => text.slice(0, text.indexOf(FOUND));
  const line = (key, value) => fieldLine([say(key), value], language);
  return {
    language, say, line,
    field: (key) => before(line(key, FOUND)),
    entry: (name, entry) => say('record.entry.single', {name, entry}),
    place: (place, drawn) => say('record.drawn.place', {place, drawn}),
    placeStart: (place) =>
      before(say('record.drawn.place', {place, drawn: FOUND})),
  };
}

const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Forged records, each as a dishonest organiser could publish it, of the
// genuine drand record `r` in the language of words t (wordsOf's): [what,
// the record (a function of r; null for the value in words below), the
// line that must be quoted, a pattern the answer, in English, must match
// (optional)].
function forgedRecords(t, r) {
  const at = (start) => lineAt(r, start);
  const f = (key) => t.field(key);
  const last = r.split('\n').length - 1;
  const source = t.say('texts.seed.round', {round: ROUND, time: TIME});
  const sourceLine = t.line('record.field.seed-source', source);
  // The seed source's line, its value changed by change.
  const withSource = (change) => withLine(r, f('record.field.seed-source'),
      t.line('record.field.seed-source', change(source)));
  const winners = [t.place(1, t.entry('Alice', 1)),
    t.place(2, t.entry('Dan', 4))];
  const heading = t.say('record.heading.winners');
  const method = t.say('method.numbers', {file: 'entrants.txt'});
  return [
    ['more places than entrants, with winners of the organiser\'s choice',
      withLine(withLine(withLine(withLine(r, f('record.field.winners'),
          t.line('record.field.winners', '3')), f('record.field.reserves'),
      t.line('record.field.reserves', '4')), f('record.field.command-line'),
      t.line('record.field.command-line', 'numora -s1882423178 -n7 -h6 /u')),
      t.placeStart(1), t.place(1, t.entry('Frank', 6)),
      t.place(2, t.entry('Erin', 5)), t.place(3, t.entry('Carol', 3))),
      at(f('record.field.winners')),
      /7 winners and reserves but only 6 entries/],
    ...[['winners 1.5', 'record.field.winners', '1.5',
      /whole number from 1 to 32767, written in digits, not "1\.5"/],
    ['reserves 1.5', 'record.field.reserves', '1.5'],
    ['no winners', 'record.field.winners', '0'],
    ['winners in hex', 'record.field.winners', '0x2'],
    ['winners with a leading zero', 'record.field.winners', '02'],
    ['reserves -1', 'record.field.reserves', '-1'],
    ['another version', 'record.field.version', '1.0.9',
      /check the record with the version that made it/],
    ['the seed changed', 'record.field.seed', '1882423179'],
    ['the list\'s fingerprint changed', 'record.field.entrants-fingerprint',
      'e'.repeat(64),
      /The list given is not the one the record was drawn from/],
    ['another count of entrants', 'record.field.entrants', '7'],
    ['tickets from fewer entrants than the list names',
      'record.field.entrants', drawTexts.listSize({count: 6, entrants: 5},
          t.language),
      /The list given is not the one the record was drawn from/],
    ['a title that is not UTF-8', 'texts.field.title',
      'Spring raffle \ufffd', /The title holds the character U\+FFFD/],
    ['the announcement\'s fingerprint not hex',
      'record.field.announcement-fingerprint', 'x'.repeat(64)],
    ].map(([what, key, value, pattern]) => [what,
      withLine(r, f(key), t.line(key, value)), at(f(key)), pattern]),
    ['counts in words, -nNaN', withLine(withLine(withLine(r,
        f('record.field.winners'), t.line('record.field.winners', 'two')),
    f('record.field.reserves'), t.line('record.field.reserves', 'one')),
    f('record.field.command-line'), t.line('record.field.command-line',
        'numora -s1882423178 -nNaN -h6 /u')), at(f('record.field.winners'))],
    ['winners with a no-break space', withLine(r, f('record.field.winners'),
        f('record.field.winners').replace(/ $/, '\u00a0') + '2'),
    at(f('record.field.winners'))],
    ['the seed source\'s first letter in capitals', withSource((value) =>
      value.replace(/\p{Ll}/u, (letter) => letter.toUpperCase())),
    at(f('record.field.seed-source')),
    new RegExp('must be "' + escaped(t.say('texts.seed.round',
        {round: t.say('record.wanted.round'), time: drawTexts.FOUND})
        .split(drawTexts.FOUND)[0]))],
    ['a no-break space in the seed source', withSource((value) =>
      value.replace(' ', '\u00a0')), at(f('record.field.seed-source')),
    new RegExp(`Line ${at(f('record.field.seed-source'))} of the record ` +
        'reads "' + escaped(sourceLine.replace(source,
        source.replace(' ', '<U+00A0>'))) + '"')],
    [`${ROUND} with a space after it`, withSource((value) =>
      value.replace(String(ROUND), ROUND + ' ')),
    at(f('record.field.seed-source'))],
    [`the round written 0${ROUND}`, withSource((value) =>
      value.replace(String(ROUND), '0' + ROUND)),
    at(f('record.field.seed-source')),
    new RegExp('should read "' + escaped(sourceLine) + '"')],
    ['published in 2031', withSource((value) =>
      value.replace(TIME, TIME.replace(/^[0-9]{4}/, '2031'))),
    at(f('record.field.seed-source'))],
    ['duplicate Seed and Command line above the real ones',
      withLine(r, f('record.field.seed-source'),
          t.line('record.field.seed', '12345'),
          t.line('record.field.command-line', 'numora -s12345 -n3 -h6 /u'),
          sourceLine),
      at(f('record.field.seed-source')),
      new RegExp(`Line ${at(f('record.field.seed-source'))} of the record ` +
          'reads "' + escaped(t.line('record.field.seed', '12345')) +
          '" where it should read "' +
          escaped(f('record.field.seed-source')))],
    ['winners written with a no-break space, the genuine lines under a ' +
      'second heading after the method', withLine(r, t.placeStart(1),
        '1.\u00a06 Frank', '2.\u00a05 Erin').replace(/\n$/,
        '\n\n' + [heading, ...winners].join('\n') + '\n'),
    at(t.placeStart(1)), new RegExp('reads "1\\.<U\\+00A0>6 Frank" where ' +
        'it should read "' + escaped(winners[0]) + '"')],
    // After the record's last line, a blank line and the heading.
    ['a second Winners heading after the method', r + '\n' + heading + '\n' +
        t.place(3, t.entry('Frank', 6)) + '\n', last + 2,
    new RegExp(`^Not correct\\. Line ${last + 2} of the record, "` +
        escaped(heading) + '", should not be there: the record ends ' +
        'before it\\. In all, 2 lines differ\\.$')],
    ['winners swapped', withLine(r, t.placeStart(1),
        t.place(1, t.entry('Dan', 4)), t.place(2, t.entry('Alice', 1))),
    at(t.placeStart(1))],
    ['a winner renamed', r.replace(t.entry('Alice', 1),
        t.entry('Alicia', 1)), at(t.placeStart(1))],
    ['a winner with an invisible character', r.replace(t.entry('Alice', 1),
        t.entry('Al\u200bice', 1)), at(t.placeStart(1)),
    new RegExp(escaped('"' + t.place(1, t.entry('Al<U+200B>ice', 1)) + '"'))],
    // Bob is the reserve.
    ['the reserve left out', withLine(r, t.place(1, t.entry('Bob', 2))),
      at(t.place(1, t.entry('Bob', 2)))],
    ['the method changed', r.replace(method,
        t.say('method.numbers', {file: 'entries.txt'})), at(method)],
    ['the round\'s address elsewhere', r.replace('https://api.drand.sh/',
        'https://drand.example/'), at(f('record.field.round-address'))],
    ['the signature in capitals', r.replace(SIGNATURE,
        SIGNATURE.toUpperCase()), at(f('record.field.round-signature'))],
    ['the signature changed', r.replace(SIGNATURE,
        SIGNATURE.slice(0, 40) + '0' + SIGNATURE.slice(41)),
    at(f('record.field.round-signature')),
    /does not verify against drand quicknet's public key/],
    ['a signature cut short', r.replace(SIGNATURE, SIGNATURE.slice(0, 94)),
      at(f('record.field.round-signature')),
      /The signature must be 96 hexadecimal digits; it has 94\.$/],
    ['a signature with a space in it', r.replace(SIGNATURE,
        SIGNATURE.slice(0, 48) + ' ' + SIGNATURE.slice(48)),
    at(f('record.field.round-signature')),
    /The signature must be 96 hexadecimal digits \(0-9, a-f\); it holds " "\.$/],
    ['the signature line left out', withLine(r,
        f('record.field.round-signature')),
    at(f('record.field.round-signature')), new RegExp('has no line "' +
        escaped(t.line('record.field.round-signature',
            t.say('texts.value.elided'))) + '"')],
    ['another value used, with its seed and command line', r
        .replace(RANDOMNESS, 'ab'.repeat(32)).replace(/1882423178/g, '12345'),
    at(f('record.field.value-used'))],
    // Where the value's record has its value, the round's address.
    ['a value that is no round\'s: the genuine signature kept beside a ' +
      'value in words', null, null],
    ['drawn at a time that is no time', r.replace('2026-12-16 17:30:00 UTC',
        '2026-02-30 17:30:00 UTC'), at(f('record.field.drawn-at')),
    new RegExp('"' + escaped(t.say('record.field.drawn-at')) +
        '" must be a time written as')],
    ['drawn at in another format', r.replace('2026-12-16 17:30:00 UTC',
        '2026-12-16T17:30:00Z'), at(f('record.field.drawn-at'))],
    ['drawn at left out', withLine(r, f('record.field.drawn-at')),
      at(f('record.field.drawn-at'))],
    ['drawn before its round was published', r.replace(
        '2026-12-16 17:30:00 UTC', recordTime(PUBLISHED_AT - 1000)),
    at(f('record.field.drawn-at')),
    new RegExp(`before round ${ROUND} was published, at ${TIME}`)],
    // A line that one reader shows whole and another splits in two, or
    // reads backwards.
    ['a title holding U+2028 and a made-up list\'s fingerprint',
      r.replace(TITLE, TITLE + '\u2028' + t.line('record.field.entrants',
          '40')), at(f('texts.field.title')), /U\+2028/],
    ['a title holding NEL and a made-up seed', r.replace(TITLE,
        TITLE + '\u0085' + t.line('record.field.seed', '42')),
    at(f('texts.field.title')), /U\+0085/],
    ['a title turned right to left', r.replace(TITLE,
        '\u202e' + [...TITLE].reverse().join('')), at(f('texts.field.title')),
    /The title holds <U\+202E>, a character that shows nothing or changes how the text around it reads: remove it\.$/],
    ['a line before the title', 'Hello\n' + r,
      at(t.say('record.line.title')), /This is not a Numora draw record/],
    ['a no-break space ending a line', withLine(r, f('record.field.seed'),
        lineOf(r, f('record.field.seed')) + '\u00a0'),
    at(f('record.field.seed'))],
  ];
}

// The loaded languages' drand draws, and their value draws, as makeDraw
// makes them: by language.
const drawsIn = async (language) => ({language,
  drand: await makeDraw({language}),
  value: await makeDraw({language, source: {kind: 'value', form: FORM}})});

test('forged records check "Not correct", quoting the line that differs, ' +
    'in each language', {timeout: 480000}, async () => {
  for (const language of LANGUAGES) {
    const t = wordsOf(language);
    const draws = language === 'en' ? {drand: base, value: valueDraw} :
      await drawsIn(language);
    const r = draws.drand.record;
    const v = draws.value.record;
    const sourceStart = t.field('record.field.seed-source');
    // A value in words whose seed, command line and winners agree, with
    // the genuine round's address and signature lines left in place.
    const words = withLine(v, sourceStart, lineOf(v, sourceStart),
        lineOf(r, t.field('record.field.round-address')),
        lineOf(r, t.field('record.field.round-signature')));
    for (const [name, forged, quoted, pattern] of forgedRecords(t, r)) {
      const what = name + ' (' + language + ')';
      const record = forged ?? words;
      const line = quoted ?? lineAt(v, t.field('record.field.value-used'));
      assert.notEqual(record, r, what + ': the forgery changes nothing');
      const result = await check(record);
      assert.equal(result.correct, false, what + ': ' + result.answer);
      assert.match(result.answer, /^Not correct\. /, what);
      const first = result.differences[0];
      assert.equal(first.line, line, what + ': ' + result.answer);
      assert.equal(first.recorded, record.split('\n')[line - 1] ?? null,
          what);
      if (pattern) assert.match(result.answer, pattern, what);
    }
  }
});

// Forged values in words: each record is consistent in itself (made by
// makeRecord from the value), so only the value's form can refuse it.
test('a value that does not fit its announced form is not correct',
    {timeout: 120000}, async () => {
      const cases = [
        [VALUE.replace(' 3 ', ' 03 '), /leading zero: write 3,/],
        [VALUE.replace('Lotto', 'The Lotto'), /does not fit the announced form/],
        [VALUE + ' (second draw)', /goes on where the announced form ends/],
      ];
      const valueUsed = lineAt(valueDraw.record, 'Value used');
      for (const [value, pattern] of cases) {
        const {record} = await makeDraw({source: {kind: 'value', form: FORM},
          value});
        const result = await check(record);
        assert.equal(result.correct, false, value);
        assert.equal(result.differences[0].line, valueUsed, result.answer);
        assert.match(result.answer, pattern, value);
      }
      // Another wording of the form itself.
      const reworded = withLine(valueDraw.record, 'Seed source',
          lineOf(valueDraw.record, 'Seed source').replace('Superzahl #',
              'Superzahl: #'));
      const result = await check(reworded);
      assert.equal(result.correct, false);
      assert.equal(result.differences[0].line, valueUsed, result.answer);
    });

test('a record must follow the announcement given', {timeout: 240000},
    async () => {
      // An announcement made again with other settings, whose fingerprint
      // the organiser wrote into the genuine record.
      const renamed = (announced) => {
        const announcement = announcementText.makeAnnouncement({version: VERSION,
          title: TITLE, winners: 2, reserves: 1,
          list: rules.normaliseEntrants(NAMES),
          source: {kind: 'drand', round: ROUND}, ...announced});
        const record = base.record.replace(
            /(Announcement's fingerprint: )[0-9a-f]{64}/,
            '$1' + rules.sha256Hex(announcement));
        return [record, announcement];
      };
      const other = rules.normaliseEntrants('Alice\nBob\nCarol\nDan\nErin\nFrancis\n');
      const cases = [
        ['another round', renamed({source: {kind: 'drand', round: ROUND + 1}}),
          at('Seed source'),
          new RegExp(`says "Seed source: drand quicknet round ${ROUND + 1}, published at ${NEXT_ROUND_AT}"`)],
        ['other counts', renamed({winners: 1, reserves: 2}), at('Winners:'),
          /says "Winners: 1"/],
        ['other reserves', renamed({reserves: 0}), at('Reserves:')],
        ['another list', renamed({list: {count: other.count,
          fingerprint: other.fingerprint}}), at('Entrants\' fingerprint')],
        ['another title', renamed({title: 'Summer raffle'}), at('Title')],
        ['no title', renamed({title: ''}), at('Title'), /has no "Title" line/],
        ['a value instead of the round', renamed({source: {kind: 'value',
          form: FORM}}), at('Seed source')],
        // The genuine record with an announcement it does not name.
        ['an announcement whose fingerprint differs',
          [base.record, renamed({title: 'Summer raffle'})[1]],
          at('Announcement\'s fingerprint'),
          /The announcement given is not the one the record names\.$/],
      ];
      for (const [what, [record, announcement], line, pattern] of cases) {
        const alone = await check(record);
        assert.equal(alone.correct, true, what + ' (alone): ' + alone.answer);
        const result = await check(record, NAMES, announcement);
        assert.equal(result.correct, false, what + ': ' + result.answer);
        assert.equal(result.differences[0].line, line,
            what + ': ' + result.answer);
        assert.equal(result.differences[0].recorded,
            record.split('\n')[line - 1], what);
        if (pattern) assert.match(result.answer, pattern, what);
      }
      // An announcement changed after it was published no longer rebuilds.
      const changed = [
        [base.announcement.replace('in the order drawn.', 'in any order.'),
          announced('Prizes:')],
        [base.announcement.replace('Made with', 'Made by'),
          announced('Made with')],
        [base.announcement.replace(TIME, NEXT_ROUND_AT), announced('Seed:')],
        [base.announcement.replace('Nobody can know it before then; ', ''),
          announced('Seed:')],
        [base.announcement.replace('Spring', 'Spring\ufffd'),
          announced('Title')],
      ];
      for (const [announcement, line] of changed) {
        const result = await check(base.record, NAMES, announcement);
        assert.equal(result.correct, false, announcement);
        assert.equal(result.differences[0].line, line, result.answer);
        assert.match(result.answer, /^Not correct\. Line [0-9]+ of the announcement /);
      }
    });

test('the list given must be the one drawn from', {timeout: 60000},
    async () => {
      const cases = [
        ['Alice\nBob\nCarol\nDan\nErin\nFrancis\n',
          at('Entrants\' fingerprint')],
        ['Alice\nBob\nCarol\nDan\nErin\n', at('Entrants:')],
        ['Alice\nBob\n\u200b\n', null],
      ];
      for (const [entrants, line] of cases) {
        const result = await check(base.record, entrants);
        assert.equal(result.correct, false, entrants);
        if (line === null) {
          assert.match(result.answer, /^Not correct\. The list of entrants given cannot be the one drawn from: Line 3 of the list has no visible character/);
        } else {
          assert.equal(result.differences[0].line, line, result.answer);
        }
      }
    });

test('numora-check.js prints the answer and exits 0, 1 or 2',
    {timeout: 120000}, () => {
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numora-check-'));
      const file = (name, text) => {
        fs.writeFileSync(path.join(dir, name), text);
        return path.join(dir, name);
      };
      const record = file('record.txt', base.record);
      const forged = file('forged.txt', base.record.replace('Dan', 'Frank'));
      const entrants = file('entrants.txt', NAMES);
      const announcement = file('announcement.txt', base.announcement);
      const run = (...args) => spawnSync(process.execPath,
          [process.env.NUMORA_CHECK_JS, ...args],
          {encoding: 'utf8', timeout: 60000});
      try {
        const correct = run(record, entrants, announcement);
        assert.equal(correct.status, 0, correct.stderr);
        assert.match(correct.stdout, new RegExp(`^Correct\\. The seed comes from drand quicknet round ${ROUND}, .* and the draw follows it: the same title, prizes, list, round\\.\n$`));
        assert.equal(correct.stderr, '');
        const wrong = run(forged, entrants);
        assert.equal(wrong.status, 1, wrong.stderr);
        assert.equal(wrong.stdout, `Not correct. Line ${at('2. ')} of the ` +
            'record reads "2. Frank (entry 4)" where it should read ' +
            '"2. Dan (entry 4)".\n');
        // An announcement file that is empty or blank is a failed download,
        // never the same as none.
        for (const args of [[record], [record, entrants, announcement, record],
          [record, path.join(dir, 'missing.txt')],
          [record, entrants, file('empty.txt', '')],
          [record, entrants, file('blank.txt', ' \n\t\r\n')]]) {
          const bad = run(...args);
          assert.equal(bad.status, 2, args.join(' '));
          assert.equal(bad.stdout, '');
          assert.match(bad.stderr, /^numora-check: (give the record.*\nusage: node numora-check\.js RECORD ENTRANTS \[ANNOUNCEMENT\]|cannot read .*missing\.txt: .*|.*(empty|blank)\.txt is empty or only white space: give the announcement as it was published, or leave it out to check the record alone\.\nusage: .*)\n$/);
        }
      } finally {
        fs.rmSync(dir, {recursive: true, force: true});
      }
    });

test('a list of more than 32767 entries is drawn from -32768 up, as numora ' +
    'run by hand draws it', {timeout: 180000}, async () => {
  const names = Array.from({length: 40000}, (_, i) => `Entrant ${i + 1}`)
      .join('\n') + '\n';
  const large = await makeDraw({names});
  const lines = large.record.split('\n');
  assert.ok(lines.includes('Command line: numora -s' + large.seed +
      ' -n3 -l-32768 -h7231 /u'), large.record);
  assert.ok(lines.includes('For a list of more than 32767 entries: numora ' +
      '-s<seed> -n<winners + reserves> -l-32768 -h<entries - 32769> /u, and ' +
      'number x is line x + 32769 of entrants.txt.'));
  // The console check as the guide gives it, written out here rather than
  // taken from the modules.
  const byHand = spawnSync(process.execPath, [process.env.NUMORA_JS,
    '-s' + large.seed, '-n3', '-l-32768', '-h7231', '/u'],
  {encoding: 'utf8', timeout: 60000});
  assert.equal(byHand.status, 0, byHand.stderr);
  const lineNumbers = numbersIn(byHand.stdout).map((x) => x + 32769);
  assert.equal(lineNumbers.length, 3);
  const entry = (place, n) => `${place}. Entrant ${n} (entry ${n})`;
  const winners = lines.indexOf('Winners');
  assert.deepEqual(lines.slice(winners, winners + 6), ['Winners',
    entry(1, lineNumbers[0]), entry(2, lineNumbers[1]), '', 'Reserves',
    entry(1, lineNumbers[2])]);
  const checked = await check(large.record, names, large.announcement);
  assert.equal(checked.correct, true, checked.answer);
  // The entries drawn, as the check gives them to an entrant's search.
  assert.equal(JSON.stringify(checked.drawn), JSON.stringify(
      {winners: lineNumbers.slice(0, 2), reserves: lineNumbers.slice(2),
        prizes: [], substitutions: []}));
  // The first winner moved to the next line of the list.
  const moved = lineNumbers[0] === 40000 ? 39999 : lineNumbers[0] + 1;
  const forged = large.record.replace(entry(1, lineNumbers[0]),
      entry(1, moved));
  const wrong = await check(forged, names);
  assert.equal(wrong.correct, false);
  assert.match(wrong.answer, /^Not correct\. Line [0-9]+ of the record reads "1\. Entrant [0-9]+ \(entry [0-9]+\)" where it should read "1\. Entrant [0-9]+/);

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numora-check-large-'));
  const file = (name, text) => {
    fs.writeFileSync(path.join(dir, name), text);
    return path.join(dir, name);
  };
  try {
    const entrants = file('entrants.txt', names);
    for (const [record, status] of [[large.record, 0], [forged, 1]]) {
      const run = spawnSync(process.execPath, [process.env.NUMORA_CHECK_JS,
        file('record.txt', record), entrants], {encoding: 'utf8',
        timeout: 60000});
      assert.equal(run.status, status, run.stdout + run.stderr);
    }
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
});

test('a check refuses a list of more entries than a draw takes',
    {timeout: 60000}, async () => {
      const names = Array.from({length: 65537}, (_, i) => `E${i + 1}`)
          .join('\n');
      const answer = await check(base.record, names);
      assert.equal(answer.correct, false);
      assert.match(answer.answer, /The list has 65537 entries; a draw takes at most 65536/);
    });

// A raffle as organisers run it: named prizes, tickets (a name on several
// lines), the paperwork stated, and two prizes not claimed.
const TICKETS = 'Alice\nAlice\nBob\nCarol\nCarol\nCarol\nDan\nErin\n';
const PRIZES = ['First prize: a bicycle', 'Second prize: a hamper',
  'Third prize: a book token'];
const PAPERWORK = {organiser: 'Riverside School PTA', permit: 'LR-2027-0042',
  entriesClose: '2027-03-01 18:00 UTC', winnersTold: 'by phone within 7 days',
  claimDeadline: '2027-04-01', resultPublished: 'riverside.example/raffle'};
const after = (days) => new Date(DRAWN.getTime() + days * 86400000);
const raffle = await makeDraw({names: TICKETS, winners: 3, reserves: 3,
  prizes: PRIZES, paperwork: PAPERWORK, substitutions: [
    {prize: 2, time: after(20), reason: 'did not claim by the deadline'},
    {prize: 2, time: after(21), reason: 'could not be reached'},
  ]});

test('named prizes, tickets, paperwork and substitutions check correct',
    {timeout: 120000}, async () => {
      const lines = raffle.record.split('\n');
      const title = lineAt(raffle.record, 'Title') - 1;
      assert.deepEqual(lines.slice(title, title + 6), [
        'Title: Spring raffle 2027', 'Organiser: Riverside School PTA',
        'Permit or licence: LR-2027-0042',
        'Entries close: 2027-03-01 18:00 UTC',
        'Winners told: by phone within 7 days', 'Claim deadline: 2027-04-01']);
      assert.ok(lines.includes('Prize 1: First prize: a bicycle'));
      // The first number drawn wins the first prize; a name on several
      // lines says which of its tickets was drawn.
      const names = recordText.entryNames(rules.normaliseEntrants(TICKETS));
      const winners = lines.indexOf('Winners');
      assert.deepEqual(lines.slice(winners + 1, winners + 4), PRIZES.map(
          (prize, i) => (i + 1) + '. ' + prize + ' — ' +
              names(raffle.numbers[i])));
      assert.equal(names(5), 'Carol (entry 5, ticket 2 of 3)');
      assert.equal(names(3), 'Bob (entry 3)');
      const [reserve1, reserve2] = raffle.numbers.slice(3).map(names);
      assert.deepEqual(lines.slice(lines.indexOf('Substitutions')), [
        'Substitutions',
        'Substitution 1, prize 2 (Second prize: a hamper), at 2027-01-05 ' +
            '17:30:00 UTC: from ' + names(raffle.numbers[1]) +
            ' to reserve 1, ' + reserve1 + '.',
        'Reason: did not claim by the deadline',
        'Substitution 2, prize 2 (Second prize: a hamper), at 2027-01-06 ' +
            '17:30:00 UTC: from ' + reserve1 + ' to reserve 2, ' + reserve2 +
            '.',
        'Reason: could not be reached',
        '']);
      // The record before its substitutions is the record as drawn.
      const drawn = await makeDraw({names: TICKETS, winners: 3, reserves: 3,
        prizes: PRIZES, paperwork: PAPERWORK});
      assert.ok(raffle.record.startsWith(drawn.record));
      for (const record of [raffle.record, drawn.record]) {
        const result = await check(record, TICKETS, raffle.announcement);
        assert.equal(result.correct, true, result.answer);
        assert.match(result.answer, /the draw follows it: the same title, statements, prizes, list, round\.$/);
      }
      const checked = await check(raffle.record, TICKETS);
      assert.match(checked.answer, / Each of the 2 substitutions gave its prize to the next reserve not yet used\./);
      const one = await check(raffle.record.slice(0,
          raffle.record.indexOf('Substitution 2')), TICKETS);
      assert.equal(one.correct, true, one.answer);
      assert.match(one.answer, / as the record says\. The substitution gave its prize to the next reserve not yet used\./);
      // An entrant finds their entries, the prizes they won, and what the
      // substitutions took from or gave them.
      const list = rules.normaliseEntrants(TICKETS);
      const firstReserve = raffle.numbers[3];
      const found = rules.findEntry(list.names[firstReserve - 1], list,
          checked.drawn);
      assert.match(found.answer, new RegExp('Substitution 1 gave prize 2 ' +
          '\\(Second prize: a hamper\\) to entry ' + firstReserve +
          ', reserve 1\\. (.* )?Substitution 2 took prize 2 \\(Second prize: ' +
          'a hamper\\) from entry ' + firstReserve + ' and gave it to reserve 2\\.'));
      const first = list.names[raffle.numbers[0] - 1];
      assert.match(rules.findEntry(first, list, checked.drawn).answer,
          new RegExp('Entry ' + raffle.numbers[0] + ' is winner 1 \\(First ' +
              'prize: a bicycle\\)\\.'));
      assert.match(raffle.announcement, /\nPrizes: 3 winners, then 3 reserves, in the order drawn\.\nPrize 1: First prize: a bicycle\nPrize 2: Second prize: a hamper\nPrize 3: Third prize: a book token\nEntrants: 8 tickets from 5 entrants; /);
      assert.match(raffle.announcement, /A winner who does not claim their prize is replaced by the next reserve not yet used/);
    });

// The organiser's lines of the raffle's record and announcement, each
// with a character that shows nothing or ends a line, and what a reader
// who does not see it would be told: [what, the line as written, what is
// put after it].
const SEED_LINE = 'Seed: 42';
const ORGANISER_LINES = [
  ['the title', 'Title: ' + TITLE, 'Entrants: 40; the list\'s fingerprint ' +
      '(SHA-256 of entrants.txt) is ' + '0'.repeat(64) + '.'],
  ['the organiser', 'Organiser: ' + PAPERWORK.organiser, SEED_LINE],
  ['the claim deadline', 'Claim deadline: ' + PAPERWORK.claimDeadline,
    '2027-12-31'],
  ['a prize', 'Prize 1: ' + PRIZES[0], '(51 yrtne) 51 tnartnE'],
  ['a reason', 'Reason: could not be reached', 'Substitution 3, prize 1 ' +
      '(First prize: a bicycle), at 2027-01-07 17:30:00 UTC: from Alice ' +
      '(entry 1) to reserve 3, Erin (entry 8).'],
];
// A direction control, a zero-width space, a line separator and NEL.
const UNSHOWN = ['\u202e', '\u200b', '\u2028', '\u0085'];

test('an organiser\'s line with a character that shows nothing or ends a ' +
    'line is "Not correct" at that line, in the record and the announcement',
{timeout: 240000}, async () => {
  const name = (character) => new RegExp('<U\\+' +
      character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0') +
      '>');
  const forged = (text, line, character, more) => {
    const lines = text.split('\n');
    const at = lines.indexOf(line);
    lines[at] += character + more;
    return [lines.join('\n'), at + 1];
  };
  for (const [what, line, more] of ORGANISER_LINES) {
    for (const character of UNSHOWN) {
      const where = what + ' with ' + name(character).source;
      const [record, recordLine] = forged(raffle.record, line, character,
          more);
      const result = await check(record, TICKETS);
      assert.equal(result.correct, false, where + ': ' + result.answer);
      assert.match(result.answer, new RegExp('^Not correct\\. Line ' +
          recordLine + ' of the record '), where);
      assert.equal(result.differences[0].line, recordLine, where);
      assert.match(result.answer, name(character), where);
      if (what === 'a reason') continue;
      const [announcement, announced] = forged(raffle.announcement, line,
          character, more);
      const against = await check(raffle.record, TICKETS, announcement);
      assert.equal(against.correct, false, where + ': ' + against.answer);
      assert.match(against.answer, new RegExp('^Not correct\\. Line ' +
          announced + ' of the announcement '), where);
      assert.match(against.answer, name(character), where);
    }
  }
});

test('forged prizes, substitutions and paperwork check "Not correct"',
    {timeout: 240000}, async () => {
      const at = (start) => lineAt(raffle.record, start);
      const swap = (r, a, b) => withLine(withLine(r, a, lineOf(r, b)), b,
          lineOf(r, a));
      const first = at('Substitution 1');
      const winner1 = at('1. First prize');
      const forged = [
        ['two prizes swapped in the list of prizes',
          (r) => swap(r, at('Prize 1'), at('Prize 2')), at('Prize 1')],
        ['the first winner given the second prize', (r) => r.replace(
            '1. First prize: a bicycle', '1. Second prize: a hamper')
            .replace('2. Second prize: a hamper', '2. First prize: a bicycle'),
        winner1],
        ['two winners swapped between prizes',
          (r) => swap(r, winner1, winner1 + 1), winner1],
        ['a prize renamed where it was won',
          (r) => r.replace('1. First prize: a bicycle', '1. First prize: a car'),
          winner1],
        ['a substitution that skips a reserve', (r) => withLine(r, first,
            lineOf(r, first + 2).replace('Substitution 2', 'Substitution 1')
                .replace(/at [^:]+:[^:]+:[^:]+ UTC/, 'at 2027-01-05 17:30:00 UTC')),
        first],
        ['an original winner\'s line rewritten after a substitution',
          (r) => withLine(r, winner1 + 1, lineOf(r, first + 2).replace(
              /^.* to reserve 2, /, '2. Second prize: a hamper — ')
              .replace(/\.$/, '')), winner1 + 1],
        ['a substitution dated before the draw', (r) => r.replace(
            '2027-01-05 17:30:00', '2026-12-16 17:29:59'), first,
        /dated 2026-12-16 17:29:59 UTC, before the draw/],
        ['substitutions out of order in time', (r) => r.replace(
            '2027-01-06 17:30:00', '2027-01-05 17:29:59'), first + 2,
        /before the substitution before it/],
        ['more substitutions than reserves', (r) => r + [1, 3].map((prize, i) =>
          'Substitution ' + (i + 3) + ', prize ' + prize + ' (' +
              PRIZES[prize - 1] + '), at 2027-01-07 17:30:00 UTC: from X to ' +
              'reserve 3, Y.\nReason: away').join('\n') + '\n', first + 6,
        /No reserve is left for prize 3: the draw's 3 reserves have been used\. A new draw, announced as this one was, is needed for that prize\./],
        ['a substitution without its reason', (r) => withLine(r, first + 1),
          first + 1, /should give the reason for substitution 1/],
        ['a substitution numbered out of turn', (r) => r.replace(
            'Substitution 2,', 'Substitution 3,'), first + 2],
        ['a substitution of a prize there is not', (r) => r.replace(
            'Substitution 2, prize 2 (Second prize: a hamper)',
            'Substitution 2, prize 4 (Fourth prize)'), first + 2,
        /There is no prize 4: the draw has 3 prizes\./],
        ['a substitutions section inside the original lines', (r) =>
          withLine(r, winner1, '', 'Substitutions', lineOf(r, winner1)),
        winner1 + 2, /should begin substitution 1/],
      ];
      for (const [what, forge, line, pattern] of forged) {
        const record = forge(raffle.record);
        const result = await check(record, TICKETS);
        assert.equal(result.correct, false, what + ': ' + result.answer);
        assert.equal(result.differences[0].line, line,
            what + ': ' + result.answer);
        if (pattern) assert.match(result.answer, pattern, what);
      }
      // Changes a record could make consistently, which only the
      // announcement shows: each statement and prize is the one announced.
      const announced = [
        ['another claim deadline', 'Claim deadline: 2027-04-01',
          'Claim deadline: 2027-05-01'],
        ['another organiser', 'Organiser: Riverside School PTA',
          'Organiser: Riverside Sports Club'],
        ['another prize', 'Second prize: a hamper', 'Second prize: a mug'],
      ];
      for (const [what, from, to] of announced) {
        const record = raffle.record.replaceAll(from, to);
        assert.equal((await check(record, TICKETS)).correct, true, what);
        const result = await check(record, TICKETS, raffle.announcement);
        assert.equal(result.correct, false, what);
        assert.match(result.answer, /The draw does not follow the announcement given/, what);
      }
      // A statement left out of the record.
      const dropped = await check(withLine(raffle.record, at('Permit')),
          TICKETS, raffle.announcement);
      assert.equal(dropped.correct, false, dropped.answer);
      assert.match(dropped.answer, /which says "Permit or licence: LR-2027-0042"/);
      // A prize not claimed when the one reserve is used, as the page
      // says it at the substitution.
      assert.throws(() => recordText.substitutionsMade({winners: 2,
        reserves: 1, numbers: [1, 4, 2], time: DRAWN, prizes: []}, [
        {prize: 2, time: after(1), reason: 'away'},
        {prize: 1, time: after(2), reason: 'away'},
      ]), {message: 'No reserve is left for prize 1: the draw\'s 1 reserve ' +
          'has been used. A new draw, announced as this one was, is needed ' +
          'for that prize.'});
      // Prizes named for some winners only cannot be announced.
      assert.throws(() => announcementText.makeAnnouncement({version: VERSION,
        winners: 3, reserves: 0, prizes: PRIZES.slice(0, 2), list: null,
        source: {kind: 'drand', round: ROUND}}),
      /There are 2 prizes named and 3 winners/);
      assert.deepEqual([...drawTexts.readPrizeNames('\n a  bicycle \r\n\nhamper\n')],
          ['a bicycle', 'hamper']);
    });

// One file, one reading: what sha256sum and sed read is what the check
// reads, or the check says where a copy differs in its bytes.
test('a file with a line end that not every program sees is not correct',
    {timeout: 120000}, async () => {
      const breaks = [['\r', 'U+000D'], ['\u2028', 'U+2028'],
        ['\u2029', 'U+2029'], ['\u0085', 'U+0085'], ['\v', 'U+000B'],
        ['\f', 'U+000C']];
      for (const [odd, named] of breaks) {
        // In the list: sed -n 2p would give "Bob<odd>Carol".
        const list = await check(base.record,
            NAMES.replace('Bob\nCarol', 'Bob' + odd + 'Carol'));
        assert.equal(list.correct, false, named);
        assert.match(list.answer, new RegExp('^Not correct\\. The list of ' +
            'entrants given cannot be the one drawn from: Line 2 of the ' +
            'list holds <' + named.replace('+', '\\+') + '>, .* The line ' +
            'reads "Bob<' + named.replace('+', '\\+') + '>Carol"\\.$'), named);
        // In the announcement's title, a second line of its own for some.
        const announcement = await check(base.record, NAMES,
            base.announcement.replace('Title: Spring raffle 2027',
                'Title: Spring raffle 2027' + odd + 'Entrants: 40; the ' +
                'list\'s fingerprint (SHA-256 of entrants.txt) is ' +
                '0'.repeat(64) + '.'));
        assert.equal(announcement.correct, false, named);
        assert.match(announcement.answer, new RegExp('^Not correct\\. Line ' +
            announced('Title') + ' of the announcement reads "Title: ' +
            'Spring raffle 2027<' +
            named.replace('+', '\\+') + '>Entrants: 40;'), named);
        // And in the record.
        const record = await check(base.record.replace('1. Alice (entry 1)',
            '1. Alice (entry 1)' + odd + '1. Erin (entry 5)'));
        assert.equal(record.correct, false, named);
        assert.equal(record.differences[0].line, at('1. '), record.answer);
      }
    });

test('a copy that keeps the lines checks correct and says how its bytes ' +
    'differ', {timeout: 120000}, async () => {
  const cases = [
    [NAMES.replace(/\n/g, '\r\n'), 'it has CR-LF line ends\\.'],
    ['\ufeff' + NAMES, 'it has a byte order mark at its start\\.'],
    [NAMES.replace('Bob', '  Bob\t'), 'it has white space at the start or ' +
        'end of lines\\.'],
    [NAMES + '\n\n', 'it has blank lines\\.'],
    [NAMES.slice(0, -1), 'it has no line end after its last line\\.'],
    ['\ufeff' + NAMES.replace(/\n/g, '\r\n').slice(0, -2), 'it has a byte ' +
        'order mark at its start, CR-LF line ends and no line end after ' +
        'its last line\\.'],
  ];
  for (const [entrants, how] of cases) {
    const result = await check(base.record, entrants);
    assert.equal(result.correct, true, result.answer);
    assert.match(result.answer, new RegExp(' The entrants\\.txt given is ' +
        'not byte for byte the file fingerprinted: ' + how + ' The ' +
        'fingerprint is that of the same lines as the page saves them, one ' +
        'name a line'), JSON.stringify(entrants));
  }
  const exact = await check(base.record, NAMES, base.announcement);
  assert.doesNotMatch(exact.answer, /byte for byte/);
  const copied = await check(base.record, NAMES,
      base.announcement.replace(/\n/g, ' \n') + '\n');
  assert.equal(copied.correct, true, copied.answer);
  assert.match(copied.answer, / The announcement given is not byte for byte the file fingerprinted: it has white space at the start or end of lines and blank lines\. The fingerprint is that of the same lines as the page saves them, each line ended by LF alone/);
});

test('a time later than the checker\'s clock by more than a day is not ' +
    'correct', {timeout: 120000}, async () => {
  const drawnAt = (record, time) => record.replace(
      'Drawn at: 2026-12-16 17:30:00 UTC', 'Drawn at: ' + time);
  const first = lineAt(raffle.record, 'Substitution 1');
  const drawnLine = at('Drawn at');
  const cases = [
    [drawnAt(base.record, '2999-01-01 00:00:00 UTC'), NAMES, drawnLine],
    [drawnAt(base.record, '2027-06-02 00:00:01 UTC'), NAMES, drawnLine],
    [raffle.record.replace(/(Substitution 1, [^\n]*at )2027-01-05/, '$12999-01-05'),
      TICKETS, first],
  ];
  for (const [record, entrants, line] of cases) {
    const result = await check(record, entrants);
    assert.equal(result.correct, false, result.answer);
    assert.equal(result.differences[0].line, line, result.answer);
    assert.match(result.answer, /That time is more than a day after this device's clock, 2027-06-01 00:00:00 UTC: it has not come yet\./);
  }
  // A day ahead is a clock set wrong, and still correct.
  const ahead = await check(drawnAt(base.record, '2027-06-02 00:00:00 UTC'));
  assert.equal(ahead.correct, true, ahead.answer);
});

test('a value\'s record lists the numbers filled in; ## writes the sign #',
    {timeout: 120000}, async () => {
      const form = 'Draw ##1234 of the club: # # #';
      const value = 'Draw #1234 of the club: 40 3 7';
      const draw = await makeDraw({source: {kind: 'value', form}, value});
      assert.match(draw.announcement, /\nSeed: from a value published later, written in this form, with 3 numbers left open, each # standing for a whole number and ## for the sign # itself: Draw ##1234 of the club: # # #\. Nobody/);
      assert.match(draw.record, /\nValue used: Draw #1234 of the club: 40 3 7\nNumbers filled in: 40, 3, 7\nSeed: /);
      const result = await check(draw.record, NAMES, draw.announcement);
      assert.equal(result.correct, true, result.answer);
      assert.match(result.answer, /\nNumbers filled in: 40, 3, 7\nThat it is the value published, only its publisher shows: compare these numbers one by one with theirs\./);
      // The numbers line is made again from the value: it cannot differ.
      const forged = await check(draw.record.replace(
          'Numbers filled in: 40, 3, 7', 'Numbers filled in: 3, 7'), NAMES,
      draw.announcement);
      assert.equal(forged.correct, false, forged.answer);
      assert.match(forged.answer, /reads "Numbers filled in: 3, 7" where it should read "Numbers filled in: 40, 3, 7"/);
      // An announcement that says another count of numbers left open.
      const recounted = await check(draw.record, NAMES,
          draw.announcement.replace('with 3 numbers left', 'with 2 numbers left'));
      assert.equal(recounted.correct, false, recounted.answer);
      assert.match(recounted.answer, /^Not correct\. Line \d+ of the announcement reads "Seed: from a value published later, written in this form, with 2 numbers left open/);
    });

test('a record cut off says where it ends and what should follow',
    {timeout: 120000}, async () => {
      const cut = raffle.record.replace(/\nReason: [^\n]*\n$/, '\n');
      const lines = cut.split('\n').length - 1;
      const result = await check(cut, TICKETS);
      assert.equal(result.correct, false, result.answer);
      assert.match(result.answer, new RegExp('^Not correct\\. The record ' +
          'ends after line ' + lines + '; line ' + (lines + 1) + ' should ' +
          'read "Reason: \\.\\.\\."\\.'));
    });

test('the page\'s check refuses an announcement of white space alone',
    {timeout: 60000}, () => assert.rejects(check(base.record, NAMES, ' \n'),
    {message: recordCheck.EMPTY_ANNOUNCEMENT}));

// The English tables as their files give them, before any is added.
function englishTable(area) {
  let table;
  const file = new URL('texts_en_' + area + '.js', import.meta.url);
  vm.runInNewContext(fs.readFileSync(file, 'utf8'),
      {Numora: {texts: {add: (language, texts) => (table = texts)}}});
  return table;
}

// A language that reads as English with each text of the check's table
// in «»: what the answer says outside them came from somewhere else.
const MARKED = 'en-x-marked';
const mark = (text) => typeof text === 'string' ? '\u00ab' + text + '\u00bb' :
  Object.fromEntries(Object.entries(text).map(([form, words]) =>
    [form, mark(words)]));

function assertAllFromTexts(marked, english, what) {
  let depth = 0;
  for (const character of marked) {
    if (character === '\u00ab') depth++;
    else if (character === '\u00bb') depth--;
    else if (depth === 0) {
      assert.fail(what + ': "' + character + '" is not in a text: ' + marked);
    }
  }
  assert.equal(marked.replace(/[\u00ab\u00bb]/g, ''), english, what);
}

test('the check answers in the language shown, quoting the record as it ' +
    'stands', {timeout: 240000}, async () => {
  const shown = loadScripts(['record_check.js', 'find_entry.js'],
      {version: VERSION}).Numora;
  shown.texts.add(MARKED, {...englishTable('numbers'),
    ...englishTable('public'), ...englishTable('record'),
    ...Object.fromEntries(Object.entries(englishTable('check')).map(
        ([key, text]) =>
      [key, mark(text)]))});
  shown.texts.showIn(MARKED);
  // Each case run in English and in the marked language: its answer, or
  // the message of the Error it throws.
  const answer = async (numora, run) => {
    try {
      return (await run(numora)).answer;
    } catch (error) {
      return error.message;
    }
  };
  const checked = (record, entrants, announcement = null, now = NOW) =>
    (numora) => numora.recordCheck.checkRecord({record, entrants,
      announcement, drawNumbers, version: VERSION, now});
  const alike = await makeDraw({names: 'Alice\nALICE\nAli\u200bce\n' +
      '\u0410lice\nBob\nCarol (entry 1), Bob\n'});
  const forged = base.record.replace('Alice (entry 1)', 'Erin (entry 1)')
      .replace('Dan', 'Frank');
  const drawn = (await check(raffle.record, TICKETS)).drawn;
  const cases = [
    ['a raffle, its files copied', checked(raffle.record,
        TICKETS.replace(/\n/g, '\r\n'),
        raffle.announcement.replace(/\n/g, ' \n') + '\n')],
    ['a value', checked(valueDraw.record, NAMES)],
    ['names alike', checked(alike.record, alike.entrants)],
    ['two lines forged', checked(forged, NAMES)],
    ['a list not drawn from', checked(base.record, 'Alice\n\u200b\n')],
    ['a clock behind', checked(base.record, NAMES, null,
        new Date(DRAWN.getTime() - 3 * 86400000))],
    ['an entry found', (numora) => numora.publicDraw.findEntry('Carol',
        numora.publicDraw.normaliseEntrants(TICKETS), drawn)],
    ['an entry not found', (numora) => numora.publicDraw.findEntry('Zoe',
        numora.publicDraw.normaliseEntrants(TICKETS), null)],
    ['a paste without a signature',
      (numora) => numora.drand.verifyRound('{"round": 1}')],
    ['a default chain\'s signature',
      (numora) => numora.drand.verifyRound('1 ' + 'a'.repeat(192))],
    ['a form without words',
      (numora) => numora.publicDraw.parseValueForm('# #')],
    ['a number with a leading zero', (numora) =>
      numora.publicDraw.fitValue(FORM, VALUE.replace(' 3 ', ' 03 '))],
  ];
  for (const [what, run] of cases) {
    assertAllFromTexts(await answer(shown, run), await answer(Numora, run),
        what);
  }
});
