// The public draw's checks under node: a real drand quicknet round and the
// ways a pasted round can be wrong, rounds and times, the seed of a
// published value, and the list of entrants with its fingerprint.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import fs from 'node:fs';
import vm from 'node:vm';

// public_draw.js and the build's curves.js (NUMORA_CURVES) are plain
// scripts for the page; they run here in one context, as in the page, and
// public_draw.js hands over what it defines through module.exports.
const curvesPath = process.env.NUMORA_CURVES;
if (!curvesPath) {
  throw new Error('Set NUMORA_CURVES to the build\'s web/curves.js');
}
const module = {exports: null};
const context = vm.createContext(
    {module, crypto: globalThis.crypto, TextEncoder});
vm.runInContext(fs.readFileSync(curvesPath, 'utf8'), context);
vm.runInContext(
    fs.readFileSync(new URL('public_draw.js', import.meta.url), 'utf8'),
    context);
const draw = module.exports;

// Round 657413 as drand published it, and its signature's SHA-256.
const ROUND = 657413;
const SIGNATURE = 'b713718a38ae728dfd477991af2822e08d2f305e47718cef9f7848ce' +
    '4050e7be41076862b98fad56e91a6b85b89cd97b';
const RANDOMNESS =
    'fc1873a13f3545aeade8401532ef5519920652eee6b0d2b19ca12643b87b3587';
const PUBLISHED = JSON.stringify(
    {round: ROUND, randomness: RANDOMNESS, signature: SIGNATURE});
const NOT_GENUINE = 'The signature does not verify against drand ' +
    'quicknet\'s public key: this is not a genuine quicknet round, or it ' +
    'was changed.';
const ADDRESS = 'https://api.drand.sh/' +
    '52db9ba70e0cc0f6eaf7803dd07447a1f5477735fd3f661792ba94600c84e971' +
    '/public/657413';
// 2023-09-15T11:00:03Z: genesis + 657412 * 3 s.
const PUBLISHED_AT = Date.UTC(2023, 8, 15, 11, 0, 3);

async function refused(text, message, options) {
  await assert.rejects(draw.verifyRound(text, options), (error) => {
    if (message instanceof RegExp) {
      assert.match(error.message, message, text);
    } else {
      assert.equal(error.message, message, text);
    }
    return true;
  });
}

test('a published quicknet round verifies and gives its randomness',
    {timeout: 60000}, async () => {
      const pastes = [
        PUBLISHED,
        // As drand's relay shows it, with its address before it.
        ADDRESS + '\n{"round": 657413,\n "signature": "' +
            SIGNATURE.toUpperCase() + '"}\n',
        `${ROUND} ${SIGNATURE}`,
        `  ${ROUND}\r\n${SIGNATURE}\n`,
      ];
      for (const text of pastes) {
        const result = await draw.verifyRound(text, {round: ROUND});
        assert.equal(result.round, ROUND);
        assert.equal(result.randomness, RANDOMNESS);
        assert.equal(result.time.getTime(), PUBLISHED_AT);
      }
    });

test('a changed round, signature or randomness is refused',
    {timeout: 60000}, async () => {
      const changed = (at, digit) =>
        SIGNATURE.slice(0, at) + digit + SIGNATURE.slice(at + 1);
      // The same signature for the next round.
      await refused(`657414 ${SIGNATURE}`, NOT_GENUINE);
      // A digit changed: in the first the sign bit flips, and the point
      // still decodes (to the negated signature); the others leave the
      // bytes no point of the group; the last is the point at infinity.
      for (const signature of [changed(0, 'a'), changed(40, '0'),
        changed(95, 'c'), 'c' + '0'.repeat(95)]) {
        await refused(`${ROUND} ${signature}`, NOT_GENUINE);
      }
      await refused(
          PUBLISHED.replace(RANDOMNESS, RANDOMNESS.replace(/^fc/, 'fd')),
          /^The signature verifies, but the randomness given is not the SHA-256 of the signature \(fc1873a1.*\): the round was changed\.$/);
      await refused(PUBLISHED,
          'This is round 657413, but the draw was announced for round 657414.',
          {round: 657414});
    });

test('a paste that is no quicknet round is refused, saying why', () => {
  const form = /Paste the round as drand publishes it/;
  const otherChain = /is another drand chain's, not quicknet's: a round of another chain does not verify against drand quicknet's public key\.$/;
  const cases = [
    ['', form],
    ['hello there, drand', form],
    [`${ROUND}`, form],
    ['{"round": 657413, "signature": ', /^The pasted round is not valid JSON \(.*\)\. Paste/],
    ['[657413]', /^The pasted JSON is not a round\. Paste/],
    [`{"signature": "${SIGNATURE}"}`, /^The pasted round has no "round" field\. Paste/],
    ['{"round": 657413}', /^The pasted round has no "signature" field\. Paste/],
    [`{"round": 0, "signature": "${SIGNATURE}"}`, 'The round must be a whole number from 1 up, not 0.'],
    [`{"round": 1.5, "signature": "${SIGNATURE}"}`, 'The round must be a whole number from 1 up, not 1.5.'],
    [`{"round": -3, "signature": "${SIGNATURE}"}`, 'The round must be a whole number from 1 up, not -3.'],
    [`{"round": 9007199254740993, "signature": "${SIGNATURE}"}`, /^The round must be a whole number from 1 up/],
    [`-3 ${SIGNATURE}`, 'The round must be a whole number from 1 up, not "-3".'],
    [`{"round": 657413, "signature": 5}`, 'The signature must be text of 96 hexadecimal digits, not 5.'],
    [`${ROUND} ${SIGNATURE.slice(2)}`, 'The signature must be 96 hexadecimal digits; it has 94.'],
    [`${ROUND} ${SIGNATURE.slice(1)}g`, 'The signature must be 96 hexadecimal digits (0-9, a-f); it holds "g".'],
    [`${ROUND} ${SIGNATURE}${SIGNATURE}`, /it has 192\. Signatures of 192 digits are those of drand's default chain, which is not quicknet\.$/],
    [PUBLISHED.replace(RANDOMNESS, 'fc18'), 'The randomness must be 64 hexadecimal digits; it has 4.'],
    [`{"round": 657413, "signature": "${SIGNATURE}", "chain_hash": "8990e7a9aaed2ffed73dbd7092123d6f289930540d7651336225dc172e51b2ce"}`, otherChain],
    [ADDRESS.replace('52db', '52dc') + ' ' + PUBLISHED, otherChain],
    [`https://api.drand.sh/public/${ROUND} ${PUBLISHED}`, otherChain],
    [`https://api.drand.sh/v2/beacons/evmnet/rounds/${ROUND} ${PUBLISHED}`, otherChain],
    [ADDRESS, 'That is the round\'s address, not the round: open it and paste what it shows.'],
    [ADDRESS.replace(/657413$/, '657414') + ' ' + PUBLISHED, 'The address is that of round 657414, but the round pasted is 657413.'],
  ];
  for (const [text, message] of cases) {
    assert.throws(() => draw.parseRound(text), (error) => {
      if (message instanceof RegExp) {
        assert.match(error.message, message, text);
      } else {
        assert.equal(error.message, message, text);
      }
      return true;
    });
  }
});

test('a page served over plain http says it needs https', async () => {
  const bare = {exports: null};
  vm.runInNewContext(
      fs.readFileSync(new URL('public_draw.js', import.meta.url), 'utf8'),
      {module: bare, crypto: {}, TextEncoder});
  await assert.rejects(bare.exports.seedFromValue('x'),
      {message: /^This page needs https:/});
});

test('rounds and times meet at each round\'s publication', () => {
  const genesis = Date.UTC(2023, 7, 23, 15, 9, 27);
  const cases = [
    [genesis, 1], [genesis + 1, 2], [genesis + 2999, 2], [genesis + 3000, 2],
    [genesis + 3001, 3], [PUBLISHED_AT - 1, ROUND], [PUBLISHED_AT, ROUND],
    [PUBLISHED_AT + 1, ROUND + 1],
  ];
  for (const [ms, round] of cases) {
    assert.equal(draw.roundAt(new Date(ms)), round, new Date(ms).toISOString());
  }
  assert.equal(draw.roundTime(1).getTime(), genesis);
  assert.equal(draw.roundTime(ROUND).toISOString(), '2023-09-15T11:00:03.000Z');
  assert.equal(draw.roundAddress(ROUND), ADDRESS);
  assert.throws(() => draw.roundAt(new Date(genesis - 1)),
      {message: 'drand quicknet published its first round at ' +
          '2023-08-23T15:09:27.000Z; there is no round before then.'});
  assert.throws(() => draw.roundAt(new Date('not a date')),
      {message: 'That is not a valid time.'});
  assert.throws(() => draw.roundTime(2 ** 52),
      {message: 'Round 4503599627370496 lies beyond the dates of a calendar.'});
  for (const round of [0, -1, 1.5, NaN]) {
    assert.throws(() => draw.roundTime(round),
        {message: /^A round is a whole number from 1 up/});
  }
});

// Seeds computed apart from the code, with Python's hashlib:
// int.from_bytes(sha256(value.encode()).digest()[:8], 'big') % 2147483646 + 1
// of the value normalised.
const SEEDS = [
  [RANDOMNESS, 1882423178],
  ['Hello, world', 1470824149],
  ['The closing price of X', 934464255],
  ['Zürich 2026 — €', 1158548595],
  ['a', 1954136609],
  ['x', 1827342673],
  // No-break spaces are not the white space that is trimmed.
  ['\u00a0x\u00a0', 1437473291],
];

test('a published value gives the seed that hashlib gives', async () => {
  for (const [value, seed] of SEEDS) {
    const result = await draw.seedFromValue(value);
    assert.deepEqual({...result}, {normalised: value, seed}, value);
  }
});

// The cases that numora-seed and the page must agree on, when the sources
// hold them (tests/golden/published_seeds.txt, whose head says how they
// are written): seeds, refused values and lists' fingerprints.
const GOLDEN = new URL('../tests/golden/published_seeds.txt', import.meta.url);
const UNESCAPE = {s: ' ', t: '\t', n: '\n', v: '\v', f: '\f', r: '\r',
  '\\': '\\'};

function unescape(text) {
  return text.replace(/\\(u[0-9A-Fa-f]{4}|[stnvfr\\])/g, (_, code) =>
    code.length === 5 ? String.fromCharCode(parseInt(code.slice(1), 16)) :
      UNESCAPE[code]);
}

test('the golden published values give the seeds and fingerprints listed',
    {skip: !fs.existsSync(GOLDEN) && 'the sources hold no golden file of ' +
        'published values yet'},
    async () => {
      const lines = fs.readFileSync(GOLDEN, 'utf8').split('\n')
          .filter((line) => line !== '' && !line.startsWith('#'));
      assert.ok(lines.length > 0, 'the golden file holds no case');
      for (const line of lines) {
        const [, kind, expected, escaped = ''] =
            /^(seed|list) (\S+)(?: (.*))?$/.exec(line) ?? [];
        assert.ok(kind, 'a case that is no case: ' + line);
        // A raw byte (\xHH) cannot be held by a JavaScript string.
        if (/\\x/.test(escaped.replace(/\\\\/g, ''))) continue;
        const text = unescape(escaped);
        if (kind === 'list') {
          const list = draw.normaliseEntrants(text);
          assert.equal(await draw.fingerprint(list.text), expected, line);
        } else if (expected === 'refused') {
          await assert.rejects(draw.seedFromValue(text),
              {message: /^The published value /}, line);
        } else {
          assert.equal((await draw.seedFromValue(text)).seed,
              Number(expected), line);
        }
      }
    });

test('white space around and inside a value does not change its seed',
    async () => {
      const variants = [
        ' The closing price of X', 'The closing price of X\n',
        '\t\v\fThe  closing\r\nprice\tof \n X \r',
      ];
      for (const value of variants) {
        const result = await draw.seedFromValue(value);
        assert.equal(result.normalised, 'The closing price of X');
        assert.equal(result.seed, 934464255);
      }
      for (const empty of ['', ' \t\r\n\v\f ']) {
        await assert.rejects(draw.seedFromValue(empty), {
          message: 'The published value is empty: give the value the seed ' +
              'comes from.',
        });
      }
      await assert.rejects(draw.seedFromValue('a\ud800b'),
          {message: /^The published value holds a broken character/});
    });

const sha256sum = (text) => createHash('sha256').update(text).digest('hex');

test('a list of entrants is normalised line by line', async () => {
  const list = draw.normaliseEntrants(
      'Ann\r\n  Bob \r\n\r\nAnn\rCléo\t\n\n Dai\n\u00a0Eve\n\nAnn');
  assert.deepEqual(JSON.parse(JSON.stringify(list)), {
    text: 'Ann\nBob\nAnn\nCléo\nDai\n\u00a0Eve\nAnn\n',
    names: ['Ann', 'Bob', 'Ann', 'Cléo', 'Dai', '\u00a0Eve', 'Ann'],
    count: 7,
    repeated: [{name: 'Ann', times: 3}],
  });
  // sha256sum of the normalised file, from Python's hashlib.
  assert.equal(
      await draw.fingerprint(
          draw.normaliseEntrants('Ann\r\n  Bob \r\n\r\nAnn\rCléo\t\n\n Dai\n')
              .text),
      'e6c3e453e8c3d021404df87928b69a592c3e8d368cac45f6cb7c9eae46ffac73');
  assert.throws(() => draw.normaliseEntrants(' \r\n\t\n'),
      {message: 'The list has no entrants.'});
});

test('a list holds at most 32767 entrants', {timeout: 30000}, async () => {
  const names = Array.from({length: 32768}, (_, i) => `Entrant ${i + 1}`);
  const most = draw.normaliseEntrants(names.slice(0, 32767).join('\r\n'));
  assert.equal(most.count, 32767);
  assert.equal(most.names[32766], 'Entrant 32767');
  assert.equal(await draw.fingerprint(most.text), sha256sum(most.text));
  assert.throws(() => draw.normaliseEntrants(names.join('\n')), {
    message: 'The list has 32768 entrants; a draw takes at most 32767, the ' +
        'largest number it can draw.',
  });
});
