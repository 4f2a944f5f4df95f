// A draw's results as results.csv, under node: read back with the page's
// own CSV reader (the build's Papa Parse), the rows are the record's places
// and the prizes' holders once the substitutions are made, whatever the
// names hold; and a name a spreadsheet would run as a formula is text.
// Environment: NUMORA_CURVES and NUMORA_CSV (the build's web/curves.js and
// web/csv.js).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import {loadScripts} from './tests/load_scripts.mjs';

const context = loadScripts(['results_csv.js', 'csv.js'], {version: '1.1.0'});
const {Numora} = context;
const csv = vm.runInContext('NumoraCsv', context);
const records = Numora.recordText;

const HEADER = ['Prize number', 'Prize', 'Name', 'Entry', 'Ticket',
  'Drawn as', 'Place', 'Substitutions'];
// A name with a comma and quotes, one that a spreadsheet would run, and
// one on two lines of the list.
const FORMULA = '=HYPERLINK("https://claim.example/?x=1","Claim, now")';
const NAMES = ['Lee, "Ace" Ann', FORMULA, 'Zoë Lambert', 'Bo Berg',
  'Zoë Lambert', 'Cy Chan', '- Jo'];
const AT = (minutes) => new Date(Date.UTC(2027, 2, 1, 12, minutes));

// A draw as makeRecord takes it: its list, and the entries drawn.
function drawOf({numbers, winners, prizes = [], substitutions = []}) {
  const list = Numora.publicDraw.normaliseEntrants(NAMES.join('\n'));
  return {list, numbers, winners, reserves: numbers.length - winners, prizes,
    substitutions, time: AT(0)};
}

// results.csv of a draw, read back: its rows, each an array of cells.
function readBack(draw) {
  const text = Numora.resultsCsv.makeCsv(draw);
  assert.ok(text.startsWith('\uFEFF'), 'a byte order mark');
  assert.ok(text.endsWith('\r\n'), 'a line end after the last row');
  const parsed = csv.parse(text.slice(1), {newline: '\r\n', header: false,
    skipEmptyLines: true});
  assert.deepEqual(JSON.parse(JSON.stringify(parsed.errors)), []);
  // Every line end is a row's, or in a quoted cell.
  assert.equal(text.replace(/"[^"]*"/g, '').match(/\n/g).length,
      parsed.data.length);
  return JSON.parse(JSON.stringify(parsed.data));
}

// The cell as a spreadsheet shows it: the apostrophe that makes it text is
// not shown.
const shown = (cell) => cell.replace(/^'/, '');

test('the rows are the record\'s places and the prizes\' holders, after ' +
    'the substitutions', {timeout: 30000}, () => {
  // Prize 2 goes to reserve 1, then on from them to reserve 2.
  const draw = drawOf({numbers: [2, 1, 5, 3, 7], winners: 3,
    prizes: ['A bicycle', 'A hamper, with "wine"', '=1+1'],
    substitutions: [
      {prize: 2, time: AT(5), reason: 'did not claim'},
      {prize: 2, time: AT(9), reason: 'could not be reached'}]});
  const rows = readBack(draw);
  assert.deepEqual(rows[0], HEADER);
  const places = rows.slice(1);
  // Read back, each row is its place in the record: prize i's winner, in
  // the draw's order, then the reserves.
  const entryText = ([, , name, entry, ticket]) => ticket === '' ?
    `${shown(name)} (entry ${entry})` :
    `${shown(name)} (entry ${entry}, ticket ${ticket})`;
  const drawn = records.drawnPlaces(draw);
  assert.deepEqual(places.map((row) => row[5] === 'Winner' ?
    `${draw.prizes[row[6] - 1]} — ${entryText(row)}` : entryText(row)),
  [...drawn.winners, ...drawn.reserves]);
  assert.deepEqual(places.map((row) => row.slice(5, 7)), [['Winner', '1'],
    ['Winner', '2'], ['Winner', '3'], ['Reserve', '1'], ['Reserve', '2']]);
  // The prizes are where prizeHolders has them.
  const holders = records.prizeHolders(draw);
  assert.deepEqual(places.map((row) => [row[0], shown(row[1])]),
      places.map((row) => {
        const prize = holders.indexOf(Number(row[3])) + 1;
        return prize > 0 ? [String(prize), draw.prizes[prize - 1]] : ['', ''];
      }));
  assert.deepEqual(places.map((row) => row[0]), ['1', '', '3', '', '2']);
  // Each substitution in the rows of both entries it changed, a line each.
  assert.deepEqual(places.map((row) =>
    row[7] === '' ? 0 : row[7].split('\n').length), [0, 1, 0, 2, 1]);
  assert.equal(places[1][7], 'Substitution 1, at 2027-03-01 12:05:00 UTC: ' +
      'prize 2 (A hamper, with "wine") went from this entry to reserve 1, ' +
      'Zoë Lambert (entry 3, ticket 1 of 2). Reason: did not claim');
  assert.equal(places[3][7], 'Substitution 1, at 2027-03-01 12:05:00 UTC: ' +
      'prize 2 (A hamper, with "wine") came to this entry, reserve 1, from ' +
      'Lee, "Ace" Ann (entry 1). Reason: did not claim\nSubstitution 2, at ' +
      '2027-03-01 12:09:00 UTC: prize 2 (A hamper, with "wine") went from ' +
      'this entry to reserve 2, - Jo (entry 7). Reason: could not be reached');
});

test('a cell a spreadsheet would run as a formula is written as text',
    {timeout: 30000}, () => {
  const draw = drawOf({numbers: [2, 7, 1], winners: 2,
    prizes: ['=1+1', '@SUM(A1)']});
  const text = Numora.resultsCsv.makeCsv(draw);
  // The name, quoted for its comma and quotes, after the apostrophe.
  assert.ok(text.includes('"\'=HYPERLINK(""https://claim.example/?x=1"",' +
      '""Claim, now"")"'), text);
  const rows = readBack(draw);
  assert.deepEqual(rows.slice(1).map((row) => row.slice(0, 4)), [
    ['1', '\'=1+1', '\'' + FORMULA, '2'],
    // A name that starts with a dash but reads as no formula is left as
    // it is.
    ['2', '\'@SUM(A1)', '- Jo', '7'],
    ['', '', 'Lee, "Ace" Ann', '1']]);
  // Numbered prizes have no name, and the rows no substitutions.
  const numbered = readBack(drawOf({numbers: [3, 5], winners: 2}));
  assert.deepEqual(numbered.slice(1), [
    ['1', '', 'Zoë Lambert', '3', '1 of 2', 'Winner', '1', ''],
    ['2', '', 'Zoë Lambert', '5', '2 of 2', 'Winner', '2', '']]);
});
