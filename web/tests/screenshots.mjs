// Screenshots of the page for the README, at desktop and phone width, after
// a lottery draw of 6 numbers from 1 to 49 with seed 2026.
// Run from the web build's copy, beside its npm packages (the page's tests
// install them): node build-web/web-tests/web/tests/screenshots.mjs
// build-web/web/index.html docs/
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {launchChromium} from './chromium.mjs';

const [pagePath, outDir] = process.argv.slice(2);
// The page is shown as built for a host, so that its link shows a neutral
// public address rather than a path on the machine that made the pictures.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'numora-screenshots-'));
fs.cpSync(path.dirname(pagePath), folder, {recursive: true});
const address = path.join(folder, 'build_info.js');
fs.writeFileSync(address, fs.readFileSync(address, 'utf8')
    .replace('= null;', "= 'https://example.org/numora/';"));
const context = await launchChromium();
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
await context.close();
fs.rmSync(folder, {recursive: true, force: true});
