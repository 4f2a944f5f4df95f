// A public draw's rules, shared by the page, its check and numora-check.js:
// the seed that a published value gives, the form a value is announced in,
// and the list of entrants with its fingerprint and the names in it that a
// reader could take for one another. The seed's rule is shared with the
// console's numora-seed, and the two must agree to the bit. SHA-256 is
// curves.js's (NumoraCurves, bundled from @noble/hashes by the build), so
// that the page works wherever it is served, plain http included. It runs
// in the page and, for its tests and numora-check.js, under node.
// Needs: curves.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.publicDraw = (function () {
  // A seed is from 1 to 2^31 - 2: every seed the generator can take, and
  // none of the multiples of 2^31 - 1 that stop it.
  const SEED_COUNT = 2147483646n;
  // The console program draws at most 32767 numbers a round, from -32768
  // to 32767: 65536 numbers, one for each entrant of the largest list.
  const MOST_DRAWN = 32767;
  const MOST_ENTRANTS = 65536;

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
  const BLANK = /^[\p{White_Space}\p{Cf}\p{Cc}\p{Default_Ignorable_Code_Point}\u2800]*$/u;
  const FORMAT = /[\p{Cf}\p{Default_Ignorable_Code_Point}]/gu;
  // What a line an organiser writes (a title, a statement of the rules, a
  // prize, a reason) may not hold, of what HIDDEN warns of in a name:
  // control and format characters (U+202E, U+200B, ...), the code points
  // that fonts draw as nothing, and those that end a line (U+2028, U+2029,
  // NEL). Such a line reads one way on the page and another in a tool that
  // splits it or turns its direction: a prize "Car" + U+202E shows the
  // winner's entry 15 as 51. The ASCII white space that normalising turns
  // into spaces is not among them.
  const UNSHOWN = /(?![\t\n\v\f\r])[\p{Cc}\p{Cf}\p{Default_Ignorable_Code_Point}\p{Zl}\p{Zp}]/gu;
  const LATIN = /\p{Script=Latin}/u;
  const OTHER_SCRIPTS = [['Cyrillic', /\p{Script=Cyrillic}/u],
    ['Greek', /\p{Script=Greek}/u]];

  function fail(message, line, recorded) {
    const error = new Error(message);
    if (line !== undefined) error.line = line;
    if (recorded !== undefined) error.recorded = recorded;
    throw error;
  }

  // ---- Text, bytes and hashes ----------------------------------------------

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
          'public_draw.js to compute SHA-256.');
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

  // ---- The seed from a published value -----------------------------------

  // The seed that a published value gives, as numora-seed gives it: the
  // value normalised (see normalise); the SHA-256 of its UTF-8 bytes; their
  // first 8 bytes as an unsigned number u, most significant first; the seed
  // u mod (2^31 - 2) + 1. For a drand round the value is its randomness, 64
  // lowercase hex digits. Gives {normalised, seed}.
  function seedFromValue(text) {
    const normalised = normalise(text);
    if (normalised === '') {
      fail('The published value is empty: give the value the seed comes ' +
          'from.');
    }
    const digest = sha256(utf8(normalised, 'The published value'));
    const u = new DataView(digest.buffer, digest.byteOffset).getBigUint64(0);
    return {normalised, seed: Number(u % SEED_COUNT) + 1};
  }

  // ---- The form a value is announced in ----------------------------------

  const FORM_EXAMPLE = 'Lotto 6 aus 49 on 2027-01-09: # # # # # #, ' +
      'Superzahl #';
  const LETTER = /\p{L}/u;

  // A form's pieces, read from the left: "##" is the sign # itself, any
  // other # a place for a number. Gives [{text} or {place: true}], each
  // run of text as one piece. So a form has one meaning, and each meaning
  // one spelling ("###" is the sign, then a number).
  function formPieces(form) {
    const pieces = [];
    for (let i = 0; i < form.length; i++) {
      if (form[i] === '#' && form[i + 1] !== '#') {
        pieces.push({place: true});
        continue;
      }
      if (form[i] === '#') i++;
      const last = pieces[pieces.length - 1];
      if (last && !last.place) last.text += form[i];
      else pieces.push({text: form[i]});
    }
    return pieces;
  }

  // How many numbers a form leaves open: its number places.
  function formPlaces(form) {
    return formPieces(form).filter((piece) => piece.place).length;
  }

  // A value's form, as announced: its words as they will be written, with #
  // for each whole number in it and ## for the sign # itself. Gives the
  // form normalised as values are. A number place beside a digit would let
  // one value be cut into numbers in more than one way, so it is refused;
  // so is a form without words, since numbers alone do not say what was
  // published, or by whom, and any numbers would fit them.
  function parseValueForm(text) {
    const form = normalise(text);
    if (form === '') {
      fail('Write the form in which the value will be published, with # ' +
          'for each number in it, such as "' + FORM_EXAMPLE + '".');
    }
    checkCharacters(form, 'The value\'s form');
    const pieces = formPieces(form);
    if (!pieces.some((piece) => piece.place)) {
      fail('The form has no #: write # where each number of the value ' +
          'will stand, such as "' + FORM_EXAMPLE + '" (## writes the sign ' +
          '# itself).');
    }
    if (!pieces.some((piece) => !piece.place && LETTER.test(piece.text))) {
      fail('The form has no words: say in it what is published and by ' +
          'whom, such as "' + FORM_EXAMPLE + '". Numbers alone do not say ' +
          'which numbers they are.');
    }
    pieces.forEach((piece, i) => {
      if (!piece.place) return;
      const before = i > 0 ? pieces[i - 1].text.slice(-1) : '';
      const next = i + 1 < pieces.length ? pieces[i + 1].text[0] : '';
      if (/[0-9]/.test(before + next)) {
        fail('In the form, "' + (/[0-9]/.test(before) ? before + '#' :
          '#' + next) + '" puts a number place (#) right beside another ' +
            'number: put a space or a sign between them, so that the ' +
            'numbers can be told apart.');
      }
    });
    return form;
  }

  // Where in a value a message points: after the text before it.
  function after(before) {
    if (before === '') return 'at its start';
    const shown = Array.from(before).slice(-12).join('');
    return 'after "' + (shown.length < before.length ? '…' : '') +
        showName(shown) + '"';
  }

  // What a stretch of text is, for a message: a quote, or the end.
  function quoteStart(text) {
    if (text === '') return 'nothing more';
    const shown = Array.from(text).slice(0, 12).join('');
    return '"' + showName(shown) + (shown.length < text.length ? '…' : '') +
        '"';
  }

  // A form as its value will read up to a place: its pieces from `from`
  // on, each place shown as #.
  function formText(pieces, from) {
    return pieces.slice(from).map((piece) => piece.place ? '#' : piece.text)
        .join('');
  }

  // The value when it fits the form (see parseValueForm): the same words
  // and signs, and where the form has a number place, a whole number in
  // ASCII digits without leading zeros ("0" itself allowed), since two
  // spellings of one result would give two seeds. Gives {value (normalised),
  // numbers (the numbers filled in, in order, as written)}; otherwise an
  // Error that says where the value leaves the form.
  function fitValue(form, value) {
    const normalised = normalise(value);
    if (normalised === '') fail('Paste the published value.');
    checkCharacters(normalised, 'The published value');
    const pieces = formPieces(form);
    const numbers = [];
    let j = 0;
    pieces.forEach((piece, i) => {
      const rest = normalised.slice(j);
      if (piece.place) {
        const digits = /^[0-9]+/.exec(rest);
        if (!digits) {
          fail('The value does not fit the announced form: ' +
              after(normalised.slice(0, j)) + ' the form has a number ' +
              '(#), and the value has ' + quoteStart(rest) + '.');
        }
        if (digits[0].length > 1 && digits[0][0] === '0') {
          fail('The value writes the number ' + digits[0] + ' with a ' +
              'leading zero: write ' + digits[0].replace(/^0+(?=.)/, '') +
              ', since each number has one way of being written.');
        }
        numbers.push(digits[0]);
        j += digits[0].length;
        return;
      }
      for (let k = 0; k < piece.text.length; k++, j++) {
        if (normalised[j] !== piece.text[k]) {
          fail('The value does not fit the announced form: ' +
              after(normalised.slice(0, j)) + ' the form goes on with ' +
              quoteStart(piece.text.slice(k) + formText(pieces, i + 1)) +
              ', and the value with ' + quoteStart(normalised.slice(j)) +
              '.');
        }
      }
    });
    if (j < normalised.length) {
      fail('The value goes on where the announced form ends: ' +
          quoteStart(normalised.slice(j)) + ' is more than the form holds.');
    }
    return {value: normalised, numbers};
  }

  // ---- Entrants ------------------------------------------------------------

  // A name as a reader can see what it holds: each hidden character (see
  // HIDDEN) written as <U+XXXX>.
  function showName(name) {
    return String(name).replace(HIDDEN, (character) => '<U+' +
        character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0') +
        '>');
  }

  // Cyrillic and Greek letters that are drawn as a Latin letter, in one
  // case or both, and that Latin letter; each pair of cases goes to one
  // pair, so that folding case after them still folds "АННА" with "Анна".
  const LATIN_LOOKS = new Map([
    ['АВЕКМНОРСТУХЅІЈҮҺԚԜԀ', 'ABEKMHOPCTYXSIJYHQWD'],
    ['авекмнорстухѕіјүһԛԝԁ', 'abekmhopctyxsijyhqwd'],
    ['ΑΒΕΖΗΙΚΜΝΟΡΤΥΧϹ', 'ABEZHIKMNOPTYXC'],
    ['αβεζηικμνορτυχϲ', 'abezhikmnoptyxc'],
  ].flatMap(([from, to]) => Array.from(from, (letter, i) => [letter, to[i]])));
  const LATIN_LOOKING = new RegExp('[' + [...LATIN_LOOKS.keys()].join('') +
      ']', 'gu');

  // What two names that look alike have in common: the name under Unicode's
  // compatibility normalisation (NFKC), without format characters, its
  // Cyrillic and Greek letters that look Latin made Latin (LATIN_LOOKS),
  // case folded, with Unicode's white space trimmed and each run of it made
  // one space. Case folding is approximated by upper then lower case, which
  // folds "ß" with "SS" as folding does.
  function lookAlikeKey(name) {
    const bare = name.normalize('NFKC').replace(FORMAT, '')
        .replace(LATIN_LOOKING, (letter) => LATIN_LOOKS.get(letter));
    return bare.toUpperCase().toLowerCase().normalize('NFKC')
        .replace(FORMAT, '').replace(/\p{White_Space}+/gu, ' ')
        .replace(/^ | $/g, '');
  }

  function codePoints(text) {
    return Array.from(new Set(text.match(HIDDEN)), (character) => 'U+' +
        character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0'));
  }

  // The texts that a reader could take for one another (see lookAlikeKey),
  // in groups of two spellings or more: {names: the different spellings,
  // numbers: where each text of the group stands, from 1}, in the order of
  // first appearance. Texts written the same are one spelling. keys: the
  // texts' lookAlikeKeys, where already made.
  function alikeGroups(texts, keys = texts.map(lookAlikeKey)) {
    const alike = new Map();
    texts.forEach((text, index) => {
      const key = keys[index];
      if (!alike.has(key)) alike.set(key, {names: [], numbers: []});
      const group = alike.get(key);
      if (!group.names.includes(text)) group.names.push(text);
      group.numbers.push(index + 1);
    });
    return [...alike.values()].filter((group) => group.names.length > 1);
  }

  // The alphabets a text mixes, Latin first, such as ['Latin',
  // 'Cyrillic']; null for a text of one.
  function mixedScripts(text) {
    const others = OTHER_SCRIPTS.filter(([, script]) => script.test(text));
    return LATIN.test(text) && others.length > 0 ?
      ['Latin', ...others.map(([script]) => script)] : null;
  }

  // What a winner's or a substitution's line of a record says after a name,
  // "(entry 4" and on, and what stands between a prize and its winner, " — "
  // (or a dash drawn much like it): a name that holds them reads there as
  // more than it is, "Alice (entry 1), Bob (entry 6)" as two entrants.
  // Tested on the name's lookAlikeKey, which folds "（ENTRY" and a Cyrillic
  // "е" in with them.
  const RECORD_WORDS = /\(entry|\s[\u2012-\u2015\u2e3a\u2e3b\ufe58]\s/u;

  // The list of entrants, one a line (read as fileLines reads it), each
  // line trimmed of ASCII white space and blank lines dropped. Gives
  // {text, names, count, fingerprint, repeated, lookAlikes, hidden, mixed,
  // recordWords}:
  // - text is the lines joined by LF with a final LF (the file whose
  //   sha256sum is the fingerprint), names[i - 1] is entrant i;
  // - repeated lists each name given more than once, {name, times};
  // - lookAlikes lists the names that a reader could take for one another
  //   (see lookAlikeKey), {names: the different spellings, entrants: their
  //   entrant numbers};
  // - hidden lists the names that hold characters that show nothing,
  //   {name, entrant, characters: ['U+200B', ...]};
  // - mixed lists the names that mix Latin letters with Cyrillic or Greek
  //   ones, {name, entrant, scripts: ['Latin', 'Cyrillic']};
  // - recordWords lists the names that read like the record's own words
  //   about an entry (see RECORD_WORDS), {name, entrant};
  // each in the order of first appearance. Every line stays an entry of its
  // own. A line with no visible character is refused: an Error whose line
  // is the line's number.
  function normaliseEntrants(text) {
    const lines = fileLines(text, 'the list');
    const names = [];
    lines.forEach((line, index) => {
      const name = trim(line);
      if (name === '') return;
      checkCharacters(name, 'Line ' + (index + 1) + ' of the list',
          index + 1);
      if (BLANK.test(name)) {
        fail('Line ' + (index + 1) + ' of the list has no visible ' +
            'character (only ' + codePoints(name).join(', ') + '): write a ' +
            'name there, or remove the line.', index + 1);
      }
      names.push(name);
    });
    if (names.length === 0) fail('The list has no entrants.');
    if (names.length > MOST_ENTRANTS) {
      fail('The list has ' + names.length + ' entrants; a draw takes at ' +
          'most ' + MOST_ENTRANTS + ', as many as the numbers it can draw ' +
          'from.');
    }
    const times = new Map();
    const hidden = [];
    const mixed = [];
    const recordWords = [];
    const keys = names.map(lookAlikeKey);
    names.forEach((name, index) => {
      times.set(name, (times.get(name) || 0) + 1);
      const characters = codePoints(name);
      if (characters.length > 0) {
        hidden.push({name, entrant: index + 1, characters});
      }
      const scripts = mixedScripts(name);
      if (scripts) mixed.push({name, entrant: index + 1, scripts});
      if (RECORD_WORDS.test(keys[index])) {
        recordWords.push({name, entrant: index + 1});
      }
    });
    const repeated = [];
    for (const [name, count] of times) {
      if (count > 1) repeated.push({name, times: count});
    }
    const lookAlikes = alikeGroups(names, keys).map((group) =>
      ({names: group.names, entrants: group.numbers}));
    const listText = names.join('\n') + '\n';
    return {text: listText, names, count: names.length,
      fingerprint: fingerprint(listText), repeated, lookAlikes, hidden,
      mixed, recordWords};
  }

  const quoted = (name) => '"' + showName(name) + '"';

  // Entrant `number` of the list as the warnings name it, "Alice" (entry
  // 3), with `more` before the closing parenthesis: quoted, since a name
  // may itself hold a comma or "(entry".
  function entrant(list, number, more = '') {
    return quoted(list.names[number - 1]) + ' (entry ' + number + more + ')';
  }

  // The sentence that names the list's names that read like the record's
  // words (normaliseEntrants' recordWords), '' for none.
  function recordWordsWarning(list) {
    return list.recordWords.length === 0 ? '' : 'Names that read like the ' +
        'record\'s own words: ' + list.recordWords.map((entry) =>
      entrant(list, entry.entrant)).join(', ') + '.';
  }

  // What a reader of the list should know of names that look alike, hide
  // characters, mix scripts or read like the record's words
  // (normaliseEntrants' lists), as sentences; none for a plain list. The
  // page shows them under the list and the check gives them in its answer,
  // in these words. A group of names that look alike names each of its
  // entries, as prizeWarnings does, so that a reader sees which entry is
  // which spelling.
  function listWarnings(list) {
    const sentences = list.lookAlikes.map((group) => 'Names that look ' +
        'alike, each an entry of its own: ' + group.entrants.map((number) =>
      entrant(list, number)).join(', ') + '.');
    if (list.hidden.length > 0) {
      sentences.push('Names with characters that show nothing: ' +
          list.hidden.map((entry) => entrant(list, entry.entrant))
              .join(', ') + '.');
    }
    if (list.mixed.length > 0) {
      sentences.push('Names that mix Latin letters with Cyrillic or Greek ' +
          'ones: ' + list.mixed.map((entry) => entrant(list, entry.entrant,
          ', ' + entry.scripts.join(' and '))).join(', ') + '.');
    }
    const words = recordWordsWarning(list);
    if (words !== '') sentences.push(words);
    return sentences;
  }

  function plural(count, one, many) {
    return count + ' ' + (count === 1 ? one : many);
  }

  // Why a draw of `places` winners and reserves cannot be made from a list
  // of `entrants`, '' when it can: the numbers drawn never repeat, so each
  // place needs an entrant of its own. The page says it before the draw,
  // and the check of a record that names more.
  function tooFewEntrants(places, entrants) {
    return places <= entrants ? '' : 'There are ' + places + ' winners and ' +
        'reserves but only ' + plural(entrants, 'entrant', 'entrants') +
        ': each entrant is drawn at most once.';
  }

  // Why a draw of `count` places cannot be made, '' when it can: the
  // console program draws at most MOST_DRAWN numbers a round. what: what
  // the places are, 'winners and reserves' or 'prizes'.
  function tooManyDrawn(count, what) {
    return count <= MOST_DRAWN ? '' : 'There are ' + count + ' ' + what +
        '; a draw gives at most ' + MOST_DRAWN + '.';
  }

  // What a reader of the announcement should know of prizes (their names,
  // in the order won) whose names look alike: a sentence for each group,
  // naming each prize by its number and, where it mixes alphabets, which.
  // Prizes of one name, "Voucher" twice, are not named: the record numbers
  // each prize and names its winner beside it, so they cannot be taken for
  // one another.
  function prizeWarnings(prizes) {
    return alikeGroups(prizes).map((group) => 'Prizes whose names look ' +
        'alike, each a prize of its own: ' + group.numbers.map((number) => {
      const scripts = mixedScripts(prizes[number - 1]);
      return quoted(prizes[number - 1]) + ' (prize ' + number +
          (scripts ? ', ' + scripts.join(' and ') : '') + ')';
    }).join(', ') + '.');
  }

  // An entrant looking up their own entry: `query` (a name or ticket code,
  // trimmed as the list's lines are) in list (normaliseEntrants'). drawn:
  // {winners, reserves (entry numbers, in order), prizes (their names, or
  // [] where numbered), substitutions (recordText.substitutionsMade's)} of
  // a draw that checked correct, or null when none did. Gives {entries
  // (numbers in the list), places ([{entry, kind: 'winner' or 'reserve',
  // place}]), alike ([{name, entry}]: other entries that look the same),
  // answer (sentences)}.
  function findEntry(query, list, drawn) {
    const name = trim(query);
    const quoted = '"' + showName(name) + '"';
    const key = lookAlikeKey(name);
    const entries = [];
    const alike = [];
    list.names.forEach((other, index) => {
      if (other === name) entries.push(index + 1);
      else if (lookAlikeKey(other) === key) {
        alike.push({name: other, entry: index + 1});
      }
    });
    const places = [];
    const sentences = [];
    // " (First prize: a bicycle)" where the prizes have names.
    const prizeNamed = (prize) => drawn && drawn.prizes &&
        drawn.prizes.length > 0 ? ' (' + drawn.prizes[prize - 1] + ')' : '';
    if (entries.length === 0) {
      sentences.push(quoted + ' is not in the list: a name must be ' +
          'written exactly as the list has it.');
    } else {
      sentences.push(quoted + ' is ' + (entries.length === 1 ?
        'entry ' + entries[0] : 'entries ' + entries.join(', ')) +
          ' of the list.');
      if (drawn) {
        for (const entry of entries) {
          const won = drawn.winners.indexOf(entry);
          const kept = drawn.reserves.indexOf(entry);
          if (won >= 0) {
            places.push({entry, kind: 'winner', place: won + 1});
            sentences.push('Entry ' + entry + ' is winner ' + (won + 1) +
                prizeNamed(won + 1) + '.');
          } else if (kept >= 0) {
            places.push({entry, kind: 'reserve', place: kept + 1});
            sentences.push('Entry ' + entry + ' is reserve ' + (kept + 1) +
                '.');
          }
        }
        for (const made of drawn.substitutions || []) {
          if (entries.includes(made.from)) {
            sentences.push('Substitution ' + made.number + ' took prize ' +
                made.prize + prizeNamed(made.prize) + ' from entry ' +
                made.from + ' and gave it to reserve ' + made.reserve + '.');
          }
          if (entries.includes(made.to)) {
            sentences.push('Substitution ' + made.number + ' gave prize ' +
                made.prize + prizeNamed(made.prize) + ' to entry ' + made.to +
                ', reserve ' + made.reserve + '.');
          }
        }
        if (places.length === 0) {
          sentences.push(entries.length === 1 ?
            'It is neither a winner nor a reserve.' :
            'None of them is a winner or a reserve.');
        }
      } else {
        sentences.push('Check the draw with its record to see whether ' +
            (entries.length === 1 ? 'it' : 'any of them') + ' won.');
      }
    }
    if (alike.length > 0) {
      sentences.push('Names that look alike but are other entries: ' +
          alike.map((other) => '"' + showName(other.name) + '" (entry ' +
              other.entry + ')').join(', ') + '.');
    }
    return {entries, places, alike, answer: sentences.join(' ')};
  }

  // ---- The console program's draw ---------------------------------------

  // The range a list of `entrants` is drawn from: 1 to entrants while the
  // console program's numbers reach that far; else from -32768 up, since
  // it draws no number above 32767.
  function drawRange(entrants) {
    return entrants <= MOST_DRAWN ? {low: 1, high: entrants} :
      {low: -32768, high: entrants - 32769};
  }

  // The console program's words for a draw of `count` among `entrants`,
  // the seed first: ['-s1882423178', '-n3', '-h6', '/u'].
  function drawArgs(seed, count, entrants) {
    const {low, high} = drawRange(entrants);
    return ['-s' + seed, '-n' + count,
      ...(low === 1 ? [] : ['-l' + low]), '-h' + high, '/u'];
  }

  // numora -s1882423178 -n3 -h6 /u
  function commandLine({seed, winners, reserves, list}) {
    return ['numora', ...drawArgs(seed, winners + reserves, list.count)]
        .join(' ');
  }

  // The entry numbers (from 1, lines of entrants.txt) that the numbers
  // drawn for a list of `entrants` name, in the order drawn.
  function entryNumbers(numbers, entrants) {
    const {low} = drawRange(entrants);
    return numbers.map((number) => number - low + 1);
  }

  // The numbers in the console program's text, in order: its lines that
  // are a number and nothing else (the blank lines, the round's header and
  // the notice are not).
  function numbersIn(text) {
    return String(text).split('\n').filter((line) => /^-?[0-9]+$/.test(line))
        .map(Number);
  }

  // Draws `count` entries of a list of `entrants`: drawNumbers(args) runs
  // the console program with drawArgs' words and resolves to the numbers it
  // drew. Resolves to the entry numbers, in the order drawn.
  async function drawEntries({seed, count, entrants, drawNumbers}) {
    const numbers = await drawNumbers(drawArgs(seed, count, entrants));
    if (numbers.length !== count) {
      throw new Error('The draw gave ' + numbers.length + ' numbers, not ' +
          count + '.');
    }
    const entries = entryNumbers(numbers, entrants);
    if (!entries.every((entry) => entry >= 1 && entry <= entrants)) {
      throw new Error('The draw gave a number outside the list.');
    }
    return entries;
  }

  // The fingerprint of a list's normalised text (normaliseEntrants' text):
  // its SHA-256 as 64 lowercase hex digits, what sha256sum says of the file.
  function fingerprint(normalisedText) {
    return sha256Hex(normalisedText, 'The list');
  }

  return {
    MOST_DRAWN, MOST_ENTRANTS, SPACES, trim, normalise, checkCharacters,
    fileLines, copyChanges, checkShown, sha256, sha256Hex, toHex,
    fromHex, seedFromValue, parseValueForm, formPlaces, fitValue, showName,
    normaliseEntrants, listWarnings, recordWordsWarning, prizeWarnings,
    tooFewEntrants, tooManyDrawn, findEntry, fingerprint, drawRange,
    drawArgs, commandLine, entryNumbers, numbersIn, drawEntries,
  };
})();

