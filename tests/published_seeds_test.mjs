// numora-seed.js under node against tests/golden/published_seeds.txt: every
// seed case through the program. (The lists' fingerprints are the page's
// rule, tested with it in web/public_draw_test.mjs.)
// Environment: NUMORA_SEED_JS (numora-seed.js), NUMORA_PUBLISHED_SEEDS (the
// golden file).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {readPublishedSeeds} from './published_seeds_reader.mjs';

const program = process.env.NUMORA_SEED_JS;
const cases = readPublishedSeeds(process.env.NUMORA_PUBLISHED_SEEDS);

test('numora-seed.js gives every seed of the golden file',
    {timeout: 120000}, () => {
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

test('numora-seed.js with no text gives its usage and status 2',
    {timeout: 30000}, () => {
  const run = spawnSync(process.execPath, [program],
                        {encoding: 'utf8', timeout: 30000});
  assert.equal(run.status, 2);
  assert.match(run.stderr, /^usage: numora-seed TEXT\.\.\.\n/);
});
