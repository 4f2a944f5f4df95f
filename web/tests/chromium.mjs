// Debian's chromium as the page's tests, its screenshots and its timings
// start it: headless, with a fresh profile that goes when it closes, and
// nothing that reaches out to the network by itself. CHROMIUM names
// another chromium (default /usr/bin/chromium).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {chromium} from 'playwright-core';

// A browser context; options adds to or overrides Playwright's launch
// options (acceptDownloads, for one), and its args go after chromium's
// own.
export async function launchChromium({args = [], ...options} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'numora-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run',
      ...args],
    ...options,
  });
  // Chromium may still be writing its profile as it closes: a few tries,
  // and a profile left in the temporary folder is no failure of a test.
  context.on('close', () => {
    try {
      fs.rmSync(profile,
          {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
    } catch {}
  });
  return context;
}
