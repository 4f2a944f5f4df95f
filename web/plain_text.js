// How the public draw reads text, as the console programs and sha256sum
// read it: ASCII white space trimmed and made one space, characters that
// have no UTF-8 bytes or show nothing, the lines of a file and the line
// ends that only some programs see, and text's SHA-256. SHA-256 is
// curves.js's (NumoraCurves, bundled from @noble/hashes by the build), so
// that the page works wherever it is served, plain http included. The
// rules of the public draw (Numora.publicDraw) are in this file and in
// console_draw.js, value_form.js, entrants_list.js and find_entry.js; they
// run in the page and, for their tests and numora-check.js, under node.
// Needs: curves.js.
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
    '\r': 'a carriage return (CR) without a line feed after it',
    '\u2028': 'a line separator', '\u2029': 'a paragraph separator',
    '\u0085': 'a next-line character (NEL)', '\v': 'a vertical tab',
    '\f': 'a form feed',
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

  // Refuses a text whose UTF-8 bytes are not those it shows. what: "The
  // published value", ...
  function checkCharacters(text, what, line) {
    if (LONE_SURROGATE.test(text)) {
      fail(what + ' holds a broken character (half of a UTF-16 pair), ' +
          'which has no UTF-8 form.', line);
    }
    if (text.includes(REPLACEMENT)) {
      fail(what + ' holds the character U+FFFD (\uFFFD), which stands ' +
          'where text was not valid UTF-8: its bytes are not known. Give ' +
          'the text as published, in UTF-8.', line);
    }
  }

  // A file's lines as sha256sum and sed read them: it is split at each LF,
  // a CR just before one going with it, and a byte order mark at its start
  // is dropped. what: "the list", "the record", ... Throws an Error (with
  // line and recorded) at the first line that holds a character that other
  // programs take for a line end (ODD_BREAKS).
  function fileLines(text, what) {
    const lines = String(text).replace(/^\uFEFF/, '').split(/\r?\n/);
    lines.forEach((line, index) => {
      const odd = ODD_BREAKS.exec(line);
      if (!odd) return;
      fail('Line ' + (index + 1) + ' of ' + what + ' holds ' +
          showName(odd[0]) + ', ' + ODD_BREAK_NAMES[odd[0]] + ', which ' +
          'some programs take for the end of a line and others do not: ' +
          'they would not all read the lines that this check reads. ' +
          (odd[0] === '\r' ? 'Save the file with LF or CR-LF line ends.' :
            'Remove it.'), index + 1, line);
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
  // naming each as showName writes it. what: "The title", ...
  function checkShown(text, what, line) {
    const found = [...new Set(String(text).match(UNSHOWN))].map(showName);
    if (found.length === 0) return;
    fail(what + ' holds ' + (found.length === 1 ? found[0] +
      ', a character that shows nothing or changes how the text around it ' +
          'reads: remove it.' :
      found.slice(0, -1).join(', ') + ' and ' + found[found.length - 1] +
          ', characters that show nothing or change how the text around ' +
          'them reads: remove them.'), line);
  }

  function utf8(text, what) {
    checkCharacters(text, what);
    return new TextEncoder().encode(text);
  }

  function sha256(bytes) {
    const curves = globalThis.NumoraCurves;
    if (!curves) {
      fail('curves.js is not loaded: the page needs it beside ' +
          'plain_text.js to compute SHA-256.');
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
    SPACES, fail, trim, normalise, checkCharacters, fileLines, copyChanges,
    checkShown, utf8, sha256, sha256Hex, toHex, fromHex, showName, codePoints,
  });
})(Numora.publicDraw);
