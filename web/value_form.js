// The seed from a published value, as the console's numora-seed makes it
// (the two must agree to the bit), and the form a value is announced in:
// which values fit it, and the numbers each fills in.
// (Numora.publicDraw: see plain_text.js.)
// Needs: plain_text.js, texts_en_check.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};
Numora.publicDraw = Numora.publicDraw || {};

(function (rules) {
  // A seed is from 1 to 2^31 - 2: every seed the generator can take, and
  // none of the multiples of 2^31 - 1 that stop it.
  const SEED_COUNT = 2147483646n;

  // The seed that a published value gives, as numora-seed gives it: the
  // value normalised (see normalise); the SHA-256 of its UTF-8 bytes; their
  // first 8 bytes as an unsigned number u, most significant first; the seed
  // u mod (2^31 - 2) + 1. For a drand round the value is its randomness, 64
  // lowercase hex digits. Gives {normalised, seed}.
  function seedFromValue(text) {
    const normalised = rules.normalise(text);
    if (normalised === '') rules.fail(rules.say('rules.seed.empty-value'));
    const digest = rules.sha256(rules.utf8(normalised, 'form.subject.value'));
    const u = new DataView(digest.buffer, digest.byteOffset).getBigUint64(0);
    return {normalised, seed: Number(u % SEED_COUNT) + 1};
  }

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
    const form = rules.normalise(text);
    // The refusals show a form that passes.
    const refuse = (key) => rules.fail(rules.say(key,
        {example: rules.say('form.parse.example')}));
    if (form === '') refuse('form.parse.empty');
    rules.checkCharacters(form, 'form.subject.form');
    const pieces = formPieces(form);
    if (!pieces.some((piece) => piece.place)) refuse('form.parse.no-place');
    if (!pieces.some((piece) => !piece.place && LETTER.test(piece.text))) {
      refuse('form.parse.no-words');
    }
    pieces.forEach((piece, i) => {
      if (!piece.place) return;
      const before = i > 0 ? pieces[i - 1].text.slice(-1) : '';
      const next = i + 1 < pieces.length ? pieces[i + 1].text[0] : '';
      if (/[0-9]/.test(before + next)) {
        rules.fail(rules.say('form.parse.beside-number',
            {pair: /[0-9]/.test(before) ? before + '#' : '#' + next}));
      }
    });
    return form;
  }

  // How much of a value a message quotes, before or after where it points.
  const QUOTED_MOST = 12;

  // Where in a value a message points: after the text before it.
  function after(before) {
    if (before === '') return rules.say('form.fit.at-start');
    return rules.say('form.fit.after',
        {text: rules.excerpt(before, QUOTED_MOST, {fromEnd: true})});
  }

  // What a stretch of text is, for a message: a quote, or the end.
  function quoteStart(text) {
    if (text === '') return rules.say('form.fit.nothing-more');
    return rules.say('form.fit.stretch',
        {text: rules.excerpt(text, QUOTED_MOST)});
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
    const normalised = rules.normalise(value);
    if (normalised === '') rules.fail(rules.say('form.fit.empty'));
    rules.checkCharacters(normalised, 'form.subject.value');
    const pieces = formPieces(form);
    const numbers = [];
    let j = 0;
    pieces.forEach((piece, i) => {
      const rest = normalised.slice(j);
      if (piece.place) {
        const digits = /^[0-9]+/.exec(rest);
        if (!digits) {
          rules.fail(rules.say('form.fit.needs-number',
              {where: after(normalised.slice(0, j)), rest: quoteStart(rest)}));
        }
        if (digits[0].length > 1 && digits[0][0] === '0') {
          rules.fail(rules.say('form.fit.leading-zero', {number: digits[0],
            bare: digits[0].replace(/^0+(?=.)/, '')}));
        }
        numbers.push(digits[0]);
        j += digits[0].length;
        return;
      }
      for (let k = 0; k < piece.text.length; k++, j++) {
        if (normalised[j] !== piece.text[k]) {
          rules.fail(rules.say('form.fit.differs', {
            where: after(normalised.slice(0, j)),
            form: quoteStart(piece.text.slice(k) + formText(pieces, i + 1)),
            rest: quoteStart(normalised.slice(j)),
          }));
        }
      }
    });
    if (j < normalised.length) {
      rules.fail(rules.say('form.fit.too-long',
          {rest: quoteStart(normalised.slice(j))}));
    }
    return {value: normalised, numbers};
  }

  Object.assign(rules, {
    seedFromValue, parseValueForm, formPlaces, fitValue,
  });
})(Numora.publicDraw);
