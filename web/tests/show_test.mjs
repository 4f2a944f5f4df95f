// The show for a hall in Debian's chromium: a draw revealed one board at a
// time by keys and buttons, in either order, nothing of a prize in the
// page before its board; the page behind it inert; its type at a hall's
// sizes; a prize passed on; and its step in the address, which a reload
// of a check link returns to once the files check correct, and a draw of
// the session does not.
//
// Environment: NUMORA_PAGE (build-web/web/index.html),
// NUMORA_QUICKNET_ROUND (tests/golden/quicknet_657413.json); CHROMIUM
// (default /usr/bin/chromium).
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import {createRequire} from 'node:module';

import {launchChromium} from './chromium.mjs';
import {ROUND, RUN_MS, WINNERS, announce, draw, openPublic, pageUrl, saved,
  served, utc, AFTER} from './public_steps.mjs';

const require = createRequire(import.meta.url);
const axeSource = require.resolve('axe-core/axe.min.js');

// Generous for a loaded machine; only a hang reaches it.
const CASE_MS = 90000;

// The draw of the tests' round: two named prizes and a reserve.
const PRIZES = ['First prize: a bicycle', 'Second prize: a hamper'];
// The names drawn, winners then the reserve, as the show writes them.
const NAMES = ['Alice', 'Dan', 'Bob'];

let context;

before(async () => {
  context = await launchChromium({acceptDownloads: true, timezoneId: 'UTC'});
});

after(async () => {
  await context?.close();
});

// A page with the tests' draw made; gives it with the record.
async function drawn(options = {}) {
  const page = await openPublic({browser: context, ...options});
  await announce(page, {winners: null, prizes: PRIZES.join('\n')});
  const record = await draw(page, JSON.stringify(ROUND));
  assert.ok(record.includes(WINNERS[0]), record);
  return {page, record};
}

// What the show has in the page: whether it is open, its step, the
// board's words, the names anywhere in its markup.
async function showing(page) {
  return page.evaluate((names) => {
    const view = document.getElementById('show-view');
    return {open: !view.hidden,
      step: document.getElementById('show-step').textContent,
      board: [...document.querySelectorAll(
          '#show-board :is(h2, h3, p)')].map((part) => part.textContent),
      names: names.filter((name) => view.outerHTML.includes(name))};
  }, NAMES);
}

// The page's parts beside the show: each inert and hidden from screen
// readers, or neither.
async function behind(page) {
  return page.evaluate(() => [...document.body.children]
      .filter((part) => part.id !== 'show-view' && part.tagName !== 'SCRIPT')
      .map((part) => [part.inert, part.getAttribute('aria-hidden')]));
}

// The show at board `index` (0 for the first), by its buttons.
async function goTo(page, index) {
  await page.evaluate((wanted) => {
    const at = () => Number(/\d+/.exec(
        document.getElementById('show-step').textContent)[0]) - 1;
    for (let tries = 0; at() !== wanted && tries < 20; tries++) {
      document.getElementById(at() < wanted ? 'show-next' : 'show-back')
          .click();
    }
  }, index);
}

// The focus back on the button with this id, once the browser's full
// screen is left.
async function focused(page, id) {
  await page.waitForFunction((wanted) => document.activeElement.id === wanted,
      id, {timeout: 5000});
}

const sha256 = (text) =>
  crypto.createHash('sha256').update(text).digest('hex');

test('the winners come out one key at a time in either order, none before ' +
    'its board; back, Esc and the buttons; the page behind is inert',
{timeout: CASE_MS}, async () => {
  const {page, record} = await drawn();
  const openedBehind = await behind(page);
  assert.ok(openedBehind.every(([inert, hidden]) => !inert && hidden === null));
  // [order, the key that goes on, the names of the boards in turn]
  for (const [order, next, back, names] of [
    ['first', 'Space', 'ArrowLeft', [[], ['Alice'], ['Dan'], ['Bob']]],
    ['last', 'PageDown', 'PageUp', [[], ['Dan'], ['Alice'], ['Bob']]],
  ]) {
    await page.selectOption('#show-order', order);
    await page.click('#show');
    const boards = [];
    for (let step = 0; step < 4; step++) {
      if (step > 0) await page.keyboard.press(step === 2 ? 'ArrowRight' : next);
      const shown = await showing(page);
      assert.ok(shown.open);
      assert.equal(shown.step, `Board ${step + 1} of 4`);
      // Only the board's own names are anywhere in the show.
      assert.deepEqual(shown.names, names[step], `${order} ${step}`);
      assert.ok(page.url().includes(`show=${step}&order=${order}#public`),
          page.url());
      boards.push(shown.board);
      // The corner of every board: the record's fingerprint, when drawn.
      assert.equal(await page.textContent('#show-fingerprint'),
          `Fingerprint of record.txt (SHA-256): ${sha256(record)}`);
      assert.equal(await page.textContent('#show-drawn'),
          `Drawn on ${utc(AFTER)}.`);
    }
    const prizeOrder = order === 'first' ? PRIZES : [...PRIZES].reverse();
    assert.deepEqual(boards.slice(1, 3).map((board) => board.slice(0, 3)),
        prizeOrder.map((prize) => {
          const i = PRIZES.indexOf(prize);
          return [prize, NAMES[i], `Entry ${i === 0 ? 1 : 4}`];
        }));
    assert.equal(boards[0][0], 'The winners of our draw');
    assert.ok(boards[0].includes('The winners are already drawn and ' +
        'recorded: this show only reveals them, one prize at a time, as ' +
        'the record holds them.'), boards[0].join('\n'));
    assert.deepEqual(boards[3].slice(0, 4), ['All the prizes are revealed',
      'Reserves', 'Bob', 'Entry 2']);
    // Nothing past the last board; back goes back, to the first and no
    // further.
    await page.keyboard.press(next);
    assert.equal((await showing(page)).step, 'Board 4 of 4');
    for (const step of [3, 2, 1, 1]) {
      await page.keyboard.press(back);
      assert.equal((await showing(page)).step, `Board ${step} of 4`);
    }
    assert.deepEqual(await behind(page),
        openedBehind.map(() => [true, 'true']));
    // Clicks do the same; the focus stays in the show.
    await page.click('#show-next');
    await page.click('#show-next');
    await page.click('#show-back');
    assert.equal((await showing(page)).step, 'Board 2 of 4');
    assert.equal(await page.evaluate(() =>
      document.getElementById('show-view').contains(document.activeElement)),
    true);
    await page.keyboard.press('Escape');
    const closed = await showing(page);
    assert.equal(closed.open, false);
    assert.deepEqual(closed.names, []);
    await focused(page, 'show');
    assert.doesNotMatch(page.url(), /[?&](show|order)=/);
    assert.deepEqual(await behind(page), openedBehind);
  }
  // The close button closes it too.
  await page.click('#show');
  await page.click('#show-close');
  assert.equal((await showing(page)).open, false);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a prize passed on shows its holder now and whom it passed from; a ' +
    'reload asks for the record again and shows nothing', {timeout: CASE_MS},
async () => {
  const {page} = await drawn();
  await page.selectOption('#substitute-prize', '2');
  await page.fill('#substitute-reason', 'did not claim by the deadline');
  await page.click('#substitute');
  await page.click('#show');
  await page.keyboard.press('Space');
  await page.keyboard.press('Space');
  const shown = await showing(page);
  assert.deepEqual(shown.board, [PRIZES[1], 'Bob', 'Entry 2',
    'Passed on from Dan (entry 4) to reserve 1. Reason: did not claim by ' +
      'the deadline']);
  await page.keyboard.press('Space');
  assert.deepEqual((await showing(page)).board.slice(1, 5), ['Reserves', 'Bob',
    'Entry 2', `Now has ${PRIZES[1]}.`]);
  // A draw of this session is gone after a reload: the step stays in the
  // address, and Draw says what the show needs.
  await page.reload();
  assert.match(page.url(), /show=3&order=first#public$/);
  const after = await showing(page);
  assert.equal(after.open, false);
  assert.deepEqual(after.names, []);
  assert.ok(await page.locator('#show-lost').isVisible());
  assert.match(await page.textContent('#show-lost'),
      /^The show was open when this page was reloaded/);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the name stands at least 48 px high at 1920 x 1080, a long one ' +
    'wraps inside the window at every size, and axe finds nothing serious',
{timeout: CASE_MS}, async () => {
  const LONG = 'Maximiliana Wolfeschlegelsteinhausenberger-Konstantinopoulou';
  const page = await openPublic({browser: context});
  await announce(page, {winners: '2', reserves: '0', form: 'Numbers: # #',
    entrants: [LONG, LONG + ' Junior', 'Jo'].join('\n')});
  await page.fill('#published-value', 'Numbers: 3 9');
  await page.click('#public-draw');
  await page.locator('#prizes').waitFor({timeout: RUN_MS});
  await page.click('#show');
  for (const viewport of [{width: 1920, height: 1080},
    {width: 1280, height: 720}, {width: 390, height: 844}]) {
    await page.setViewportSize(viewport);
    for (const step of [1, 2]) {
      await goTo(page, step);
      const name = await page.locator('.show-name').evaluate((element) => {
        const box = element.getBoundingClientRect();
        return {size: parseFloat(getComputedStyle(element).fontSize),
          left: box.left, right: box.right, text: element.textContent,
          wide: document.documentElement.scrollWidth};
      });
      const where = `${viewport.width} step ${step}`;
      if (viewport.width === 1920) assert.ok(name.size >= 48, where);
      assert.ok(name.left >= 0 && name.right <= viewport.width, where);
      assert.ok(name.wide <= viewport.width, where);
    }
    // The last board, with the checks' words, inside the window too.
    await goTo(page, 3);
    assert.ok(await page.evaluate(() =>
      document.documentElement.scrollWidth <= window.innerWidth));
  }
  await page.addScriptTag({path: axeSource});
  for (const [step, board] of [[0, 'title'], [1, 'prize'], [3, 'end']]) {
    await goTo(page, step);
    const found = await page.evaluate(async () =>
      (await window.axe.run()).violations
          .filter((v) => ['serious', 'critical'].includes(v.impact))
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`));
    assert.deepEqual(found, [], board);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a check link with the show\'s step reopens it there once the files ' +
    'check correct; a forged record opens no show', {timeout: CASE_MS},
() => served(async ({url, browser, files}) => {
  const page = await openPublic({url, browser});
  await announce(page, {winners: null, prizes: PRIZES.join('\n')});
  await draw(page, JSON.stringify(ROUND));
  for (const button of ['#download-record', '#download-entrants']) {
    const file = await saved(page, button);
    files[file.name] = Buffer.from(file.text);
  }
  await page.close();
  const link = `${url}?record=record.txt&entrants=entrants.txt`;
  // [the show in the address, the board it opens at and its names; null
  // for no show]
  for (const [show, step, names] of [
    ['&show=2&order=last', 'Board 3 of 4', ['Alice']],
    ['&show=1', 'Board 2 of 4', ['Alice']],
    ['&show=9&order=last', 'Board 1 of 4', []],
    ['&show=x', 'Board 1 of 4', []],
  ]) {
    const checker = await openPublic({url: link + show, browser,
      clock: new Date()});
    await checker.locator('#show-view').waitFor({timeout: RUN_MS});
    assert.match(await checker.textContent('#check-result'), /^Correct\./);
    const shown = await showing(checker);
    assert.equal(shown.step, step, show);
    assert.deepEqual(shown.names, names, show);
    await checker.keyboard.press('Escape');
    await focused(checker, 'show-checked');
    assert.equal(checker.url(), link + '#public');
    assert.deepEqual(checker.errors, []);
    await checker.close();
  }
  // The winners swapped in the record: the check says so, and no show
  // opens, nor a word of it.
  files['record.txt'] = Buffer.from(files['record.txt'].toString('utf8')
      .replace('Alice (entry 1)', 'Bob (entry 2)'));
  const forged = await openPublic({url: link + '&show=1', browser,
    clock: new Date()});
  await forged.waitForFunction(() => /^(Correct|Not correct)/.test(
      document.getElementById('check-result').textContent), null,
  {timeout: RUN_MS});
  assert.match(await forged.textContent('#check-result'), /^Not correct/);
  const shown = await showing(forged);
  assert.equal(shown.open, false);
  assert.deepEqual(shown.names, []);
  assert.ok(await forged.locator('#show-checked').isHidden());
  await forged.close();
}));
