// The check link under node: which addresses it fetches for a page at an
// address, and which it refuses, before any request; how a fetched or
// chosen file's bytes become its text; and the link a draw offers.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {loadScripts} from './tests/load_scripts.mjs';

const {Numora} = loadScripts(['check_link.js']);
const link = Numora.checkLink;
const say = (key, values) => Numora.texts.say(key, values);

const PAGE = 'https://club.example/raffle/index.html?record=record.txt' +
    '&entrants=entrants.txt#public';

test('a file beside the page, or under it on its site, is fetched',
    {timeout: 10000}, () => {
      for (const [given, url] of [
        ['record.txt', 'https://club.example/raffle/record.txt'],
        ['2027/record.txt', 'https://club.example/raffle/2027/record.txt'],
        ['./entrants.txt', 'https://club.example/raffle/entrants.txt'],
        ['../draws/record.txt', 'https://club.example/draws/record.txt'],
        ['/draws/record.txt', 'https://club.example/draws/record.txt'],
        ['record.txt?v=2', 'https://club.example/raffle/record.txt?v=2'],
        ['record%20(1).txt', 'https://club.example/raffle/record%20(1).txt'],
      ]) {
        assert.deepEqual({...link.resolve(given, PAGE)}, {url}, given);
      }
    });

test('an address of another site, scheme or user, or written whole, is ' +
    'refused, saying why', {timeout: 10000}, () => {
  // [given, the text that says why, its values but the address and the
  // example]
  const refused = [
    ['https://evil.example/r.txt', 'public.link.other-site',
      {site: 'evil.example'}],
    ['//evil.example/r.txt', 'public.link.other-site', {site: 'evil.example'}],
    // What the browser's parser reads as "//": a backslash, a tab or a
    // line break inside, white space before.
    ['\\\\evil.example\\r.txt', 'public.link.other-site',
      {site: 'evil.example'}],
    ['/\\evil.example/r.txt', 'public.link.other-site',
      {site: 'evil.example'}],
    ['/\t/evil.example/r.txt', 'public.link.other-site',
      {site: 'evil.example'}],
    [' //evil.example/r.txt', 'public.link.other-site',
      {site: 'evil.example'}],
    ['http://evil.example/r.txt', 'public.link.other-site',
      {site: 'evil.example'}],
    ['https://club.example:8443/raffle/r.txt', 'public.link.other-site',
      {site: 'club.example:8443'}],
    // The page's own site, written whole: not a file named beside it.
    ['https://club.example/raffle/record.txt', 'public.link.absolute', {}],
    ['HTTPS://CLUB.EXAMPLE/raffle/record.txt', 'public.link.absolute', {}],
    ['http://club.example/raffle/record.txt', 'public.link.other-scheme',
      {scheme: 'http:'}],
    ['javascript:alert(1)', 'public.link.other-scheme',
      {scheme: 'javascript:'}],
    ['data:text/plain,Numora draw record', 'public.link.other-scheme',
      {scheme: 'data:'}],
    ['file:///etc/passwd', 'public.link.other-scheme', {scheme: 'file:'}],
    ['blob:https://club.example/0f1e', 'public.link.other-scheme',
      {scheme: 'blob:'}],
    ['https://user:secret@club.example/raffle/record.txt',
      'public.link.credentials', {}],
    ['//user@evil.example/r.txt', 'public.link.credentials', {}],
    ['https://[::1', 'public.link.unreadable', {}],
  ];
  for (const [given, key, values] of refused) {
    assert.deepEqual({...link.resolve(given, PAGE)}, {refused:
      say(key, {address: given, example: 'record.txt', ...values})}, given);
  }
  for (const given of ['', '  ']) {
    assert.deepEqual({...link.resolve(given, PAGE)},
        {refused: say('public.link.empty', {example: 'record.txt'})});
  }
});

test('a page that is not served fetches nothing, and says what to do ' +
    'instead', {timeout: 10000}, () => {
  for (const [page, key, values] of [
    ['file:///home/ann/numora/index.html#public', 'public.link.from-disk', {}],
    ['data:text/html,<p>', 'public.link.not-served', {scheme: 'data:'}],
  ]) {
    assert.deepEqual({...link.resolve('record.txt', page)},
        {refused: say(key, values)}, page);
  }
  assert.match(say('public.link.from-disk'), /\bchoose the files\b/);
});

test('a link names the files it gives, or nothing', {timeout: 10000}, () => {
  for (const [search, named] of [
    ['?record=record.txt&entrants=entrants.txt&announcement=a%26b.txt',
      {record: 'record.txt', entrants: 'entrants.txt',
        announcement: 'a&b.txt'}],
    ['?entrants=e.txt', {record: null, entrants: 'e.txt', announcement: null}],
    ['?record=', {record: '', entrants: null, announcement: null}],
    ['?args=-s1', null],
    ['', null],
  ]) {
    const found = link.named(search);
    assert.deepEqual(found === null ? null : {...found}, named, search);
  }
});

test('the link a draw offers opens the check of the files as saved, ' +
    'wherever the page stands', {timeout: 10000}, () => {
  const files = '?record=record.txt&entrants=entrants.txt' +
      '&announcement=announcement.txt#public';
  for (const [page, made] of [
    [PAGE, 'https://club.example/raffle/index.html'],
    ['https://club.example/raffle/', 'https://club.example/raffle/'],
    ['http://127.0.0.1:8080/index.html#public',
      'http://127.0.0.1:8080/index.html'],
    ['index.html', 'index.html'],
  ]) {
    const offered = link.linkFor(page);
    assert.equal(offered, made + files, page);
    // And a page at that address takes it.
    const named = link.named(offered.slice(offered.indexOf('?'),
        offered.indexOf('#')));
    assert.deepEqual({...named}, {...link.FILES});
  }
});

test('the link carries the language it was made in, and opens in it',
    {timeout: 10000}, () => {
  const {Numora: page} = loadScripts(['check_link.js', 'language.js']);
  for (const language of ['de', 'pt-BR']) {
    const offered = page.checkLink.linkFor(PAGE, language);
    assert.equal(offered, 'https://club.example/raffle/index.html' +
        '?record=record.txt&entrants=entrants.txt' +
        '&announcement=announcement.txt&lang=' + language + '#public');
    const search = new URL(offered).search;
    assert.deepEqual({...page.checkLink.named(search)}, {...link.FILES});
    assert.equal(page.language.choose(search, ['fr'],
        ['en', 'de', 'fr', 'pt-BR'], 'en'), language);
  }
});

test('a refusal is said again in the language shown by then',
    {timeout: 10000}, () => {
  const {Numora: page} = loadScripts(['check_link.js']);
  // A language of the test's own, with the texts these refusals take.
  page.texts.add('xx', {
    'public.link.from-disk': '[from disk]',
    'public.link.not-found': '[{file} not found]',
    'public.file.not-utf8': '[{file} not UTF-8]',
  });
  const refusals = [
    page.checkLink.resolve('record.txt', 'file:///home/me/index.html'),
    page.checkLink.decode(new Uint8Array([0x41, 0x80]), 'entrants.txt'),
  ];
  return page.checkLink.fetchFile('https://club.example/record.txt',
      'record.txt', async () => ({status: 404, ok: false})).then((read) => {
    refusals.push(read);
    const english = refusals.map((one) => one.refused);
    page.texts.showIn('xx');
    assert.deepEqual(refusals.map((one) => one.again()), ['[from disk]',
      '[entrants.txt not UTF-8]', '[record.txt not found]']);
    // What was said then stands as it was said.
    assert.deepEqual(refusals.map((one) => one.refused), english);
    page.texts.showIn('en');
    assert.deepEqual(refusals.map((one) => one.again()), english);
  });
});

test('a page knows its address when served, or when the build gave it one',
    {timeout: 10000}, () => {
  const given = 'https://club.example/raffle/index.html';
  // [the page's own address, the build's, the address known]
  for (const [href, webAddress, known] of [
    [PAGE, null, PAGE],
    [PAGE, given, PAGE],
    ['http://127.0.0.1:8080/index.html', null,
      'http://127.0.0.1:8080/index.html'],
    ['file:///home/ann/numora/index.html', given, given],
    ['file:///home/ann/numora/index.html', null, null],
    ['file:///home/ann/numora/index.html', '', null],
  ]) {
    assert.equal(link.pageAddress(href, webAddress), known, href);
  }
});

test('a file is read as strict UTF-8, its byte order mark kept',
    {timeout: 10000}, () => {
  const bytes = (...values) => new Uint8Array(values).buffer;
  for (const [given, read] of [
    [new TextEncoder().encode('Ann\nRené\n').buffer, {text: 'Ann\nRené\n'}],
    [bytes(0xef, 0xbb, 0xbf, 0x41, 0x0a), {text: '\ufeffA\n'}],
    [bytes(), {text: ''}],
    // é in Latin-1, a lone continuation byte, a surrogate's encoding, a
    // sequence cut short at the end.
    [bytes(0x52, 0x65, 0x6e, 0xe9), {refused: 'not-utf8'}],
    [bytes(0x41, 0x80), {refused: 'not-utf8'}],
    [bytes(0xed, 0xa0, 0x80), {refused: 'not-utf8'}],
    [bytes(0x41, 0xe2, 0x82), {refused: 'not-utf8'}],
  ]) {
    const expected = read.refused ?
      {refused: say('public.file.not-utf8', {file: 'entrants.txt'})} : read;
    assert.deepEqual({...link.decode(given, 'entrants.txt')}, expected);
  }
  const most = 16 * 1024 * 1024;
  assert.equal(link.tooLarge(most, 'record.txt'), null);
  assert.equal(link.tooLarge(most + 1, 'record.txt'),
      say('public.file.too-large', {file: 'record.txt', size: 17, most: 16}));
});

test('a fetch that fails names the file, and the status the site gave',
    {timeout: 10000}, async () => {
  const answer = (status, body = 'Numora draw record\n') => async () => ({
    status, ok: status >= 200 && status < 300,
    arrayBuffer: async () => (typeof body === 'string' ?
      new TextEncoder().encode(body) : body).buffer,
  });
  const asked = [];
  const read = await link.fetchFile('https://club.example/raffle/record.txt',
      'record.txt', async (url, init) => {
        asked.push([url, {...init}]);
        return answer(200)();
      });
  assert.deepEqual({...read}, {text: 'Numora draw record\n'});
  // Only the page's own site, which a redirect may not leave.
  assert.deepEqual(asked, [['https://club.example/raffle/record.txt',
    {mode: 'same-origin', credentials: 'same-origin', cache: 'no-cache'}]]);
  for (const [get, refused] of [
    [answer(404), say('public.link.not-found', {file: 'record.txt'})],
    [answer(500), say('public.link.http-error',
        {file: 'record.txt', status: 500})],
    [answer(403), say('public.link.http-error',
        {file: 'record.txt', status: 403})],
    [async () => {
      throw new TypeError('Failed to fetch');
    }, say('public.link.unreachable', {file: 'record.txt'})],
    [answer(200, new Uint8Array([0x52, 0xe9])),
      say('public.file.not-utf8', {file: 'record.txt'})],
  ]) {
    const got = await link.fetchFile('https://club.example/raffle/record.txt',
        'record.txt', get);
    assert.deepEqual({...got}, {refused});
  }
});

test('the show\'s step and order are read from the address only when ' +
    'written plainly; anything else is ignored', {timeout: 10000}, () => {
  const FILES = '?record=record.txt&entrants=entrants.txt';
  // [query, what readShow gives]
  for (const [search, read] of [
    [FILES, null],
    ['', null],
    [FILES + '&show=3&order=last', {step: 3, order: 'last'}],
    [FILES + '&show=0', {step: 0, order: 'first'}],
    ['?show=12&order=first', {step: 12, order: 'first'}],
    // Not a whole number written plainly: the step is ignored, the show
    // still asked for.
    ['?show=', {step: null, order: 'first'}],
    ['?show=03', {step: null, order: 'first'}],
    ['?show=-1', {step: null, order: 'first'}],
    ['?show=%2B3', {step: null, order: 'first'}],
    ['?show=3.0', {step: null, order: 'first'}],
    ['?show=1e1', {step: null, order: 'first'}],
    ['?show=%203', {step: null, order: 'first'}],
    ['?show=3x', {step: null, order: 'first'}],
    ['?show=%EF%BC%93', {step: null, order: 'first'}],
    ['?show=9999999', {step: null, order: 'first'}],
    // An order that is not one of the two is the first.
    ['?show=2&order=LAST', {step: 2, order: 'first'}],
    ['?show=2&order=random', {step: 2, order: 'first'}],
    // The first of a name given twice, as the check link reads its files.
    ['?show=2&show=5&order=last&order=first', {step: 2, order: 'last'}],
  ]) {
    const got = link.readShow(search);
    assert.deepEqual(got === null ? null : {...got}, read, search);
  }
});

test('the show is set in the address beside the check link\'s files, and ' +
    'taken out of it whole', {timeout: 10000}, () => {
  const FILES = '?record=record.txt&entrants=entrants.txt' +
      '&announcement=announcement.txt';
  // [query, step, order, the query made]
  for (const [search, step, order, made] of [
    [FILES, 3, 'last', FILES + '&show=3&order=last'],
    // A step already there is replaced, not added to.
    [FILES + '&show=3&order=last', 4, 'first', FILES + '&show=4&order=first'],
    ['?show=1&order=last&record=r%20(1).txt', 2, 'last',
      '?record=r+%281%29.txt&show=2&order=last'],
    ['', 0, 'first', '?show=0&order=first'],
    // Closed: the show's names go, the files' stay.
    [FILES + '&show=3&order=last', null, null, FILES],
    ['?show=3&order=last', null, null, ''],
    ['?show=abc', null, null, ''],
  ]) {
    const got = link.withShow(search, step, order);
    assert.equal(got, made, search);
    // The files named are those of the query given.
    assert.deepEqual(link.named(got), link.named(search), search);
    if (step !== null) {
      assert.deepEqual({...link.readShow(got)}, {step, order}, search);
    }
  }
});
