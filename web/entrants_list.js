// The list of entrants: its lines read as names, its fingerprint, and the
// names (and prizes) a reader could take for one another, that hide
// characters, mix alphabets or read like the record's own words, with the
// warnings that say so. (Numora.publicDraw: see plain_text.js.)
// Needs: plain_text.js, console_draw.js, texts_en_check.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};
Numora.publicDraw = Numora.publicDraw || {};

(function (rules) {
  const BLANK = /^[\p{White_Space}\p{Cf}\p{Cc}\p{Default_Ignorable_Code_Point}\u2800]*$/u;
  const FORMAT = /[\p{Cf}\p{Default_Ignorable_Code_Point}]/gu;
  const LATIN = /\p{Script=Latin}/u;
  const OTHER_SCRIPTS = [['Cyrillic', /\p{Script=Cyrillic}/u],
    ['Greek', /\p{Script=Greek}/u]];
  // Each alphabet's name in the warnings.
  const SCRIPT_NAMES = {
    Latin: 'list.script.latin',
    Cyrillic: 'list.script.cyrillic',
    Greek: 'list.script.greek',
  };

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

  // A text that a spreadsheet may run as a formula when the list, or a
  // table made from it (the results' CSV), is opened in one: a text that
  // starts with "="; or one that starts with "+", "-" or "@" and then has
  // something other than a letter or a space ("-2+3", "+(A1)"), or a digit
  // or a sign that formulas are made of and names are not ("@SUM(A1)",
  // "+A1", "+cmd|' /C calc'!A0"). Real names that start so ("- Jo",
  // "-Anna-", "@jo") are left alone: they are rare, and a spreadsheet shows
  // them as an error at worst, where a formula can fetch a web page or run
  // a program. The import warns of such names, and the results' CSV writes
  // them so that they are shown as text.
  const FORMULA_LIKE =
    /^(?:=|[+\-@](?:[^\p{L} ]|.*[\p{N}()!|=+*/^&<>:"]))/u;

  function formulaLike(text) {
    return FORMULA_LIKE.test(text);
  }

  // A line of the list as a refusal names it, "Line 3 of the list".
  const listLine = (line) => rules.lineOf('rules.file.list', line);

  // The list of entrants, one a line (read as fileLines reads it), each
  // line trimmed of ASCII white space and blank lines dropped. Gives
  // {text, names, count, fingerprint, repeated, lookAlikes, hidden, mixed,
  // recordWords}:
  // - text is the lines joined by LF with a final LF (the file whose
  //   sha256sum is the fingerprint), names[i - 1] is entrant i;
  // - count is its lines, the entries (tickets), and entrants the names
  //   in it, each counted once;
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
  // is the line's number. lineName(line): how the refusals name a line, as
  // phrase takes it, where the list comes from elsewhere (a table's rows);
  // listLine's "Line 3 of the list" by default.
  function normaliseEntrants(text, {lineName = listLine} = {}) {
    const lines = rules.fileLines(text, 'rules.file.list', lineName);
    const names = [];
    lines.forEach((line, index) => {
      const name = rules.trim(line);
      if (name === '') return;
      rules.checkCharacters(name, lineName(index + 1), index + 1);
      if (BLANK.test(name)) {
        rules.fail(rules.say('list.read.blank-line',
            {what: rules.phrase(lineName(index + 1)),
              characters: rules.joined(rules.codePoints(name))}), index + 1);
      }
      names.push(name);
    });
    if (names.length === 0) rules.fail(rules.say('list.read.empty'));
    if (names.length > rules.MOST_ENTRANTS) {
      rules.fail(rules.say('list.read.too-many',
          {count: names.length, most: rules.MOST_ENTRANTS}));
    }
    const times = new Map();
    const hidden = [];
    const mixed = [];
    const recordWords = [];
    const keys = names.map(lookAlikeKey);
    names.forEach((name, index) => {
      times.set(name, (times.get(name) || 0) + 1);
      const characters = rules.codePoints(name);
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
    return {text: listText, names, count: names.length, entrants: times.size,
      fingerprint: fingerprint(listText), repeated, lookAlikes, hidden,
      mixed, recordWords};
  }

  // The alphabets a name mixes, as the warnings name them: "Latin and
  // Cyrillic".
  function scriptNames(scripts) {
    return rules.joined(scripts.map((script) =>
      rules.say(SCRIPT_NAMES[script])), 'rules.join.and');
  }

  // Entrant `number` of the list as the warnings name it, "Alice" (entry
  // 3), and with the alphabets it mixes, "Alice" (entry 4, Latin and
  // Cyrillic): quoted, since a name may itself hold a comma or "(entry".
  // The one way the rules name an entry of the list.
  function entrant(list, number, scripts = null) {
    const name = rules.showName(list.names[number - 1]);
    return scripts ? rules.say('list.warning.entry-scripts',
        {name, entry: number, scripts: scriptNames(scripts)}) :
      rules.say('list.warning.entry', {name, entry: number});
  }

  // A warning: the sentence `key` naming the entries of the list given
  // ({entrant, scripts}), '' for none.
  function entriesWarning(key, list, entries) {
    return entries.length === 0 ? '' : rules.say(key,
        {entries: rules.joined(entries.map((entry) =>
          entrant(list, entry.entrant, entry.scripts)))});
  }

  // The sentence that names the list's names that read like the record's
  // words (normaliseEntrants' recordWords), '' for none.
  function recordWordsWarning(list) {
    return entriesWarning('list.warning.record-words', list,
        list.recordWords);
  }

  // What a reader of the list should know of names that look alike, hide
  // characters, mix scripts or read like the record's words
  // (normaliseEntrants' lists), as sentences; none for a plain list. The
  // page shows them under the list and the check gives them in its answer,
  // in these words. A group of names that look alike names each of its
  // entries, as prizeWarnings does, so that a reader sees which entry is
  // which spelling.
  function listWarnings(list) {
    return [
      ...list.lookAlikes.map((group) => entriesWarning(
          'list.warning.look-alike', list,
          group.entrants.map((number) => ({entrant: number})))),
      entriesWarning('list.warning.hidden', list, list.hidden),
      entriesWarning('list.warning.mixed', list, list.mixed),
      recordWordsWarning(list),
    ].filter(Boolean);
  }

  // What a reader of the announcement should know of prizes (their names,
  // in the order won) whose names look alike: a sentence for each group,
  // naming each prize by its number and, where it mixes alphabets, which.
  // Prizes of one name, "Voucher" twice, are not named: the record numbers
  // each prize and names its winner beside it, so they cannot be taken for
  // one another.
  function prizeWarnings(prizes) {
    const prize = (number) => {
      const name = rules.showName(prizes[number - 1]);
      const scripts = mixedScripts(prizes[number - 1]);
      return scripts ? rules.say('list.warning.prize-scripts',
          {name, prize: number, scripts: scriptNames(scripts)}) :
        rules.say('list.warning.prize', {name, prize: number});
    };
    return alikeGroups(prizes).map((group) => rules.say(
        'list.warning.prizes-alike',
        {prizes: rules.joined(group.numbers.map(prize))}));
  }

  // The fingerprint of a list's normalised text (normaliseEntrants' text):
  // its SHA-256 as 64 lowercase hex digits, what sha256sum says of the file.
  function fingerprint(normalisedText) {
    return rules.sha256Hex(normalisedText, 'list.subject.list');
  }

  Object.assign(rules, {
    normaliseEntrants, listWarnings, recordWordsWarning, prizeWarnings,
    lookAlikeKey, fingerprint, entrant, formulaLike,
  });
})(Numora.publicDraw);
