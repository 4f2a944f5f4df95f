// The page in Debian's chromium, headless, opened from disk as a user opens
// it. The expected texts come from the golden file (read by
// numora_golden_output, the tests' own reader built for node) and from
// numora.js under node, whose own test holds it to the golden file.
//
// Environment: NUMORA_PAGE (build-web/web/index.html), NUMORA_JS
// (build-web/numora.js), NUMORA_GOLDEN_OUTPUT
// (build-web/tests/numora_golden_output.js), NUMORA_GOLDEN
// (tests/golden/draws.txt),
// NUMORA_VERSION; CHROMIUM (default /usr/bin/chromium).
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';

import {launchChromium} from './chromium.mjs';

const require = createRequire(import.meta.url);
const pagePath = process.env.NUMORA_PAGE;
const pageUrl = pathToFileURL(pagePath).href;
const pageDir = pathToFileURL(path.dirname(pagePath)).href + '/';

// Generous for a loaded machine; only a hang reaches them.
const CASE_MS = 60000;
const RUN_MS = 30000;

// Standard output of the golden case `numora ARGS`.
function goldenOut(args) {
  return execFileSync(process.execPath,
      [process.env.NUMORA_GOLDEN_OUTPUT, process.env.NUMORA_GOLDEN,
       process.env.NUMORA_VERSION, ...args],
      {encoding: 'utf8'});
}

// What numora.js under node writes for args.
function nodeRun(args) {
  const r = spawnSync(process.execPath, [process.env.NUMORA_JS, ...args],
      {encoding: 'utf8', maxBuffer: 1 << 30});
  return {out: r.stdout, err: r.stderr, status: r.status};
}

let context;
const foreignRequests = [];

before(async () => {
  context = await launchChromium({acceptDownloads: true});
  // Every request of every page may only be for the page's own files, or
  // the Blob its worker is made from; closing a page checks them.
  context.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(pageDir) && !url.startsWith('blob:')) {
      foreignRequests.push(url);
    }
  });
});

after(async () => {
  await context?.close();
});

async function open(args, viewport = {width: 1280, height: 900}) {
  const page = await context.newPage();
  await page.setViewportSize(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  const query = args === null ? '' : '?args=' + encodeURIComponent(args.join(' '));
  await page.goto(pageUrl + query);
  return page;
}

async function close(page) {
  await page.close();
  assert.deepEqual(foreignRequests, [], 'requests beyond the page\'s files');
}

async function ended(page) {
  await page.waitForFunction(
      () => document.getElementById('status').textContent !== '', null,
      {timeout: RUN_MS});
  return page.evaluate(() => ({
    out: document.getElementById('output').textContent,
    err: document.getElementById('messages').textContent,
    status: Number(document.getElementById('status').textContent),
    seed: document.getElementById('seed-used').textContent,
    link: document.getElementById('share-link').value,
  }));
}

describe('share link', () => {
  // Golden command lines with draws, warnings, help, the notice first and
  // a refused run.
  const cases = [
    ['-s1'],
    ['-s12345', '-r3', '-n6', '-h49', '/u', '/s'],
    ['-s5', '-n10', '-l0', '-h1'],
    ['-s1', '-l10', '-h5', '-n-2', '-r-1'],
    ['-r', '5', '-s1'],
    ['/h', '-r-5', '-l9', '-h1'],
    ['/c', '/c', '-s1'],
    ['-s0', '-n2', '/u'],
    ['-s1', '-r0'],
  ];
  for (const args of cases) {
    test(`?args=${args.join(' ')} gives the golden draws`, {timeout: CASE_MS},
        async () => {
          const page = await open(args);
          const result = await ended(page);
          const expected = nodeRun(args);
          assert.equal(result.out, goldenOut(args));
          assert.equal(result.err, expected.err);
          assert.equal(result.status, expected.status);
          assert.deepEqual(page.errors, []);
          await close(page);
        });
  }

  test('a draw seeded by the clock links to its seed', {timeout: CASE_MS},
      async () => {
        const page = await open(['-r2', '-n6', '-h49']);
        const first = await ended(page);
        assert.match(first.seed, /^-?[0-9]+$/);
        const link = new URL(first.link);
        assert.equal(link.searchParams.get('args'),
            `-r2 -n6 -h49 -s${first.seed}`);
        await page.goto(first.link);
        const again = await ended(page);
        assert.equal(again.out, first.out);
        await close(page);
      });
});

test('the form gives the golden draws', {timeout: CASE_MS}, async () => {
  const page = await open(null);
  await page.getByLabel('Rounds').fill('3');
  await page.getByLabel('Numbers in each round').fill('6');
  await page.getByLabel('Highest number').fill('49');
  await page.getByLabel('Seed').fill('12345');
  await page.getByLabel('No repeats within a round').check();
  await page.getByLabel('Sorted, smallest first').check();
  assert.equal(await page.getByLabel('Command line').inputValue(),
      '-r3 -n6 -h49 -s12345 /u /s');
  await page.getByRole('button', {name: 'Draw'}).click();
  const result = await ended(page);
  assert.equal(result.out, goldenOut(['-s12345', '-r3', '-n6', '-h49', '/u', '/s']));
  assert.equal(await page.locator('.ball-list').count(), 3);
  assert.deepEqual(await page.locator('.ball-list').first().locator('li').allTextContents(),
      ['1', '5', '6', '15', '40', '44']);
  // A command line typed in sets the form through the console's parser.
  await page.getByLabel('Command line').fill('-r-2 -n4x -s7 /p');
  await page.waitForFunction(() => document.getElementById('rounds').value === '-2');
  assert.equal(await page.getByLabel('Numbers in each round').inputValue(), '4');
  assert.equal(await page.getByLabel('Seed').inputValue(), '7');
  assert.ok(await page.getByLabel('One round at a time').isChecked());
  await close(page);
});

test('one round at a time waits for the button or a key', {timeout: CASE_MS},
    async () => {
      const page = await open(['-s1', '-r4', '/p']);
      const next = page.getByRole('button', {name: 'Next round'});
      await next.waitFor({state: 'visible', timeout: RUN_MS});
      assert.equal(await page.locator('.ball-list').count(), 1);
      assert.equal(await page.locator('#status').textContent(), '');
      await next.click();
      await page.waitForFunction(
          () => document.querySelectorAll('.ball-list').length === 2);
      await next.waitFor({state: 'visible'});
      // The space bar on the focused button goes on by one round only.
      await page.keyboard.press(' ');
      await page.waitForFunction(
          () => document.querySelectorAll('.ball-list').length === 3);
      await next.waitFor({state: 'visible'});
      await page.keyboard.press('x');
      const result = await ended(page);
      assert.equal(result.out, nodeRun(['-s1', '-r4']).out);
      assert.equal(result.status, 0);
      await close(page);
    });

test('a large run shows its progress, and Cancel stops it', {timeout: CASE_MS},
    async () => {
      const page = await open(['-s1', '-r32767', '-n32767']);
      await page.locator('#running').waitFor({state: 'visible', timeout: RUN_MS});
      await page.waitForFunction(
          () => document.getElementById('progress').value > 0, null,
          {timeout: RUN_MS});
      await page.getByRole('button', {name: 'Cancel'}).click();
      assert.equal(await page.locator('#status').textContent(), 'cancelled');
      assert.ok(await page.locator('#running').isHidden());
      // The next draw runs in a new worker at once.
      await page.getByLabel('Command line').fill('-s1');
      await page.getByRole('button', {name: 'Draw'}).click();
      const result = await ended(page);
      assert.equal(result.out, goldenOut(['-s1']));
      await close(page);
    });

test('a long text is offered as a download, byte for byte', {timeout: CASE_MS},
    async () => {
      const args = ['-s1', '-r200', '-n10000'];
      const page = await open(args);
      const result = await ended(page);
      assert.equal(result.out, '');
      assert.ok(await page.locator('#output-note').isVisible());
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.getByRole('button', {name: 'Download .txt'}).click(),
      ]);
      const saved = fs.readFileSync(await download.path(), 'utf8');
      assert.equal(saved, nodeRun(args).out);
      assert.equal(download.suggestedFilename(), 'numora-seed-1.txt');
      await close(page);
    });

describe('accessibility', () => {
  const axeSource = require.resolve('axe-core/axe.min.js');
  for (const [name, viewport] of [
    ['desktop', {width: 1280, height: 900}],
    ['phone', {width: 390, height: 844}],
  ]) {
    test(`axe finds nothing serious at ${name} width, before and after a draw`,
        {timeout: CASE_MS}, async () => {
          const page = await open(null, viewport);
          const check = async () => {
            await page.addScriptTag({path: axeSource});
            const found = await page.evaluate(async () =>
              (await window.axe.run()).violations
                  .filter((v) => ['serious', 'critical'].includes(v.impact))
                  .map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`));
            assert.deepEqual(found, []);
          };
          await check();
          await page.getByRole('button', {name: 'Draw'}).click();
          await ended(page);
          await check();
          // Nothing wider than the screen.
          assert.ok(await page.evaluate(
              () => document.documentElement.scrollWidth <= window.innerWidth));
          await close(page);
        });
  }
});
