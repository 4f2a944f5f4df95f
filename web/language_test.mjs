// The language the page opens in, under node: the address's ?lang=, the
// browser's languages in order, English otherwise; and the address the
// chooser writes, which keeps the rest of the query and the hash.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {loadScripts} from './tests/load_scripts.mjs';

const {Numora} = loadScripts(['language.js']);
const language = Numora.language;
// The seven languages the page is being translated into.
const SEVEN = ['en', 'de', 'es', 'fr', 'it', 'nl', 'pt-BR'];

test('the page opens in the address\'s language, else the browser\'s first ' +
    'it has, else English', {timeout: 10000}, () => {
  // [search, navigator.languages, available, chosen]
  for (const [search, browser, available, chosen] of [
    ['', ['de-AT', 'en'], SEVEN, 'de'],
    ['', ['de'], SEVEN, 'de'],
    ['', ['pt'], SEVEN, 'pt-BR'],
    ['', ['pt-PT', 'fr'], SEVEN, 'pt-BR'],
    ['', ['PT-br'], SEVEN, 'pt-BR'],
    // The first the page has wins, not the first that matches exactly.
    ['', ['ja', 'nl-BE', 'fr'], SEVEN, 'nl'],
    ['', ['ja', 'zh-Hant-TW'], SEVEN, 'en'],
    ['', [], SEVEN, 'en'],
    ['', undefined, SEVEN, 'en'],
    // Only the tables loaded count.
    ['', ['de-AT', 'fr'], ['en', 'fr'], 'fr'],
    ['', ['de-AT'], ['en'], 'en'],
    // The address wins over the browser, whatever its case.
    ['?lang=fr', ['de'], SEVEN, 'fr'],
    ['?lang=PT-br', ['de'], SEVEN, 'pt-BR'],
    ['?record=record.txt&lang=it', ['de'], SEVEN, 'it'],
    ['?args=-n6&lang=de', [], SEVEN, 'de'],
    // An unknown code is ignored, as is a near one: the address names a
    // language exactly, as the chooser writes it.
    ['?lang=xx', ['de'], SEVEN, 'de'],
    ['?lang=xx', [], SEVEN, 'en'],
    ['?lang=pt', [], SEVEN, 'en'],
    ['?lang=', ['es'], SEVEN, 'es'],
    ['?lang=de', [], ['en'], 'en'],
  ]) {
    assert.equal(language.choose(search, browser, available, 'en'), chosen,
        search + ' ' + JSON.stringify(browser) + ' ' + available.join());
  }
});

test('the chooser\'s address keeps the rest of the query and the hash',
    {timeout: 10000}, () => {
  for (const [href, code, made] of [
    ['https://club.example/numora/', 'de',
      'https://club.example/numora/?lang=de'],
    ['https://club.example/numora/index.html#public', 'fr',
      'https://club.example/numora/index.html?lang=fr#public'],
    // A check link's files keep their spelling; the old lang goes.
    ['https://club.example/?record=r%20ecord.txt&lang=de&entrants=e.txt' +
      '&announcement=a.txt#public', 'pt-BR',
    'https://club.example/?record=r%20ecord.txt&entrants=e.txt' +
      '&announcement=a.txt&lang=pt-BR#public'],
    ['https://club.example/?args=-s1%20-n6&lang=nl&lang=it', 'en',
      'https://club.example/?args=-s1%20-n6&lang=en'],
    ['file:///home/me/numora/index.html?args=-n6', 'es',
      'file:///home/me/numora/index.html?args=-n6&lang=es'],
  ]) {
    const written = language.addressIn(href, code);
    assert.equal(written, made, href);
    // And the page opened there is in that language.
    assert.equal(language.choose(new URL(written).search, ['en'], SEVEN,
        'en'), code, written);
  }
});
