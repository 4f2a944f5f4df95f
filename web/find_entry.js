// An entrant looking up their own entry in a list, and what the draw gave
// it. (Numora.publicDraw: see plain_text.js.)
// Needs: entrants_list.js, texts_en_check.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};
Numora.publicDraw = Numora.publicDraw || {};

(function (rules) {
  // An entrant looking up their own entry: `query` (a name or ticket code,
  // trimmed as the list's lines are) in list (normaliseEntrants'). drawn:
  // {winners, reserves (entry numbers, in order), prizes (their names, or
  // [] where numbered), substitutions (recordText.substitutionsMade's)} of
  // a draw that checked correct, or null when none did. Gives {entries
  // (numbers in the list), places ([{entry, kind: 'winner' or 'reserve',
  // place}]), alike ([{name, entry}]: other entries that look the same),
  // answer (sentences)}.
  function findEntry(query, list, drawn) {
    const say = rules.say;
    const name = rules.trim(query);
    const shownName = rules.showName(name);
    const key = rules.lookAlikeKey(name);
    const entries = [];
    const alike = [];
    list.names.forEach((other, index) => {
      if (other === name) entries.push(index + 1);
      else if (rules.lookAlikeKey(other) === key) {
        alike.push({name: other, entry: index + 1});
      }
    });
    const places = [];
    const sentences = [];
    // A sentence of a draw's prize `prize`: the text `named`, which gives
    // the prize's name, where the prizes have names; else `numbered`.
    const ofPrize = (numbered, named, prize, values) =>
      drawn.prizes && drawn.prizes.length > 0 ?
        say(named, {...values, name: drawn.prizes[prize - 1]}) :
        say(numbered, values);
    if (entries.length === 0) {
      sentences.push(say('list.find.missing', {name: shownName}));
    } else {
      sentences.push(say('list.find.entries', {name: shownName,
        count: entries.length, entries: rules.joined(entries)}));
      if (drawn) {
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
      } else {
        sentences.push(say('list.find.not-checked', {count: entries.length}));
      }
    }
    if (alike.length > 0) {
      sentences.push(say('list.find.look-alike', {entries: rules.joined(
          alike.map((other) => rules.entrant(list, other.entry)))}));
    }
    return {entries, places, alike, answer: rules.sentences(sentences)};
  }

  Object.assign(rules, {
    findEntry,
  });
})(Numora.publicDraw);
