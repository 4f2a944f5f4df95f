// The public draw's rules under node: a real drand quicknet round (the
// golden tests/golden/quicknet_657413.json, which the guide's example must
// also give) and the ways a pasted round can be wrong, one encoding for
// each signature, rounds and times, the seed of a published value and the
// form it is announced in, and the list of entrants with its fingerprint
// and look-alike names.
// The scripts run without Web Crypto, as on a page served over plain http.
// Environment: NUMORA_CURVES (the build's web/curves.js),
// NUMORA_NODE_MODULES (the build's npm packages, for a BLS key of the
// tests' own).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {loadScripts} from './tests/load_scripts.mjs';
import {readPublishedSeeds} from '../tests/published_seeds_reader.mjs';

const Numora = loadScripts(['record_check.js', 'find_entry.js']).Numora;
const drand = Numora.drand;
const rules = Numora.publicDraw;

// Round 657413 of drand quicknet as drand published it, from outside the
// code under test; the guide's worked example is the same round.
const QUICKNET = JSON.parse(fs.readFileSync(
    new URL('../tests/golden/quicknet_657413.json', import.meta.url), 'utf8'));
const {round: ROUND, signature: SIGNATURE, randomness: RANDOMNESS,
  address: ADDRESS} = QUICKNET;
const PUBLISHED = JSON.stringify(
    {round: ROUND, randomness: RANDOMNESS, signature: SIGNATURE});
const NOT_GENUINE = 'The signature does not verify against drand ' +
    'quicknet\'s public key: this is not a genuine quicknet round, or it ' +
    'was changed.';
// "2023-09-15 11:00:03 UTC", as a record writes it.
const PUBLISHED_AT = Date.parse(
    QUICKNET.time.replace(' UTC', 'Z').replace(' ', 'T'));

function throwsWith(run, message, what) {
  assert.throws(run, (error) => {
    if (message instanceof RegExp) {
      assert.match(error.message, message, what);
    } else {
      assert.equal(error.message, message, what);
    }
    return true;
  }, what);
}

test('a published quicknet round verifies and gives its randomness',
    {timeout: 60000}, () => {
      const pastes = [
        PUBLISHED,
        '\ufeff' + PUBLISHED,
        // As drand's relay shows it, with its address before it.
        ADDRESS + `\n{"round": ${ROUND},\n "signature": "` +
            SIGNATURE.toUpperCase() + '"}\n',
        `${ROUND} ${SIGNATURE}`,
        `  ${ROUND}\r\n${SIGNATURE}\n`,
      ];
      for (const text of pastes) {
        const result = drand.verifyRound(text, {round: ROUND});
        assert.equal(result.round, ROUND);
        assert.equal(result.signature, SIGNATURE);
        assert.equal(result.randomness, RANDOMNESS);
        assert.equal(result.time.getTime(), PUBLISHED_AT);
      }
    });

test('a changed round, signature or randomness is refused',
    {timeout: 60000}, () => {
      const changed = (at, digit) =>
        SIGNATURE.slice(0, at) + digit + SIGNATURE.slice(at + 1);
      // The same signature for the next round.
      throwsWith(() => drand.verifyRound(`${ROUND + 1} ${SIGNATURE}`),
          NOT_GENUINE);
      // A digit changed: in the first the sign bit flips, and the point
      // still decodes (to the negated signature); the others leave the
      // bytes no point of the group.
      for (const signature of [changed(0, 'a'), changed(40, '0'),
        changed(95, 'c')]) {
        throwsWith(() => drand.verifyRound(`${ROUND} ${signature}`),
            NOT_GENUINE, signature);
      }
      const otherDigit = RANDOMNESS[0] === '0' ? '1' : '0';
      throwsWith(() => drand.verifyRound(PUBLISHED.replace(RANDOMNESS,
          otherDigit + RANDOMNESS.slice(1))),
      new RegExp('^The signature verifies, but the randomness given is not ' +
          'the SHA-256 of the signature \\(' + RANDOMNESS.slice(0, 8) +
          '.*\\): the round was changed\\.$'));
      throwsWith(() => drand.verifyRound(PUBLISHED, {round: ROUND + 1}),
          `This is round ${ROUND}, but the draw was announced for round ` +
          `${ROUND + 1}.`);
    });

// BLS12-381's base field prime, from the curve's definition.
const P = BigInt('0x1a0111ea397fe69a4b1ba7b6434bacd764774b84f38512bf6730d2' +
    'a0f6b0f6241eabfffeb153ffffb9feffffffffaaab');
const X_MASK = (1n << 381n) - 1n;
const toBigInt = (hex) => BigInt('0x' + hex);
const toHex96 = (n) => n.toString(16).padStart(96, '0');

test('a signature is taken only in its one encoding', {timeout: 30000}, () => {
  const flags = (first) => first + SIGNATURE.slice(1);
  const cases = [
    // The flag bits: compressed (the top bit) and not at infinity.
    [flags('3'), /not written as a compressed point/],
    [flags('f'), /the point at infinity/],
    ['c' + '0'.repeat(95), /the point at infinity/],
    // x written as p or more.
    [toHex96((5n << 381n) | P), /not the standard encoding of its point/],
    [toHex96((5n << 381n) | X_MASK), /not the standard encoding/],
  ];
  for (const [hex, message] of cases) {
    throwsWith(() => drand.checkEncoding(rules.fromHex(hex)), message, hex);
    throwsWith(() => drand.verifyRound(`${ROUND} ${hex}`), message, hex);
  }
  assert.doesNotThrow(() => drand.checkEncoding(rules.fromHex(SIGNATURE)));
  assert.doesNotThrow(() => drand.checkEncoding(
      rules.fromHex(toHex96((4n << 381n) | (P - 1n)))));
});

// Signatures of a key of the tests' own, made with the curve library the
// page is bundled from (the build's npm packages): rounds signed as
// quicknet signs them, under the same domain separation tag.
async function ownChain(wanted) {
  const modules = process.env.NUMORA_NODE_MODULES;
  assert.ok(modules, 'Set NUMORA_NODE_MODULES to the build\'s node_modules');
  const load = (file) => import(pathToFileURL(path.join(modules, file)).href);
  const {bls12_381} = await load('@noble/curves/bls12-381.js');
  const {sha256} = await load('@noble/hashes/sha2.js');
  const signer = bls12_381.shortSignatures;
  const {secretKey, publicKey} = signer.keygen(new Uint8Array(48).fill(25));
  const chain = {publicKey: publicKey.toHex(), dst: drand.QUICKNET.dst};
  const signed = [];
  for (let round = 1; signed.length < wanted; round++) {
    const message = new Uint8Array(8);
    new DataView(message.buffer).setBigUint64(0, BigInt(round));
    const hashed = signer.hash(sha256(message), chain.dst);
    const bytes = signer.Signature.toBytes(signer.sign(hashed, secretKey));
    const hex = rules.toHex(bytes);
    // Only x below 2^381 - p has a second encoding, x + p.
    const x = toBigInt(hex) & X_MASK;
    if (x + P <= X_MASK) {
      signed.push({round, hex, hashed,
        second: toHex96((toBigInt(hex) & ~X_MASK) | (x + P))});
    }
  }
  return {bls12_381, publicKey, chain, signed};
}

test('one signature gives one randomness: a second encoding is refused',
    {timeout: 120000}, async () => {
      const {bls12_381, publicKey, chain, signed} = await ownChain(3);
      const signer = bls12_381.shortSignatures;
      for (const {round, hex, hashed, second} of signed) {
        // Read as curve libraries once read it, x taken mod p, the second
        // encoding names the same point, which verifies...
        const reduced = toHex96(toBigInt(second) -
            ((toBigInt(second) & X_MASK) >= P ? P : 0n));
        assert.equal(reduced, hex);
        assert.ok(signer.verify(signer.Signature.fromHex(reduced), hashed,
            publicKey));
        // ...and its bytes would give another randomness, another seed.
        assert.notEqual(rules.toHex(rules.sha256(rules.fromHex(second))),
            rules.toHex(rules.sha256(rules.fromHex(hex))));
        // The library the page is bundled with refuses it, and so does
        // the page's own reading, which takes the first.
        assert.equal(signer.verify(rules.fromHex(second), hashed, publicKey),
            false);
        assert.equal(drand.verifyRound(`${round} ${hex}`, {chain}).randomness,
            rules.toHex(rules.sha256(rules.fromHex(hex))));
        throwsWith(() => drand.verifyRound(`${round} ${second}`, {chain}),
            /^The signature is not the standard encoding of its point/);
        // The tests' key is not quicknet's.
        throwsWith(() => drand.verifyRound(`${round} ${hex}`), NOT_GENUINE);
      }
    });

test('a paste that is no quicknet round is refused, saying why',
    {timeout: 30000}, () => {
  const form = /Paste the round as drand publishes it/;
  const otherChain = /is another drand chain's, not quicknet's: a round of another chain does not verify against drand quicknet's public key\.$/;
  const cases = [
    ['', form],
    ['hello there, drand', form],
    [`${ROUND}`, form],
    [`{"round": ${ROUND}, "signature": `, /^The pasted round is not valid JSON \(.*\)\. Paste/],
    [`[${ROUND}]`, /^The pasted JSON is not a round\. Paste/],
    [`{"signature": "${SIGNATURE}"}`, /^The pasted round has no "round" field\. Paste/],
    [`{"round": ${ROUND}}`, /^The pasted round has no "signature" field\. Paste/],
    [`{"round": 0, "signature": "${SIGNATURE}"}`, 'The round must be a whole number from 1 up, not 0.'],
    [`{"round": 1.5, "signature": "${SIGNATURE}"}`, 'The round must be a whole number from 1 up, not 1.5.'],
    [`{"round": -3, "signature": "${SIGNATURE}"}`, 'The round must be a whole number from 1 up, not -3.'],
    [`{"round": 9007199254740993, "signature": "${SIGNATURE}"}`, /^The round must be a whole number from 1 up/],
    [`-3 ${SIGNATURE}`, 'The round must be a whole number from 1 up, not "-3".'],
    [`{"round": 1e400, "signature": "${SIGNATURE}"}`, 'The round must be a whole number from 1 up, not a number beyond any round.'],
    [`{"round": ${ROUND}, "signature": 5}`, 'The signature must be text of 96 hexadecimal digits, not 5.'],
    [`${ROUND} ${SIGNATURE.slice(2)}`, 'The signature must be 96 hexadecimal digits; it has 94.'],
    [`${ROUND} ${SIGNATURE.slice(1)}g`, 'The signature must be 96 hexadecimal digits (0-9, a-f); it holds "g".'],
    [`${ROUND} ${SIGNATURE}${SIGNATURE}`, /it has 192\. Signatures of 192 digits are those of drand's default chain, which is not quicknet\.$/],
    [PUBLISHED.replace(RANDOMNESS, 'fc18'), 'The randomness must be 64 hexadecimal digits; it has 4.'],
    [`{"round": ${ROUND}, "signature": "${SIGNATURE}", "chain_hash": "8990e7a9aaed2ffed73dbd7092123d6f289930540d7651336225dc172e51b2ce"}`, otherChain],
    [ADDRESS.replace('52db', '52dc') + ' ' + PUBLISHED, otherChain],
    [`https://api.drand.sh/public/${ROUND} ${PUBLISHED}`, otherChain],
    [`https://api.drand.sh/v2/beacons/evmnet/rounds/${ROUND} ${PUBLISHED}`, otherChain],
    [ADDRESS, 'That is the round\'s address, not the round: open it and paste what it shows.'],
    [ADDRESS.replace(/[0-9]+$/, ROUND + 1) + ' ' + PUBLISHED, `The address is that of round ${ROUND + 1}, but the round pasted is ${ROUND}.`],
  ];
  for (const [text, message] of cases) {
    assert.throws(() => drand.parseRound(text), (error) => {
      if (message instanceof RegExp) {
        assert.match(error.message, message, text);
      } else {
        assert.equal(error.message, message, text);
      }
      return true;
    });
  }
});

test('rounds and times meet at each round\'s publication',
    {timeout: 30000}, () => {
  const genesis = Date.UTC(2023, 7, 23, 15, 9, 27);
  const cases = [
    [genesis, 1], [genesis + 1, 2], [genesis + 2999, 2], [genesis + 3000, 2],
    [genesis + 3001, 3], [PUBLISHED_AT - 1, ROUND], [PUBLISHED_AT, ROUND],
    [PUBLISHED_AT + 1, ROUND + 1],
  ];
  for (const [ms, round] of cases) {
    assert.equal(drand.roundAt(new Date(ms)), round, new Date(ms).toISOString());
  }
  assert.equal(drand.roundTime(1).getTime(), genesis);
  assert.equal(drand.roundTime(ROUND).getTime(), PUBLISHED_AT);
  assert.equal(drand.roundAddress(ROUND), ADDRESS);
  assert.throws(() => drand.roundAt(new Date(genesis - 1)),
      {message: 'drand quicknet published its first round at ' +
          '2023-08-23T15:09:27.000Z; there is no round before then.'});
  assert.throws(() => drand.roundAt(new Date('not a date')),
      {message: 'That is not a valid time.'});
  assert.throws(() => drand.roundTime(2 ** 52),
      {message: 'Round 4503599627370496 lies beyond the dates of a calendar.'});
  for (const round of [0, -1, 1.5, NaN]) {
    assert.throws(() => drand.roundTime(round),
        {message: /^A round is a whole number from 1 up/});
  }
});

// The guide works its example through on this round, and the web
// folder's README and numora-seed's manual take its randomness for theirs;
// a reader who opens its address or hashes its signature must find what
// they say.
test('the guide\'s worked example is the round as drand published it',
    {timeout: 10000}, () => {
      const read = (file) => fs.readFileSync(new URL(file, import.meta.url),
          'utf8');
      const guide = read('../docs/public-draw.md');
      const seedExamples = read('README.txt') + read('../man/numora-seed.1');
      const source = /drand quicknet round ([0-9]+), published at ([0-9-]+ [0-9:]+ UTC)/g;
      // [what, the guide's values, the golden value]
      const said = [
        ['round', [...guide.matchAll(source)].map((m) => m[1]),
          String(ROUND)],
        ['time', [...guide.matchAll(source)].map((m) => m[2]), QUICKNET.time],
        ['address', guide.match(/https:\/\/api\.drand\.sh\/[^\s`)]*[^\s`).]/g),
          ADDRESS],
        ['signature', guide.match(/\b[0-9a-fA-F]{96}\b/g), SIGNATURE],
        ['randomness', [...guide.matchAll(
            /(?:Value used: |numora-seed |gives `)([0-9a-fA-F]{64})\b/g)]
            .map((m) => m[1]), RANDOMNESS],
        ['randomness in the README and the manual', [...seedExamples.matchAll(
            /numora\\?-seed(?:\.js)? ([0-9a-fA-F]{64})\b/g)]
            .map((m) => m[1]), RANDOMNESS],
      ];
      for (const [what, values, golden] of said) {
        assert.ok(values?.length, what + ': none in the guide');
        for (const value of values) assert.equal(value, golden, what);
      }
    });

test('the golden published values give the seeds and fingerprints listed',
    {timeout: 30000}, () => {
      const golden = new URL('../tests/golden/published_seeds.txt',
          import.meta.url);
      for (const c of readPublishedSeeds(golden)) {
        const where = 'published_seeds.txt:' + c.line;
        if (c.kind === 'list' && c.expected === 'refused') {
          assert.throws(() => rules.normaliseEntrants(c.text),
              {message: /^Line [12] of the list holds <U\+[0-9A-F]{4}>, /},
              where);
        } else if (c.kind === 'list') {
          const list = rules.normaliseEntrants(c.text);
          assert.equal(list.fingerprint, c.expected, where);
          assert.equal(rules.fingerprint(list.text), c.expected, where);
        } else if (c.expected === 'refused') {
          // Empty, or not UTF-8 (U+FFFD): each has its own message.
          assert.throws(() => rules.seedFromValue(c.text),
              {message: /^The published value (is empty|holds)/}, where);
        } else {
          assert.equal(rules.seedFromValue(c.text).seed, Number(c.expected),
              where);
        }
      }
    });

test('a value is trimmed of ASCII white space only, and refused when it ' +
    'cannot be hashed as shown', {timeout: 30000}, () => {
  const variants = [
    ' The closing price of X', 'The closing price of X\n',
    '\t\v\fThe  closing\r\nprice\tof \n X \r',
  ];
  for (const value of variants) {
    const result = rules.seedFromValue(value);
    assert.equal(result.normalised, 'The closing price of X');
    assert.equal(result.seed, 934464255);
  }
  // Unicode's other spaces are part of the value, as numora-seed takes them.
  for (const value of ['\u00a0', '\u3000', '\u2028']) {
    assert.equal(rules.seedFromValue(value).normalised, value);
  }
  const refusals = [
    ['', /^The published value is empty: give the value the seed comes from\.$/],
    [' \t\r\n\v\f ', /^The published value is empty/],
    ['a\ud800b', /^The published value holds a broken character \(half of a UTF-16 pair\)/],
    ['a\udc00', /broken character/],
    ['caf\ufffd', /^The published value holds the character U\+FFFD .*not valid UTF-8/],
  ];
  for (const [value, message] of refusals) {
    throwsWith(() => rules.seedFromValue(value), message, JSON.stringify(value));
  }
});

const FORM = 'Lotto 6 aus 49 on 2027-01-09: # # # # # #, Superzahl #';
const RESULT = 'Lotto 6 aus 49 on 2027-01-09: 3 7 19 23 31 44, Superzahl 0';

test('a value\'s form marks each number with #, and says in words what ' +
    'it is', {timeout: 30000}, () => {
  assert.equal(rules.parseValueForm(' Lotto 6 aus 49 on 2027-01-09:\n' +
      '# # # # # #,  Superzahl # '), FORM);
  // ## is the sign # itself, read from the left: "###" is the sign, then a
  // number.
  const places = [[FORM, 7], ['Draw ##1234: # #', 2], ['Ticket##: #', 1],
    ['Draw ###: the winner', 1], ['Draw ####1 and #', 1]];
  for (const [form, count] of places) {
    assert.equal(rules.formPlaces(rules.parseValueForm(form)), count, form);
  }
  const refusals = [
    [' \n ', /^Write the form in which the value will be published, with #/],
    ['The Lotto numbers on Saturday', /^The form has no #/],
    ['Numbers ##', /^The form has no #: .*\(## writes the sign # itself\)/],
    ['#', /^The form has no words: say in it what is published and by whom/],
    ['# # # # # #, #', /^The form has no words/],
    ['##: # 2027-01-09 #', /^The form has no words/],
    ['Draw 7#', /"7#"/],
    ['Draw #1', /"#1"/],
    ['Draw ###1', /"#1"/],
    ['Draw # \ufffd', /U\+FFFD/],
  ];
  for (const [form, message] of refusals) {
    throwsWith(() => rules.parseValueForm(form), message, form);
  }
});

test('a value must fit its announced form, each number written one way',
    {timeout: 30000}, () => {
      assert.deepEqual(JSON.parse(JSON.stringify(rules.fitValue(FORM,
          RESULT))), {value: RESULT,
        numbers: ['3', '7', '19', '23', '31', '44', '0']});
      assert.equal(rules.fitValue(FORM, '\n' + RESULT.replace(/ /g, '  \t'))
          .value, RESULT);
      assert.deepEqual([...rules.fitValue('# and # of ##2', '100 and 0 of #2')
          .numbers], ['100', '0']);
      const refusals = [
        [RESULT.replace(' 3 ', ' 03 '), 'The value writes the number 03 ' +
            'with a leading zero: write 3, since each number has one way of ' +
            'being written.'],
        [RESULT.replace('Superzahl 0', 'Superzahl 00'), /number 00 .*write 0,/],
        [RESULT.replace(', Superzahl', ' Superzahl'), 'The value does not ' +
            'fit the announced form: after "… 19 23 31 44" the form goes ' +
            'on with ", Superzahl …", and the value with " Superzahl 0".'],
        [RESULT.replace('19', 'nineteen'), /^The value does not fit the announced form: after "…-01-09: 3 7 " the form has a number \(#\), and the value has "nineteen 23 …"\.$/],
        [RESULT.replace('Lotto', 'lotto'), /^The value does not fit the announced form: at its start the form goes on with "Lotto 6 aus …", and the value with "lotto 6 aus …"\.$/],
        [RESULT + ' (draw 2)', 'The value goes on where the announced form ' +
            'ends: " (draw 2)" is more than the form holds.'],
        [RESULT.replace(' 44', ''), /after "…3 7 19 23 31" the form goes on with " #, Superzah…", and the value with ", Superzahl …"\.$/],
        [RESULT.replace('Superzahl 0', 'Superzahl'), /the form goes on with " #", and the value with nothing more\.$/],
        [RESULT.replace(' aus', '\u00a0aus'), /the value with "<U\+00A0>aus 49 on/],
        [RESULT.replace('3', '\u0663'), /form has a number/],
        ['', 'Paste the published value.'],
        [RESULT + '\ufffd', /U\+FFFD/],
      ];
      // A # sign written in the form must be a # sign in the value.
      throwsWith(() => rules.fitValue('Draw ##1234: #', 'Draw 1234: 5'),
          /^The value does not fit the announced form: after "Draw " the form goes on with "#1234: #", and the value with "1234: 5"\.$/);
      for (const [value, message] of refusals) {
        throwsWith(() => rules.fitValue(FORM, value), message, value);
      }
    });

const sha256sum = (text) => createHash('sha256').update(text).digest('hex');

test('a list of entrants is normalised line by line', {timeout: 30000}, () => {
  const list = rules.normaliseEntrants(
      '\ufeffAnn\r\n  Bob \r\n\r\nAnn\r\nCléo\t\n\n Dai\n\u00a0Eve\n\nAnn');
  assert.equal(list.text, 'Ann\nBob\nAnn\nCléo\nDai\n\u00a0Eve\nAnn\n');
  assert.deepEqual([...list.names],
      ['Ann', 'Bob', 'Ann', 'Cléo', 'Dai', '\u00a0Eve', 'Ann']);
  assert.equal(list.count, 7);
  assert.equal(list.fingerprint, sha256sum(list.text));
  assert.deepEqual(JSON.parse(JSON.stringify(list.repeated)),
      [{name: 'Ann', times: 3}]);
  // sha256sum of the normalised file, from Python's hashlib.
  assert.equal(
      rules.normaliseEntrants('Ann\r\n  Bob \r\n\r\nAnn\nCléo\t\n\n Dai\n')
          .fingerprint,
      'e6c3e453e8c3d021404df87928b69a592c3e8d368cac45f6cb7c9eae46ffac73');
  throwsWith(() => rules.normaliseEntrants(' \r\n\t\n'),
      'The list has no entrants.');
});

test('names that look alike, hide characters or mix scripts are listed',
    {timeout: 30000}, () => {
      const plain = (value) => JSON.parse(JSON.stringify(value));
      const cases = [
        // [names, look-alike groups, hidden, mixed]
        [['Alice', 'ALICE', 'Bob'], [{names: ['Alice', 'ALICE'],
          entrants: [1, 2]}], [], []],
        [['Zo\u00eb', 'Zoe\u0308'], [{names: ['Zo\u00eb', 'Zoe\u0308'],
          entrants: [1, 2]}], [], []],
        [['Alice', 'Ali\u200bce'], [{names: ['Alice', 'Ali\u200bce'],
          entrants: [1, 2]}],
        [{name: 'Ali\u200bce', entrant: 2, characters: ['U+200B']}], []],
        [['Alice\u00a0', 'Alice'], [{names: ['Alice\u00a0', 'Alice'],
          entrants: [1, 2]}],
        [{name: 'Alice\u00a0', entrant: 1, characters: ['U+00A0']}], []],
        // Shown right to left, "boB" reads "Bob".
        [['Bob', '\u202eboB'], [{names: ['Bob', '\u202eboB'],
          entrants: [1, 2]}], [{name: '\u202eboB', entrant: 2,
          characters: ['U+202E']}], []],
        // A Cyrillic letter drawn as a Latin one looks like it, in either
        // case; one that is not drawn so ("н") does not.
        [['Alice', '\u0410lice'], [{names: ['Alice', '\u0410lice'],
          entrants: [1, 2]}], [], [{name: '\u0410lice', entrant: 2,
          scripts: ['Latin', 'Cyrillic']}]],
        [['TOM', '\u0422\u041e\u041c', 'Anna', '\u0410\u043d\u043d\u0430',
          '\u0410\u041d\u041d\u0410', '\u03a4\u039f\u039c'],
        [{names: ['TOM', '\u0422\u041e\u041c', '\u03a4\u039f\u039c'],
          entrants: [1, 2, 6]},
          {names: ['\u0410\u043d\u043d\u0430', '\u0410\u041d\u041d\u0410'],
            entrants: [4, 5]}], [], []],
        [['\u0391lpha'], [], [], [{name: '\u0391lpha', entrant: 1,
          scripts: ['Latin', 'Greek']}]],
        // Compatibility forms, and folding beyond lower case.
        [['\uff21nna', 'Anna', 'Stra\u00dfe', 'STRASSE'],
          [{names: ['\uff21nna', 'Anna'], entrants: [1, 2]},
            {names: ['Stra\u00dfe', 'STRASSE'], entrants: [3, 4]}], [], []],
        // Exact repeats are repeats, not look-alikes; all-Cyrillic names
        // mix nothing.
        [['Ann', 'Ann', '\u0410\u043d\u043d\u0430', 'Ann Lee'], [], [], []],
      ];
      for (const [names, lookAlikes, hidden, mixed] of cases) {
        const list = rules.normaliseEntrants(names.join('\n'));
        const what = JSON.stringify(names);
        assert.equal(list.count, names.length, what);
        assert.equal(list.fingerprint, sha256sum(names.join('\n') + '\n'),
            what);
        assert.deepEqual(plain(list.lookAlikes), lookAlikes, what);
        assert.deepEqual(plain(list.hidden), hidden, what);
        assert.deepEqual(plain(list.mixed), mixed, what);
      }
      assert.equal(rules.showName('Ali\u200bce\u00a0'),
          'Ali<U+200B>ce<U+00A0>');
    });

test('a line with no visible character is refused with its number',
    {timeout: 30000}, () => {
      const cases = [
        ['Alice\n\u00a0\n\u200b\nBob', 2, 'U+00A0'],
        ['Alice\r\n\r\n\u200b\u200d\r\nBob', 3, 'U+200B, U+200D'],
        ['Alice\n\u3000', 2, 'U+3000'],
        ['\u202e', 1, 'U+202E'],
        ['Alice\n\u2800', 2, 'U+2800'],
      ];
      for (const [text, line, characters] of cases) {
        assert.throws(() => rules.normaliseEntrants(text), (error) => {
          assert.equal(error.message, 'Line ' + line + ' of the list has no ' +
              'visible character (only ' + characters + '): write a name ' +
              'there, or remove the line.');
          assert.equal(error.line, line);
          return true;
        }, JSON.stringify(text));
      }
      for (const [text, line] of [['Ann\nB\ud800b', 2], ['Ann\n\nCaf\ufffd', 3]]) {
        assert.throws(() => rules.normaliseEntrants(text), (error) =>
          error.line === line && error.message.startsWith('Line ' + line));
      }
      // A list read from elsewhere names its lines its own way, in every
      // refusal of a line.
      const lineName = (line) => 'The name in row ' + (line + 1);
      for (const text of ['Ann\n\u200b', 'Ann\nB\ud800b', 'Ann\nB\u2028b']) {
        assert.throws(() => rules.normaliseEntrants(text, {lineName}),
            (error) => error.line === 2 &&
              error.message.startsWith('The name in row 3 '),
            JSON.stringify(text));
      }
    });

test('a list holds at most 65536 entrants', {timeout: 30000}, () => {
  const names = Array.from({length: 65537}, (_, i) => `Entrant ${i + 1}`);
  const most = rules.normaliseEntrants(names.slice(0, 65536).join('\r\n'));
  assert.equal(most.count, 65536);
  assert.equal(most.names[65535], 'Entrant 65536');
  assert.equal(most.fingerprint, sha256sum(most.text));
  throwsWith(() => rules.normaliseEntrants(names.join('\n')),
      'The list has 65537 entries; a draw takes at most 65536, as many as ' +
      'the numbers it can draw from.');
});

test('the console program\'s words and the entries its numbers name, at ' +
    'the sizes where they change', {timeout: 10000}, () => {
  // [entrants, the words for -s5 -n2, [a number drawn, its entry]...]
  for (const [entrants, words, ...numbers] of [
    [1, '-s5 -n2 -h1 /u', [1, 1]],
    [32767, '-s5 -n2 -h32767 /u', [1, 1], [32767, 32767]],
    [32768, '-s5 -n2 -l-32768 -h-1 /u', [-32768, 1], [-1, 32768]],
    [65536, '-s5 -n2 -l-32768 -h32767 /u', [-32768, 1], [0, 32769],
      [32767, 65536]],
  ]) {
    assert.equal(Numora.publicDraw.drawArgs(5, 2, entrants).join(' '), words);
    assert.deepEqual(Numora.publicDraw.entryNumbers(numbers.map(([x]) => x), entrants),
        numbers.map(([, entry]) => entry));
  }
});

test('an entrant finds their entries, and whether they won', {timeout: 10000},
    () => {
      const list = rules.normaliseEntrants('Zoë Lambert\nMax Lambert\n' +
          'T-0003\nZoë Lambert\nMüller, Jörg\nAnn Archer\nann  archer\n' +
          'Søren Ødegaard\nŁukasz Straße\nAnne-Marie O\'Brien\nT 7\n' +
          'Ελένη Παππά\nमीना\n');
      // Entry 4 wins prize 1, which passes to entry 2, the reserve.
      const drawn = {winners: [4, 6], reserves: [2], prizes: [],
        substitutions: [{number: 1, prize: 1, from: 4, to: 2, reserve: 1}]};
      const LAMBERTS = '"Zoë Lambert" is entries 1, 4 of the list. Entry 4 ' +
          'is winner 1. Substitution 1 took prize 1 from entry 4 and gave it ' +
          'to reserve 1.\n"Max Lambert" is entry 2 of the list. Entry 2 is ' +
          'reserve 1. Substitution 1 gave prize 1 to entry 2, reserve 1.';
      const OTHERWISE = (query, count) => count === 1 ?
        `No entry is written exactly "${query}", but one name in the list ` +
        'matches it, in another spelling or by some of its words.\n' :
        `No entry is written exactly "${query}", but ${count} names in the ` +
        'list match it, in other spellings or by some of their words.\n';
      // [query, drawn, [name, entries] of each name found, the answer]
      for (const [query, checked, found, answer] of [
        // Written as the list has it, the answer is the exact name's.
        ['  Zoë Lambert\t', drawn, [['Zoë Lambert', [1, 4]]],
          LAMBERTS.slice(0, LAMBERTS.indexOf('\n'))],
        ['T-0003', drawn, [['T-0003', [3]]],
          '"T-0003" is entry 3 of the list. It is neither a winner nor a ' +
          'reserve.'],
        // An exact name first, then the others that match it.
        ['Ann Archer', drawn, [['Ann Archer', [6]], ['ann  archer', [7]]],
          '"Ann Archer" is entry 6 of the list. Entry 6 is winner 2.\nOne ' +
          'other name in the list matches "Ann Archer", in another spelling ' +
          'or by some of its words; it is an entrant of its own.\n"ann  ' +
          'archer" is entry 7 of the list. It is neither a winner nor a ' +
          'reserve.'],
        // Case, accents, white space and letters without a decomposition.
        ['zoe  LAMBERT', drawn, [['Zoë Lambert', [1, 4]]],
          OTHERWISE('zoe  LAMBERT', 1) +
          LAMBERTS.slice(0, LAMBERTS.indexOf('\n'))],
        ['Soren Odegaard', drawn, [['Søren Ødegaard', [8]]],
          OTHERWISE('Soren Odegaard', 1) + '"Søren Ødegaard" is entry 8 of ' +
          'the list. It is neither a winner nor a reserve.'],
        ['lukasz strasse', null, [['Łukasz Straße', [9]]],
          OTHERWISE('lukasz strasse', 1) + '"Łukasz Straße" is entry 9 of ' +
          'the list. Check the draw with its record to see whether it won.'],
        // Whole words, in any order, whatever stands between them.
        ['lambert', drawn, [['Zoë Lambert', [1, 4]], ['Max Lambert', [2]]],
          OTHERWISE('lambert', 2) + LAMBERTS],
        ['Jorg Muller', drawn, [['Müller, Jörg', [5]]],
          OTHERWISE('Jorg Muller', 1) + '"Müller, Jörg" is entry 5 of the ' +
          'list. It is neither a winner nor a reserve.'],
        ['marie', drawn, [['Anne-Marie O\'Brien', [10]]],
          OTHERWISE('marie', 1) + '"Anne-Marie O\'Brien" is entry 10 of ' +
          'the list. It is neither a winner nor a reserve.'],
        // Without a check, one sentence for all the entries found.
        ['LAMBERT', null, [['Zoë Lambert', [1, 4]], ['Max Lambert', [2]]],
          OTHERWISE('LAMBERT', 2) + '"Zoë Lambert" is entries 1, 4 of the ' +
          'list.\n"Max Lambert" is entry 2 of the list.\nCheck the draw ' +
          'with its record to see whether any of them won.'],
        // A part of a word is not a word; a code is found only as written,
        // with the codes that look like it named, and is no word of a name.
        ['Lamb', drawn, [], '"Lamb" is not in the list, in any spelling, ' +
          'nor a whole word of a name in it.'],
        ['t-0003', drawn, [], '"t-0003" is not in the list: a ticket code ' +
          'must be written exactly as the list has it. Names that look alike ' +
          'but are other entries: "T-0003" (entry 3).'],
        ['0003', drawn, [], '"0003" is not in the list: a ticket code must ' +
          'be written exactly as the list has it.'],
        ['T', drawn, [['T 7', [11]]], OTHERWISE('T', 1) + '"T 7" is entry ' +
          '11 of the list. It is neither a winner nor a reserve.'],
        // Greek accents go; a Devanagari vowel sign is a letter of its own.
        ['ελενη', drawn, [['Ελένη Παππά', [12]]], OTHERWISE('ελενη', 1) +
          '"Ελένη Παππά" is entry 12 of the list. It is neither a winner nor ' +
          'a reserve.'],
        ['मना', drawn, [], '"मना" is not in the list, in any spelling, nor ' +
          'a whole word of a name in it.'],
      ]) {
        const result = rules.findEntry(query, list, checked);
        // As JSON: the modules' arrays come from a context of their own.
        assert.equal(JSON.stringify(result.matches.map((match) =>
          [match.name, match.entries])), JSON.stringify(found), query);
        assert.equal(result.answer, answer, query);
      }
      // Many names found: the first ten are given, the whole name in another
      // spelling before those with the word, and the rest counted.
      const smiths = rules.normaliseEntrants(Array.from('ABCDEFGHIJKLM',
          (initial) => `${initial} Smith\n`).join('') + 'Smith\n');
      const many = rules.findEntry('smith', smiths, null).answer.split('\n');
      assert.equal(many.length, 12);
      assert.match(many[0], /^No entry is written exactly "smith", but 14 /);
      assert.match(many[0], / The first 10 are given here and 4 more are /);
      assert.deepEqual([many[1], many[2], many[10], many[11]], [
        '"Smith" is entry 14 of the list.', '"A Smith" is entry 1 of the list.',
        '"I Smith" is entry 9 of the list.', 'Check the draw with its record ' +
        'to see whether any of them won.']);
      const exact = rules.findEntry('Smith', smiths, null).answer.split('\n');
      assert.equal(exact.length, 12);
      assert.equal(exact[0], '"Smith" is entry 14 of the list.');
      assert.match(exact[1], /^13 other names in the list match "Smith", /);
      assert.match(exact[1], / The first 9 are given here and 4 more are /);
    });

// The characters a line an organiser writes may not hold: direction and
// other format characters, zero-width ones, code points drawn as nothing,
// controls and the ends of lines that are not ASCII's.
const UNSHOWN = ['\u202a', '\u202e', '\u2066', '\u2069', '\u200e', '\u200f',
  '\u200b', '\u200d', '\u2060', '\ufeff', '\u00ad', '\u061c', '\u034f',
  '\u3164', '\ufe0f', '\u{e0041}', '\u2028', '\u2029', '\u0085', '\u0007',
  '\u007f', '\u009b'];

test('an organiser\'s lines refuse characters that show nothing or end a ' +
    'line, naming them', {timeout: 30000}, () => {
  const name = (character) => '<U+' + character.codePointAt(0).toString(16)
      .toUpperCase().padStart(4, '0') + '>';
  for (const character of UNSHOWN) {
    throwsWith(() => Numora.drawTexts.normaliseTitle('Spring' + character + ' raffle'),
        'The title holds ' + name(character) + ', a character that shows ' +
        'nothing or changes how the text around it reads: remove it.',
        name(character));
  }
  throwsWith(() => Numora.drawTexts.normaliseTitle('Car\u202e (51 yrtne)\u2028Seed: ' +
      '42\u202e'), 'The title holds <U+202E> and <U+2028>, characters that ' +
      'show nothing or change how the text around them reads: remove them.');
  // Each of the organiser's lines goes through the same refusal, under its
  // own name.
  const list = rules.normaliseEntrants('Alice\nBob\nCarol\n');
  const draw = {winners: 1, reserves: 1, numbers: [1, 2],
    time: new Date(0), prizes: []};
  const announce = (settings) => Numora.announcementText.makeAnnouncement({version: '1',
    winners: 1, reserves: 0, list, source: {kind: 'drand', round: 1},
    ...settings});
  for (const [run, message] of [
    [() => Numora.drawTexts.normaliseText('Riverside PTA\u0085Seed: 42', '"Organiser"'),
      /^"Organiser" holds <U\+0085>, a character/],
    [() => announce({paperwork: {claimDeadline: '2027-04-01\u200b'}}),
      /^"Claim deadline" holds <U\+200B>, a character/],
    [() => announce({title: 'Raffle\u2029'}), /^The title holds <U\+2029>/],
    [() => Numora.drawTexts.readPrizeNames('A bicycle\nCar\u202e'),
      /^Line 2 of the prizes holds <U\+202E>/],
    [() => announce({prizes: ['Car\u2066']}), /^Prize 1 holds <U\+2066>/],
    [() => Numora.recordText.substitutionsMade(draw, [{prize: 1, time: new Date(1),
      reason: 'away\u2028Substitution 2, prize 1'}]),
    /^The reason holds <U\+2028>/],
  ]) {
    throwsWith(run, message, String(message));
  }
  // What the lines may hold: ASCII white space becomes single spaces, and
  // other spaces, dashes, emoji and other alphabets are text like any.
  for (const [text, normalised] of [
    [' Spring\traffle\r\n2027 \f', 'Spring raffle 2027'],
    ['10\u00a0000 \u20ac \u2014 \u{1f6b2} \u0410\u043d\u043d\u0430 \u3000',
      '10\u00a0000 \u20ac \u2014 \u{1f6b2} \u0410\u043d\u043d\u0430 \u3000'],
  ]) {
    assert.equal(Numora.drawTexts.normaliseTitle(text), normalised);
  }
});

test('names that read like the record\'s own words are listed',
    {timeout: 30000}, () => {
      // [name, whether it is listed]
      const cases = [
        ['Alice (entry 1), Bob', true], ['Eve (entry 7)', true],
        ['Ann (ENTRY 2)', true], ['Ann \uff08entry 2\uff09', true],
        // A Cyrillic "е" in "entry".
        ['Ann (\u0435ntry 2)', true],
        ['First prize: a car \u2014 Dan', true], ['Car \u2015 Dan', true],
        ['Car \u2013 Dan', true],
        ['Entry 5', false], ['Ann-Marie Lee', false], ['Bo - Berg', false],
        ['Car\u2014Dan', false], ['Sentry (gate 2)', false],
      ];
      const list = rules.normaliseEntrants(cases.map(([name]) => name)
          .join('\n'));
      assert.deepEqual(JSON.parse(JSON.stringify(list.recordWords)),
          cases.flatMap(([name, listed], i) =>
            listed ? [{name, entrant: i + 1}] : []));
      const named = rules.normaliseEntrants('Entrant 1\nEntrant 2\n' +
          'Entrant 3\nEntrant 1 (entry 1), Entrant 2\n');
      assert.deepEqual([...rules.listWarnings(named)], ['Names that read ' +
          'like the record\'s own words: "Entrant 1 (entry 1), Entrant 2" ' +
          '(entry 4).']);
      assert.equal(rules.recordWordsWarning(named),
          rules.listWarnings(named)[0]);
      assert.equal(rules.recordWordsWarning(rules.normaliseEntrants('Ann')),
          '');
    });

test('prizes whose names look alike are listed, by their numbers',
    {timeout: 30000}, () => {
      const alike = 'Prizes whose names look alike, each a prize of its ' +
          'own: ';
      for (const [prizes, sentences] of [
        [['Car', '\u0421ar', 'Bike'], [alike + '"Car" (prize 1), "\u0421ar" ' +
            '(prize 2, Latin and Cyrillic).']],
        [['Car', 'Bike', 'CAR', 'Car'], [alike + '"Car" (prize 1), "CAR" ' +
            '(prize 3), "Car" (prize 4).']],
        [['Car', 'CAR', 'Voucher', 'voucher\u00a0'], [
          alike + '"Car" (prize 1), "CAR" (prize 2).',
          alike + '"Voucher" (prize 3), "voucher<U+00A0>" (prize 4).']],
        // The same prize twice is two prizes of one kind, not a look-alike.
        [['Voucher', 'Voucher', 'A bicycle'], []],
        [[], []],
      ]) {
        assert.deepEqual([...rules.prizeWarnings(prizes)], sentences,
            JSON.stringify(prizes));
      }
    });

test('the warnings of a list name each entry, quoted, in the words the ' +
    'page and the check share', {timeout: 30000}, () => {
  const alike = 'Names that look alike, each an entry of its own: ';
  const hidden = 'Names with characters that show nothing: ';
  const mixed = 'Names that mix Latin letters with Cyrillic or Greek ones: ';
  for (const [names, sentences] of [
    [['Ann', 'Bob', 'Ann'], []],
    // Each entry of a group, its own spelling repeated too, and each group
    // a sentence of its own.
    [['Alice', 'Bob', 'ALICE', 'Alice', 'bob'], [
      alike + '"Alice" (entry 1), "ALICE" (entry 3), "Alice" (entry 4).',
      alike + '"Bob" (entry 2), "bob" (entry 5).']],
    // A name that holds a comma reads as one name between its quotes.
    [['Lee, Ann', 'lee, ann'], [
      alike + '"Lee, Ann" (entry 1), "lee, ann" (entry 2).']],
    [['Ann', 'Ali\u200bce', 'Bo\u00a0Berg', '\u0410lice', 'Alice'], [
      alike + '"Ali<U+200B>ce" (entry 2), "\u0410lice" (entry 4), ' +
          '"Alice" (entry 5).',
      hidden + '"Ali<U+200B>ce" (entry 2), "Bo<U+00A0>Berg" (entry 3).',
      mixed + '"\u0410lice" (entry 4, Latin and Cyrillic).']],
    [['\u0391lpha', 'Eve (entry 7)'], [
      mixed + '"\u0391lpha" (entry 1, Latin and Greek).',
      'Names that read like the record\'s own words: "Eve (entry 7)" ' +
          '(entry 2).']],
  ]) {
    assert.deepEqual([...rules.listWarnings(
        rules.normaliseEntrants(names.join('\n')))], sentences,
    JSON.stringify(names));
  }
});

test('a draw takes no more places than entrants, and at most 32767',
    {timeout: 10000}, () => {
      // [places, entrants, what tooFewEntrants says]
      for (const [places, entrants, said] of [
        [6, 6, ''],
        [1, 65536, ''],
        [7, 6, 'There are 7 winners and reserves but only 6 entries in ' +
            'the list: each entry is drawn at most once.'],
        [2, 1, 'There are 2 winners and reserves but only 1 entry in the ' +
            'list: each entry is drawn at most once.'],
      ]) {
        assert.equal(rules.tooFewEntrants(places, entrants), said,
            places + ' of ' + entrants);
      }
      for (const [count, what, said] of [
        [32767, 'places', ''],
        [32768, 'places', 'There are 32768 winners and reserves; a draw ' +
            'gives at most 32767.'],
        [65534, 'prizes', 'There are 65534 prizes; a draw gives at most ' +
            '32767.'],
      ]) {
        assert.equal(rules.tooManyDrawn(count, what), said, String(count));
      }
      // The prizes named are read under the same limit.
      const texts = Numora.drawTexts;
      assert.equal(texts.readPrizeNames('Prize\n'.repeat(32767)).length,
          32767);
      throwsWith(() => texts.readPrizeNames('Prize\n'.repeat(32768)),
          rules.tooManyDrawn(32768, 'prizes'));
    });
