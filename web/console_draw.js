// The public draw as the console program makes it: how many it draws, the
// range a list is drawn from, its command line, and the entries its
// numbers name. (Numora.publicDraw: see plain_text.js.)
// Needs: plain_text.js, texts_en_check.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};
Numora.publicDraw = Numora.publicDraw || {};

(function (rules) {
  // The console program draws at most 32767 numbers a round, from -32768
  // to 32767: 65536 numbers, one for each entrant of the largest list.
  const MOST_DRAWN = 32767;
  const MOST_ENTRANTS = 65536;

  // Why a draw of `places` winners and reserves cannot be made from a list
  // of `entrants`, '' when it can: the numbers drawn never repeat, so each
  // place needs an entrant of its own. The page says it before the draw,
  // and the check of a record that names more.
  function tooFewEntrants(places, entrants) {
    return places <= entrants ? '' :
      rules.say('rules.places.too-few-entrants', {places, count: entrants});
  }

  // What the places of a draw are, for tooManyDrawn: its winners and
  // reserves, or its named prizes.
  const TOO_MANY = {
    places: 'rules.places.too-many',
    prizes: 'rules.prizes.too-many',
  };

  // Why a draw of `count` places cannot be made, '' when it can: the
  // console program draws at most MOST_DRAWN numbers a round. kind: what
  // the places are, 'places' (winners and reserves) or 'prizes'.
  function tooManyDrawn(count, kind) {
    return count <= MOST_DRAWN ? '' :
      rules.say(TOO_MANY[kind], {count, most: MOST_DRAWN});
  }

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
      rules.fail(rules.say('rules.draw.wrong-count',
          {given: numbers.length, count}));
    }
    const entries = entryNumbers(numbers, entrants);
    if (!entries.every((entry) => entry >= 1 && entry <= entrants)) {
      rules.fail(rules.say('rules.draw.outside-list'));
    }
    return entries;
  }

  Object.assign(rules, {
    MOST_DRAWN, MOST_ENTRANTS, tooFewEntrants, tooManyDrawn, drawRange,
    drawArgs, commandLine, entryNumbers, numbersIn, drawEntries,
  });
})(Numora.publicDraw);
