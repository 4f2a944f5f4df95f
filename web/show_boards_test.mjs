// The show's boards under node: a draw's title, prizes and last board in
// the order chosen, each prize with its holder once the substitutions are
// made and whom it passed from; the corner every board keeps; and the
// board a step from the address opens at.
// Environment: NUMORA_CURVES (the build's web/curves.js).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import {loadScripts, textTables} from './tests/load_scripts.mjs';

const {Numora} = loadScripts(['show_boards.js', 'entrants_list.js',
  ...textTables()], {version: '1.1.0'});
const boards = Numora.showBoards;

// Names on the list, Zoë's on two of its lines.
const NAMES = ['Ann Archer', 'Bo Berg', 'Zoë Lambert', 'Cy Chan',
  'Zoë Lambert', 'Dee Dunn'];
const AT = (minutes) => new Date(Date.UTC(2027, 2, 1, 12, minutes));

// Arrays made in the scripts' context are not this one's: the tests copy
// them out before comparing.

// A draw as the page holds it: its list, and the entries drawn.
function drawOf({numbers, winners, prizes = [], substitutions = [],
  title = 'Spring raffle', organiser = ''}) {
  const list = Numora.publicDraw.normaliseEntrants(NAMES.join('\n'));
  return {list, numbers, winners, reserves: numbers.length - winners, prizes,
    substitutions, time: AT(0), title,
    paperwork: organiser ? {organiser} : {}};
}

// A board as the cases write it: its kind and what it says, its notes
// after a colon.
function written(board) {
  if (board.kind === 'title') return `title ${board.title}`;
  const place = (one) => `${one.name} (${one.detail})` +
    (one.notes.length > 0 ? ': ' + one.notes.join(' / ') : '');
  if (board.kind === 'prize') return `${board.label} — ${place(board)}`;
  return 'end ' + (board.noReserves !== null ? board.noReserves :
    board.reserves.map(place).join(', '));
}

const PRIZES = ['A bicycle', 'A hamper', 'A book'];

test('the boards are the title, each prize in the order chosen, then the ' +
    'reserves', {timeout: 30000}, () => {
  // [the draw, the order, the boards as written()]
  const cases = [
    [{numbers: [2, 5, 1, 6, 4], winners: 3, prizes: PRIZES}, 'first', [
      'title Spring raffle',
      'A bicycle — Bo Berg (Entry 2)',
      'A hamper — Zoë Lambert (Entry 5, ticket 2 of 2)',
      'A book — Ann Archer (Entry 1)',
      'end Dee Dunn (Entry 6), Cy Chan (Entry 4)']],
    [{numbers: [2, 5, 1, 6, 4], winners: 3, prizes: PRIZES}, 'last', [
      'title Spring raffle',
      'A book — Ann Archer (Entry 1)',
      'A hamper — Zoë Lambert (Entry 5, ticket 2 of 2)',
      'A bicycle — Bo Berg (Entry 2)',
      'end Dee Dunn (Entry 6), Cy Chan (Entry 4)']],
    // Any other order is the first; prizes not named are numbered; no
    // reserves says so.
    [{numbers: [3, 4], winners: 2, title: ''}, 'middle', [
      'title The winners of our draw',
      'Prize 1 — Zoë Lambert (Entry 3, ticket 1 of 2)',
      'Prize 2 — Cy Chan (Entry 4)',
      'end This draw has no reserves.']],
    // The hamper goes to reserve 1, then on from them to reserve 2: its
    // board shows its holder now and whom it passed from, and why.
    [{numbers: [2, 5, 1, 6, 4], winners: 3, prizes: PRIZES, substitutions: [
      {prize: 2, time: AT(5), reason: 'did not claim'},
      {prize: 2, time: AT(9), reason: 'could not be reached'}]}, 'last', [
      'title Spring raffle',
      'A book — Ann Archer (Entry 1)',
      'A hamper — Cy Chan (Entry 4): Passed on from Zoë Lambert (entry 5, ' +
        'ticket 2 of 2) to reserve 1. Reason: did not claim / Passed on ' +
        'from Dee Dunn (entry 6) to reserve 2. Reason: could not be reached',
      'A bicycle — Bo Berg (Entry 2)',
      'end Dee Dunn (Entry 6): Was given A hamper, then passed it on., ' +
        'Cy Chan (Entry 4): Now has A hamper.']],
    // One prize, passed to the one reserve.
    [{numbers: [6, 1], winners: 1, substitutions: [
      {prize: 1, time: AT(1), reason: 'declined'}]}, 'first', [
      'title Spring raffle',
      'Prize 1 — Ann Archer (Entry 1): Passed on from Dee Dunn (entry 6) ' +
        'to reserve 1. Reason: declined',
      'end Ann Archer (Entry 1): Now has Prize 1.']],
  ];
  for (const [given, order, expected] of cases) {
    const shown = boards.boards(drawOf(given), order, null);
    assert.deepEqual([...shown.map(written)], expected, JSON.stringify(given));
  }
});

test('the title board names no winner, and says the draw is already made',
    {timeout: 30000}, () => {
  const draw = drawOf({numbers: [2, 5, 1, 6, 4], winners: 3, prizes: PRIZES,
    organiser: 'Riverside PTA'});
  for (const order of ['first', 'last']) {
    const [title] = boards.boards(draw, order, null);
    const text = JSON.stringify(title);
    for (const name of NAMES) assert.ok(!text.includes(name), name);
    assert.deepEqual([...title.about], ['Organised by Riverside PTA.',
      order === 'first' ?
        '3 prizes, revealed from the first to the last.' :
        '3 prizes, revealed from the last to the first.',
      Numora.texts.say('public.show.title.made')]);
  }
});

test('the last board says how to check the draw, with the check link ' +
    'where the page has an address', {timeout: 30000}, () => {
  const draw = drawOf({numbers: [2, 5], winners: 1});
  const address = 'https://club.example/raffle/index.html?record=record.txt' +
      '&entrants=entrants.txt&show=2&order=last#public';
  const linked = boards.boards(draw, 'first', address).at(-1).check;
  assert.equal(linked.link, 'https://club.example/raffle/index.html' +
      '?record=record.txt&entrants=entrants.txt' +
      '&announcement=announcement.txt#public');
  assert.match(linked.text, /record\.txt and entrants\.txt/);
  const unlinked = boards.boards(draw, 'first', null).at(-1).check;
  assert.equal(unlinked.link, null);
  assert.match(unlinked.text, /Check a draw .*record\.txt/);
  // Shown in another language, the link opens the check in it.
  Numora.texts.showIn('de');
  try {
    assert.equal(boards.boards(draw, 'first', address).at(-1).check.link,
        'https://club.example/raffle/index.html?record=record.txt' +
        '&entrants=entrants.txt&announcement=announcement.txt&lang=de' +
        '#public');
  } finally {
    Numora.texts.showIn('en');
  }
});

test('the corner gives the record\'s SHA-256 and when it was drawn',
    {timeout: 30000}, () => {
  const draw = drawOf({numbers: [2, 5], winners: 1});
  const record = Numora.recordText.makeRecord({...draw, version: '1.1.0',
    announcementFingerprint: null, paperwork: {},
    source: {kind: 'value', form: '#'}, value: '7', seed: 7});
  const hex = crypto.createHash('sha256').update(record).digest('hex');
  assert.deepEqual({...boards.corner(draw, record)}, {
    fingerprint: `Fingerprint of record.txt (SHA-256): ${hex}`,
    drawn: 'Drawn on 2027-03-01 12:00:00 UTC.'});
});

test('a step from the address opens its board only when the show has it',
    {timeout: 10000}, () => {
  // [step, boards in the show, the board opened]
  for (const [step, count, opened] of [
    [0, 5, 0], [3, 5, 3], [4, 5, 4],
    [5, 5, 0], [99, 5, 0], [-1, 5, 0], [null, 5, 0], [2.5, 5, 0],
    [NaN, 5, 0], ['2', 5, 0],
  ]) {
    assert.equal(boards.startAt(step, count), opened, String(step));
  }
});
