// The announcements and records of tests/golden/public_draws, each made
// again from its inputs (draws.json) and written byte for byte as they
// were; each record checks correct against its announcement. A change of
// how the texts are made that changes a byte of them shows here, whatever
// the other tests say of its meaning.
// Environment: NUMORA_CURVES (the build's web/curves.js), NUMORA_JS
// (numora.js, which draws); NUMORA_WRITE_GOLDEN=1 writes the texts as now
// made over the golden ones, for a change of wording that is meant (the
// diff is then the change to review).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {consoleNumbers} from './tests/console_numbers.mjs';
import {loadScripts, textTables} from './tests/load_scripts.mjs';
import {addPseudoLanguage} from './tests/pseudo_language.mjs';

// The golden texts name this version, whatever the build's is.
const VERSION = '1.1.0';
const Numora = loadScripts(['record_check.js'], {version: VERSION}).Numora;
const {publicDraw: rules, recordCheck} = Numora;
const golden = (name) => new URL('../tests/golden/' + name, import.meta.url);
const ROUND = JSON.parse(fs.readFileSync(golden('quicknet_657413.json')));
const CASES = JSON.parse(fs.readFileSync(golden('public_draws/draws.json')));
// After every time the golden records give.
const NOW = new Date(Date.UTC(2027, 5, 1));
const caseNamed = (name) => CASES.find((c) => c.name === name);

const drawNumbers = (words) => consoleNumbers(rules.numbersIn, words);

// The draw of a case, made as the page makes it, by the scripts loaded in
// `numora`, its texts in `language`: {announcement, record, entrants}.
async function make(c, {publicDraw: rules, drawTexts, announcementText,
  recordText} = Numora, language = 'en') {
  const entrants = c.entrants ?? Array.from({length: c.entrantsCount},
      (_, i) => 'Entrant ' + (i + 1)).join('\n') + '\n';
  const list = rules.normaliseEntrants(entrants);
  const source = c.source.kind === 'drand' ? {kind: 'drand',
    round: ROUND.round} : {kind: 'value',
    form: rules.parseValueForm(c.source.form)};
  const announcement = announcementText.makeAnnouncement({version: VERSION,
    title: c.title, paperwork: c.paperwork, winners: c.winners,
    reserves: c.reserves, prizes: c.prizes, list: c.unlisted ? null : list,
    source}, language);
  const value = c.source.kind === 'drand' ? ROUND.randomness :
    rules.fitValue(source.form, c.value).value;
  const {seed} = rules.seedFromValue(value);
  const numbers = await rules.drawEntries({seed,
    count: c.winners + c.reserves, entrants: list.count, drawNumbers});
  const record = recordText.makeRecord({language, version: VERSION,
    title: c.title,
    paperwork: c.paperwork,
    announcementFingerprint: rules.sha256Hex(announcement),
    winners: c.winners, reserves: c.reserves, prizes: c.prizes, list,
    source: c.source.kind === 'drand' ?
      {...source, signature: ROUND.signature} : source,
    value, seed, numbers, time: drawTexts.parseUtc(c.drawn),
    substitutions: (c.substitutions || []).map((made) =>
      ({...made, time: drawTexts.parseUtc(made.time)}))});
  return {announcement, record, entrants};
}

for (const c of CASES) {
  test('the golden draw "' + c.name + '" (' + c.about + ') is written ' +
      'byte for byte, and checks correct', {timeout: 240000}, async () => {
    const made = await make(c);
    for (const kind of ['announcement', 'record']) {
      const file = golden('public_draws/' + c.name + '.' + kind + '.txt');
      if (process.env.NUMORA_WRITE_GOLDEN === '1') {
        fs.writeFileSync(file, made[kind]);
      }
      assert.equal(made[kind], fs.readFileSync(file, 'utf8'),
          c.name + '.' + kind + '.txt');
    }
    const result = await recordCheck.checkRecord({record: made.record,
      entrants: made.entrants, announcement: made.announcement, drawNumbers,
      version: VERSION, now: NOW});
    assert.equal(result.correct, true, result.answer);
  });
}

// Texts of the English table reworded, each one that a reader finds its way
// by: the form of every named line, names of lines, the words before a
// round's number and around a value's form, a heading. [as the table
// writes it, reworded].
const REWORDED = [
  ['\'texts.line.field\': \'{name}: {value}\'',
    '\'texts.line.field\': \'{name} — {value}\''],
  ['\'texts.field.prize\': \'Prize {number}\'',
    '\'texts.field.prize\': \'Prize no. {number}\''],
  ['\'record.field.seed-source\': \'Seed source\'',
    '\'record.field.seed-source\': \'Source of the seed\''],
  ['\'announcement.line.prizes\': \'Prizes\'',
    '\'announcement.line.prizes\': \'Prize list\''],
  ['\'{winners}, then {reserves}, in the order drawn.\'',
    '\'first {winners}, then {reserves}, drawn in order.\''],
  ['\'drand quicknet round {round}, published at {time}\'',
    '\'round {round} of drand quicknet, published at {time}\''],
  ['\'from {source}. Nobody can know it before \'',
    '\'taken from {source}. No one can know it before \''],
  ['\'a value published later, in the announced form: {form}\'',
    '\'the value published later in the announced form, {form}\''],
  ['\'record.heading.substitutions\': \'Substitutions\'',
    '\'record.heading.substitutions\': \'Prizes passed on\''],
  ['\'record.substitution.reason\': \'Reason\'',
    '\'record.substitution.reason\': \'Why\''],
  ['\'Made with Numora {version}.\'', '\'Numora {version} made this.\''],
];

test('the texts follow their table: reworded, they are written so and ' +
    'still check, correct or not', {timeout: 240000}, async () => {
  const reworded = loadScripts(['record_check.js'], {version: VERSION,
    change: {'texts_en_record.js': (source) => REWORDED.reduce(
        (table, [text, rewording]) => {
          assert.ok(table.includes(text), text);
          return table.replace(text, rewording);
        }, source)}}).Numora;
  const check = (made, forged = {}) => reworded.recordCheck.checkRecord({
    record: made.record, entrants: made.entrants,
    announcement: made.announcement, drawNumbers, version: VERSION,
    now: NOW, ...forged});
  const raffle = await make(caseNamed('raffle'), reworded);
  const value = await make(caseNamed('value'), reworded);
  for (const [text, line] of [
    [raffle.announcement, 'Title — Spring raffle 2027'],
    [raffle.announcement, 'Prize list — first 3 winners, then 3 reserves, ' +
        'drawn in order.'],
    [raffle.announcement, 'Prize no. 2 — Second prize: a hamper'],
    [raffle.announcement, 'Numora 1.1.0 made this.'],
    [raffle.record, 'Source of the seed — round 657413 of drand quicknet, ' +
        'published at 2023-09-15 11:00:03 UTC'],
    [raffle.record, 'Prizes passed on'],
    [raffle.record, 'Why — could not be reached'],
    [value.record, 'Source of the seed — the value published later in the ' +
        'announced form, ' + caseNamed('value').source.form],
  ]) {
    assert.ok(text.split('\n').includes(line), line + ' in:\n' + text);
  }
  assert.match(raffle.announcement, /\nSeed — taken from round 657413 of drand quicknet, published at 2023-09-15 11:00:03 UTC\. No one can know it/);
  assert.match(raffle.record, /under "Prizes passed on"/);
  for (const made of [raffle, value]) {
    const result = await check(made);
    assert.equal(result.correct, true, result.answer);
  }
  // Forged, in the lines that the readers find by the reworded words.
  for (const [what, made, forged, answer] of [
    ['another first winner', raffle, {record: raffle.record.replace(
        '— Alice (entry 1, ticket 1 of 2)', '— Erin (entry 8)')},
    /reads "1\. First prize: a bicycle — Erin \(entry 8\)" where/],
    ['another round', raffle, {record: raffle.record.replace(
        'round 657413 of', 'round 657414 of')}, /does not verify/],
    ['a substitution of another prize', raffle, {record: raffle.record
        .replace('Substitution 1, prize 2 (Second prize: a hamper)',
            'Substitution 1, prize 3 (Third prize: a book token)')},
    /reads "Substitution 1, prize 3 .* where it should read "Substitution 1, prize 3 \(Third prize: a book token\), at 2027-01-05 17:30:00 UTC: from Carol/],
    ['the prizes announced in other words', raffle, {announcement: raffle
        .announcement.replace('drawn in order.', 'in any order.')},
    /of the announcement reads "Prize list — first 3 winners, then 3 reserves, in any order\." where it should read "Prize list — first 3 winners, then 3 reserves, drawn in order\."/],
    ['another form', value, {record: value.record.replaceAll('Superzahl #',
        'Zusatzzahl #')}, /does not fit the announced form/],
  ]) {
    const result = await check(made, forged);
    assert.equal(result.correct, false, what + ': ' + result.answer);
    assert.match(result.answer, answer, what);
  }
});

// The same texts reworded in every language loaded, as a translator may
// word them: by key, each keeping its values. [key, rewording].
const REWORDED_IN_ANY = [
  ['texts.line.field', (text) => text.replace(/\{name\}[^]*?\{value\}/,
      '{name} — {value}')],
  ['texts.field.prize', (text) => text.replace('{number}', '№ {number}')],
  ...['record.field.seed-source', 'announcement.line.prizes',
    'announcement.prizes.with-reserves', 'announcement.seed.drand',
    'record.seed-source.value', 'record.heading.substitutions',
    'record.substitution.reason', 'texts.line.made-with'].map((key) =>
    [key, (text) => '» ' + text]),
  ['texts.seed.round', (text) => text.replace('{round}', '({round})')],
];

test('the texts follow their table in every language: reworded, they are ' +
    'written so and still check, correct or not', {timeout: 480000},
async () => {
  const rewordings = new Map(REWORDED_IN_ANY);
  // Each table reworded as it is added, whatever its language.
  const reword = (source) => source + `
    Numora.texts.add = ((add) => (language, table) => add(language,
        Object.fromEntries(Object.entries(table).map(([key, text]) =>
          [key, REWORD.has(key) ? REWORD.get(key)(text) : text]))))(
        Numora.texts.add);`;
  const reworded = loadScripts(['record_check.js', ...textTables()],
      {version: VERSION, change: {'texts.js': reword},
        globals: {REWORD: rewordings}}).Numora;
  addPseudoLanguage(reworded);
  const {texts, drawTexts} = reworded;
  const check = (made, forged = {}) => reworded.recordCheck.checkRecord({
    record: made.record, entrants: made.entrants,
    announcement: made.announcement, drawNumbers, version: VERSION,
    now: NOW, ...forged});
  for (const language of texts.languages()) {
    const say = (key, values) => texts.sayIn(language, key, values);
    const line = (key, value, values) =>
      drawTexts.fieldLine([say(key, values), value], language);
    const raffle = await make(caseNamed('raffle'), reworded, language);
    const value = await make(caseNamed('value'), reworded, language);
    const round = say('texts.seed.round', {round: ROUND.round,
      time: ROUND.time});
    assert.match(round, /\(657413\)/, language);
    for (const [text, shown] of [
      [raffle.announcement, line('texts.field.title', 'Spring raffle 2027')],
      [raffle.announcement, line('texts.field.prize', 'Second prize: a ' +
          'hamper', {number: 2})],
      [raffle.record, line('record.field.seed-source', round)],
      [raffle.record, say('record.heading.substitutions')],
      [raffle.record, line('record.substitution.reason',
          'could not be reached')],
    ]) {
      // Reworded: a field's line by its new form, a heading by its own.
      assert.ok(shown.includes(' — ') || shown.startsWith('» '),
          language + ': ' + shown);
      assert.ok(text.split('\n').includes(shown),
          language + ': ' + shown + ' in:\n' + text);
    }
    for (const made of [raffle, value]) {
      const result = await check(made);
      assert.equal(result.correct, true, language + ': ' + result.answer);
    }
    const entry = (name, number, ticket, tickets) => tickets ?
      say('record.entry.ticket', {name, entry: number, ticket, tickets}) :
      say('record.entry.single', {name, entry: number});
    // Forged, in the lines that the readers find by the reworded words.
    for (const [what, made, forged, at] of [
      ['another first winner', raffle, {record: raffle.record.replace(
          entry('Alice', 1, 1, 2), entry('Erin', 8))}, 'record'],
      ['another round', raffle, {record: raffle.record.replace(
          round, round.replace('657413', '657414'))}, 'record'],
      ['the prizes announced in other words', raffle, {announcement: raffle
          .announcement.replace(say('announcement.prizes.with-reserves', {
            winners: say('announcement.prizes.winners', {count: 3}),
            reserves: say('announcement.prizes.reserves', {count: 3})}),
          '» 3, then 3.')}, 'announcement'],
      ['another form', value, {record: value.record.replaceAll(
          'Superzahl #', 'Zusatzzahl #')}, 'record'],
    ]) {
      const text = forged.record ?? forged.announcement;
      assert.notEqual(text, made[at], language + ': ' + what);
      const result = await check(made, forged);
      assert.equal(result.correct, false,
          language + ': ' + what + ': ' + result.answer);
      // The line at fault is quoted as it stands, in the text's language.
      const first = result.differences[0];
      assert.equal(first.recorded, text.split('\n')[first.line - 1],
          language + ': ' + what);
    }
  }
});
