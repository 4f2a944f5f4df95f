// The announcements and records of tests/golden/public_draws, each made
// again from its inputs (draws.json) and written byte for byte as they
// were; each record checks correct against its announcement. A change of
// how the texts are made that changes a byte of them shows here, whatever
// the other tests say of its meaning.
// Environment: NUMORA_CURVES (the build's web/curves.js), NUMORA_JS
// (numora.js, which draws).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import {loadScripts} from './tests/load_scripts.mjs';

// The golden texts name this version, whatever the build's is.
const VERSION = '1.1.0';
const Numora = loadScripts(['record_check.js'], {version: VERSION}).Numora;
const {publicDraw: rules, drawTexts, announcementText, recordText,
  recordCheck} = Numora;
const golden = (name) => new URL('../tests/golden/' + name, import.meta.url);
const ROUND = JSON.parse(fs.readFileSync(golden('quicknet_657413.json')));
const CASES = JSON.parse(fs.readFileSync(golden('public_draws/draws.json')));
// After every time the golden records give.
const NOW = new Date(Date.UTC(2027, 5, 1));

function drawNumbers(words) {
  return new Promise((resolve, reject) => {
    execFile(process.execPath, [process.env.NUMORA_JS, ...words],
        {timeout: 60000}, (error, stdout) => {
          if (error) reject(error);
          else resolve([...rules.numbersIn(stdout)]);
        });
  });
}

// The draw of a case, made as the page makes it: {announcement, record,
// entrants}.
async function make(c) {
  const entrants = c.entrants ?? Array.from({length: c.entrantsCount},
      (_, i) => 'Entrant ' + (i + 1)).join('\n') + '\n';
  const list = rules.normaliseEntrants(entrants);
  const source = c.source.kind === 'drand' ? {kind: 'drand',
    round: ROUND.round} : {kind: 'value',
    form: rules.parseValueForm(c.source.form)};
  const announcement = announcementText.makeAnnouncement({version: VERSION,
    title: c.title, paperwork: c.paperwork, winners: c.winners,
    reserves: c.reserves, prizes: c.prizes, list: c.unlisted ? null : list,
    source});
  const value = c.source.kind === 'drand' ? ROUND.randomness :
    rules.fitValue(source.form, c.value).value;
  const {seed} = rules.seedFromValue(value);
  const numbers = await rules.drawEntries({seed,
    count: c.winners + c.reserves, entrants: list.count, drawNumbers});
  const record = recordText.makeRecord({version: VERSION, title: c.title,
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
      assert.equal(made[kind], fs.readFileSync(
          golden('public_draws/' + c.name + '.' + kind + '.txt'), 'utf8'),
      c.name + '.' + kind + '.txt');
    }
    const result = await recordCheck.checkRecord({record: made.record,
      entrants: made.entrants, announcement: made.announcement, drawNumbers,
      version: VERSION, now: NOW});
    assert.equal(result.correct, true, result.answer);
  });
}
