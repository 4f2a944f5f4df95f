// How the public draw reads text, as the console programs and sha256sum
// read it: ASCII white space trimmed and made one space, characters that
// have no UTF-8 bytes or show nothing, the lines of a file and the line
// ends that only some programs see, and text's SHA-256; and how the rules'
// messages put their texts together (texts_en_check.js): a phrase given by
// key, items joined, a quote cut short. SHA-256 is curves.js's
// (NumoraCurves, bundled from @noble/hashes by the build), so that the page
// works wherever it is served, plain http included. The rules of the public
// draw (Numora.publicDraw) are in this file and in console_draw.js,
// value_form.js, entrants_list.js and find_entry.js; they run in the page
// and, for their tests and numora-check.js, under node.
// Needs: curves.js, texts.js, texts_en_check.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};
Numora.publicDraw = Numora.publicDraw || {};

(function (rules) {
  // The white space that published values, forms, titles and entrants'
  // names are trimmed of: ASCII's six characters exactly, as the console
  // program reads it. (JavaScript's \s and trim() take Unicode's spaces
  // too.)
  const SPACES = /[ \t\n\v\f\r]+/g;
  const SPACES_AT_ENDS = /^[ \t\n\v\f\r]+|[ \t\n\v\f\r]+$/g;
  // Characters that end a line for some programs and not for others: a
  // CR without an LF after it (a terminal goes back to the line's start;
  // sed and sha256sum go on), the Unicode line and paragraph separators,
  // NEL, VT and FF. A file that holds one reads as two files.
  const ODD_BREAKS = /[\r\u2028\u2029\u0085\v\f]/;
  const ODD_BREAK_NAMES = {
    '\r': 'rules.line-end.cr',
    '\u2028': 'rules.line-end.line-separator',
    '\u2029': 'rules.line-end.paragraph-separator',
    '\u0085': 'rules.line-end.nel', '\v': 'rules.line-end.vertical-tab',
    '\f': 'rules.line-end.form-feed',
  };
  // A UTF-16 surrogate without its partner has no UTF-8 bytes: the
  // encoder would put U+FFFD in its place, so the text hashed would not
  // be the text shown.
  const LONE_SURROGATE =
      /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;
  // What a program that decodes text puts where bytes are not UTF-8. node
  // and browsers never see the bytes themselves, only this, so a text that
  // holds it may not be the text that was published.
  const REPLACEMENT = '\uFFFD';

  // Characters that show nothing, or nothing of their own: format and
  // direction controls (U+200B, U+202E, ...), the code points that fonts
  // draw as nothing, control characters and every white space but the
  // ASCII space. A name holding one looks like a name without it.
  const HIDDEN = /[\p{Cf}\p{Cc}\p{Default_Ignorable_Code_Point}\u2800]|(?! )\p{White_Space}/gu;

  // What a line an organiser writes (a title, a statement of the rules, a
  // prize, a reason) may not hold, of what HIDDEN warns of in a name:
  // control and format characters (U+202E, U+200B, ...), the code points
  // that fonts draw as nothing, and those that end a line (U+2028, U+2029,
  // NEL). Such a line reads one way on the page and another in a tool that
  // splits it or turns its direction: a prize "Car" + U+202E shows the
  // winner's entry 15 as 51. The ASCII white space that normalising turns
  // into spaces is not among them.
  const UNSHOWN = /(?![\t\n\v\f\r])[\p{Cc}\p{Cf}\p{Default_Ignorable_Code_Point}\p{Zl}\p{Zp}]/gu;

  // ---- The rules' words --------------------------------------------------

  // The rules speak the language the page is shown in.
  function say(key, values) {
    return Numora.texts.say(key, values);
  }

  // What a message names a thing by, "The title", "Line 3 of the list":
  // a text's key, {key, values} for a text with values, or the phrase
  // itself where a caller has looked up its own text.
  function phrase(what) {
    if (what !== null && typeof what === 'object') {
      return say(what.key, what.values);
    }
    return Numora.texts.has(what) ? say(what) : String(what);
  }

  // Line `line` of a file as a message names it, "Line 3 of the list", as
  // phrase takes it. file: the file, as phrase takes it ('rules.file.list').
  function lineOf(file, line) {
    return {key: 'rules.file.line', values: {line, file: phrase(file)}};
  }

  // Items as one phrase: the text `between` (a key) between each two, and
  // `last` before the last one, "A, B and C". The one way the rules join a
  // list of items.
  function joined(items, between = 'rules.join.comma', last = between) {
    if (items.length < 2) return items.join('');
    return items.slice(0, -1).join(say(between)) + say(last) +
      items[items.length - 1];
  }

  // Sentences as one answer, those that are '' left out.
  function sentences(list) {
    return list.filter(Boolean).join(say('rules.join.sentences'));
  }

  // A stretch of text as a message quotes it: its hidden characters shown
  // (showName), cut to its first `most` characters, or with fromEnd its
  // last, and marked where it was cut.
  function excerpt(text, most, {fromEnd = false} = {}) {
    const all = Array.from(String(text));
    if (all.length <= most) return showName(all.join(''));
    const shown = showName((fromEnd ? all.slice(-most) : all.slice(0, most))
        .join(''));
    return fromEnd ? say('rules.quote.cut-start', {text: shown}) :
      say('rules.quote.cut-end', {text: shown});
  }

  // ---- Reading ------------------------------------------------------------

  // Refuses: an Error with the message and, where given, the line it is at
  // (from 1) and the line as given.
  function fail(message, line, recorded) {
    const error = new Error(message);
    if (line !== undefined) error.line = line;
    if (recorded !== undefined) error.recorded = recorded;
    throw error;
  }

  // A text without ASCII white space at its ends.
  function trim(text) {
    return String(text).replace(SPACES_AT_ENDS, '');
  }

  // Text with its ASCII white space trimmed at both ends and each run of it
  // inside made one space: how numora-seed reads a value.
  function normalise(text) {
    return trim(String(text).replace(SPACES, ' '));
  }

  // Refuses a text whose UTF-8 bytes are not those it shows. what: what
  // holds it, as phrase takes it ('form.subject.value', ...).
  function checkCharacters(text, what, line) {
    if (LONE_SURROGATE.test(text)) {
      fail(say('rules.characters.broken', {what: phrase(what)}), line);
    }
    if (text.includes(REPLACEMENT)) {
      fail(say('rules.characters.replaced', {what: phrase(what)}), line);
    }
  }

  // A file's lines as sha256sum and sed read them: it is split at each LF,
  // a CR just before one going with it, and a byte order mark at its start
  // is dropped. what: the file, as phrase takes it ('rules.file.list',
  // 'rules.file.record', ...); lineName(line): a line of it as phrase takes
  // it, where a caller names its lines otherwise. Throws an Error (with
  // line and recorded) at the first line that holds a character that other
  // programs take for a line end (ODD_BREAKS).
  function fileLines(text, what, lineName = (line) => lineOf(what, line)) {
    const lines = String(text).replace(/^\uFEFF/, '').split(/\r?\n/);
    lines.forEach((line, index) => {
      const odd = ODD_BREAKS.exec(line);
      if (!odd) return;
      // A lone CR goes when the file is saved with line ends of one kind;
      // the others must be taken out.
      const key = odd[0] === '\r' ? 'rules.line-end.lone-cr' :
        'rules.line-end.odd';
      fail(say(key, {what: phrase(lineName(index + 1)),
        character: showName(odd[0]), name: say(ODD_BREAK_NAMES[odd[0]])}),
      index + 1, line);
    });
    return lines;
  }

  // How a copy of a file differs from the file as made (canonical), when
  // both have the same lines: some of 'bom' (a byte order mark), 'crlf'
  // (CR-LF line ends), 'spaces' (white space at the ends of lines),
  // 'blank' (blank lines), 'end' (no line end after the last line), or
  // 'other'; [] for the very same text.
  function copyChanges(text, canonical) {
    if (text === canonical) return [];
    const body = (file) => {
      const lines = String(file).replace(/^\uFEFF/, '').split(/\r?\n/);
      if (lines[lines.length - 1] === '') lines.pop();
      return lines;
    };
    const blanks = (lines) => lines.filter((line) => trim(line) === '').length;
    const given = body(text);
    const changes = [];
    if (text.startsWith('\uFEFF')) changes.push('bom');
    if (text.includes('\r\n')) changes.push('crlf');
    if (given.some((line) => trim(line) !== '' && trim(line) !== line)) {
      changes.push('spaces');
    }
    if (blanks(given) > blanks(body(canonical))) changes.push('blank');
    if (text !== '' && !text.endsWith('\n')) changes.push('end');
    return changes.length > 0 ? changes : ['other'];
  }

  // Refuses a line an organiser writes that holds UNSHOWN characters,
  // naming each as showName writes it. what: the line, as phrase takes it.
  function checkShown(text, what, line) {
    const found = [...new Set(String(text).match(UNSHOWN))].map(showName);
    if (found.length === 0) return;
    fail(say('rules.shown.unshown', {what: phrase(what), count: found.length,
      characters: joined(found, 'rules.join.comma', 'rules.join.and')}),
    line);
  }

  function utf8(text, what) {
    checkCharacters(text, what);
    return new TextEncoder().encode(text);
  }

  function sha256(bytes) {
    const curves = globalThis.NumoraCurves;
    if (!curves) {
      fail(say('rules.sha256.no-curves', {curves: 'curves.js',
        script: 'plain_text.js'}));
    }
    return curves.sha256(bytes);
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

  // The SHA-256 of a text's UTF-8 bytes, as 64 lowercase hex digits.
  function sha256Hex(text, what) {
    return toHex(sha256(utf8(text, what)));
  }

  // A name as a reader can see what it holds: each hidden character (see
  // HIDDEN) written as <U+XXXX>.
  function showName(name) {
    return String(name).replace(HIDDEN, (character) => '<U+' +
        character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0') +
        '>');
  }

  // The hidden characters (see HIDDEN) a text holds, each once, as U+XXXX.
  function codePoints(text) {
    return Array.from(new Set(text.match(HIDDEN)), (character) => 'U+' +
        character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0'));
  }

  Object.assign(rules, {
    SPACES, say, phrase, lineOf, joined, sentences, excerpt, fail, trim,
    normalise,
    checkCharacters, fileLines, copyChanges, checkShown, utf8, sha256,
    sha256Hex, toHex, fromHex, showName, codePoints,
  });
})(Numora.publicDraw);
