// The page in each language it has, in Debian's chromium, opened from disk:
// nothing it shows in English where its language says otherwise, <html
// lang> right, nothing serious for axe; the chooser switching with what
// was typed and drawn kept; the browser's language and ?lang= obeyed.
// The languages are those whose tables index.html loads: with English
// alone, the cases for the others run for none.
//
// Environment: NUMORA_PAGE (build-web/web/index.html); CHROMIUM (default
// /usr/bin/chromium).
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';

import {launchChromium} from './chromium.mjs';
import {valueDraw} from './public_steps.mjs';

const require = createRequire(import.meta.url);
const pageUrl = pathToFileURL(process.env.NUMORA_PAGE).href;
const axeSource = require.resolve('axe-core/axe.min.js');

// Generous for a loaded machine; only a hang reaches them.
const CASE_MS = 120000;
const RUN_MS = 30000;

// The languages of the page's tables, as its script tags name them, in
// their order: English first.
const LANGUAGES = [...new Set(Array.from(
    fs.readFileSync(process.env.NUMORA_PAGE, 'utf8')
        .matchAll(/<script src="texts_([A-Za-z-]+)_[a-z]+\.js"><\/script>/g),
    (tag) => tag[1]))];
const OTHERS = LANGUAGES.filter((code) => code !== 'en');
// A browser's language that is not the page's own but opens it: a region
// the page has no table for.
const NEAR = {de: 'de-AT', es: 'es-MX', fr: 'fr-CA', it: 'it-CH',
  nl: 'nl-BE', 'pt-BR': 'pt-PT'};

let context;
before(async () => {
  context = await launchChromium({timezoneId: 'UTC', locale: 'en-GB'});
});
after(async () => {
  await context?.close();
});

async function open(query, browser = context) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(pageUrl + query);
  return page;
}

async function close(page) {
  assert.deepEqual(page.errors, [], 'errors in the page');
  await page.close();
}

// What the page shows in English where `code`'s tables say otherwise:
// each visible text (an element's own text with its code spans) or
// label, placeholder, title or aria attribute that is an English text of
// a key whose text in `code` differs. The record's texts, and what quotes
// a record, an announcement or a console, are the published texts.
function englishShown(page, code) {
  return page.evaluate((code) => {
    const texts = Numora.texts;
    const english = new Map();  // English text -> kept in `code` somewhere
    for (const key of texts.keys('en')) {
      // The record's own sentences are the published text; the page names
      // a draw's entries with the record's words, but in its own language.
      if (key.startsWith('record.') && !key.startsWith('record.entry.')) {
        continue;
      }
      const forms = (text) => typeof text === 'object' ?
        Object.values(text) : [text];
      const own = forms(texts.text('en', key));
      const theirs = forms(texts.text(code, key));
      own.forEach((form, i) => {
        const kept = theirs.includes(form) || theirs[i] === form;
        english.set(form, (english.get(form) || false) || kept);
      });
    }
    const escape = (text) => text.replace(/[.*+?^$()|[\]\\]/g, '\\$&');
    const patterns = [];
    for (const [form, kept] of english) {
      if (kept) continue;
      const plain = form.replace(/`/g, '');
      // A text that is all values says nothing of its own.
      if (plain.replace(/\{[A-Za-z][A-Za-z0-9]*\}/g, '').trim().length < 2) {
        continue;
      }
      const pieces = plain.split(/\{[A-Za-z][A-Za-z0-9]*\}/);
      // The words of its own, which must be most of a text that it is:
      // "{ticket} of {tickets}" is not every text with "of" in it.
      patterns.push({own: pieces.join('').length,
        pattern: new RegExp('^' + pieces.map((piece) =>
          escape(piece).replace(/[{}]/g, '\\$&')).join('[\\s\\S]*?') +
          '$')});
    }
    const quoted = '#record-print, #output, #messages, #language, ' +
        'textarea, script, style, #winners-sheet';
    const shown = [];
    for (const element of document.querySelectorAll('body *')) {
      // A code span is what is typed, as typed, in every language; it is
      // read as part of its element's text.
      if (element.closest(quoted) || element.tagName === 'CODE') continue;
      const select = element.tagName === 'OPTION' ? element.closest('select') :
        null;
      if (!(select || element).checkVisibility({visibilityProperty: true})) {
        continue;
      }
      // Its own text: its text nodes and code spans, as the tables say it.
      const own = [...element.childNodes].filter((node) =>
        node.nodeType === Node.TEXT_NODE || node.nodeName === 'CODE');
      if (own.some((node) => node.nodeType === Node.TEXT_NODE &&
          node.textContent.trim() !== '')) {
        shown.push(own.map((node) => node.textContent).join('')
            .replace(/\s+/g, ' ').trim());
      }
      for (const name of ['placeholder', 'title', 'aria-label',
        'aria-description', 'aria-roledescription', 'alt']) {
        if (element.hasAttribute(name)) shown.push(element.getAttribute(name));
      }
    }
    shown.push(document.title);
    return [...new Set(shown.filter((text) =>
      patterns.some(({own, pattern}) =>
        own * 2 >= text.length && pattern.test(text))))];
  }, code);
}

// axe's serious and critical findings.
async function axeFindings(page) {
  await page.addScriptTag({path: axeSource});
  return page.evaluate(async () =>
    (await window.axe.run()).violations
        .filter((v) => ['serious', 'critical'].includes(v.impact))
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`));
}

async function expectIn(page, code, where) {
  assert.equal(await page.evaluate(() => document.documentElement.lang),
      code, where);
  assert.deepEqual(await englishShown(page, code), [], where);
  assert.deepEqual(await axeFindings(page), [], where);
}

// A draw of the Numbers form, from the command line box.
async function drawNumbers(page, args) {
  await page.fill('#args', args);
  await page.click('#draw');
}

async function ended(page) {
  await page.waitForFunction(() =>
    document.getElementById('status').textContent !== '', null,
  {timeout: RUN_MS});
}

async function paused(page) {
  await page.waitForFunction(() =>
    !document.getElementById('paused').hidden, null, {timeout: RUN_MS});
}

// The public draw's three steps: announced with a value's form, drawn
// from a value, and the record checked, with an entry found.
async function publicDraw(page) {
  await valueDraw(page, 'Ann\nBob\nCy\nDee\n');
  await page.fill('#record-to-check', await page.inputValue('#record'));
  await page.fill('#entrants-to-check', 'Ann\nBob\nCy\nDee\n');
  await page.fill('#announcement-to-check',
      await page.inputValue('#announcement'));
  await page.click('#check');
  await page.locator('#check-result.correct').waitFor({timeout: RUN_MS});
  await page.fill('#find-entry', 'Bob');
  await page.click('#find');
  await page.waitForFunction(() =>
    document.getElementById('find-entry-result').textContent !== '');
}

describe('each language', () => {
  for (const code of OTHERS) {
    test(`${code}: nothing in English, in both modes, and axe finds ` +
        'nothing serious', {timeout: CASE_MS}, async () => {
      const page = await open('?lang=' + code);
      await expectIn(page, code, 'Numbers, before a draw');
      await drawNumbers(page, '-r3 -n6');
      await ended(page);
      await expectIn(page, code, 'Numbers, after a draw');
      await drawNumbers(page, '-r2 /p');
      await paused(page);
      await expectIn(page, code, 'Numbers, paused');
      await page.goto(pageUrl + '?lang=' + code + '#public');
      await publicDraw(page);
      await expectIn(page, code, 'the public draw, drawn and checked');
      // A field's message and a step's status that failed.
      await page.click('#substitute');
      await page.locator('#substitute-reason-error').waitFor();
      await expectIn(page, code, 'a substitution refused');
      // The show for a hall: a prize's board, then the last one.
      await page.click('#show');
      await page.locator('#show-view').waitFor();
      await page.keyboard.press('ArrowRight');
      await expectIn(page, code, 'the show, at its prize');
      await page.keyboard.press('ArrowRight');
      await expectIn(page, code, 'the show, at its last board');
      await page.keyboard.press('Escape');
      await close(page);
    });

    test(`${code}: the chooser switches at once, keeping what was typed ` +
        'and drawn, and the address says it', {timeout: CASE_MS},
    async () => {
      const page = await open('');
      assert.equal(await page.evaluate(() => document.documentElement.lang),
          'en');
      await page.fill('#rounds', '3');
      await page.click('#draw');
      await ended(page);
      const balls = () => page.$$eval('.ball', (all) =>
        all.map((ball) => ball.textContent));
      const drawn = await balls();
      const output = await page.textContent('#output');
      // A field refused at Draw, which leaves the draw shown.
      await page.fill('#numDraw', 'seven');
      await page.click('#draw');
      await page.locator('#numDraw-error').waitFor();
      await page.selectOption('#language', code);
      assert.equal(await page.inputValue('#numDraw'), 'seven');
      assert.equal(await page.evaluate(() => document.documentElement.lang),
          code);
      assert.equal(await page.inputValue('#rounds'), '3');
      assert.equal(await page.textContent('#output'), output);
      assert.deepEqual(await balls(), drawn);
      assert.deepEqual(await englishShown(page, code), []);
      const address = new URL(page.url());
      assert.equal(address.searchParams.get('lang'), code);
      // The share link opens the draw in the language it was made in.
      const link = new URL(await page.inputValue('#share-link'));
      assert.equal(link.searchParams.get('lang'), code);
      assert.ok(link.searchParams.get('args'));

      // In the public draw, with its fields typed and a draw made: all
      // stays, and the address keeps its hash.
      await page.click('#mode-public');
      await page.selectOption('#language', 'en');
      await publicDraw(page);
      const record = await page.inputValue('#record');
      const answer = await page.textContent('#check-result');
      await page.selectOption('#language', code);
      // The check's answer is made again, in the new language.
      await page.waitForFunction((answer) =>
        document.getElementById('check-result').textContent !== answer,
      answer, {timeout: RUN_MS});
      assert.equal(await page.inputValue('#record'), record);
      assert.equal(await page.inputValue('#entrants'), 'Ann\nBob\nCy\nDee\n');
      assert.ok(await page.isVisible('#check-result.correct'));
      assert.deepEqual(await englishShown(page, code), []);
      const publicAddress = new URL(page.url());
      assert.equal(publicAddress.hash, '#public');
      assert.equal(publicAddress.searchParams.get('lang'), code);
      // (A page from disk offers a link relative to itself.)
      assert.equal(new URL(await page.inputValue('#check-link'), page.url())
          .searchParams.get('lang'), code);
      // Nothing is stored.
      assert.deepEqual(await page.evaluate(() => [document.cookie,
        localStorage.length, sessionStorage.length]), ['', 0, 0]);
      await close(page);
    });

    test(`${code}: a browser in ${NEAR[code] || code} opens it`,
        {timeout: CASE_MS}, async () => {
      const browser = await launchChromium({timezoneId: 'UTC',
        locale: NEAR[code] || code});
      try {
        const page = await open('', browser);
        assert.equal(await page.evaluate(() => document.documentElement.lang),
            code);
        assert.equal(await page.inputValue('#language'), code);
        await close(page);
      } finally {
        await browser.close();
      }
    });
  }
});

test('an unknown ?lang= opens the page in English, as does a browser in ' +
    'a language it has not', {timeout: CASE_MS}, async () => {
  for (const query of ['?lang=xx', '?lang=', '']) {
    const page = await open(query);
    assert.equal(await page.evaluate(() => document.documentElement.lang),
        'en', query);
    assert.equal(await page.inputValue('#language'), 'en', query);
    assert.deepEqual(await page.evaluate(() =>
      [...document.querySelectorAll('#language option')]
          .map((option) => option.value)), LANGUAGES);
    await close(page);
  }
});
