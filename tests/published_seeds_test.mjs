// numora-seed.js under node against tests/golden/published_seeds.txt: every
// seed case through the program, every list's fingerprint through node's
// crypto by the rule the file states.
// Environment: NUMORA_SEED_JS (numora-seed.js), NUMORA_PUBLISHED_SEEDS (the
// golden file).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';

const program = process.env.NUMORA_SEED_JS;
const golden = process.env.NUMORA_PUBLISHED_SEEDS;

const escapes = {s: ' ', t: '\t', n: '\n', v: '\v', f: '\f', r: '\r', '\\': '\\'};

// The file's cases: {kind, expected, text, line}.
function readCases(path) {
  const cases = [];
  fs.readFileSync(path, 'utf8').split('\n').forEach((line, index) => {
    if (line === '' || line.startsWith('#')) return;
    const [kind, expected] = line.split(' ', 2);
    const rest = line.split(' ').slice(2).join(' ');
    // A raw byte (\xHH) cannot reach node, whose arguments are text.
    if (/\\x/.test(rest.replace(/\\\\/g, ''))) return;
    const text = rest.replace(/\\(u[0-9A-Fa-f]{4}|.)/g, (_, e) =>
        e.length === 5 ? String.fromCharCode(parseInt(e.slice(1), 16)) :
                         escapes[e]);
    assert.ok(kind === 'seed' || kind === 'list', `line ${index + 1}: ${line}`);
    cases.push({kind, expected, text, line: index + 1});
  });
  assert.ok(cases.length > 0);
  return cases;
}

const cases = readCases(golden);

test('numora-seed.js gives every seed of the golden file', () => {
  for (const c of cases.filter((c) => c.kind === 'seed')) {
    const run = spawnSync(process.execPath, [program, c.text],
                          {encoding: 'utf8', timeout: 30000});
    const where = `published_seeds.txt:${c.line}`;
    if (c.expected === 'refused') {
      assert.equal(run.status, 2, where);
      assert.equal(run.stdout, '', where);
      assert.match(run.stderr, /^numora-seed: the value [^\n]*\n$/, where);
    } else {
      assert.equal(run.status, 0, `${where}: ${run.stderr}`);
      assert.equal(run.stdout, `${c.expected}\n`, where);
    }
  }
});

test('numora-seed.js with no text gives its usage and status 2', () => {
  const run = spawnSync(process.execPath, [program],
                        {encoding: 'utf8', timeout: 30000});
  assert.equal(run.status, 2);
  assert.match(run.stderr, /^usage: numora-seed TEXT\.\.\.\n/);
});

test('every list fingerprint of the golden file', () => {
  for (const c of cases.filter((c) => c.kind === 'list')) {
    const normal = c.text.split(/\r\n|\r|\n/)
                       .map((line) => line.replace(/^[ \t\n\v\f\r]+|[ \t\n\v\f\r]+$/g, ''))
                       .filter((line) => line !== '')
                       .map((line) => line + '\n').join('');
    assert.equal(crypto.createHash('sha256').update(normal, 'utf8').digest('hex'),
                 c.expected, `published_seeds.txt:${c.line}`);
  }
});
