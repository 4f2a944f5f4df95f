// Times on the device's clock under node, on a clock in Europe/Berlin (the
// test is run with TZ=Europe/Berlin): the hour that the clocks skip names
// no moment, the hour they repeat names two, and a moment reads back as
// the time typed.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {loadScripts} from './tests/load_scripts.mjs';

const {Numora} = loadScripts(['local_time.js']);
const time = Numora.localTime;

test('a time typed names the moments it is on a clock in Europe/Berlin',
    {timeout: 10000}, () => {
      assert.equal(time.zone(), 'Europe/Berlin');
      assert.equal(time.onUtc(), false);
      for (const [typed, moments] of [
        ['2027-06-01T12:00', ['2027-06-01T10:00:00.000Z']],
        ['2027-06-01T12:00:05', ['2027-06-01T10:00:05.000Z']],
        ['2027-01-15T08:30', ['2027-01-15T07:30:00.000Z']],
        // The clocks go forward at 02:00 on 28 March 2027: 02:30 is not.
        ['2027-03-28T02:30', []],
        ['2027-03-28T03:00', ['2027-03-28T01:00:00.000Z']],
        // They go back at 03:00 on 31 October 2027: 02:30 happens twice.
        ['2027-10-31T02:30', ['2027-10-31T00:30:00.000Z',
          '2027-10-31T01:30:00.000Z']],
        ['2027-10-31T03:00', ['2027-10-31T02:00:00.000Z']],
        ['tomorrow', []],
        ['', []],
      ]) {
        // Array.from: an array of this realm, not of the scripts' context.
        assert.deepEqual(Array.from(time.momentsAt(typed), (moment) =>
          moment.toISOString()), moments, typed);
        // Each moment reads back as the time typed, with its seconds.
        for (const moment of time.momentsAt(typed)) {
          assert.equal(time.shownTime(time.wallClock(moment)),
              time.shownTime(typed), typed);
        }
      }
      assert.equal(time.shownTime('2027-06-01T12:00'), '2027-06-01 12:00:00');
      assert.equal(time.wallClock(new Date('2027-06-01T10:00:00Z'), ' '),
          '2027-06-01 12:00:00');
    });

test('a time is said in the page\'s language: English keeps the field\'s ' +
    'form, the others their own, on the device\'s clock and with plain ' +
    'spaces', {timeout: 10000}, () => {
  const moment = new Date('2027-06-01T10:00:05Z');
  for (const [language, said] of [
    ['en', '2027-06-01 12:00:05'],
    ['de', '01.06.2027, 12:00:05'],
    ['fr', '1 juin 2027, 12:00:05'],
    ['nl', '1 jun 2027, 12:00:05'],
  ]) {
    assert.equal(time.spoken(moment, language), said, language);
    // A time typed is said as it stands, whatever the clock's zone.
    assert.equal(time.spoken('2027-06-01T12:00:05', language), said,
        language);
  }
  for (const language of ['es', 'it', 'pt-BR']) {
    const said = time.spoken(moment, language);
    assert.match(said, /2027/, language);
    assert.match(said, /12:00:05/, language);
    assert.doesNotMatch(said, /[\u00a0\u202f]/, language);
  }
  // The hour the clocks skip is said as typed, though it names no moment.
  assert.equal(time.spoken('2027-03-28T02:30', 'de'), '28.03.2027, 02:30:00');
  assert.equal(time.spoken('tomorrow', 'de'), 'tomorrow');
});
