// An entrant looking up their own entry in a list, and what the draw gave
// it: a name found however its case, accents and spaces are written, or by
// a whole word of it; a ticket code found as written. (Numora.publicDraw:
// see plain_text.js.)
// Needs: entrants_list.js, texts_en_check.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};
Numora.publicDraw = Numora.publicDraw || {};

(function (rules) {
  // The most names an answer gives one by one; it says how many more match.
  const MOST_SHOWN = 10;

  // A ticket code, as a list of codes holds them ("T-0001", "A7F3K"): one
  // token, no white space, with a digit in it. A code is found only as it
  // is written, so that "0001" does not find "T-0001" nor "t" every code
  // with a T in it; and a name is never found inside a code.
  const CODE = /^[^\p{White_Space}]*\p{N}[^\p{White_Space}]*$/u;

  // Letters that no accent is taken off of, since Unicode gives them no
  // decomposition, and how they are written without it: "Ø" is an O for a
  // reader who cannot type it, "ł" an l, "æ" the two letters it joins. "ß"
  // is already "ss" (lookAlikeKey folds case as Unicode does), but the
  // capital "ẞ" lowers to "ß" and is made "ss" here.
  const PLAIN_LETTERS = new Map([['ß', 'ss'], ['ø', 'o'], ['æ', 'ae'],
    ['œ', 'oe'], ['ł', 'l'], ['đ', 'd'], ['ð', 'd'], ['þ', 'th'],
    ['ħ', 'h'], ['ı', 'i'], ['ŧ', 't']]);
  const PLAIN_LETTER = new RegExp('[' + [...PLAIN_LETTERS.keys()].join('') +
      ']', 'gu');
  // The accents taken off: the marks that NFD splits from a Latin, Greek or
  // Cyrillic letter ("ë" is "e" and a diaeresis, "ά" is "α" and an acute),
  // which people leave out when they cannot type them. Marks of other
  // scripts stay: in Devanagari or Thai a vowel sign is a letter of the
  // word, and taking it off would make other words match.
  const ACCENTS = /([\p{sc=Latn}\p{sc=Grek}\p{sc=Cyrl}])\p{M}+/gu;
  // What separates the words of a name: anything that is not a letter, a
  // digit or a mark, so that "Anne-Marie" is found by "Marie", and "Lambert,
  // Zoë" by "Zoe Lambert".
  const BETWEEN_WORDS = /[^\p{L}\p{N}\p{M}]+/u;

  const withoutAccents = (text) =>
    text.normalize('NFD').replace(ACCENTS, '$1').normalize('NFC');

  // A name as it is searched for: its lookAlikeKey (case, white space,
  // look-alike letters of other alphabets), its accents taken off and the
  // letters of PLAIN_LETTERS made plain. The accents go before the letters
  // that look Latin are made Latin too, so that a Greek "έ" becomes the
  // "ε" that is taken for an "e"; and again after, since compatibility
  // normalisation may give a letter its accent back.
  // Gives {whole, words}: the name so folded, and its words.
  function searchKey(name) {
    const whole = withoutAccents(rules.lookAlikeKey(withoutAccents(name)))
        .replace(PLAIN_LETTER, (letter) => PLAIN_LETTERS.get(letter));
    return {whole, words: whole.split(BETWEEN_WORDS).filter(Boolean)};
  }

  // Whether every word of `wanted` is a word of `words`, each its own.
  function hasWords(words, wanted) {
    const left = [...words];
    return wanted.every((word) => {
      const at = left.indexOf(word);
      if (at >= 0) left.splice(at, 1);
      return at >= 0;
    });
  }

  // How well a name of the list matches a name searched for, by their
  // searchKeys: 1 the whole name in another spelling (its words run
  // together the same, "OBrien" for "O'Brien"), 2 some of its words, in any
  // order; 0 not at all.
  function nameMatch(key, wanted) {
    if (wanted.words.length === 0) return key.whole === wanted.whole ? 1 : 0;
    if (key.words.join('') === wanted.words.join('')) return 1;
    return hasWords(key.words, wanted.words) ? 2 : 0;
  }

  // The names of the list that a query finds, best first: [{name, entries,
  // exact}], the name as the list writes it and its entry numbers. A ticket
  // code is found as written; a name also in other spellings and by its
  // words (nameMatch), and never in a code. Names of one rank come in the
  // order of their first entry.
  function matching(query, list) {
    const code = CODE.test(query);
    const wanted = code ? null : searchKey(query);
    const found = new Map();
    list.names.forEach((name, index) => {
      if (!found.has(name)) {
        let rank = 0;
        if (name !== query) {
          rank = code || CODE.test(name) ? -1 :
            nameMatch(searchKey(name), wanted) || -1;
        }
        found.set(name, {name, rank, entries: []});
      }
      found.get(name).entries.push(index + 1);
    });
    return [...found.values()].filter((match) => match.rank >= 0)
        .sort((a, b) => a.rank - b.rank || a.entries[0] - b.entries[0])
        .map(({name, rank, entries}) => ({name, entries, exact: rank === 0}));
  }

  // An entrant looking up their own entry: `query` (a name or ticket code,
  // trimmed as the list's lines are) in list (normaliseEntrants'). drawn:
  // {winners, reserves (entry numbers, in order), prizes (their names, or
  // [] where numbered), substitutions (recordText.substitutionsMade's)} of
  // a draw that checked correct, or null when none did. Gives {matches
  // ([{name, entries (numbers in the list), places ([{entry, kind:
  // 'winner' or 'reserve', place}]), exact}], the names the answer gives,
  // the one written as the query first), more (how many other names match
  // and are not given), alike ([{name, entry}]: for a ticket code, other
  // entries that look the same), answer (sentences, in paragraphs)}.
  function findEntry(query, list, drawn) {
    const say = rules.say;
    const name = rules.trim(query);
    const shownName = rules.showName(name);
    const code = CODE.test(name);
    const all = matching(name, list);
    const matches = all.slice(0, MOST_SHOWN);
    const more = all.length - matches.length;
    const exact = matches.length > 0 && matches[0].exact;
    const others = exact ? all.length - 1 : all.length;
    // The answer's paragraphs, each of sentences: one for the name written
    // as the query, one that says how many others match, and one for each
    // of them, so that a reader sees where each name's entries are given.
    let sentences = [];
    const paragraphs = [sentences];
    const paragraph = () => {
      if (sentences.length > 0) paragraphs.push(sentences = []);
    };
    // A sentence of a draw's prize `prize`: the text `named`, which gives
    // the prize's name, where the prizes have names; else `numbered`.
    const ofPrize = (numbered, named, prize, values) =>
      drawn.prizes && drawn.prizes.length > 0 ?
        say(named, {...values, name: drawn.prizes[prize - 1]}) :
        say(numbered, values);
    // What the draw gave the entries of one name, as sentences.
    const placesOf = (entries) => {
      const places = [];
      for (const entry of entries) {
        const won = drawn.winners.indexOf(entry);
        const kept = drawn.reserves.indexOf(entry);
        if (won >= 0) {
          places.push({entry, kind: 'winner', place: won + 1});
          sentences.push(ofPrize('list.find.winner',
              'list.find.winner-prize', won + 1, {entry, place: won + 1}));
        } else if (kept >= 0) {
          places.push({entry, kind: 'reserve', place: kept + 1});
          sentences.push(say('list.find.reserve',
              {entry, place: kept + 1}));
        }
      }
      for (const made of drawn.substitutions || []) {
        const values = {number: made.number, prize: made.prize,
          reserve: made.reserve};
        if (entries.includes(made.from)) {
          sentences.push(ofPrize('list.find.substitution-from',
              'list.find.substitution-from-prize', made.prize,
              {...values, entry: made.from}));
        }
        if (entries.includes(made.to)) {
          sentences.push(ofPrize('list.find.substitution-to',
              'list.find.substitution-to-prize', made.prize,
              {...values, entry: made.to}));
        }
      }
      if (places.length === 0) {
        sentences.push(say('list.find.not-drawn', {count: entries.length}));
      }
      return places;
    };
    const given = matches.map((match, index) => {
      if (index === 0 && !exact) {
        sentences.push(say('list.find.spelled-otherwise',
            {name: shownName, count: others}));
      }
      if (index === 1 && exact) {
        paragraph();
        sentences.push(say('list.find.also', {name: shownName,
          count: others}));
      }
      if (more > 0 && index === (exact ? 1 : 0)) {
        sentences.push(say('list.find.more',
            {shown: MOST_SHOWN - (exact ? 1 : 0), count: more}));
      }
      paragraph();
      sentences.push(say('list.find.entries', {
        name: rules.showName(match.name), count: match.entries.length,
        entries: rules.joined(match.entries)}));
      const places = drawn ? placesOf(match.entries) : [];
      return {name: match.name, entries: match.entries, places,
        exact: match.exact};
    });
    if (matches.length === 0) {
      sentences.push(say(code ? 'list.find.missing-code' :
        'list.find.missing', {name: shownName}));
    } else if (!drawn) {
      if (given.length > 1) paragraph();
      sentences.push(say('list.find.not-checked', {count: given.reduce(
          (sum, match) => sum + match.entries.length, 0)}));
    }
    // A code is found only as written: the entries that look the same are
    // named, so that a code that differs from another only in a look-alike
    // letter is seen.
    const alike = [];
    if (code) {
      const key = rules.lookAlikeKey(name);
      list.names.forEach((other, index) => {
        if (other !== name && rules.lookAlikeKey(other) === key) {
          alike.push({name: other, entry: index + 1});
        }
      });
    }
    if (alike.length > 0) {
      sentences.push(say('list.find.look-alike', {entries: rules.joined(
          alike.map((other) => rules.entrant(list, other.entry)))}));
    }
    return {matches: given, more, alike, answer: paragraphs
        .map(rules.sentences).join(say('list.find.between-paragraphs'))};
  }

  Object.assign(rules, {
    findEntry,
  });
})(Numora.publicDraw);
