// Times the page in chromium, opened from disk: its time to the first draw
// (opening the page with ?args=-s1 until the run has ended), and a run
// started from the command line box, until the page has the whole output.
// Prints "first-draw SECONDS" (the median of `repeat` fresh pages) and
// "run SECONDS".
// Usage: node build-web/web-npm/bench/web_page_timing.mjs PAGE REPEAT ARGS...
// (the web build's copy, beside its npm packages; bench/web_compare.sh runs it)
import {pathToFileURL} from 'node:url';

import {launchChromium} from '../web/tests/chromium.mjs';

const [pagePath, repeat, ...args] = process.argv.slice(2);
const context = await launchChromium();
const url = pathToFileURL(pagePath).href;
const ended = (page) => page.waitForFunction(
    () => document.getElementById('status').textContent !== '', null,
    {timeout: 600000, polling: 20});

const firsts = [];
for (let i = 0; i < Number(repeat); ++i) {
  const page = await context.newPage();
  const start = performance.now();
  await page.goto(url + '?args=-s1');
  await ended(page);
  firsts.push((performance.now() - start) / 1000);
  await page.close();
}
firsts.sort((a, b) => a - b);
console.log('first-draw', firsts[Math.floor(firsts.length / 2)].toFixed(3));

const page = await context.newPage();
await page.goto(url);
await page.waitForTimeout(500);  // the worker's core is loaded
await page.fill('#args', args.join(' '));
const start = performance.now();
await page.click('#draw');
await ended(page);
console.log('run', ((performance.now() - start) / 1000).toFixed(3));
await context.close();
