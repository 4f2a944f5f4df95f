// The page's command line helpers under node: what the form's fields let
// through, the words the form makes, and the link and words of a run.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {loadScripts} from './tests/load_scripts.mjs';

const lines = loadScripts(['command_line.js']).Numora.commandLine;
// Arrays made in the script's own context, as plain arrays of this one.
const plain = (value) => JSON.parse(JSON.stringify(value));

test('a field passes whole numbers in the console\'s range only', () => {
  const counts = 'Enter a whole number from 0 to 32767.';
  const limits = 'Enter a whole number from -32768 to 32767.';
  const seeds =
      'Enter a whole number from -2147483648 to 2147483647, or leave it blank.';
  const cases = [
    ['rounds', '0', 0], ['rounds', '32767', 32767], ['rounds', ' 12 ', 12],
    ['rounds', '+5', 5], ['rounds', '007', 7], ['numDraw', '-0', 0],
    ['rounds', '32768', counts], ['rounds', '-1', counts],
    ['numDraw', '', counts], ['rounds', '1e3', counts],
    ['numDraw', '1.5', counts], ['numDraw', '0x10', counts],
    ['low', '-32768', -32768], ['high', '32767', 32767],
    ['low', '-32769', limits], ['high', '100000', limits],
    ['high', '4.9e1', limits],
    ['seed', '', null], ['seed', '  ', null],
    ['seed', '-2147483648', -2147483648], ['seed', '2147483647', 2147483647],
    ['seed', '2147483648', seeds], ['seed', '9999999999', seeds],
    ['seed', '2026-01-01', seeds], ['seed', '12 345', seeds],
    ['seed', 'abc', seeds], ['seed', '-', seeds],
  ];
  for (const [name, text, expected] of cases) {
    const checked = lines.checkField(name, text);
    const got = 'error' in checked ? checked.error : checked.value;
    assert.equal(got, expected, `${name} ${JSON.stringify(text)}`);
  }
});

function form(values, switches = {}) {
  const fields = {rounds: '1', numDraw: '7', low: '1', high: '34', seed: '',
    ...values};
  const result = {};
  for (const [name, value] of Object.entries(fields)) result[name] = {value};
  for (const name of ['unique', 'sorted', 'pause']) {
    result[name] = {checked: !!switches[name]};
  }
  return result;
}

test('the form\'s words leave out defaults and write numbers plainly', () => {
  const cases = [
    [form({}), []],
    [form({numDraw: '6', high: '49', seed: '2026'},
        {unique: true, sorted: true}), ['-n6', '-h49', '-s2026', '/u', '/s']],
    [form({rounds: '007', low: '+1', seed: '-0'}, {pause: true}),
      ['-r7', '-s0', '/p']],
    // What does not pass stands as it was typed; the form refuses to draw.
    [form({rounds: '1e3', seed: 'abc'}), ['-r1e3', '-sabc']],
  ];
  for (const [fields, words] of cases) {
    assert.deepEqual(plain(lines.fromForm(fields)), words);
  }
});

test('a run\'s words carry its seed, and its link carries its words', () => {
  assert.deepEqual(plain(lines.withSeed(['-n6'], -5)), ['-n6', '-s-5']);
  assert.deepEqual(plain(lines.withSeed(['-s7', '-n6'], 7)), ['-s7', '-n6']);
  // -S is no seed to the console: the seed used is added.
  assert.deepEqual(plain(lines.withSeed(['-S7'], 3)), ['-S7', '-s3']);
  assert.equal(
      lines.shareLink('https://draws.example/numora/?args=-s1#top',
          ['-s2026', '-n6', '/u']),
      'https://draws.example/numora/?args=-s2026%20-n6%20%2Fu');
  // With the language it was made in.
  assert.equal(lines.shareLink('https://draws.example/numora/?lang=fr',
      ['-s2026', '-n6'], 'pt-BR'),
  'https://draws.example/numora/?args=-s2026%20-n6&lang=pt-BR');
  assert.deepEqual(plain(lines.fromAddress('?args=-s2026%20-n6%20%2Fu')),
      ['-s2026', '-n6', '/u']);
  assert.equal(lines.fromAddress('?other=1'), null);
});
