// The public draw's steps as the page's tests in chromium take them, shared
// by page_test.mjs and show_test.mjs: the drand round they draw from, the
// list and what it draws, a page opened at #public on a fixed clock,
// Announce, Draw and the check filled in and pressed, the files a button
// saves, and the page served
// over plain http beside files of a test's own.
//
// Environment: NUMORA_PAGE (build-web/web/index.html),
// NUMORA_QUICKNET_ROUND (tests/golden/quicknet_657413.json).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {launchChromium} from './chromium.mjs';

export const pagePath = process.env.NUMORA_PAGE;
export const pageUrl = pathToFileURL(pagePath).href;
// Generous for a loaded machine; only a hang reaches it.
export const RUN_MS = 30000;

// A round that drand quicknet published, as it published it, with its
// address and its time as a record writes it.
export const QUICKNET = JSON.parse(
    fs.readFileSync(process.env.NUMORA_QUICKNET_ROUND, 'utf8'));
export const ROUND = {round: QUICKNET.round, randomness: QUICKNET.randomness,
  signature: QUICKNET.signature};
// The time in the form of the announcement's field, and as a moment.
export const DRAND_TIME = QUICKNET.time.replace(' UTC', '').replace(' ', 'T');
export const PUBLISHED_AT = Date.parse(DRAND_TIME + 'Z');
// A moment as a record writes it.
export const utc = (date) =>
  date.toISOString().replace('T', ' ').replace(/\.000Z$/, ' UTC');
// The device's clock at Announce: before the round, or after it.
export const BEFORE = new Date(PUBLISHED_AT - 3600000);
export const AFTER = new Date(PUBLISHED_AT + 1000);
// The list as typed, and as entrants.txt holds it.
export const TYPED = 'Alice\r\n  Bob\nCarol \n\nDan\nErin\nFrank';
export const LIST = 'Alice\nBob\nCarol\nDan\nErin\nFrank\n';
// Its draw with 2 winners and 1 reserve on the round: the seed, and the
// places and names the console program's numbers give.
export const SEED = 1882423178;
export const WINNERS = ['Alice (entry 1)', 'Dan (entry 4)'];
export const RESERVES = ['Bob (entry 2)'];

// A page of browser (a Playwright context) at url's #public, its clock
// fixed at clock.
export async function openPublic({clock = BEFORE, viewport, url = pageUrl,
  browser} = {}) {
  const page = await browser.newPage();
  if (viewport) await page.setViewportSize(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  // The announcement's drand time must lie ahead of the device's clock.
  await page.clock.setFixedTime(clock);
  await page.goto(url + '#public');
  return page;
}

// The file that a click on button (a selector, or a locator) saves: its
// suggested name and where it was saved. options go to the wait for it.
export async function download(page, button, options = {}) {
  const [file] = await Promise.all([
    page.waitForEvent('download', options),
    typeof button === 'string' ? page.click(button) : button.click(),
  ]);
  return {name: file.suggestedFilename(), path: await file.path()};
}

// The same, with the file's text in place of its path.
export async function saved(page, button) {
  const {name, path: file} = await download(page, button);
  return {name, text: fs.readFileSync(file, 'utf8')};
}

// Announce's fields filled in and pressed; gives the announcement.
export async function announce(page, {title = '', winners = '2',
  reserves = '1', entrants = TYPED, time = DRAND_TIME, form = null,
  prizes = null, rules = {}} = {}) {
  await page.fill('#draw-title', title);
  if (prizes !== null) await page.fill('#prize-names', prizes);
  for (const [id, text] of Object.entries(rules)) {
    await page.fill(`#${id}`, text);
  }
  // Named prizes set the winners themselves.
  if (winners !== null) await page.fill('#winners-count', winners);
  await page.fill('#reserves-count', reserves);
  // A text that Playwright cannot carry is written by a function in
  // the page.
  if (typeof entrants === 'function') {
    await page.locator('#entrants').evaluate(entrants);
  } else {
    await page.fill('#entrants', entrants);
  }
  if (form === null) {
    await page.check('input[value="drand"]');
    await page.fill('#drand-time', time);
  } else {
    await page.check('input[value="value"]');
    await page.fill('#value-form', form);
  }
  await page.click('#announce');
  return page.inputValue('#announcement');
}

// Draws from the published value, once the round is out by the device's
// clock; gives the record, '' when refused.
export async function draw(page, published) {
  await page.clock.setFixedTime(AFTER);
  await page.fill('#published-value', published);
  await page.click('#public-draw');
  await page.waitForFunction(() =>
    document.getElementById('public-status').textContent !== 'Drawing…',
  null, {timeout: RUN_MS});
  return page.inputValue('#record');
}

// The check of record against entrants (and announcement), pressed; gives
// its answer.
export async function verdict(page, record, entrants, announcement = '') {
  await page.fill('#record-to-check', record);
  await page.fill('#entrants-to-check', entrants);
  await page.fill('#announcement-to-check', announcement);
  await page.click('#check');
  await page.waitForFunction(() =>
    /^(Correct|Not correct)/.test(
        document.getElementById('check-result').textContent),
  null, {timeout: RUN_MS});
  return page.textContent('#check-result');
}

// The built page's folder on 127.0.0.1, opened as numora.test: a host
// name that is no secure context, as a web host's is. files: more files
// served beside the page, name -> bytes, which run may change. Runs
// run({url, browser, files}) with url the page's address, in a chromium
// of its own that maps the host.
export async function served(run, files = {}) {
  const folder = path.dirname(pagePath);
  const types = {'.html': 'text/html', '.js': 'text/javascript',
    '.css': 'text/css', '.txt': 'text/plain'};
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url,
        'http://x').pathname);
    const file = path.join(folder, path.normalize(name));
    const extra = files[name.slice(1)];
    if (extra === undefined && (!file.startsWith(folder + path.sep) ||
        !fs.existsSync(file))) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type':
      types[path.extname(file)] || 'application/octet-stream'});
    response.end(extra !== undefined ? extra : fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const browser = await launchChromium({acceptDownloads: true,
    timezoneId: 'UTC',
    args: ['--host-resolver-rules=MAP numora.test 127.0.0.1']});
  try {
    const url = `http://numora.test:${server.address().port}/index.html`;
    await run({url, browser, files});
  } finally {
    await browser.close();
    server.close();
  }
}

// A raffle announced with a value's form and drawn from its value, on a
// page at #public: one named prize and a reserve among `entrants` (lines).
export async function valueDraw(page, entrants) {
  await page.fill('#entrants', entrants);
  await page.fill('#prize-names', 'First prize: a bicycle');
  await page.fill('#reserves-count', '1');
  await page.fill('#organiser', 'Riverside School PTA');
  await page.check('input[value="value"]');
  await page.fill('#value-form', 'Numbers: # # #');
  await page.click('#announce');
  await page.locator('#announce-files').waitFor();
  await page.fill('#published-value', 'Numbers: 3 7 19');
  await page.click('#public-draw');
  await page.locator('#prizes').waitFor({timeout: RUN_MS});
}
