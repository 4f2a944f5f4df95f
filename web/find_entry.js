// An entrant looking up their own entry in a list, and what the draw gave
// it. (Numora.publicDraw: see plain_text.js.)
// Needs: entrants_list.js.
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
    const name = rules.trim(query);
    const quoted = '"' + rules.showName(name) + '"';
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
          alike.map((other) => '"' + rules.showName(other.name) +
              '" (entry ' + other.entry + ')').join(', ') + '.');
    }
    return {entries, places, alike, answer: sentences.join(' ')};
  }

  Object.assign(rules, {
    findEntry,
  });
})(Numora.publicDraw);
