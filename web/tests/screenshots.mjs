// Screenshots of the page for the README, at desktop and phone width, after
// a lottery draw of 6 numbers from 1 to 49 with seed 2026; and a public
// draw's record.
// Run from the web build's copy, beside its npm packages (the web build
// installs them), with the drand round of the page's tests:
// NUMORA_QUICKNET_ROUND=tests/golden/quicknet_657413.json
// node build-web/web-npm/web/tests/screenshots.mjs build-web/web/index.html
// docs/
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {launchChromium} from './chromium.mjs';

const [pagePath, outDir] = process.argv.slice(2);
if (!process.env.NUMORA_QUICKNET_ROUND) {
  throw new Error('Set NUMORA_QUICKNET_ROUND to ' +
      'tests/golden/quicknet_657413.json');
}
const quicknet = JSON.parse(
    fs.readFileSync(process.env.NUMORA_QUICKNET_ROUND, 'utf8'));
// The round's time in the form of the announcement's field, and as a
// moment.
const drandTime = quicknet.time.replace(' UTC', '').replace(' ', 'T');
const published = Date.parse(drandTime + 'Z');
const MINUTE = 60000;
const HOUR = 60 * MINUTE;
// The page is shown as built for a host, so that its link shows a neutral
// public address rather than a path on the machine that made the pictures.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'numora-screenshots-'));
fs.cpSync(path.dirname(pagePath), folder, {recursive: true});
const address = path.join(folder, 'build_info.js');
fs.writeFileSync(address, fs.readFileSync(address, 'utf8')
    .replace('= null;', "= 'https://example.org/numora/';"));
// The drand time is typed on the device's clock: UTC, as the pictures' round.
const context = await launchChromium({timezoneId: 'UTC'});
const url = pathToFileURL(path.join(folder, 'index.html')).href + '?args=' +
    encodeURIComponent('-s2026 -r2 -n6 -h49 /u /s');
for (const [name, viewport, scale] of [
  ['web-desktop.png', {width: 1280, height: 900}, 1],
  ['web-phone.png', {width: 390, height: 844}, 2],
]) {
  const page = await context.newPage({deviceScaleFactor: scale});
  await page.setViewportSize(viewport);
  await page.goto(url);
  await page.waitForFunction(
      () => document.getElementById('status').textContent !== '');
  await page.screenshot({path: path.join(outDir, name), fullPage: name.includes('phone')});
  await page.close();
}

// A public draw's record, from the drand round the page's tests use,
// announced on the hour before the round.
const page = await context.newPage();
await page.setViewportSize({width: 1280, height: 1100});
await page.clock.setFixedTime(
    new Date(Math.floor(published / HOUR) * HOUR - HOUR));
await page.goto(pathToFileURL(path.join(folder, 'index.html')).href + '#public');
await page.fill('#draw-title', 'Spring raffle 2023');
await page.fill('#organiser', 'Riverside Sports Club');
await page.fill('#claim-deadline', '2023-10-15');
await page.fill('#prize-names', 'First prize: a bicycle\nSecond prize: a hamper');
await page.fill('#reserves-count', '1');
await page.fill('#entrants', 'Ann Archer\nBo Berg\nBo Berg\nCy Chen\nDee Diaz\nEd Eze\n');
await page.fill('#drand-time', drandTime);
await page.click('#announce');
await page.fill('#published-value', JSON.stringify({round: quicknet.round,
  signature: quicknet.signature, randomness: quicknet.randomness}));
// The draw a few minutes after the round, on a whole minute.
await page.clock.setFixedTime(
    new Date(Math.floor(published / MINUTE) * MINUTE + 5 * MINUTE));
await page.click('#public-draw');
await page.locator('#prizes').waitFor();
await page.locator('#record').evaluate((e) => {
  e.style.height = e.scrollHeight + 4 + 'px';  // the whole record, borders too
});
await page.locator('#public-draw-title').evaluate((e) => e.parentElement.scrollIntoView());
await page.locator('#public-draw-title').locator('..').screenshot(
    {path: path.join(outDir, 'web-public-draw.png')});
await page.close();
await context.close();
fs.rmSync(folder, {recursive: true, force: true});
