// The lookup of texts under node: values put in by name, the forms that
// change with a count, and the slips it refuses rather than showing a
// sentence with a hole in it.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {loadScripts} from './tests/load_scripts.mjs';

function texts() {
  const {Numora} = loadScripts(['texts.js']);
  Numora.texts.add('en', {
    't.plain': 'Choose the settings and press Draw.',
    't.named': 'Prizes: {winners}, then {reserves}, in the order drawn.',
    't.twice': '{n} of {n}',
    't.count': {one: '{count} winner', other: '{count} winners'},
  });
  // French counts 0 with 1, and has a form for millions.
  Numora.texts.add('fr', {
    't.count': {one: '{count} gagnant', many: '{count} de gagnants',
      other: '{count} gagnants'},
  });
  return Numora.texts;
}

test('values are put in by name, each as often as named', () => {
  const {say} = texts();
  assert.equal(say('t.plain'), 'Choose the settings and press Draw.');
  assert.equal(say('t.named', {winners: '2 winners', reserves: '1 reserve'}),
      'Prizes: 2 winners, then 1 reserve, in the order drawn.');
  assert.equal(say('t.twice', {n: 0}), '0 of 0');
  // A value is put in as it stands, never read as another value's name.
  assert.equal(say('t.twice', {n: '{n}'}), '{n} of {n}');
});

test('a count chooses the form its language uses', () => {
  const {say, sayIn} = texts();
  for (const [language, count, text] of [
    ['en', 0, '0 winners'], ['en', 1, '1 winner'], ['en', 2, '2 winners'],
    ['fr', 0, '0 gagnant'], ['fr', 1, '1 gagnant'], ['fr', 2, '2 gagnants'],
    ['fr', 1000000, '1000000 de gagnants'],
  ]) {
    assert.equal(sayIn(language, 't.count', {count}), text, language + count);
  }
  assert.equal(say('t.count', {count: 3}), '3 winners');
});

test('slips in the code or the tables throw', () => {
  const t = texts();
  for (const [name, run, message] of [
    ['a key not in the table', () => t.say('t.missing'), /No text "t.missing"/],
    ['a value not given', () => t.say('t.named', {winners: 1}),
      /needs the value reserves/],
    ['a plural without its count', () => t.say('t.count', {n: 1}),
      /changes with a count/],
    ['a key given twice', () => t.add('en', {'t.plain': 'Again'}),
      /"t.plain" is in the en table twice/],
    ['a language without texts', () => t.showIn('xx'), /no texts in xx/],
    ['a key only in another language', () => t.sayIn('fr', 't.plain'),
      /No text "t.plain" in the fr table/],
  ]) {
    assert.throws(run, message, name);
  }
});

test('the page says a count in its language\'s digits, the writers in ' +
    'plain ones', {timeout: 10000}, () => {
  const t = texts();
  // Eastern Arabic digits make the difference visible.
  t.add('ar-EG', {'t.count': {zero: '{count} z', one: '{count} o',
    two: '{count} t', few: '{count} f', many: '{count} m',
    other: '{count} x'}});
  t.showIn('ar-EG');
  assert.equal(t.say('t.count', {count: 12345}), '١٢٣٤٥ m');
  assert.equal(t.sayIn('ar-EG', 't.count', {count: 12345}), '12345 m');
  // Not grouped: a count reads like the limits said beside it.
  t.showIn('fr');
  assert.equal(t.say('t.count', {count: 1000000}), '1000000 de gagnants');
  assert.equal(t.number(4.5, 'fr', 2), '4,50');
  assert.equal(t.number(-7, 'en'), '-7');
});

test('a switch of language is told once, and words made once for each',
    {timeout: 10000}, () => {
  const t = texts();
  const told = [];
  t.whenShown((language) => told.push(language));
  let made = 0;
  const said = t.once(() => {
    made += 1;
    return t.say('t.count', {count: 2});
  });
  assert.equal(said(), '2 winners');
  assert.equal(said(), '2 winners');
  t.showIn('en');
  t.showIn('fr');
  assert.equal(said(), '2 gagnants');
  assert.equal(said(), '2 gagnants');
  t.showIn('en');
  assert.equal(said(), '2 winners');
  assert.deepEqual(told, ['fr', 'en']);
  assert.equal(made, 3);
});
