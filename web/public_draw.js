// A public draw's checks: a round of drand's quicknet beacon, pasted as it
// was published, verified offline against the chain's public key; the seed
// that a published value gives; and the list of entrants with its
// fingerprint. The seed's rule is shared with the console's numora-seed,
// and the two must agree to the bit. The curve arithmetic is curves.js's
// (NumoraCurves, bundled from @noble/curves by the build); SHA-256 is the
// browser's own (Web Crypto). It runs in the page, in a worker and, for its
// tests, under node.
'use strict';
var Numora = globalThis.Numora || {};
globalThis.Numora = Numora;

Numora.publicDraw = (function () {
  // The chain's name in drand's addresses: the hash of its parameters.
  const CHAIN_HASH =
      '52db9ba70e0cc0f6eaf7803dd07447a1f5477735fd3f661792ba94600c84e971';
  // drand's quicknet chain, as the League of Entropy publishes it.
  const QUICKNET = Object.freeze({
    chainHash: CHAIN_HASH,
    // The group's key, which every round's signature must verify under: a
    // compressed point of BLS12-381's G2 (96 bytes).
    publicKey:
        '83cf0f2896adee7eb8b5f01fcad3912212c437e0073e911fb90022d3e760183c' +
        '8c4b450b6a0a6c3ac6a5776a2d1064510d1fec758c921cc22b0e17e63aaf4bcb' +
        '5ed66304de9cf809bd274ca73bab4af5a6e9c76a4bc09e76eae8991ef5ece45a',
    // Unchained (a round signs its number alone, not the round before),
    // signatures on G1, messages hashed to the curve by RFC 9380.
    scheme: 'bls-unchained-g1-rfc9380',
    // Unix time (s) at which round 1 was published, 2023-08-23 15:09:27 UTC.
    genesis: 1692803367,
    // Seconds from one round to the next.
    period: 3,
    // The domain separation tag of the hash of a round's message to G1.
    dst: 'BLS_SIG_BLS12381G1_XMD:SHA-256_SSWU_RO_NUL_',
    // Where drand's own relay publishes round N: this followed by N.
    addressPrefix: 'https://api.drand.sh/' + CHAIN_HASH + '/public/',
  });

  // A seed is from 1 to 2^31 - 2: every seed the generator can take, and
  // none of the multiples of 2^31 - 1 that stop it.
  const SEED_COUNT = 2147483646n;
  // Entrant i is drawn as the number i, and the largest number a draw can
  // give is 32767.
  const MOST_ENTRANTS = 32767;

  // The white space that published values and entrants' names are trimmed
  // of: ASCII's six characters exactly, as the console program reads it.
  // (JavaScript's \s and trim() take Unicode's spaces too.)
  const SPACES = /[ \t\n\v\f\r]+/g;
  const SPACES_AT_ENDS = /^[ \t\n\v\f\r]+|[ \t\n\v\f\r]+$/g;
  const LINE_ENDS = /\r\n|\r|\n/;
  // A UTF-16 surrogate without its partner has no UTF-8 bytes: the
  // encoder would put U+FFFD in its place, so the text hashed would not
  // be the text shown.
  const LONE_SURROGATE =
      /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;
  const MS_PER_S = 1000;

  const MESSAGES = {
    noSubtle: 'This page needs https: the browser checks a round only on a ' +
        'page opened from disk or from an https:// address, and this one ' +
        'came over plain http. Open it from https:// or from a copy on ' +
        'your disk.',
    noCurves: 'curves.js is not loaded: the page needs it beside ' +
        'public_draw.js to check a round\'s signature.',
    notGenuine: 'The signature does not verify against drand quicknet\'s ' +
        'public key: this is not a genuine quicknet round, or it was ' +
        'changed.',
    pasteForm: 'Paste the round as drand publishes it, ' +
        '{"round": ..., "randomness": "...", "signature": "..."}, or its ' +
        'round number and signature separated by a space or a line break.',
  };

  function fail(message) {
    throw new Error(message);
  }

  // ---- Hashing (Web Crypto) ----------------------------------------------

  // Web Crypto's digest: the browser offers it in secure contexts only,
  // which a page from disk, from https or from localhost is, and one from
  // a plain http host is not.
  function subtle() {
    const crypto = globalThis.crypto;
    if (!crypto || !crypto.subtle) fail(MESSAGES.noSubtle);
    return crypto.subtle;
  }

  async function sha256(bytes) {
    return new Uint8Array(await subtle().digest('SHA-256', bytes));
  }

  function utf8(text, what) {
    if (LONE_SURROGATE.test(text)) {
      fail(what + ' holds a broken character (half of a UTF-16 pair), ' +
          'which has no UTF-8 form.');
    }
    return new TextEncoder().encode(text);
  }

  function toHex(bytes) {
    return Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0'))
        .join('');
  }

  function fromHex(hex) {
    const bytes = new Uint8Array(hex.length / 2);
    for (let i = 0; i < bytes.length; i++) {
      bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
    }
    return bytes;
  }

  // ---- Rounds and times --------------------------------------------------

  function checkRoundNumber(round) {
    if (!Number.isSafeInteger(round) || round < 1) {
      fail('A round is a whole number from 1 up, not ' + String(round) + '.');
    }
  }

  // The first round published at or after the time: round r is published
  // at genesis + (r - 1) * period, on a whole second, so any time after
  // that, even by a millisecond, belongs to round r + 1.
  function roundAt(date) {
    // A Date, from this script's realm or another (a test's, a frame's).
    const ms = Object.prototype.toString.call(date) === '[object Date]' ?
        date.getTime() : date;
    if (!Number.isSafeInteger(ms)) fail('That is not a valid time.');
    const sinceGenesis = ms - QUICKNET.genesis * MS_PER_S;
    if (sinceGenesis < 0) {
      fail('drand quicknet published its first round at ' +
          roundTime(1).toISOString() + '; there is no round before then.');
    }
    // In whole milliseconds: a quotient that is not whole lies at least
    // 1/3000 from one, far beyond a double's rounding, so ceil is exact.
    return Math.ceil(sinceGenesis / (QUICKNET.period * MS_PER_S)) + 1;
  }

  // When round r is published (a Date, which is UTC inside).
  function roundTime(round) {
    checkRoundNumber(round);
    const time = new Date(
        (QUICKNET.genesis + (round - 1) * QUICKNET.period) * MS_PER_S);
    if (Number.isNaN(time.getTime())) {
      fail('Round ' + round + ' lies beyond the dates of a calendar.');
    }
    return time;
  }

  function roundAddress(round) {
    checkRoundNumber(round);
    return QUICKNET.addressPrefix + round;
  }

  // ---- Reading a pasted round --------------------------------------------

  // A round's address at a drand relay: /<chain hash>/public/<round>, or
  // /public/<round> for the relay's default chain, which is not quicknet;
  // or, in drand's second interface, /v2/chains/<chain hash>/rounds/<round>
  // and /v2/beacons/<chain's name>/rounds/<round>.
  const ADDRESS = new RegExp('^https?://[^\\s/]+/(?:' +
      '(?:([0-9a-fA-F]{64})/)?public|v2/(?:chains|beacons)/([^\\s/]+)/rounds)' +
      '/([0-9]+|latest)/?$');
  const QUICKNET_NAMES = ['quicknet', QUICKNET.chainHash];

  // A round of another chain: its signature could not verify against
  // quicknet's key, and saying which chain it is helps more.
  function notQuicknet(what) {
    fail(what + ' is another drand chain\'s, not quicknet\'s: a round of ' +
        'another chain does not verify against drand quicknet\'s public ' +
        'key.');
  }

  // The round's number as pasted: a JSON number or the text of one.
  function readRoundNumber(value) {
    const text = typeof value === 'number' || typeof value === 'string' ?
        String(value).replace(SPACES_AT_ENDS, '') : '';
    const round = Number(text);
    if (!/^[0-9]+$/.test(text) || !Number.isSafeInteger(round) || round < 1) {
      fail('The round must be a whole number from 1 up, not ' +
          JSON.stringify(value) + '.');
    }
    return round;
  }

  function readHex(value, digits, what) {
    if (typeof value !== 'string') {
      fail('The ' + what + ' must be text of ' + digits +
          ' hexadecimal digits, not ' + JSON.stringify(value) + '.');
    }
    const hex = value.replace(SPACES_AT_ENDS, '');
    if (!/^[0-9a-fA-F]*$/.test(hex)) {
      fail('The ' + what + ' must be ' + digits + ' hexadecimal digits ' +
          '(0-9, a-f); it holds ' +
          JSON.stringify(hex.match(/[^0-9a-fA-F]/)[0]) + '.');
    }
    if (hex.length !== digits) {
      fail('The ' + what + ' must be ' + digits + ' hexadecimal digits; ' +
          'it has ' + hex.length + '.' +
          (what === 'signature' && hex.length === 192 ?
            ' Signatures of 192 digits are those of drand\'s default ' +
            'chain, which is not quicknet.' : ''));
    }
    return hex.toLowerCase();
  }

  function fromJson(text) {
    let json;
    try {
      json = JSON.parse(text);
    } catch (error) {
      fail('The pasted round is not valid JSON (' + error.message + '). ' +
          MESSAGES.pasteForm);
    }
    if (json === null || typeof json !== 'object' || Array.isArray(json)) {
      fail('The pasted JSON is not a round. ' + MESSAGES.pasteForm);
    }
    for (const name of ['chain_hash', 'chainHash', 'hash']) {
      if (name in json &&
          String(json[name]).toLowerCase() !== QUICKNET.chainHash) {
        notQuicknet('The chain hash ' + JSON.stringify(json[name]));
      }
    }
    for (const name of ['round', 'signature']) {
      if (!(name in json)) {
        fail('The pasted round has no "' + name + '" field. ' +
            MESSAGES.pasteForm);
      }
    }
    return {
      round: readRoundNumber(json.round),
      signature: readHex(json.signature, 96, 'signature'),
      randomness: 'randomness' in json ?
        readHex(json.randomness, 64, 'randomness') : null,
    };
  }

  // The round's number and signature, as two words.
  function fromWords(text) {
    const words = text.split(SPACES);
    if (words.length !== 2 || !/^[+-]?[0-9]/.test(words[0])) {
      fail(MESSAGES.pasteForm);
    }
    return {
      round: readRoundNumber(words[0]),
      signature: readHex(words[1], 96, 'signature'),
      randomness: null,
    };
  }

  // The round's address at the start of a paste, if it has one: {round}
  // (the address's round, or 'latest'), and the rest of the paste.
  function withoutAddress(text) {
    const [first] = text.split(SPACES, 1);
    const address = ADDRESS.exec(first);
    if (!address) return {round: null, rest: text};
    const chain = (address[1] || address[2] || '').toLowerCase();
    if (!QUICKNET_NAMES.includes(chain)) notQuicknet('The address ' + first);
    const rest = text.slice(first.length).replace(SPACES_AT_ENDS, '');
    if (rest === '') {
      fail('That is the round\'s address, not the round: open it and ' +
          'paste what it shows.');
    }
    return {round: address[3], rest};
  }

  // The round from what was pasted: drand's JSON, or the round's number and
  // its signature, either one after the round's address (as copied from
  // the browser with the page's text). Throws an Error that says what is
  // wrong. The signature and randomness come back as lowercase hex.
  function parseRound(text) {
    if (typeof text !== 'string') fail(MESSAGES.pasteForm);
    const {round, rest} = withoutAddress(text.replace(SPACES_AT_ENDS, ''));
    const parsed = /^[{[]/.test(rest) ? fromJson(rest) : fromWords(rest);
    if (round !== null && round !== 'latest' &&
        Number(round) !== parsed.round) {
      fail('The address is that of round ' + round + ', but the round ' +
          'pasted is ' + parsed.round + '.');
    }
    return parsed;
  }

  // ---- Verifying ---------------------------------------------------------

  // What quicknet's group signed for a round: the SHA-256 of its number as
  // 8 bytes, most significant first.
  async function roundMessage(round) {
    const bytes = new Uint8Array(8);
    new DataView(bytes.buffer).setBigUint64(0, BigInt(round));
    return sha256(bytes);
  }

  // Checks a pasted round (text, see parseRound) offline and gives
  // {round, randomness (64 lowercase hex digits), time (Date of its
  // publication)}. With options.round, the round announced for the draw,
  // another round is refused. Throws an Error that says why a round fails.
  async function verifyRound(text, options = {}) {
    const pasted = parseRound(text);
    if (options.round !== undefined && options.round !== pasted.round) {
      fail('This is round ' + pasted.round + ', but the draw was announced ' +
          'for round ' + options.round + '.');
    }
    const curves = globalThis.NumoraCurves;
    if (!curves) fail(MESSAGES.noCurves);
    const signature = fromHex(pasted.signature);
    const message = await roundMessage(pasted.round);
    if (!curves.verifyShortSignature(signature, message,
        fromHex(QUICKNET.publicKey), QUICKNET.dst)) {
      fail(MESSAGES.notGenuine);
    }
    const randomness = toHex(await sha256(signature));
    if (pasted.randomness !== null && pasted.randomness !== randomness) {
      fail('The signature verifies, but the randomness given is not the ' +
          'SHA-256 of the signature (' + randomness + '): the round was ' +
          'changed.');
    }
    return {round: pasted.round, randomness, time: roundTime(pasted.round)};
  }

  // ---- The seed from a published value -----------------------------------

  // The seed that a published value gives, as numora-seed gives it: the
  // value with its ASCII white space trimmed at both ends and each run of it
  // inside made one space; the SHA-256 of that text's UTF-8 bytes; its
  // first 8 bytes as an unsigned number u, most significant first; the
  // seed u mod (2^31 - 2) + 1. For a drand round the value is its
  // randomness, 64 lowercase hex digits. Gives {normalised, seed}.
  async function seedFromValue(text) {
    const normalised =
        String(text).replace(SPACES, ' ').replace(SPACES_AT_ENDS, '');
    if (normalised === '') {
      fail('The published value is empty: give the value the seed comes ' +
          'from.');
    }
    // U+FFFD is what stands in for bytes that were not UTF-8 by the time
    // text reaches a page or node: numora-seed refuses it too, so that no
    // program hashes a value that the others cannot see.
    if (normalised.includes('\ufffd')) {
      fail('The published value holds U+FFFD, the character that stands ' +
          'for bytes that were not valid UTF-8: copy it again from where it ' +
          'was published.');
    }
    const digest = await sha256(utf8(normalised, 'The published value'));
    const u = new DataView(digest.buffer).getBigUint64(0);
    return {normalised, seed: Number(u % SEED_COUNT) + 1};
  }

  // ---- Entrants ------------------------------------------------------------

  // The list of entrants, one a line (LF, CRLF or CR), each line trimmed of
  // ASCII white space and blank lines dropped. Gives {text, names, count,
  // repeated}: text is the lines joined by LF with a final LF (the file
  // whose sha256sum is the fingerprint), names[i - 1] is entrant i, and
  // repeated lists each name given more than once, {name, times}, in the
  // order of first appearance: every appearance is an entry of its own.
  function normaliseEntrants(text) {
    const names = String(text).split(LINE_ENDS)
        .map((line) => line.replace(SPACES_AT_ENDS, ''))
        .filter((name) => name !== '');
    if (names.length === 0) fail('The list has no entrants.');
    if (names.length > MOST_ENTRANTS) {
      fail('The list has ' + names.length + ' entrants; a draw takes at ' +
          'most ' + MOST_ENTRANTS + ', the largest number it can draw.');
    }
    const times = new Map();
    for (const name of names) times.set(name, (times.get(name) || 0) + 1);
    const repeated = [];
    for (const [name, count] of times) {
      if (count > 1) repeated.push({name, times: count});
    }
    return {text: names.join('\n') + '\n', names, count: names.length,
      repeated};
  }

  // The fingerprint of a list's normalised text (normaliseEntrants' text):
  // its SHA-256 as 64 lowercase hex digits, what sha256sum says of the file.
  async function fingerprint(normalisedText) {
    return toHex(await sha256(utf8(normalisedText, 'The list')));
  }

  return {
    QUICKNET, MOST_ENTRANTS, roundAt, roundTime, roundAddress, parseRound,
    verifyRound, seedFromValue, normaliseEntrants, fingerprint,
  };
})();

if (typeof module !== 'undefined') module.exports = Numora.publicDraw;
