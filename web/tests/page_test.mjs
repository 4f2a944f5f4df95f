// The page in Debian's chromium, headless, opened from disk as a user opens
// it. The expected texts come from the golden file (read by
// numora_golden_output, the tests' own reader built for node) and from
// numora.js under node, whose own test holds it to the golden file.
//
// Environment: NUMORA_PAGE (build-web/web/index.html), NUMORA_JS
// (build-web/numora.js), NUMORA_GOLDEN_OUTPUT
// (build-web/tests/numora_golden_output.js), NUMORA_GOLDEN
// (tests/golden/draws.txt),
// NUMORA_VERSION, NUMORA_QUICKNET_ROUND (tests/golden/quicknet_657413.json,
// the drand round the public draws are drawn from); CHROMIUM (default
// /usr/bin/chromium).
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';

import {launchChromium} from './chromium.mjs';
import * as steps from './public_steps.mjs';
import {AFTER, BEFORE, DRAND_TIME, LIST, PUBLISHED_AT, QUICKNET, RESERVES,
  ROUND, SEED, TYPED, WINNERS, announce, download, draw, saved, served, utc,
  valueDraw, verdict} from './public_steps.mjs';
import {PSEUDO, pseudoTable} from './pseudo_language.mjs';

const require = createRequire(import.meta.url);
const pagePath = process.env.NUMORA_PAGE;
const pageUrl = pathToFileURL(pagePath).href;
const pageDir = pathToFileURL(path.dirname(pagePath)).href + '/';
// The folders whose files the pages may ask for: the page's, and copies of
// it that a test makes.
const pageDirs = [pageDir];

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
  // The public draw's times are typed on the device's clock: the tests'
  // own are in UTC, wherever the machine is, unless a case says otherwise.
  context = await launchChromium({acceptDownloads: true, timezoneId: 'UTC'});
  // Every request of every page may only be for the page's own files, or
  // the Blob its worker is made from; closing a page checks them.
  context.on('request', (request) => {
    const url = request.url();
    if (!pageDirs.some((dir) => url.startsWith(dir)) &&
        !url.startsWith('blob:')) {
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
  assert.equal(await page.getByLabel('Command line', {exact: true}).inputValue(),
      '-r3 -n6 -h49 -s12345 /u /s');
  await page.getByRole('button', {name: 'Draw'}).click();
  const result = await ended(page);
  assert.equal(result.out, goldenOut(['-s12345', '-r3', '-n6', '-h49', '/u', '/s']));
  assert.equal(await page.locator('.ball-list').count(), 3);
  assert.deepEqual(await page.locator('.ball-list').first().locator('li').allTextContents(),
      ['1', '5', '6', '15', '40', '44']);
  // A command line typed in sets the form through the console's parser.
  await page.getByLabel('Command line', {exact: true}).fill('-r-2 -n4x -s7 /p');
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
      // The bar moves on within every second.
      for (let i = 0; i < 3; ++i) {
        const before = await page.locator('#progress').evaluate((e) => e.value);
        await page.waitForFunction((value) =>
          document.getElementById('progress').value > value, before,
        {timeout: 1000, polling: 50});
      }
      await page.getByRole('button', {name: 'Cancel'}).click();
      assert.equal(await page.locator('#summary').textContent(),
          'Cancelled. Nothing of that run is kept.');
      assert.ok(await page.locator('#running').isHidden());
      // No ball, text or link of the cancelled run is left to be taken for
      // a result.
      assert.equal(await page.locator('.ball').count(), 0);
      assert.ok(await page.locator('#details').isHidden());
      // The next draw runs in a new worker at once.
      await page.getByLabel('Command line', {exact: true}).fill('-s1');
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
      assert.deepEqual(await saved(page,
          page.getByRole('button', {name: 'Download .txt'})),
      {name: 'numora-seed-1.txt', text: nodeRun(args).out});
      await close(page);
    });

// A worker that stops, as it does when the core aborts (where the console
// program would crash or run out of memory): here, a message it cannot
// read makes it throw.
test('a worker that stops ends the run, or the download, with the reason',
    {timeout: CASE_MS}, async () => {
      const page = await open(null);
      await page.evaluate(() => {
        const post = Worker.prototype.postMessage;
        Worker.prototype.postMessage = function (message, ...rest) {
          if (message.type === window.breakOn) message = {...message, args: null};
          return post.call(this, message, ...rest);
        };
      });
      const breakOn = (type) => page.evaluate((t) => { window.breakOn = t; }, type);
      await breakOn('run');
      await page.getByLabel('Command line', {exact: true})
          .fill('-s1 -r200 -n10000');
      await page.getByRole('button', {name: 'Draw'}).click();
      const stopped = await ended(page);
      assert.equal(stopped.status, 1);
      assert.match(stopped.err, /^numora: the draw stopped: .+\n$/);
      assert.equal(await page.locator('#summary').textContent(),
          'The run ended with exit status 1; see the messages.');

      // The next run works; a download that stops says so and can be tried
      // again.
      await breakOn(null);
      await page.getByRole('button', {name: 'Draw'}).click();
      assert.equal((await ended(page)).status, 0);
      await breakOn('collect');
      const button = page.getByRole('button', {name: 'Download .txt'});
      await button.click();
      await page.waitForFunction(() => document.getElementById('copied')
          .textContent.startsWith('Could not prepare the file: '), null,
      {timeout: RUN_MS});
      assert.equal(await button.textContent(), 'Download .txt');
      await breakOn(null);
      assert.equal((await download(page, button)).name, 'numora-seed-1.txt');
      await close(page);
    });

describe('accessibility', () => {
  const axeSource = require.resolve('axe-core/axe.min.js');
  for (const [name, viewport] of [
    ['desktop', {width: 1280, height: 900}],
    ['phone', {width: 390, height: 844}],
  ]) {
    test(`axe finds nothing serious at ${name} width, before and after a draw and while paused`,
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
          await page.getByLabel('Command line', {exact: true}).fill('-r2 /p');
          await page.getByRole('button', {name: 'Draw'}).click();
          await pausedAt(page, 1);
          await check();
          // The public draw: announced, with its files offered; drawn;
          // and a check refused with its fields marked.
          await page.goto(pageUrl + '#public');
          await check();
          await valueDraw(page, 'Ann\nBob\nCy\n');
          // A prize not claimed, refused for want of a reason.
          await page.click('#substitute');
          await page.locator('#substitute-reason-error').waitFor();
          await page.click('#check');
          await page.locator('#record-to-check-error').waitFor();
          await page.fill('#entrants-to-check', 'Ann\nBob\nCy\n');
          await page.fill('#find-entry', 'Bob');
          await page.click('#find');
          await page.waitForFunction(() =>
            document.getElementById('find-entry-result').textContent !== '');
          await check();
          // The import from a spreadsheet, open, after an import with
          // skipped rows, and with a message at its file's field (a file
          // that is not UTF-8).
          await page.click('#entrants-import summary');
          await page.setInputFiles('#entrants-file', {name: 'entrants.csv',
            mimeType: 'text/csv',
            buffer: Buffer.from('Name,Tickets\nAnn,2\n,1\nBob,0\n')});
          await page.locator('#import-columns').waitFor();
          await page.click('#import-entrants');
          await page.setInputFiles('#entrants-file', {name: 'latin1.csv',
            mimeType: 'text/csv', buffer: Buffer.from([0x41, 0xe9, 0x0a])});
          await page.locator('#entrants-file-error').waitFor();
          assert.match(await page.textContent('#import-summary'),
              /Skipped row 3: .* Skipped row 4: /);
          await check();
          // Nothing wider than the screen.
          assert.ok(await page.evaluate(
              () => document.documentElement.scrollWidth <= window.innerWidth));
          await close(page);
        });
  }
});

// What the result shows of itself: its command line, its link, its seed.
async function shared(page) {
  return page.evaluate(() => ({
    shown: !document.getElementById('share').hidden,
    command: document.getElementById('result-command').value,
    link: document.getElementById('share').hidden ? null :
      new URL(document.getElementById('share-link').value)
          .searchParams.get('args'),
    changed: !document.getElementById('changed').hidden,
  }));
}

describe('the result owns its words', () => {
  test('edits after a draw change neither its link nor its command line',
      {timeout: CASE_MS}, async () => {
        const page = await open(null);
        assert.ok(!(await shared(page)).shown, 'a link before any draw');
        await page.getByLabel('Numbers in each round').fill('6');
        await page.getByLabel('Highest number').fill('49');
        await page.getByLabel('Seed').fill('2026');
        await page.getByLabel('No repeats within a round').check();
        await page.getByLabel('Sorted, smallest first').check();
        await page.getByRole('button', {name: 'Draw'}).click();
        await ended(page);
        const drawn = {shown: true, command: '-n6 -h49 -s2026 /u /s',
          link: '-n6 -h49 -s2026 /u /s', changed: false};
        assert.deepEqual(await shared(page), drawn);
        await page.getByLabel('Highest number').fill('50');
        assert.deepEqual(await shared(page), {...drawn, changed: true});
        assert.equal(await page.locator('#summary').textContent(),
            'Done. Seed 2026 gives these numbers.');
        // Back to the settings of the draw: they match it again.
        await page.getByLabel('Highest number').fill('49');
        assert.deepEqual(await shared(page), drawn);
        // Help draws nothing and has no link.
        await page.getByRole('button', {name: 'Help'}).click();
        await ended(page);
        assert.ok(!(await shared(page)).shown, 'a link after help');
        await close(page);
      });

  test('a draw seeded by the clock keeps its seed in every word of it',
      {timeout: CASE_MS}, async () => {
        const page = await open(null);
        await page.getByRole('button', {name: 'Draw'}).click();
        const result = await ended(page);
        const words = `-s${result.seed}`;
        assert.deepEqual(await shared(page),
            {shown: true, command: words, link: words, changed: false});
        assert.ok(await page.locator('#clock-seed').isVisible());
        await page.getByLabel('Numbers in each round').fill('6');
        assert.deepEqual(await shared(page),
            {shown: true, command: words, link: words, changed: true});
        await close(page);
      });

  test('the command line typed during a run is not paired with its seed',
      {timeout: CASE_MS}, async () => {
        const page = await open(['-r-32768', '-n-30000']);
        await page.waitForFunction(
            () => !document.getElementById('share').hidden, null,
            {timeout: RUN_MS});
        const seed = await page.locator('#seed-used').textContent();
        await page.getByLabel('Command line', {exact: true})
            .fill('-n6 -h49 /u /s');
        const words = `-r-32768 -n-30000 -s${seed}`;
        assert.deepEqual(await shared(page),
            {shown: true, command: words, link: words, changed: true});
        // The worker reads the new words for the form while it draws.
        await page.waitForFunction(
            () => document.getElementById('numDraw').value === '6', null,
            {timeout: 5000});
        assert.ok(await page.locator('#running').isVisible());
        await page.getByRole('button', {name: 'Cancel'}).click();
        await close(page);
      });

  test('a page opened from disk links to its public address, or says it cannot',
      {timeout: CASE_MS}, async () => {
        const page = await open(['-s7']);
        await ended(page);
        assert.ok(await page.locator('#link-note').isVisible());
        await close(page);
        // The same page built with a public address.
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'numora-page-'));
        try {
          fs.cpSync(path.dirname(pagePath), folder, {recursive: true});
          pageDirs.push(pathToFileURL(folder).href + '/');
          fs.writeFileSync(path.join(folder, 'build_info.js'),
              fs.readFileSync(path.join(folder, 'build_info.js'), 'utf8')
                  .replace('= null;', "= 'https://draws.example/numora/';"));
          const hosted = await context.newPage();
          await hosted.goto(pathToFileURL(path.join(folder, 'index.html')).href +
              '?args=-s7');
          const result = await ended(hosted);
          assert.equal(result.link,
              'https://draws.example/numora/?args=-s7');
          assert.ok(await hosted.locator('#link-note').isHidden());
          await hosted.close();
        } finally {
          fs.rmSync(folder, {recursive: true, force: true});
        }
      });
});

describe('the form takes whole numbers in the console\'s ranges', () => {
  // Field, what is typed, and the message at the field.
  const refused = [
    ['Highest number', '100000', 'Enter a whole number from -32768 to 32767.'],
    ['Highest number', '4.9e1', 'Enter a whole number from -32768 to 32767.'],
    ['Rounds', '40000', 'Enter a whole number from 0 to 32767.'],
    ['Rounds', '1e3', 'Enter a whole number from 0 to 32767.'],
    ['Rounds', '-1', 'Enter a whole number from 0 to 32767.'],
    ['Numbers in each round', '', 'Enter a whole number from 0 to 32767.'],
    ...['2026-01-01', '1.5', '1e3', '9999999999', '2147483648', 'abc', '12 345']
        .map((seed) => ['Seed', seed,
          'Enter a whole number from -2147483648 to 2147483647, or leave it blank.']),
  ];
  test('what does not pass gets a message at its field, and no draw',
      {timeout: CASE_MS}, async () => {
        const page = await open(null);
        for (const [label, typed, message] of refused) {
          const field = page.getByLabel(label, {exact: true});
          const before = await field.inputValue();
          await field.fill(typed);
          await page.getByRole('button', {name: 'Draw'}).click();
          assert.equal(await page.locator('#summary').textContent(),
              'Choose the settings and press Draw.', `${label} ${typed}`);
          assert.equal(await field.getAttribute('aria-invalid'), 'true');
          const id = await field.evaluate((e) => e.id);
          assert.equal(await page.locator(`#${id}-error`).textContent(), message);
          assert.match(await field.getAttribute('aria-describedby'),
              new RegExp(`\\b${id}-error\\b`));
          await expectFocused(page, id);
          await field.fill(before);
          assert.equal(await field.getAttribute('aria-invalid'), 'false');
          assert.ok(await page.locator(`#${id}-error`).isHidden());
        }
        await close(page);
      });

  test('the edges of each range draw as the console does', {timeout: CASE_MS},
      async () => {
        const page = await open(null);
        await page.getByLabel('Rounds').fill('0');
        await page.getByLabel('Lowest number').fill('-32768');
        await page.getByLabel('Highest number').fill('+32767');
        await page.getByLabel('Seed').fill('-2147483648');
        assert.equal(await page.getByLabel('Command line', {exact: true})
            .inputValue(), '-r0 -l-32768 -h32767 -s-2147483648');
        await page.getByRole('button', {name: 'Draw'}).click();
        const result = await ended(page);
        assert.equal(result.status, 0);
        assert.equal(await page.locator('#summary').textContent(),
            'Done. Nothing was drawn: the command line asks for 0 rounds.');
        await page.getByLabel('Rounds').fill('1');
        await page.getByLabel('Numbers in each round').fill('32767');
        await page.getByLabel('Seed').fill('2147483647');
        await page.getByRole('button', {name: 'Draw'}).click();
        const last = await ended(page);
        assert.equal(last.seed, '2147483647');
        await close(page);
      });

  test('the command line box reads as the console does, wrap and warnings',
      {timeout: CASE_MS}, async () => {
        const args = ['-s1', '-h100000', '-r40000', '-n2'];
        const page = await open(null);
        await page.getByLabel('Command line', {exact: true}).fill(args.join(' '));
        await page.getByRole('button', {name: 'Draw'}).click();
        const result = await ended(page);
        const expected = nodeRun(args);
        assert.equal(result.out.length > 0, true);
        assert.equal(result.err, expected.err);
        assert.match(result.err, /Values swapped/);
        await close(page);
      });
});

async function expectFocused(page, id) {
  assert.equal(await page.evaluate(() => document.activeElement.id), id);
}

async function pausedAt(page, rounds) {
  await page.waitForFunction((count) =>
    !document.getElementById('paused').hidden &&
      document.querySelectorAll('.ball-list').length === count, rounds,
  {timeout: RUN_MS});
}

describe('the pause', () => {
  test('Cancel and Escape end a paused run', {timeout: CASE_MS}, async () => {
    for (const how of ['button', 'Escape']) {
      const page = await open(['-s1', '-r3', '/p']);
      await pausedAt(page, 1);
      if (how === 'button') {
        await page.getByRole('button', {name: 'Cancel'}).click();
      } else {
        await page.keyboard.press('Escape');
      }
      assert.equal(await page.locator('#summary').textContent(),
          'Cancelled. Nothing of that run is kept.', how);
      assert.equal(await page.locator('.ball').count(), 0);
      await close(page);
    }
  });

  test('keys in fields, shortcuts and paging keys keep their meaning',
      {timeout: CASE_MS}, async () => {
        const page = await open(['-s1', '-r3', '/p']);
        await pausedAt(page, 1);
        await page.getByLabel('Seed').fill('');
        await page.keyboard.type('142');
        assert.equal(await page.getByLabel('Seed').inputValue(), '142');
        const box = page.getByLabel('Command line', {exact: true});
        await box.click();
        await page.keyboard.type(' /c');
        assert.match(await box.inputValue(), / \/c$/);
        // With a selection on the page, outside the fields.
        await page.evaluate(() => {
          document.activeElement.blur();
          getSelection().selectAllChildren(document.querySelector('h1'));
        });
        for (const key of ['Control+c', 'Meta+c', 'Alt+x', 'PageDown',
          'PageUp', 'Home', 'End', 'ArrowDown', 'Tab']) {
          await page.keyboard.press(key);
        }
        await page.waitForTimeout(200);
        assert.equal(await page.locator('.ball-list').count(), 1);
        assert.ok(await page.locator('#paused').isVisible());
        // Outside the fields, a key goes on.
        await page.evaluate(() => document.activeElement.blur());
        await page.keyboard.press('x');
        await pausedAt(page, 2);
        await close(page);
      });

  test('a key whose release is lost leaves the button working',
      {timeout: CASE_MS}, async () => {
        const page = await open(['-s1', '-r3', '/p']);
        await pausedAt(page, 1);
        await page.evaluate(() => document.activeElement.blur());
        await page.keyboard.down('y');  // and never up
        await pausedAt(page, 2);
        await page.getByRole('button', {name: 'Next round'}).click();
        const result = await ended(page);
        assert.equal(result.out, nodeRun(['-s1', '-r3']).out);
        await page.keyboard.up('y');
        await close(page);
      });

  test('warnings show while paused, and the focus stays in the result',
      {timeout: CASE_MS}, async () => {
        const args = ['-s1', '-r-2', '-l9', '-h1', '/p'];
        const page = await open(args);
        await pausedAt(page, 1);
        assert.equal(await page.locator('#messages').textContent(),
            nodeRun(args).err);
        await expectFocused(page, 'next');
        await page.keyboard.press('Enter');
        await ended(page);
        await expectFocused(page, 'summary');
        await close(page);
      });
});

describe('large runs', () => {
  test('a round cut short says so, and the note on rounds comes first',
      {timeout: CASE_MS}, async () => {
        const page = await open(['-s1', '-r101', '-n150']);
        await ended(page);
        assert.equal(await page.locator('.round-title').first().textContent(),
            'Round 1: balls for the first 100 of its 150 numbers');
        assert.equal(await page.locator('.round').count(), 100);
        assert.equal(await page.locator('#balls-note').textContent(),
            'Balls are shown for the first 100 of the 101 rounds. ' +
            'The console text below has all of them.');
        const notes = await page.evaluate(() =>
          document.getElementById('balls-note').getBoundingClientRect().top <
            document.querySelector('.round').getBoundingClientRect().top);
        assert.ok(notes, 'the note stands above the balls');
        await close(page);
      });

  // The shown text's limit at its edge: -r153 writes 4,188,868 bytes and
  // -r154 4,216,265, either side of 4 MiB.
  test('a text up to 4 MiB stands on the page; a longer one is a download',
      {timeout: CASE_MS}, async () => {
        for (const [rounds, shown] of [['-r153', true], ['-r154', false]]) {
          const args = ['-s1', rounds, '-n10000', '-h34'];
          const page = await open(args);
          const result = await ended(page);
          assert.equal(result.out, shown ? nodeRun(args).out : '', rounds);
          assert.equal(await page.locator('#output-note').isVisible(), !shown);
          if (!shown) {
            assert.match(await page.locator('#output-note').textContent(),
                /^The console text is 4\.02 MiB, more than the 4 MiB this page shows\./);
          }
          assert.equal(
              await page.getByRole('button', {name: 'Copy text'}).isEnabled(),
              shown);
          await close(page);
        }
      });

  // The download's size limit at its edge: -r9804 writes 268,428,200 bytes
  // and -r9805 268,455,626, either side of 256 MiB.
  const LIMIT_MS = 240000;
  test('a text up to 256 MiB downloads whole; a longer one says it cannot',
      {timeout: LIMIT_MS}, async () => {
        const below = ['-s1', '-r9804', '-n10000', '-h34'];
        const page = await open(below);
        const longRun = {timeout: LIMIT_MS / 3};
        await page.waitForFunction(
            () => document.getElementById('status').textContent !== '', null,
            longRun);
        const saved = (await download(page,
            page.getByRole('button', {name: 'Download .txt'}), longRun)).path;
        const expected = spawnSync(process.execPath,
            [process.env.NUMORA_JS, ...below], {maxBuffer: 1 << 30}).stdout;
        assert.equal(fs.statSync(saved).size, 268428200);
        assert.equal(expected.length, 268428200);
        assert.equal(sha256(fs.readFileSync(saved)), sha256(expected));
        await close(page);

        const above = await open(['-s1', '-r9805', '-n10000', '-h34']);
        await above.waitForFunction(
            () => document.getElementById('status').textContent !== '', null,
            longRun);
        assert.ok(await above.getByRole('button', {name: 'Download .txt'})
            .isDisabled());
        // Both sizes in words that tell them apart.
        assert.match(await above.locator('#output-note').textContent(),
            /^The console text is 256\.02 MiB, more than the 4 MiB this page shows\. It is also more than the 256 MiB this page can download/);
        await close(above);
      });
});

function sha256(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex');
}

describe('on a phone', () => {
  const phone = {width: 390, height: 844};
  const inView = (page, id) => page.evaluate((which) => {
    const box = document.getElementById(which).getBoundingClientRect();
    return box.top >= 0 && box.bottom <= window.innerHeight;
  }, id);

  test('Draw brings the result, its progress and Cancel into view',
      {timeout: CASE_MS}, async () => {
        const page = await open(null, phone);
        await page.getByLabel('Command line', {exact: true})
            .fill('-s1 -r32767 -n32767');
        await page.getByRole('button', {name: 'Draw'}).click();
        await page.locator('#running').waitFor({state: 'visible', timeout: RUN_MS});
        for (const id of ['summary', 'progress', 'cancel']) {
          assert.ok(await inView(page, id), id);
        }
        await page.getByRole('button', {name: 'Cancel'}).click();
        await close(page);
      });

  test('a share link opens on its result', {timeout: CASE_MS}, async () => {
    const page = await open(['-s2026', '-n6', '-h49', '/u', '/s'], phone);
    await ended(page);
    assert.ok(await inView(page, 'summary'));
    await close(page);
  });
});

describe('smaller points', () => {
  test('a run that draws nothing says so', {timeout: CASE_MS}, async () => {
    for (const [args, summary] of [
      [['-s7', '-r0'], 'Done. Nothing was drawn: the command line asks for 0 rounds.'],
      [['-s7', '-n0'], 'Done. Nothing was drawn: the command line asks for 0 numbers in each round.'],
      [['-s7', '-n-0'], 'Done. Nothing was drawn: the command line asks for 0 numbers in each round.'],
    ]) {
      const page = await open(args);
      await ended(page);
      assert.equal(await page.locator('#summary').textContent(), summary);
      await close(page);
    }
  });

  test('before a draw no empty console stands on the page; copies say so',
      {timeout: CASE_MS}, async () => {
        const page = await open(null);
        assert.ok(await page.locator('#output').isHidden());
        await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
        await page.getByLabel('Seed').fill('-721758005');
        await page.getByRole('button', {name: 'Draw'}).click();
        await ended(page);
        await page.getByRole('button', {name: 'Copy link'}).click();
        await page.locator('#copied').filter({hasText: 'Link copied.'})
            .waitFor({timeout: RUN_MS});
        await page.getByRole('button', {name: 'Copy text'}).click();
        await page.locator('#copied').filter({hasText: 'Text copied.'})
            .waitFor({timeout: RUN_MS});
        assert.equal((await download(page,
            page.getByRole('button', {name: 'Download .txt'}))).name,
        'numora-seed-minus721758005.txt');
        await close(page);
      });

  test('the seed field says all it needs without being cut',
      {timeout: CASE_MS}, async () => {
        const page = await open(null, {width: 390, height: 844});
        const cut = await page.getByLabel('Seed').evaluate((input) => {
          const canvas = document.createElement('canvas').getContext('2d');
          canvas.font = getComputedStyle(input).font;
          return canvas.measureText(input.placeholder).width > input.clientWidth;
        });
        assert.ok(!cut);
        await close(page);
      });
});


describe('a public draw', () => {
  // A page at #public of the tests' chromium, unless another is given.
  const openPublic = (options = {}) =>
    steps.openPublic({browser: context, ...options});

  // The message at a field, which must be marked and described by it.
  async function fieldError(page, id) {
    assert.equal(await page.getAttribute(`#${id}`, 'aria-invalid'), 'true', id);
    assert.match(await page.getAttribute(`#${id}`, 'aria-describedby'),
        new RegExp(`\\b${id}-error\\b`));
    return page.textContent(`#${id}-error`);
  }

  // What the lists of winners and reserves show of each place: its first
  // line, whom it goes to, and the notes below it.
  async function placesShown(page, list) {
    return page.locator(`#${list} li`).evaluateAll((items) =>
      items.map((item) => [item.firstChild.textContent,
        ...[...item.querySelectorAll('p')].map((p) => p.textContent)]));
  }

  async function recordButtonsShown(page) {
    const shown = [];
    for (const id of ['download-record', 'download-entrants', 'print-record']) {
      shown.push(await page.locator(`#${id}`).isVisible());
    }
    return shown;
  }

  test('the organiser announces and draws; the draw checks, with and ' +
      'without its announcement', {timeout: CASE_MS}, async () => {
    const page = await openPublic();
    assert.deepEqual(await recordButtonsShown(page), [false, false, false]);
    assert.ok(await page.locator('#announce-files').isHidden());

    const announcement = await announce(page, {title: 'Spring raffle 2027'});
    // The fields reach the announcement: the title, the round at the time
    // given, the list. The node tests hold its lines' wording.
    for (const value of ['Spring raffle 2027', `round ${ROUND.round}`,
      QUICKNET.time, sha256(LIST)]) {
      assert.ok(announcement.includes(value), value);
    }
    // What is offered at Announce is what was announced.
    assert.deepEqual(await saved(page, '#download-announcement'),
        {name: 'announcement.txt', text: announcement});
    assert.deepEqual(await saved(page, '#download-announced-entrants'),
        {name: 'entrants.txt', text: LIST});
    assert.deepEqual(await recordButtonsShown(page), [false, false, false]);

    // The draw, by keyboard, once the round is out.
    await page.clock.setFixedTime(AFTER);
    await page.fill('#published-value', JSON.stringify(ROUND));
    await page.focus('#public-draw');
    await page.keyboard.press('Enter');
    await page.locator('#prizes').waitFor({timeout: RUN_MS});
    const record = await page.inputValue('#record');
    assert.deepEqual(await page.locator('#winners-list li').allTextContents(),
        WINNERS);
    assert.deepEqual(await page.locator('#reserves-list li').allTextContents(),
        RESERVES);
    // The record holds what the page was given and what it drew, the
    // winners before the reserve; the node tests hold its lines' wording.
    for (const value of ['Spring raffle 2027', sha256(announcement),
      sha256(LIST), QUICKNET.address, ROUND.signature, ROUND.randomness,
      `-s${SEED} -n3 -h6 /u`]) {
      assert.ok(record.includes(value), value);
    }
    const places = [...WINNERS, ...RESERVES].map((place) =>
      record.indexOf(place));
    assert.ok(places.every((at, i) => at > (i === 0 ? 0 : places[i - 1])),
        record);
    // The numbers are the console program's.
    assert.match(nodeRun([`-s${SEED}`, '-n3', '-h6', '/u']).out,
        /^1\n4\n2\n$/m);
    assert.deepEqual(await recordButtonsShown(page), [true, true, true]);
    assert.deepEqual(await saved(page, '#download-record'),
        {name: 'record.txt', text: record});
    assert.deepEqual(await saved(page, '#download-entrants'),
        {name: 'entrants.txt', text: LIST});

    // A field the draw read changes: the draw shown says it is no longer
    // theirs, until they hold what it was drawn from again.
    assert.ok(await page.locator('#public-changed').isHidden());
    await page.fill('#entrants', LIST.replace('Erin', 'Eric'));
    assert.ok(await page.locator('#public-changed').isVisible());
    await page.fill('#entrants', TYPED);
    assert.ok(await page.locator('#public-changed').isHidden());
    // And the fields that wrote the announcement.
    assert.ok(await page.locator('#announce-changed').isHidden());
    await page.fill('#winners-count', '3');
    assert.ok(await page.locator('#announce-changed').isVisible());
    // The mode links switch the page, and the draw stays.
    const modes = () => page.evaluate(() => ['numbers', 'public'].map((id) =>
      [document.getElementById(id).hidden,
        document.getElementById(`mode-${id}`).getAttribute('aria-current')]));
    assert.deepEqual(await modes(), [[true, null], [false, 'page']]);
    await page.click('#mode-numbers');
    assert.deepEqual(await modes(), [[false, 'page'], [true, null]]);
    await page.click('#mode-public');
    assert.deepEqual(await modes(), [[true, null], [false, 'page']]);
    assert.equal(await page.inputValue('#record'), record);
    assert.deepEqual(page.errors, []);
    await close(page);

    // In a fresh page, with its own clock: the record checks, alone and
    // against its announcement.
    const checker = await openPublic({clock: new Date()});
    const alone = await verdict(checker, record, LIST);
    assert.match(alone, /^Correct\./);
    assert.ok(alone.includes(`round ${ROUND.round}`), alone);
    assert.match(alone, /not compared/);
    const withIt = await verdict(checker, record, LIST, announcement);
    assert.match(withIt, /^Correct\./);
    assert.doesNotMatch(withIt, /not compared/);
    assert.equal(await checker.getAttribute('#check-result', 'class'), 'correct');
    // An entrant finds their entry, and what it won, in the draw checked.
    const find = async (query, key = false) => {
      await checker.fill('#find-entry', query);
      if (key) await checker.press('#find-entry', 'Enter');
      else await checker.click('#find');
      return checker.textContent('#find-entry-result');
    };
    // [query, the answer's start, what it says of the draw, null for
    // neither a winner nor a reserve]; the node tests hold the answers'
    // wording.
    const placed = /\b(?:winner|reserve) [0-9]/;
    for (const [query, start, says] of [
      ['Dan', '"Dan" is entry 4', /\bwinner 2\b/],
      [' Bob ', '"Bob" is entry 2', /\breserve 1\b/],
      ['Erin', '"Erin" is entry 5', null],
      // Found in another case.
      ['dan', 'No entry is written exactly "dan"', /\bwinner 2\b/],
      ['Dana', '"Dana" is not', null],
    ]) {
      const answer = await find(query);
      assert.ok(answer.startsWith(start), answer);
      if (says) assert.match(answer, says);
      else assert.doesNotMatch(answer, placed);
    }
    // Winners swapped, and an announcement with other prizes.
    const swapped = record.replace(`1. ${WINNERS[0]}\n2. ${WINNERS[1]}`,
        `1. ${WINNERS[1]}\n2. ${WINNERS[0]}`);
    const other = announcement.replace('2 winners, then 1 reserve',
        '1 winner, then 2 reserves');
    const forged = [
      // The record, the announcement, how the line that differs begins,
      // and what the answer quotes.
      [swapped, '', '1. ', WINNERS[1]],
      [record, other, 'Announcement\'s fingerprint', sha256(other)],
    ];
    for (const [text, against, start, says] of forged) {
      const answer = await verdict(checker, text, LIST, against);
      const line = text.split('\n').findIndex((l) => l.startsWith(start)) + 1;
      assert.match(answer, new RegExp(`^Not correct\\. Line ${line}\\b`));
      assert.ok(answer.includes(says), answer);
      assert.equal(await checker.getAttribute('#check-result', 'class'),
          'failed');
    }
    // A record that is not correct says nothing of who won.
    const unchecked = await find('Dan', true);
    assert.ok(unchecked.startsWith('"Dan" is entry 4'), unchecked);
    assert.doesNotMatch(unchecked, placed);
    // An announcement of white space alone is a failed copy, not none.
    await checker.fill('#announcement-to-check', ' \n\t');
    await checker.click('#check');
    await checker.locator('#announcement-to-check-error').waitFor();
    assert.match(await fieldError(checker, 'announcement-to-check'),
        /^The announcement given is empty/);
    await checker.fill('#entrants-to-check', '');
    assert.match(await find('Dan'), /^Paste the list of entrants/);
    assert.deepEqual(checker.errors, []);
    await close(checker);
  });

  test('an announcement written with the page in another language is ' +
      'drawn in it, and checks from the page in any', {timeout: CASE_MS},
  async () => {
    // A second language, made from the page's English tables, shown as
    // the language chooser shows one.
    const table = pseudoTable(pageDir);
    const addLanguage = (page) => page.evaluate(([code, texts]) =>
      Numora.texts.add(code, texts), [PSEUDO, table]);
    const showIn = (page, language) => page.evaluate((code) =>
      Numora.texts.showIn(code), language);
    const field = (key, value) => table['texts.line.field']
        .replace('{name}', table[key]).replace('{value}', value);
    const page = await openPublic();
    await addLanguage(page);
    await showIn(page, PSEUDO);
    const announcement = await announce(page, {title: 'Spring raffle 2027',
      prizes: 'A bicycle\nA hamper', winners: null});
    // The page shown in English again at Draw: the record is written in
    // its announcement's language all the same.
    await showIn(page, 'en');
    const record = await draw(page, JSON.stringify(ROUND));
    for (const [text, heading] of [
      [announcement, table['announcement.line.title']],
      [record, table['record.line.title']]]) {
      assert.deepEqual(text.split('\n').slice(0, 3),
          [heading, '', field('texts.field.language', PSEUDO)], text);
      // What the organiser wrote is not translated.
      assert.ok(text.includes(field('texts.field.title',
          'Spring raffle 2027')), text);
    }
    assert.ok(record.includes(table['record.drawn.prize-winner']
        .replace('{prize}', 'A bicycle')
        .replace('{entry}', table['record.entry.single']
            .replace('{name}', 'Alice').replace('{entry}', '1'))), record);
    assert.deepEqual(page.errors, []);
    await close(page);

    // Checked from a page in English that has the language's tables:
    // correct, and what it drew is found.
    const checker = await openPublic({clock: new Date()});
    await addLanguage(checker);
    assert.match(await verdict(checker, record, LIST, announcement),
        /^Correct\./);
    await checker.fill('#find-entry', 'Dan');
    await checker.click('#find');
    assert.match(await checker.textContent('#find-entry-result'),
        /\bwinner 2\b/);
    const {text: csv} = await saved(checker, '#download-checked-results');
    assert.ok(csv.includes('2,A hamper,Dan,4,,Winner,2,'), csv);
    // And from the page in the other language, which answers in it.
    await showIn(checker, PSEUDO);
    await checker.fill('#record-to-check', record.replace('Alice', 'Erin'));
    await checker.click('#check');
    await checker.waitForFunction((start) => document.getElementById(
        'check-result').textContent.startsWith(start),
    table['check.answer.not-correct'], {timeout: RUN_MS});
    assert.ok((await checker.textContent('#check-result')).includes(
        record.split('\n').find((line) => line.includes('Alice'))
            .replace('Alice', 'Erin')));
    assert.deepEqual(checker.errors, []);
    await close(checker);
  });

  test('a raffle: named prizes in order, its rules stated, and prizes not ' +
      'claimed given to the reserves in the record', {timeout: CASE_MS},
  async () => {
    const page = await openPublic();
    const PRIZES = ['First prize: a bicycle', 'Second prize: a hamper'];
    const RULES = [['organiser', 'Organiser', 'Riverside School PTA'],
      ['permit', 'Permit or licence', 'LR-2027-0042'],
      ['entries-close', 'Entries close', '2023-09-15 10:30 UTC'],
      ['winners-told', 'Winners told', 'by phone within 7 days'],
      ['claim-deadline', 'Claim deadline', '2023-10-15'],
      ['result-published', 'Result published', 'riverside.example/raffle']];
    for (const [id, , text] of RULES) await page.fill(`#${id}`, text);
    // Named prizes are the winners: their number is the field's, and it
    // cannot be set apart from them.
    await page.fill('#prize-names', `\n${PRIZES[0]}\n\n  ${PRIZES[1]} \n`);
    assert.equal(await page.inputValue('#winners-count'), '2');
    assert.equal(await page.getAttribute('#winners-count', 'readonly'), '');
    const announcement = await announce(page, {winners: null});
    // Each rule on the line of its name, and the prizes trimmed, in order;
    // the node tests hold the lines' wording.
    const lines = announcement.split('\n');
    for (const [, name, text] of RULES) {
      assert.ok(lines.some((line) => line.startsWith(name) &&
        line.endsWith(text)), name);
    }
    const prizeLines = PRIZES.map((prize) =>
      lines.findIndex((line) => line.endsWith(' ' + prize)));
    assert.ok(prizeLines[0] > 0 && prizeLines[1] > prizeLines[0],
        announcement);
    const record = await draw(page, JSON.stringify(ROUND));
    // The first number drawn wins the first prize, on the page as in the
    // record.
    const won = await page.locator('#winners-list li').allTextContents();
    assert.equal(won.length, PRIZES.length);
    won.forEach((item, i) => {
      assert.ok(item.includes(PRIZES[i]) && item.includes(WINNERS[i]), item);
    });
    assert.ok(record.indexOf(won[0]) > 0 &&
        record.indexOf(won[1]) > record.indexOf(won[0]), record);
    assert.equal(await page.textContent('#substitute-status'),
        '1 reserve is left.');
    assert.deepEqual(await page.locator('#substitute-prize option')
        .allTextContents(), PRIZES.map((prize, i) =>
      `Prize ${i + 1}, ${prize} — ${WINNERS[i]}`));

    // The second prize is not claimed: it goes to the reserve, and the
    // record keeps every line it had.
    await page.selectOption('#substitute-prize', '2');
    await page.click('#substitute');
    assert.match(await fieldError(page, 'substitute-reason'), /reason/);
    assert.equal(await page.inputValue('#record'), record);
    await page.fill('#substitute-reason', 'did not claim by the deadline');
    await page.click('#substitute');
    const substituted = await page.inputValue('#record');
    // The prize chosen, the device's clock, whom it goes from and to, and
    // the reason, in the order the record's lines give them (the node
    // tests hold their wording).
    assert.ok(substituted.startsWith(record), substituted);
    const added = substituted.slice(record.length);
    let from = 0;
    for (const value of ['prize 2', PRIZES[1], utc(AFTER), WINNERS[1],
      RESERVES[0], 'did not claim by the deadline']) {
      const at = added.indexOf(value, from);
      assert.ok(at >= from, value + ' in ' + added);
      from = at + value.length;
    }
    assert.notEqual(await page.getAttribute('#substitute-reason',
        'aria-invalid'), 'true');
    // On screen too, the prize goes to the reserve, and the winner is
    // shown as having passed it on, and why.
    const passedOn = [[`${PRIZES[0]} — ${WINNERS[0]}`],
      [`${PRIZES[1]} — ${RESERVES[0]}`, `Passed on from ${WINNERS[1]} to ` +
        `reserve 1 at ${utc(AFTER)}, substitution 1. Reason: did not ` +
        'claim by the deadline']];
    const took = [[RESERVES[0], `Took prize 2, ${PRIZES[1]}, at ` +
      'substitution 1.']];
    assert.deepEqual(await placesShown(page, 'winners-list'), passedOn);
    assert.deepEqual(await placesShown(page, 'reserves-list'), took);
    // Under the chooser, whom the prize chosen goes to now, in full.
    assert.equal(await page.textContent('#substitute-holder'),
        `It goes to ${RESERVES[0]} now.`);
    await page.selectOption('#substitute-prize', '1');
    assert.equal(await page.textContent('#substitute-holder'),
        `It goes to ${WINNERS[0]} now.`);
    assert.match(await page.textContent('#substitute-status'), /^Prize 2 now goes to reserve 1, Bob \(entry 2\)\. The record above .* Every reserve has been given a prize: a prize not claimed now needs a new draw, announced as this one was\.$/);
    assert.deepEqual(await saved(page, '#download-record'),
        {name: 'record.txt', text: substituted});
    // With the reserves used up, a prize not claimed needs a new draw.
    await page.selectOption('#substitute-prize', '1');
    await page.fill('#substitute-reason', 'could not be reached');
    await page.click('#substitute');
    assert.match(await page.textContent('#substitute-status'),
        /^No reserve is left for prize 1\b/);
    assert.equal(await page.inputValue('#record'), substituted);
    assert.deepEqual(page.errors, []);
    await close(page);

    // In a later session, the record checks against its announcement and
    // is taken back to the Draw step, where the prize stays with the
    // reserve; an entrant finds what it won.
    const later = await openPublic({clock: new Date()});
    const checked = await verdict(later, substituted, LIST, announcement);
    assert.match(checked, /^Correct\./);
    assert.doesNotMatch(checked, /not compared/);
    await later.fill('#find-entry', 'Bob');
    await later.click('#find');
    const found = await later.textContent('#find-entry-result');
    assert.ok(found.startsWith('"Bob" is entry 2'), found);
    assert.match(found, /\bSubstitution 1\b.*\bprize 2\b/);
    await later.click('#continue-record');
    assert.equal(await later.inputValue('#record'), substituted);
    assert.deepEqual(await later.locator('#substitute-prize option')
        .allTextContents(), [`Prize 1, ${PRIZES[0]} — ${WINNERS[0]}`,
      `Prize 2, ${PRIZES[1]} — ${RESERVES[0]}`]);
    assert.deepEqual(await placesShown(later, 'winners-list'), passedOn);
    assert.deepEqual(await placesShown(later, 'reserves-list'), took);
    assert.equal(await later.evaluate(() => document.activeElement.id),
        'substitute-prize');
    assert.ok(await later.locator('#public-changed').isHidden());
    // A forged record, with the prize given past the reserve, is refused
    // and cannot be taken on.
    const skipped = substituted.replace('to reserve 1, Bob (entry 2)',
        'to reserve 1, Erin (entry 5)');
    const forged = await verdict(later, skipped, LIST, announcement);
    const line = skipped.split('\n')
        .findIndex((l) => l.startsWith('Substitution 1')) + 1;
    assert.match(forged, new RegExp(`^Not correct\\. Line ${line}\\b`));
    assert.ok(forged.includes('Erin (entry 5)'), forged);
    assert.ok(await later.locator('#continue-record').isHidden());
    assert.deepEqual(later.errors, []);
    await close(later);
  });

  // Announce's fields as a later session would show them.
  async function announceShown(page) {
    const fields = {};
    for (const id of ['draw-title', 'winners-count', 'reserves-count',
      'prize-names', 'organiser', 'claim-deadline', 'drand-time',
      'value-form']) {
      fields[id] = await page.inputValue(`#${id}`);
    }
    fields.source = await page.locator('input[name="seed-source"]:checked')
        .getAttribute('value');
    return fields;
  }

  test('an announcement pasted in a later session sets Announce\'s fields ' +
      'to what Draw draws', {timeout: CASE_MS}, async () => {
    const page = await openPublic();
    const FORM = 'Lotto 6 aus 49 on 2027-01-09: # # # # # #, Superzahl #';
    // What is announced, and what Announce shows once it is pasted back,
    // where the list is not named and where it is.
    const cases = [
      [{title: 'Spring raffle', winners: '5', reserves: '2', entrants: '',
        rules: {organiser: 'Riverside School PTA'}},
      {'draw-title': 'Spring raffle', 'winners-count': '5',
        'reserves-count': '2', 'prize-names': '',
        'organiser': 'Riverside School PTA', 'claim-deadline': '',
        'drand-time': DRAND_TIME, 'value-form': '', 'source': 'drand'},
      new RegExp('^These settings come from the announcement pasted below, ' +
          'which Draw follows\\.$')],
      [{winners: null, prizes: 'A bicycle\nA hamper', reserves: '1',
        form: FORM, rules: {'claim-deadline': '2027-02-01'}},
      {'draw-title': '', 'winners-count': '2', 'reserves-count': '1',
        'prize-names': 'A bicycle\nA hamper', 'organiser': '',
        'claim-deadline': '2027-02-01', 'drand-time': '', 'value-form': FORM,
        'source': 'value'},
      new RegExp(`names a list of 6 entries whose entrants.txt has the ` +
          `fingerprint ${sha256(LIST)}:`)],
    ];
    const announced = [];
    for (const [settings] of cases) {
      announced.push(await announce(page, settings));
      await page.fill('#organiser', '');
      await page.fill('#claim-deadline', '');
      await page.fill('#prize-names', '');
    }
    await close(page);
    for (const [i, [, shown, note]] of cases.entries()) {
      const later = await openPublic({clock: AFTER});
      assert.ok(await later.locator('#announce-pasted').isHidden());
      await later.fill('#announcement', announced[i]);
      assert.deepEqual(await announceShown(later), shown);
      assert.match(await later.textContent('#announce-pasted'), note);
      assert.ok(await later.locator('#announce-pasted').isVisible());
      assert.ok(await later.locator('#announce-changed').isHidden());
      // A field changed after the paste: the note that they are the
      // announcement's gives way to the note that they have changed, until
      // they are the announcement's again.
      await later.fill('#reserves-count', '3');
      assert.ok(await later.locator('#announce-pasted').isHidden());
      assert.ok(await later.locator('#announce-changed').isVisible());
      await later.fill('#reserves-count', shown['reserves-count']);
      assert.ok(await later.locator('#announce-pasted').isVisible());
      // The fields write the announcement pasted, word for word.
      await later.clock.setFixedTime(BEFORE);
      await later.fill('#entrants', i === 0 ? '' : TYPED);
      await later.click('#announce');
      assert.equal(await later.inputValue('#announcement'), announced[i]);
      assert.match(await later.textContent('#announce-status'), /^Publish/);
      assert.deepEqual(later.errors, []);
      await close(later);
    }
  });

  test('the time of the draw is typed where the organiser is, and announced ' +
      'in UTC', {timeout: CASE_MS}, async () => {
    const berlin = await launchChromium({timezoneId: 'Europe/Berlin'});
    // A moment on a clock in Berlin, as the field holds it.
    const inBerlin = (ms) => new Date(ms).toLocaleString('sv-SE',
        {timeZone: 'Europe/Berlin'}).replace(' ', 'T');
    try {
      const page = await openPublic({browser: berlin});
      assert.match(await page.textContent('label[for="drand-time"]'),
          /\(Europe\/Berlin\)$/);
      const local = inBerlin(PUBLISHED_AT);
      assert.notEqual(local, DRAND_TIME);
      const announcement = await announce(page, {time: local});
      assert.ok(announcement.includes(`round ${ROUND.round}`), announcement);
      assert.ok(announcement.includes(QUICKNET.time), announcement);
      assert.equal(await page.textContent('#drand-round'),
          `drand quicknet round ${ROUND.round}, published at ` +
          `${local.replace('T', ' ')} in Europe/Berlin, ${QUICKNET.time}: ` +
          QUICKNET.address);

      // When the clocks change: the hour skipped is refused, and of the
      // hour repeated the first is taken, and said so.
      await page.fill('#drand-time', '2027-03-28T02:30:00');
      await page.click('#announce');
      assert.match(await fieldError(page, 'drand-time'),
          /^2027-03-28 02:30:00 does not happen in Europe\/Berlin/);
      await page.fill('#drand-time', '2027-10-31T02:30:00');
      assert.match(await page.textContent('#drand-round'),
          new RegExp('2027-10-31 02:30:00 happens twice in Europe/Berlin, ' +
              'as the clocks go back: the first, 2027-10-31 00:30:00 UTC, ' +
              'is taken\\.$'));

      // An announcement whose round is in the second of the repeated hour,
      // written in UTC, pasted back here: the field takes the second, and
      // writes it again as it was.
      const utcPage = await openPublic();
      const second = await announce(utcPage,
          {entrants: '', time: '2027-10-31T01:30:03'});
      await close(utcPage);
      await page.fill('#announcement', second);
      assert.equal(await page.inputValue('#drand-time'),
          '2027-10-31T02:30:03');
      assert.match(await page.textContent('#drand-round'),
          new RegExp('2027-10-31 02:30:03 happens twice in Europe/Berlin, ' +
              'as the clocks go back: the second, 2027-10-31 01:30:03 UTC, ' +
              'is taken, as the announcement below says\\.$'));
      await page.fill('#entrants', '');
      await page.click('#announce');
      assert.equal(await page.inputValue('#announcement'), second);
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      await berlin.close();
    }
  });

  test('what Announce cannot take is refused at its field, and nothing is ' +
      'announced', {timeout: CASE_MS}, async () => {
    const cases = [
      // What is announced, the field, and what its message says.
      [{clock: AFTER}, 'drand-time', new RegExp(`round ${ROUND.round} was ` +
          `published at ${QUICKNET.time}, so`)],
      [{form: 'Lotto on 2027-01-09: six numbers'}, 'value-form', /#/],
      // Numbers alone do not say what was published: any would fit.
      [{form: '# # # #'}, 'value-form', /^The form has no words/],
      [{winners: '1.5'}, 'winners-count', /^Enter a whole number from 1 to/],
      [{reserves: '-1'}, 'reserves-count', /^Enter a whole number from 0 to/],
      [{winners: '6'}, 'winners-count',
        /7 winners and reserves but only 6 entries/],
      // Named prizes are the winners.
      [{winners: null, prizes: 'A\nB\nC\nD\nE\nF'}, 'prize-names',
        /7 winners and reserves but only 6 entries/],
      [{winners: null, prizes: 'A bicycle\nA hamper\ufffd'}, 'prize-names',
        /^Line 2 of the prizes holds the character U\+FFFD/],
      [{rules: {'claim-deadline': '2023-10-15\ufffd'}}, 'claim-deadline',
        /^"Claim deadline" holds the character U\+FFFD/],
      // Lines that show nothing: a no-break space, a zero-width space.
      [{entrants: 'Alice\n\u00a0\nBob'}, 'entrants', /^Line 2 /],
      [{entrants: 'Alice\nBob\n\u200b\n'}, 'entrants', /^Line 3 /],
      // Half of a UTF-16 pair has no UTF-8 form; Playwright would carry
      // it as U+FFFD.
      [{entrants: (e) => {
        e.value = 'Alice\nB' + String.fromCharCode(0xd800) + 'ob\n';
      }}, 'entrants', /^Line 2 .*UTF-16/],
      // What stands where bytes were not UTF-8.
      [{entrants: 'Alice\nB\ufffdob\n'}, 'entrants', /^Line 2 .*U\+FFFD/],
      // One more than the numbers the console program draws from.
      [{entrants: (e) => {
        e.value = Array.from({length: 65537}, (_, i) => 'E' + (i + 1))
            .join('\n');
      }}, 'entrants', /^The list has 65537 entries\b/],
    ];
    for (const [settings, field, message] of cases) {
      const page = await openPublic({clock: settings.clock});
      assert.equal(await announce(page, settings), '', field);
      assert.match(await fieldError(page, field), message);
      await expectFocused(page, field);
      assert.match(await page.textContent('#announce-status'),
          /^Nothing was written/);
      assert.ok(await page.locator('#announce-files').isHidden());
      await close(page);
    }
  });

  test('the organiser\'s lines refuse a direction control or a line ' +
      'separator at their fields, naming it', {timeout: CASE_MS}, async () => {
    const page = await openPublic();
    // The field, what is written there with {} where the character goes,
    // and what its message says.
    const fields = [
      ['draw-title', 'Spring raffle{}Seed: 42', /^The title holds/],
      ['organiser', 'Riverside PTA{}Seed: 42', /^"Organiser" holds/],
      ['prize-names', 'A bicycle\nCar{}(51 yrtne)',
        /^Line 2 of the prizes holds/],
      ['substitute-reason', 'away{}Reason: claimed', /^The reason holds/],
    ];
    const characters = [['\u202e', '<U+202E>'], ['\u2028', '<U+2028>']];
    let record = null;
    for (const [field, text, message] of fields) {
      if (field === 'substitute-reason') {
        await page.fill('#prize-names', '');
        await announce(page);
        record = await draw(page, JSON.stringify(ROUND));
        assert.notEqual(record, '');
      }
      for (const [character, name] of characters) {
        await page.fill(`#${field}`, text.replace('{}', character));
        await page.click(record === null ? '#announce' : '#substitute');
        const said = await fieldError(page, field);
        assert.match(said, message, field);
        assert.ok(said.includes(name), said);
        if (record === null) {
          assert.match(await page.textContent('#announce-status'),
              /^Nothing was written/);
        } else {
          assert.equal(await page.inputValue('#record'), record);
        }
      }
      // The message goes once the field holds a line that shows as it is.
      await page.fill(`#${field}`, text.replace('{}', ' '));
      assert.equal(await page.getAttribute(`#${field}`, 'aria-invalid'),
          'false', field);
    }
    assert.deepEqual(page.errors, []);
    await close(page);
  });

  test('prizes whose names look alike are listed before the draw',
      {timeout: CASE_MS}, async () => {
        const page = await openPublic();
        // A Latin and a Cyrillic "Car", and "CAR".
        await page.fill('#prize-names', 'Car\nA bicycle\n\u0421ar\nCAR');
        const info = await page.textContent('#prize-names-info');
        assert.match(info, /look alike/);
        for (const prize of ['"Car" (prize 1)', '"\u0421ar" (prize 3, ' +
            'Latin and Cyrillic)', '"CAR" (prize 4)']) {
          assert.ok(info.includes(prize), info);
        }
        // The same prize twice is two of a kind.
        await page.fill('#prize-names', 'Voucher\nVoucher');
        assert.equal(await page.textContent('#prize-names-info'), '');
        await close(page);
      });

  test('what Draw cannot take is refused at its field, and nothing is drawn',
      {timeout: CASE_MS}, async () => {
    const page = await openPublic();
    const announced = await announce(page);
    // A round that the device's clock says is not out yet: the record
    // would give a time of the draw before it.
    await page.fill('#published-value', JSON.stringify(ROUND));
    await page.click('#public-draw');
    await page.waitForFunction(() =>
      document.getElementById('public-status').textContent !== 'Drawing…',
    null, {timeout: RUN_MS});
    assert.match(await fieldError(page, 'published-value'),
        new RegExp(`clock says ${utc(BEFORE)}, before round ${ROUND.round} ` +
            'was published'));
    assert.equal(await page.inputValue('#record'), '');
    await page.clock.setFixedTime(AFTER);
    const cases = [
      // The field, what goes into it, and what its message says.
      ['announcement', '', /^Announce first, or paste the announcement you published\./],
      ['entrants', LIST.replace('Erin', 'Eric'), /fingerprint/],
      ['published-value', JSON.stringify({...ROUND, round: ROUND.round + 1}),
        new RegExp(String(ROUND.round))],
      ['published-value', JSON.stringify({...ROUND,
        signature: ROUND.signature.replace(/.$/, '0')}), /does not verify/],
      ['published-value', '{"round": 1e400, "signature": "' +
        ROUND.signature + '"}', /^(?![\s\S]*\bnull\b)[\s\S]*round/],
      ['published-value', '', /^Paste the published value\./],
    ];
    for (const [field, text, message] of cases) {
      await page.fill('#announcement', announced);
      await page.fill('#entrants', TYPED);
      await page.fill('#published-value', JSON.stringify(ROUND));
      await page.fill(`#${field}`, text);
      await page.click('#public-draw');
      await page.waitForFunction(() =>
        document.getElementById('public-status').textContent !== 'Drawing…',
      null, {timeout: RUN_MS});
      assert.match(await fieldError(page, field), message, field);
      assert.equal(await page.inputValue('#record'), '', field);
      assert.deepEqual(await recordButtonsShown(page), [false, false, false]);
    }

    // A value must fit the form it was announced in.
    const value = await openPublic();
    await announce(value, {form: 'Lotto on 2027-01-09: # # # # # #, Superzahl #'});
    for (const text of ['Lotto on 2027-01-09: 3 7 19 23 31 44 Superzahl 5',
      'Lotto on 2027-01-09: 03 7 19 23 31 44, Superzahl 5']) {
      assert.equal(await draw(value, text), '', text);
      assert.ok((await fieldError(value, 'published-value')).length > 0);
    }
    const record = await draw(value,
        '  Lotto on 2027-01-09:  3 7 19 23 31 44, Superzahl 5\n');
    // The value as pasted, trimmed of its white space.
    assert.ok(record.includes('Lotto on 2027-01-09: 3 7 19 23 31 44, ' +
        'Superzahl 5\n'), record);
    assert.equal(await value.getAttribute('#published-value', 'aria-invalid'),
        'false');
    await close(value);
    await close(page);
  });

  test('names that look alike are listed before the draw', {timeout: CASE_MS},
      async () => {
        const page = await openPublic();
        // ALICE in capitals, with a zero-width space, and with a Cyrillic A.
        await page.fill('#entrants',
            'Alice\nBob\nALICE\nAli\u200bce\n\u0410lice\nBob\n' +
            'Bob (entry 2), Alice\n');
        const info = await page.textContent('#entrants-info');
        // Bob's two lines are two tickets: summed up, not listed.
        assert.match(info, /^7 tickets from 6 entrants/);
        assert.match(info, /1 entrant holds several tickets/);
        assert.doesNotMatch(info, /"Bob"/);
        assert.match(info, /look alike/);
        for (const entrant of ['Alice" (entry 1)', 'ALICE" (entry 3)',
          'Ali<U+200B>ce" (entry 4)', '\u0410lice" (entry 5)']) {
          assert.ok(info.includes(entrant), entrant);
        }
        assert.match(info, /U\+200B/);
        assert.match(info, /Cyrillic/);
        assert.ok(info.includes('"Bob (entry 2), Alice" (entry 7)'), info);
        await close(page);
      });

  // A draw of a list with a name on two lines, written with an accent, and
  // another of the same surname: Zoë Lambert's entries 1 and 4 are the
  // winners and Bob the reserve. Gives the record and the list.
  const ZOE_LIST = 'Zoë Lambert\nBob\nCarol\nZoë Lambert\nMax Lambert\n' +
      'Frank\n';
  async function drawZoe(page) {
    await announce(page, {entrants: ZOE_LIST});
    return {record: await draw(page, JSON.stringify(ROUND)), list: ZOE_LIST};
  }

  test('Find my entry finds a name in any case or accents, or by a word of ' +
      'it, after a check', {timeout: CASE_MS}, async () => {
    const page = await openPublic();
    const {record, list} = await drawZoe(page);
    await close(page);
    const checker = await openPublic({clock: new Date()});
    assert.match(await verdict(checker, record, list), /^Correct\./);
    // [query, the names found]; the node tests hold the answers' wording.
    for (const [query, others] of [['Zoe Lambert', 0], ['lambert', 1],
      ['LAMBERT', 1]]) {
      await checker.fill('#find-entry', query);
      await checker.click('#find');
      const answer = await checker.textContent('#find-entry-result');
      assert.ok(answer.startsWith(`No entry is written exactly "${query}"`),
          answer);
      assert.ok(answer.includes('"Zoë Lambert" is entries 1, 4 of the list. ' +
          'Entry 1 is winner 1. Entry 4 is winner 2.'), answer);
      assert.equal(answer.includes('"Max Lambert" is entry 5'), others === 1,
          answer);
    }
    assert.deepEqual(checker.errors, []);
    await close(checker);
  });

  test('the results download as results.csv from Draw and from a correct ' +
      'check', {timeout: CASE_MS}, async () => {
    const page = await openPublic();
    const {record, list} = await drawZoe(page);
    // The places, one a row; the node tests hold the CSV's quoting.
    const RESULTS = {name: 'results.csv', text: '\uFEFF' + [
      'Prize number,Prize,Name,Entry,Ticket,Drawn as,Place,Substitutions',
      '1,,Zoë Lambert,1,1 of 2,Winner,1,',
      '2,,Zoë Lambert,4,2 of 2,Winner,2,',
      ',,Bob,2,,Reserve,1,'].map((row) => row + '\r\n').join('')};
    assert.deepEqual(await saved(page, '#download-results'), RESULTS);
    assert.deepEqual(page.errors, []);
    await close(page);
    const checker = await openPublic({clock: new Date()});
    const button = checker.locator('#download-checked-results');
    assert.ok(await button.isHidden());
    const swapped = record.replace('1. Zoë Lambert (entry 1',
        '1. Bob (entry 2');
    assert.match(await verdict(checker, swapped, list), /^Not correct\./);
    assert.ok(await button.isHidden());
    assert.match(await verdict(checker, record, list), /^Correct\./);
    assert.deepEqual(await saved(checker, button), RESULTS);
    assert.deepEqual(checker.errors, []);
    await close(checker);
  });

  test('a spreadsheet imports as the list, each row once for each of its ' +
      'tickets, and the announcement names that list', {timeout: CASE_MS},
  async () => {
    const page = await openPublic();
    await page.click('#entrants-import summary');
    // é in Latin-1: no UTF-8, refused at the file's field.
    await page.setInputFiles('#entrants-file', {name: 'latin1.csv',
      mimeType: 'text/csv', buffer: Buffer.from('Name\nRen\xe9\n', 'latin1')});
    // The file is read after the event that chose it.
    await page.locator('#entrants-file-error').waitFor();
    assert.match(await fieldError(page, 'entrants-file'),
        /^latin1\.csv is not UTF-8 text/);
    // As a spreadsheet saves it: a byte order mark, CRLF, quotes around a
    // comma, doubled quotes and a line break. The line break makes row 3
    // two lines, so rows 4 and 5 are the file's lines 5 and 6.
    const csv = '\ufeffEmail,Name,Tickets\r\n' +
        'ann@example.org,"Lee, Ann",2\r\n' +
        'tom@example.org,"Tomasz ""Tom""\r\nKowalski",1\r\n' +
        'x@example.org,,3\r\n' +
        'bo@example.org,Bo,two\r\n' +
        'cy@example.org,Cy,1\r\n';
    await page.setInputFiles('#entrants-file', {name: 'raffle.csv',
      mimeType: 'text/csv', buffer: Buffer.from(csv)});
    await page.locator('#import-columns').waitFor();
    assert.equal(await page.getAttribute('#entrants-file', 'aria-invalid'),
        'false');
    await page.selectOption('#name-column', {label: 'Name'});
    await page.selectOption('#tickets-column',
        {label: 'No tickets column: one ticket each'});
    // The rows read, counted with the columns chosen; the node tests hold
    // the summary's wording.
    const summary = () => page.textContent('#import-summary');
    assert.match(await summary(), /^Read 5 rows: 4 entrants, 4 tickets\./);
    assert.match(await summary(), /\bSkipped row 4\b/);
    await page.selectOption('#tickets-column', {label: 'Tickets'});
    await page.click('#import-entrants');
    const list = 'Lee, Ann\nLee, Ann\nTomasz "Tom" Kowalski\nCy\n';
    assert.equal(await page.inputValue('#entrants'), list);
    assert.match(await summary(), /^Read 5 rows: 3 entrants, 4 tickets\./);
    assert.match(await summary(), /\bSkipped row 4\b.*\bSkipped row 5\b/);
    assert.ok((await summary()).endsWith(' The list of entrants above now ' +
        'holds these 4 lines.'), await summary());
    // The Entrants field's view reads the list as it reads one typed.
    assert.match(await page.textContent('#entrants-info'),
        new RegExp(`^4 tickets from 3 entrants; the fingerprint of ` +
            `entrants\\.txt is ${sha256(list)}\\.`));
    const announcement = await announce(page, {winners: '1', reserves: '0',
      entrants: list});
    assert.ok(announcement.includes(sha256(list)), announcement);
    assert.deepEqual(await saved(page, '#download-announced-entrants'),
        {name: 'entrants.txt', text: list});
    // A table that cannot be read is refused at its field, by its row, and
    // leaves the list as it was.
    await page.fill('#entrants-table', 'Name\nAnn\n"Bob\nCy\n');
    assert.match(await fieldError(page, 'entrants-table'),
        /^Row 3\b/);
    await page.click('#import-entrants');
    await expectFocused(page, 'entrants-table');
    assert.equal(await page.inputValue('#entrants'), list);
    assert.deepEqual(page.errors, []);
    await close(page);
  });

  test('the printed record keeps every digit on A4 with 1 cm margins',
      {timeout: CASE_MS}, async () => {
        // 190 mm at 96 pixels an inch: the printable width.
        const page = await openPublic({viewport: {width: 718, height: 1000}});
        await announce(page);
        await draw(page, JSON.stringify(ROUND));
        await page.emulateMedia({media: 'print'});
        const fits = await page.locator('#record-print').evaluate((e) =>
          e.scrollWidth <= e.clientWidth &&
            e.getBoundingClientRect().right <= 718);
        assert.ok(fits);
        assert.ok(await page.locator('#prizes').isHidden());
        await close(page);
      });

  test('a page served over plain http draws and checks', {timeout: CASE_MS},
      () => served(async ({url, browser}) => {
        const page = await openPublic({url, browser});
        assert.equal(await page.evaluate(() => window.isSecureContext), false);
        const announcement = await announce(page);
        const record = await draw(page, JSON.stringify(ROUND));
        assert.ok(record.includes(`\nSeed: ${SEED}\n`));
        assert.match(await verdict(page, record, LIST, announcement),
            /^Correct\./);
        assert.deepEqual(page.errors, []);
        await page.close();
      }));

  // ---- The check link and the files chosen --------------------------------

  const LINK_QUERY = '?record=record.txt&entrants=entrants.txt' +
      '&announcement=announcement.txt#public';

  // The check's answer once it has one, or the failure it ends in.
  async function answered(page) {
    await page.waitForFunction(() => {
      const result = document.getElementById('check-result');
      return /^(Correct|Not correct|Nothing was checked)/.test(
          result.textContent);
    }, null, {timeout: RUN_MS});
    return page.textContent('#check-result');
  }

  test('a check link served beside its files checks them without a ' +
      'keystroke, and says at its field what it could not fetch',
  {timeout: CASE_MS}, () => served(async ({url, browser, files}) => {
    const page = await openPublic({url, browser});
    // The files as the page saves them, published beside it.
    const publish = async (button) => {
      const file = await saved(page, button);
      files[file.name] = Buffer.from(file.text);
    };
    await announce(page);
    await publish('#download-announcement');
    await draw(page, JSON.stringify(ROUND));
    await publish('#download-entrants');
    await publish('#download-record');
    assert.deepEqual(Object.keys(files).sort(),
        ['announcement.txt', 'entrants.txt', 'record.txt']);
    // Draw offers the link to them, on this page's address.
    const link = await page.inputValue('#check-link');
    assert.equal(link, url + LINK_QUERY);
    assert.match(await page.textContent('#check-link-note'), new RegExp(
        '^Publish record\\.txt, entrants\\.txt and announcement\\.txt\\b.*' +
        `\\(${url.replace('index.html', '').replace(/\./g, '\\.')}\\)`));
    await page.close();

    const checker = await openPublic({url: link.replace('#public', ''),
      browser, clock: new Date()});
    const answer = await answered(checker);
    assert.match(answer, /^Correct\./);
    assert.doesNotMatch(answer, /not compared/);
    for (const [id, name] of [['record-to-check', 'record.txt'],
      ['entrants-to-check', 'entrants.txt'],
      ['announcement-to-check', 'announcement.txt']]) {
      assert.equal(await checker.inputValue(`#${id}`),
          files[name].toString('utf8'));
    }
    assert.deepEqual(checker.errors, []);
    await checker.close();

    // A file missing, or not UTF-8: said at its field, naming the file,
    // and the files fetched fill their fields all the same.
    files['latin1.txt'] = Buffer.from('Ren\xe9\n', 'latin1');
    const faulty = await openPublic({browser, clock: new Date(),
      url: `${url}?record=missing.txt&entrants=latin1.txt` +
        '&announcement=announcement.txt'});
    assert.match(await answered(faulty),
        /^Nothing was checked: see the messages at the record, the entrants\./);
    assert.match(await fieldError(faulty, 'record-to-check'),
        /^missing\.txt is not beside this page .*\(HTTP 404\)/);
    assert.match(await fieldError(faulty, 'entrants-to-check'),
        /^latin1\.txt is not UTF-8 text/);
    assert.equal(await faulty.inputValue('#entrants-to-check'), '');
    assert.equal(await faulty.inputValue('#announcement-to-check'),
        files['announcement.txt'].toString('utf8'));
    await faulty.close();
  }));

  test('a check link to another site makes no request, and says why',
      {timeout: CASE_MS}, () => served(async ({url, browser}) => {
        const asked = [];
        browser.on('request', (request) => asked.push(request.url()));
        const page = await openPublic({browser, clock: new Date(), url: url +
          '?record=' + encodeURIComponent('https://evil.example/r.txt') +
          '&entrants=' + encodeURIComponent('//evil.example/e.txt') +
          '&announcement=' + encodeURIComponent('/\\evil.example/a.txt')});
        assert.match(await answered(page), /^Nothing was checked\b/);
        for (const [id, given] of [
          ['record-to-check', 'https://evil.example/r.txt'],
          ['entrants-to-check', '//evil.example/e.txt'],
          ['announcement-to-check', '/\\evil.example/a.txt'],
        ]) {
          const message = await fieldError(page, id);
          assert.ok(message.startsWith(`The check link gives "${given}", ` +
              'on another site (evil.example): nothing was fetched.'),
          message);
        }
        assert.deepEqual(asked.filter((address) =>
          !address.startsWith(url.replace('index.html', '')) &&
          !address.startsWith('blob:')), []);
        assert.deepEqual(page.errors, []);
        await page.close();
      }));

  // ---- The winners sheet for a noticeboard --------------------------------

  // What the sheet shows of each place in a list ('sheet-winners' or
  // 'sheet-reserves'): the place as the page's lists write it, "prize —
  // Name (entry 3)", and its notes.
  async function sheetPlaces(page, list) {
    return page.locator(`#winners-sheet .${list} li`).evaluateAll((items) =>
      items.map((item) => {
        const part = (name) => item.querySelector('.sheet-' + name);
        const entry = part('entry').textContent;
        const who = `${part('name').textContent} (` +
            `${entry[0].toLowerCase()}${entry.slice(1)})`;
        return [part('prize') ? `${part('prize').textContent} — ${who}` :
          who, ...[...item.querySelectorAll('.sheet-note')]
            .map((note) => note.textContent)];
      }));
  }

  // Presses a print button with the browser's dialog stood in for: gives
  // the body's classes while the dialog would be open.
  async function printSheet(page, button) {
    await page.evaluate(() => {
      window.print = () => {
        window.printedWith = document.body.className;
      };
    });
    await page.click(`#${button}`);
    return page.evaluate(() => window.printedWith);
  }

  const SHEET_PRIZES = ['A bicycle', 'A hamper', 'Cinema tickets',
    'A cake', 'A book token'];
  // Bob has two tickets, so that a place can say which.
  const SHEET_LIST = 'Alice\nBob\nCarol\nDan\nBob\nErin\nFrank\nGrace\n' +
      'Heidi\n';

  test('the winners sheet names each prize\'s holder now on one A4 page, ' +
      'with the check link as a QR code', {timeout: CASE_MS},
  () => served(async ({url, browser}) => {
    const page = await openPublic({url, browser});
    await announce(page, {title: 'Riverside School summer raffle',
      winners: null, reserves: '2', entrants: SHEET_LIST,
      prizes: SHEET_PRIZES.join('\n'),
      rules: {organiser: 'Riverside School PTA'}});
    await draw(page, JSON.stringify(ROUND));
    const drawn = (await placesShown(page, 'winners-list')).map(([p]) => p);
    const reserves = (await placesShown(page, 'reserves-list'))
        .map(([p]) => p);
    assert.equal(drawn.length, 5);
    assert.equal(reserves.length, 2);
    await page.selectOption('#substitute-prize', '3');
    await page.fill('#substitute-reason', 'did not claim by the deadline');
    await page.click('#substitute');
    const record = await page.inputValue('#record');

    assert.match(await printSheet(page, 'print-winners'), /\bprinting-sheet\b/);
    // The third prize is reserve 1's now; the others are as drawn.
    const holders = drawn.map((place, i) => i !== 2 ? [place] :
      [`${SHEET_PRIZES[2]} — ${reserves[0]}`,
        `Passed on from ${place.split(' — ')[1]} to reserve 1. Reason: ` +
        'did not claim by the deadline']);
    assert.deepEqual(await sheetPlaces(page, 'sheet-winners'), holders);
    assert.deepEqual(await sheetPlaces(page, 'sheet-reserves'),
        [[reserves[0], `Now has ${SHEET_PRIZES[2]}.`], [reserves[1]]]);
    // Plain words above the winners: nothing technical before them.
    const above = await page.locator('#winners-sheet').evaluate((sheet) => {
      const children = [...sheet.children];
      return children.slice(0, children.findIndex((child) =>
        child.tagName === 'H2')).map((child) => child.textContent);
    });
    assert.deepEqual(above, ['Riverside School summer raffle',
      'Organised by Riverside School PTA.',
      `Drawn on ${utc(AFTER)}.`]);
    assert.equal(await page.textContent('#winners-sheet .sheet-link'),
        url + LINK_QUERY);
    assert.equal(await page.textContent('#winners-sheet .sheet-fingerprint'),
        `Fingerprint of record.txt (SHA-256): ${sha256(record)}`);

    // The drawing is the library's matrix, module for module: read back
    // from the SVG's squares. That the library's matrix is the right QR
    // code of the link, level M in byte mode, is the library's own work,
    // under its own tests.
    const qr = await page.locator('#winners-sheet svg').evaluate((svg) => {
      const quiet = 4;
      const size = svg.viewBox.baseVal.width - 2 * quiet;
      const drawn = Array.from({length: size}, () =>
        Array(size).fill(false));
      for (const rect of svg.querySelectorAll('rect')) {
        if (rect.getAttribute('fill') !== '#000') continue;
        const at = (name) => Number(rect.getAttribute(name)) - quiet;
        drawn[at('y')][at('x')] = true;
      }
      const link = document.querySelector('.sheet-link').textContent;
      return {drawn, library: NumoraQr.matrix(link)};
    });
    assert.ok(qr.drawn.length >= 21);
    assert.deepEqual(qr.drawn, qr.library);

    // Printed: the sheet alone, on one A4 page.
    await page.emulateMedia({media: 'print'});
    assert.ok(await page.locator('#winners-sheet').isVisible());
    assert.ok(await page.locator('#public').isHidden());
    const pdf = (await page.pdf({preferCSSPageSize: true})).toString('latin1');
    assert.equal(pdf.match(/\/Type\s*\/Page\b/g).length, 1);
    // A4 is 595.3 by 841.9 points.
    const box = /\/MediaBox\s*\[0 0 ([\d.]+) ([\d.]+)\]/.exec(pdf);
    assert.ok(Math.abs(box[1] - 595.3) < 1 && Math.abs(box[2] - 841.9) < 1,
        box[0]);
    // Once the dialog closes, a print is the record's again.
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    assert.ok(await page.locator('#winners-sheet').isHidden());
    assert.ok(await page.locator('#record-print').isVisible());
    await page.emulateMedia({media: 'screen'});

    // The same sheet from a check that found the record correct.
    await page.evaluate(() => {
      document.getElementById('winners-sheet').replaceChildren();
    });
    assert.ok(await page.locator('#print-checked-winners').isHidden());
    assert.match(await verdict(page, record, SHEET_LIST), /^Correct\./);
    await printSheet(page, 'print-checked-winners');
    assert.deepEqual(await sheetPlaces(page, 'sheet-winners'), holders);
    assert.equal(await page.textContent('#winners-sheet .sheet-fingerprint'),
        `Fingerprint of record.txt (SHA-256): ${sha256(record)}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  }));

  test('a page from disk that knows no address prints the sheet without a ' +
      'QR code', {timeout: CASE_MS}, async () => {
    const page = await openPublic();
    await announce(page);
    const record = await draw(page, JSON.stringify(ROUND));
    await printSheet(page, 'print-winners');
    assert.deepEqual(await sheetPlaces(page, 'sheet-winners'),
        WINNERS.map((winner, i) => [`Prize ${i + 1} — ${winner}`]));
    assert.equal(await page.locator('#winners-sheet svg').count(), 0);
    assert.match(await page.textContent('#winners-sheet .sheet-check'),
        new RegExp('open the draw\'s page, go to Check a draw and give ' +
            'it the published files, record\\.txt and entrants\\.txt\\.'));
    assert.equal(await page.textContent('#winners-sheet .sheet-fingerprint'),
        `Fingerprint of record.txt (SHA-256): ${sha256(record)}`);
    assert.deepEqual(page.errors, []);
    await close(page);
  });

  test('the three file choosers, or a drop, check the files; a file not ' +
      'UTF-8 is refused at its field', {timeout: CASE_MS}, async () => {
    const page = await openPublic();
    const announcement = await announce(page);
    const record = await draw(page, JSON.stringify(ROUND));
    // Opened from disk, the page does not know where it will be published.
    assert.equal(await page.inputValue('#check-link'),
        'index.html' + LINK_QUERY);
    assert.match(await page.textContent('#check-link-note'),
        /^This page is open from a file, so it does not know the address/);
    await close(page);

    // A check link on a page from disk fetches nothing and says what to do.
    const fromDisk = await openPublic({clock: new Date(),
      url: pageUrl + LINK_QUERY.replace('#public', '')});
    assert.match(await answered(fromDisk), /^Nothing was checked\b/);
    assert.match(await fieldError(fromDisk, 'record-to-check'),
        /\bchoose the files with the buttons\b/);
    await close(fromDisk);

    const checker = await openPublic({clock: new Date()});
    const choose = (id, name, text, encoding = 'utf8') =>
      checker.setInputFiles(`#${id}`, {name, mimeType: 'text/plain',
        buffer: Buffer.from(text, encoding)});
    // The announcement alone checks nothing yet.
    await choose('announcement-file-to-check', 'announcement.txt',
        announcement);
    await choose('record-file', 'record.txt', record);
    await checker.waitForFunction(() =>
      document.getElementById('record-to-check').value !== '');
    assert.equal(await checker.textContent('#check-result'), '');
    await choose('entrants-file-to-check', 'entrants.txt', LIST);
    const answer = await answered(checker);
    assert.match(answer, /^Correct\./);
    assert.doesNotMatch(answer, /not compared/);
    assert.equal(await checker.inputValue('#announcement-to-check'),
        announcement);

    // Not UTF-8: refused at its field, which keeps what it held.
    await choose('entrants-file-to-check', 'latin1.txt', 'Ren\xe9\n',
        'latin1');
    await checker.locator('#entrants-to-check-error').waitFor();
    assert.match(await fieldError(checker, 'entrants-to-check'),
        /^latin1\.txt is not UTF-8 text/);
    assert.equal(await checker.inputValue('#entrants-to-check'), LIST);

    // A record dropped on its box replaces it and checks again.
    const swapped = record.replace(`1. ${WINNERS[0]}\n2. ${WINNERS[1]}`,
        `1. ${WINNERS[1]}\n2. ${WINNERS[0]}`);
    await checker.locator('#record-to-check').evaluate((box, text) => {
      const files = new DataTransfer();
      files.items.add(new File([text], 'record.txt', {type: 'text/plain'}));
      for (const type of ['dragover', 'drop']) {
        box.dispatchEvent(new DragEvent(type, {bubbles: true,
          cancelable: true, dataTransfer: files}));
      }
    }, swapped);
    await checker.waitForFunction(() =>
      /^Not correct/.test(
          document.getElementById('check-result').textContent), null,
    {timeout: RUN_MS});
    assert.equal(await checker.inputValue('#record-to-check'), swapped);
    // The choosers are buttons a finger can tap, on a phone too.
    await checker.setViewportSize({width: 390, height: 844});
    for (const id of ['record-file', 'entrants-file-to-check',
      'announcement-file-to-check']) {
      const box = await checker.locator(`label[for="${id}"]`).boundingBox();
      assert.ok(box.height >= 44 && box.width >= 44, id);
    }
    assert.deepEqual(checker.errors, []);
    await close(checker);
  });
});
