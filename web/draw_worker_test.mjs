// The worker's reader of balls under node: whatever the sizes of the
// pieces the core's output comes in, it finds the rounds that a plain
// reading of the whole text finds. The texts are numora.js's (NUMORA_JS).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';

// BallReader and what it needs, from the worker's own text.
const source = fs.readFileSync(new URL('draw_worker.js', import.meta.url), 'utf8');
const reader = source.slice(source.indexOf('// Reads the balls'),
    source.indexOf('// What becomes of standard output'));
const constant = (name) =>
  new RegExp(`^const ${name} = (.*);$`, 'm').exec(source)[1];
function newReader(numDraw, posted) {
  return new Function('self', `
      const BALL_ROUNDS = ${constant('BALL_ROUNDS')};
      const BALLS_PER_ROUND = ${constant('BALLS_PER_ROUND')};
      const NUMBER_LINE = ${constant('NUMBER_LINE')};
      const HEADER_LINE = ${constant('HEADER_LINE')};
      ${reader}
      return new BallReader(${numDraw});`)({postMessage: (m) => posted.push(m)});
}

// The first 100 rounds' first 100 numbers, read line by line.
function plainReading(text, numDraw) {
  const rounds = [];
  let numbers = null;
  let label = null;
  for (const line of text.split('\n')) {
    if (/^-?[0-9]+$/.test(line)) {
      (numbers ??= []).push(line);
      continue;
    }
    if (numbers) rounds.push({label, numbers: numbers.slice(0, 100), total: numDraw});
    numbers = null;
    const header = /^Drawing round number ([0-9]+)$/.exec(line);
    label = header ? 'Round ' + header[1] : null;
  }
  return rounds.slice(0, 100);
}

test('the balls are the same whatever the pieces', () => {
  for (const [args, numDraw] of [
    [['-s1'], 7],
    [['-s12345', '-r3', '-n6', '-h49', '/u', '/s', '/c'], 6],
    [['-s1', '-r120', '-n150', '-h99'], 150],
    [['-s2', '-r2', '-n100', '-l-32768', '-h32767'], 100],
  ]) {
    const text = execFileSync(process.execPath, [process.env.NUMORA_JS, ...args]);
    const expected = plainReading(text.toString(), numDraw);
    for (const size of [1, 2, 3, 7, 1000, text.length]) {
      const posted = [];
      const balls = newReader(numDraw, posted);
      for (let at = 0; at < text.length; at += size) {
        balls.add(text.subarray(at, at + size));
      }
      balls.finish();
      assert.deepEqual(
          posted.map(({label, numbers, total}) => ({label, numbers, total})),
          expected, `${args.join(' ')} in pieces of ${size}`);
    }
  }
});
