// The worker's reader of balls under node: whatever the sizes of the
// pieces the core's output comes in, it finds the rounds that a plain
// reading of the whole text finds. The texts are numora.js's (NUMORA_JS).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import vm from 'node:vm';
import {loadScripts} from './tests/load_scripts.mjs';

// A class the worker's script declares, read from the script's context.
const BallReader = vm.runInContext('BallReader',
    loadScripts(['ball_reader.js']));

// The first `ballRounds` rounds' first `ballsPerRound` numbers, read line
// by line.
function plainReading(text, {ballRounds, ballsPerRound}) {
  const rounds = [];
  let numbers = null;
  let round = null;
  for (const line of text.split('\n')) {
    if (/^-?[0-9]+$/.test(line)) {
      (numbers ??= []).push(line);
      continue;
    }
    if (numbers) {
      rounds.push({round, numbers: numbers.slice(0, ballsPerRound)});
    }
    numbers = null;
    const header = /^Drawing round number ([0-9]+)$/.exec(line);
    round = header ? Number(header[1]) : null;
  }
  return rounds.slice(0, ballRounds);
}

test('the balls are the same whatever the pieces', () => {
  const page = {ballRounds: 100, ballsPerRound: 100};
  for (const [args, limits] of [
    [['-s1'], page],
    [['-s12345', '-r3', '-n6', '-h49', '/u', '/s', '/c'], page],
    [['-s12345', '-r3', '-n6', '-h49', '/u', '/s', '/c'],
      {ballRounds: 2, ballsPerRound: 4}],
    [['-s1', '-r120', '-n150', '-h99'], page],
    [['-s2', '-r2', '-n100', '-l-32768', '-h32767'], page],
    [['-s1', '-r3'], {ballRounds: 0, ballsPerRound: 0}],
  ]) {
    const text = execFileSync(process.execPath, [process.env.NUMORA_JS, ...args]);
    const expected = plainReading(text.toString(), limits);
    for (const size of [1, 2, 3, 7, 1000, text.length]) {
      const posted = [];
      // The numbers come from the script's own context: copied into an
      // array of this one to be compared.
      const balls = new BallReader(limits,
          (round, numbers) => posted.push({round, numbers: [...numbers]}));
      for (let at = 0; at < text.length; at += size) {
        balls.add(text.subarray(at, at + size));
      }
      balls.finish();
      assert.deepEqual(posted, expected,
          `${args.join(' ')} in pieces of ${size}, ${JSON.stringify(limits)}`);
    }
  }
});
