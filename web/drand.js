// drand's quicknet beacon for a public draw: when each round is published,
// where it can be read, and the check of a round pasted as it was
// published, offline, against the chain's public key. The curve arithmetic
// and SHA-256 are curves.js's (NumoraCurves, bundled from @noble/curves and
// @noble/hashes by the build); the hex and hashing helpers are
// plain_text.js's, which must be loaded too; its words are in
// texts_en_check.js. It runs in the page and, for its tests and
// numora-check.js, under node.
// Needs: curves.js, plain_text.js, texts_en_check.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.drand = (function () {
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

  // BLS12-381's base field prime p: a coordinate of a point is a number
  // below it. A compressed point has 381 bits for x, so x and x + p both
  // fit when x < 2^381 - p; only the first is the point's encoding.
  const FIELD_PRIME = BigInt('0x1a0111ea397fe69a4b1ba7b6434bacd764774b84f' +
      '38512bf6730d2a0f6b0f6241eabfffeb153ffffb9feffffffffaaab');
  const X_BITS = (1n << 381n) - 1n;

  // White space as plain_text.js reads it: ASCII's six characters.
  const trim = (text) => Numora.publicDraw.trim(text);
  const spaces = () => Numora.publicDraw.SPACES;
  const MS_PER_S = 1000;

  // The shape of the JSON drand publishes a round in, as a refusal shows
  // it.
  const JSON_SHAPE = '{"round": ..., "randomness": "...", "signature": ' +
      '"..."}';

  const say = (key, values) => Numora.publicDraw.say(key, values);

  // Refuses: an Error with the text `key` and its values.
  function fail(key, values) {
    throw new Error(say(key, values));
  }

  // Refuses a paste that is no round: with what is wrong with it (the text
  // `key`) where more can be said, then how to paste a round.
  function failPaste(key = null, values = {}) {
    throw new Error(Numora.publicDraw.sentences([key && say(key, values),
      say('drand.paste.shape', {json: JSON_SHAPE})]));
  }

  function helpers() {
    if (!globalThis.NumoraCurves) {
      fail('drand.round.no-curves', {curves: 'curves.js',
        script: 'drand.js'});
    }
    return Numora.publicDraw;
  }

  // ---- Rounds and times --------------------------------------------------

  function checkRoundNumber(round) {
    if (!Number.isSafeInteger(round) || round < 1) {
      fail('drand.round.not-whole', {round: String(round)});
    }
  }

  // The first round published at or after the time: round r is published
  // at genesis + (r - 1) * period, on a whole second, so any time after
  // that, even by a millisecond, belongs to round r + 1.
  function roundAt(date) {
    // A Date, from this script's realm or another (a test's, a frame's).
    const ms = Object.prototype.toString.call(date) === '[object Date]' ?
        date.getTime() : date;
    if (!Number.isSafeInteger(ms)) fail('drand.time.invalid');
    const sinceGenesis = ms - QUICKNET.genesis * MS_PER_S;
    if (sinceGenesis < 0) {
      fail('drand.time.before-first', {time: roundTime(1).toISOString()});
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
      fail('drand.round.beyond-calendar', {round});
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


  // The round's number as pasted: a JSON number or the text of one.
  function readRoundNumber(value) {
    const text = typeof value === 'number' || typeof value === 'string' ?
        trim(value) : '';
    const round = Number(text);
    if (!/^[0-9]+$/.test(text) || !Number.isSafeInteger(round) || round < 1) {
      if (typeof value === 'number' && !Number.isFinite(value)) {
        fail('drand.paste.round-beyond');
      }
      fail('drand.paste.round-not-whole', {value: JSON.stringify(value)});
    }
    return round;
  }

  // The hex fields of a pasted round: how many digits each has, and what
  // is said of one that is not so.
  const HEX_FIELDS = {
    signature: {digits: 96, notText: 'drand.paste.signature-not-text',
      notHex: 'drand.paste.signature-not-hex',
      length: 'drand.paste.signature-length'},
    randomness: {digits: 64, notText: 'drand.paste.randomness-not-text',
      notHex: 'drand.paste.randomness-not-hex',
      length: 'drand.paste.randomness-length'},
  };
  // The length of a signature of drand's default chain, which is not
  // quicknet's: said, since it is a likely paste.
  const DEFAULT_CHAIN_DIGITS = 192;

  // The field `name` (signature, randomness) of a pasted round, as
  // lowercase hex.
  function readHex(value, name) {
    const field = HEX_FIELDS[name];
    const {digits} = field;
    if (typeof value !== 'string') {
      fail(field.notText, {digits, value: JSON.stringify(value)});
    }
    const hex = trim(value);
    if (!/^[0-9a-fA-F]*$/.test(hex)) {
      fail(field.notHex, {digits,
        character: JSON.stringify(hex.match(/[^0-9a-fA-F]/)[0])});
    }
    if (hex.length !== digits) {
      const length = say(field.length, {digits, length: hex.length});
      throw new Error(name === 'signature' &&
        hex.length === DEFAULT_CHAIN_DIGITS ? Numora.publicDraw.sentences(
            [length, say('drand.paste.default-chain')]) : length);
    }
    return hex.toLowerCase();
  }

  function fromJson(text) {
    let json;
    try {
      json = JSON.parse(text);
    } catch (error) {
      failPaste('drand.paste.not-json', {error: error.message});
    }
    if (json === null || typeof json !== 'object' || Array.isArray(json)) {
      failPaste('drand.paste.not-round');
    }
    // A round of another chain: its signature could not verify against
    // quicknet's key, and saying which chain it is helps more.
    for (const name of ['chain_hash', 'chainHash', 'hash']) {
      if (name in json &&
          String(json[name]).toLowerCase() !== QUICKNET.chainHash) {
        fail('drand.chain.other-hash', {hash: JSON.stringify(json[name])});
      }
    }
    for (const name of ['round', 'signature']) {
      if (!(name in json)) failPaste('drand.paste.no-field', {field: name});
    }
    return {
      round: readRoundNumber(json.round),
      signature: readHex(json.signature, 'signature'),
      randomness: 'randomness' in json ?
        readHex(json.randomness, 'randomness') : null,
    };
  }

  // The round's number and signature, as two words.
  function fromWords(text) {
    const words = text.split(spaces());
    if (words.length !== 2 || !/^[+-]?[0-9]/.test(words[0])) {
      failPaste();
    }
    return {
      round: readRoundNumber(words[0]),
      signature: readHex(words[1], 'signature'),
      randomness: null,
    };
  }

  // The round's address at the start of a paste, if it has one: {round}
  // (the address's round, or 'latest'), and the rest of the paste.
  function withoutAddress(text) {
    const [first] = text.split(spaces(), 1);
    const address = ADDRESS.exec(first);
    if (!address) return {round: null, rest: text};
    const chain = (address[1] || address[2] || '').toLowerCase();
    if (!QUICKNET_NAMES.includes(chain)) {
      fail('drand.chain.other-address', {address: first});
    }
    const rest = trim(text.slice(first.length));
    if (rest === '') fail('drand.paste.address-only');
    return {round: address[3], rest};
  }

  // The round from what was pasted: drand's JSON, or the round's number and
  // its signature, either one after the round's address (as copied from
  // the browser with the page's text). Throws an Error that says what is
  // wrong. The signature and randomness come back as lowercase hex.
  function parseRound(text) {
    if (typeof text !== 'string') failPaste();
    // A byte order mark, which some editors put before a saved file's text.
    const {round, rest} = withoutAddress(
        trim(text.replace(/^\ufeff/, '')));
    const parsed = /^[{[]/.test(rest) ? fromJson(rest) : fromWords(rest);
    if (round !== null && round !== 'latest' &&
        Number(round) !== parsed.round) {
      fail('drand.paste.other-round', {address: round, round: parsed.round});
    }
    return parsed;
  }

  // ---- Verifying ---------------------------------------------------------

  // What quicknet's group signed for a round: the SHA-256 of its number as
  // 8 bytes, most significant first.
  function roundMessage(round) {
    const bytes = new Uint8Array(8);
    new DataView(bytes.buffer).setBigUint64(0, BigInt(round));
    return helpers().sha256(bytes);
  }

  // Refuses a signature (48 bytes) that is not the one encoding of its
  // point. The randomness is the SHA-256 of the bytes, so a second encoding
  // of the same point, which verifies just as well, would give a second
  // seed from one round.
  function checkEncoding(signature) {
    if (signature.length !== 48) {
      fail('drand.signature.bytes', {count: signature.length});
    }
    const flags = signature[0];
    if ((flags & 0x80) === 0) fail('drand.signature.not-compressed');
    if ((flags & 0x40) !== 0) fail('drand.signature.infinity');
    let x = 0n;
    for (const byte of signature) x = (x << 8n) | BigInt(byte);
    if ((x & X_BITS) >= FIELD_PRIME) fail('drand.signature.not-standard');
  }

  // Checks a pasted round (text, see parseRound) offline and gives
  // {round, signature (96 lowercase hex digits), randomness (64), time
  // (Date of its publication)}. With options.round, the round announced for
  // the draw, another round is refused. options.chain replaces quicknet by
  // another chain of the same scheme ({publicKey, dst}: the tests' own
  // key). Throws an Error that says why a round fails.
  function verifyRound(text, options = {}) {
    const chain = options.chain || QUICKNET;
    const pasted = parseRound(text);
    if (options.round !== undefined && options.round !== null &&
        options.round !== pasted.round) {
      fail('drand.round.not-announced',
          {round: pasted.round, announced: options.round});
    }
    const {fromHex, toHex, sha256} = helpers();
    const signature = fromHex(pasted.signature);
    checkEncoding(signature);
    if (!globalThis.NumoraCurves.verifyShortSignature(signature,
        roundMessage(pasted.round), fromHex(chain.publicKey), chain.dst)) {
      fail('drand.round.not-genuine');
    }
    const randomness = toHex(sha256(signature));
    if (pasted.randomness !== null && pasted.randomness !== randomness) {
      fail('drand.round.other-randomness', {randomness});
    }
    return {round: pasted.round, signature: pasted.signature, randomness,
      time: roundTime(pasted.round)};
  }

  return {
    QUICKNET, roundAt, roundTime, roundAddress, parseRound, checkEncoding,
    verifyRound,
  };
})();

