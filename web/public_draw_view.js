// The page's public draw: announce, draw, record and check. The numbers
// come from the console program's core (Numora.drawOnce); the round's
// check, the seed and the list's fingerprint from Numora.publicDraw; the
// texts from Numora.drawRecord.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const checks = Numora.publicDraw;
  const texts = Numora.drawRecord;

  // ---- The page's two modes: #public shows the public draw. -------------

  function showMode() {
    const isPublic = location.hash === '#public';
    $('numbers').hidden = isPublic;
    $('public').hidden = !isPublic;
    const [current, other] = isPublic ?
      [$('mode-public'), $('mode-numbers')] :
      [$('mode-numbers'), $('mode-public')];
    current.setAttribute('aria-current', 'page');
    other.removeAttribute('aria-current');
  }
  window.addEventListener('hashchange', showMode);
  showMode();

  // ---- Fields ----------------------------------------------------------------

  // A count typed into a field: a whole number from min up.
  function count(id, min) {
    const text = $(id).value.trim();
    const value = Number(text);
    if (!/^[0-9]+$/.test(text) || value < min || value > 32767) {
      throw new FieldError(id, 'Enter a whole number from ' + min +
          ' to 32767.');
    }
    return value;
  }

  class FieldError extends Error {
    constructor(id, message) {
      super(message);
      this.field = id;
    }
  }

  // Shows an error at its field (or in the step's status when it belongs
  // to no field), and clears the others of the step.
  function showError(step, error) {
    for (const id of step.fields) clearFieldError(id);
    if (error instanceof FieldError) {
      const message = $(error.field + '-error');
      message.hidden = false;
      message.textContent = error.message;
      $(error.field).setAttribute('aria-invalid', 'true');
      $(error.field).focus();
      $(step.status).textContent = 'Nothing was drawn: see the field marked.';
    } else {
      $(step.status).textContent = error.message;
    }
    $(step.status).classList.add('failed');
  }

  function clearFieldError(id) {
    $(id + '-error').hidden = true;
    $(id).removeAttribute('aria-invalid');
  }

  function source() {
    return document.querySelector('input[name="seed-source"]:checked').value;
  }

  // The round that the time in the announcement names.
  function announcedRound() {
    const text = $('drand-time').value;
    if (text === '') throw new FieldError('drand-time', 'Give the time of the draw.');
    const time = new Date(text + 'Z');  // the field holds UTC
    try {
      return checks.roundAt(time);
    } catch (error) {
      throw new FieldError('drand-time', error.message);
    }
  }

  function showRound() {
    const out = $('drand-round');
    try {
      const round = announcedRound();
      out.textContent = 'drand quicknet round ' + round + ', published at ' +
          texts.utc(checks.roundTime(round)) + ': ' + checks.roundAddress(round);
    } catch (error) {
      out.textContent = '';
    }
  }

  function showSource() {
    const drand = source() === 'drand';
    $('drand-source').hidden = !drand;
    $('value-source').hidden = drand;
  }

  // The list, when one is given, with its fingerprint; the names given
  // more than once are listed, since each is an entry of its own.
  async function readList(id, required) {
    if ($(id).value.trim() === '' && !required) return null;
    let list;
    try {
      list = checks.normaliseEntrants($(id).value);
    } catch (error) {
      throw new FieldError(id, error.message);
    }
    list.fingerprint = await checks.fingerprint(list.text);
    return list;
  }

  function describeList(list) {
    let text = list.count + ' entrants; fingerprint ' + list.fingerprint + '.';
    if (list.repeated.length > 0) {
      text += ' Given more than once, each time an entry of its own: ' +
          list.repeated.map((r) => r.name + ' (' + r.times + ' times)')
              .join(', ') + '.';
    }
    return text;
  }

  // ---- Announce ----------------------------------------------------------------

  const announceStep = {
    fields: ['winners-count', 'reserves-count', 'entrants', 'drand-time',
      'value-description'],
    status: 'announce-status',
  };

  async function announce() {
    $('announce-status').textContent = '';
    $('announce-status').classList.remove('failed');
    try {
      for (const id of announceStep.fields) clearFieldError(id);
      const winners = count('winners-count', 1);
      const reserves = count('reserves-count', 0);
      const list = await readList('entrants', false);
      if (list) checkPrizes(winners, reserves, list);
      const seedSource = announcedSource();
      $('announcement').value = texts.makeAnnouncement({
        version: Numora.version, winners, reserves, list, source: seedSource,
        address: seedSource.kind === 'drand' ?
          checks.roundAddress(seedSource.round) : null,
      });
      $('entrants-info').textContent = list ? describeList(list) : '';
      $('announce-status').textContent = 'Publish this announcement ' +
          'before entries close.';
    } catch (error) {
      showError(announceStep, error);
    }
  }

  function announcedSource() {
    if (source() === 'drand') {
      const round = announcedRound();
      return {kind: 'drand', round, time: checks.roundTime(round)};
    }
    const description = $('value-description').value.trim();
    if (description === '') {
      throw new FieldError('value-description', 'Say which value the seed ' +
          'will come from: who publishes it, and when.');
    }
    return {kind: 'value', description};
  }

  function checkPrizes(winners, reserves, list) {
    if (winners + reserves > list.count) {
      throw new FieldError('winners-count', 'There are ' +
          (winners + reserves) + ' winners and reserves but only ' +
          list.count + ' entrants.');
    }
  }

  // ---- Draw --------------------------------------------------------------------

  const drawStep = {
    fields: ['winners-count', 'reserves-count', 'entrants', 'published-value',
      'drand-time', 'value-description'],
    status: 'public-status',
  };

  // The value the seed comes from, checked: a drand round must verify, and
  // be the one announced when the announcement named one.
  async function publishedValue(text, kind, round) {
    if (kind === 'drand') {
      const options = round === null ? {} : {round};
      const checked = await checks.verifyRound(text, options);
      const pasted = checks.parseRound(text);
      return {
        value: checked.randomness,
        source: {kind: 'drand', round: checked.round, time: checked.time,
          signature: pasted.signature},
      };
    }
    return {value: text, source: null};
  }

  // The numbers of a unique round of `size` from 1 to `entrants`.
  async function drawNumbers(seed, size, entrants) {
    const args = ['-s' + seed, '-n' + size, '-h' + entrants, '/u'];
    const result = await Numora.drawOnce(args);
    if (result.status !== 0) throw new Error(result.err.trim());
    return result.out.split('\n').filter((line) => /^[0-9]+$/.test(line))
        .slice(0, size).map(Number);
  }

  let lastDraw = null;

  async function publicDraw() {
    const status = $('public-status');
    status.classList.remove('failed');
    status.textContent = 'Drawing…';
    $('record').value = '';
    $('record-print').textContent = '';
    $('prizes').hidden = true;
    $('record-actions').hidden = true;
    lastDraw = null;
    try {
      for (const id of drawStep.fields) clearFieldError(id);
      const winners = count('winners-count', 1);
      const reserves = count('reserves-count', 0);
      const list = await readList('entrants', true);
      checkPrizes(winners, reserves, list);
      $('entrants-info').textContent = describeList(list);
      if ($('published-value').value.trim() === '') {
        throw new FieldError('published-value', 'Paste the published value.');
      }
      let round = null;
      let seedSource;
      if (source() === 'drand') {
        round = $('drand-time').value === '' ? null : announcedRound();
      } else {
        seedSource = announcedSource();
      }
      let published;
      try {
        published = await publishedValue($('published-value').value,
            source(), round);
      } catch (error) {
        throw new FieldError('published-value', error.message);
      }
      const {normalised, seed} = await checks.seedFromValue(published.value);
      const numbers = await drawNumbers(seed, winners + reserves, list.count);
      const draw = {
        version: Numora.version, winners, reserves, list,
        source: published.source || seedSource, value: normalised, seed,
        numbers, time: new Date(),
      };
      lastDraw = draw;
      showPrizes(draw);
      $('record').value = texts.makeRecord(draw);
      $('record-print').textContent = $('record').value;
      $('record-actions').hidden = false;
      status.textContent = 'Done. Seed ' + seed + ' gives these winners. ' +
          'Publish the record and entrants.txt.';
    } catch (error) {
      showError(drawStep, error);
    }
  }

  function showPrizes(draw) {
    fillList($('winners-list'), draw.numbers.slice(0, draw.winners), draw);
    fillList($('reserves-list'), draw.numbers.slice(draw.winners), draw);
    $('reserves-title').hidden = draw.reserves === 0;
    $('prizes').hidden = false;
  }

  function fillList(element, numbers, draw) {
    element.textContent = '';
    for (const number of numbers) {
      const item = document.createElement('li');
      item.textContent = draw.list.names[number - 1] + ' (entrant ' +
          number + ')';
      element.appendChild(item);
    }
  }

  // ---- Check -------------------------------------------------------------------

  // Checks a record against the list: the list's fingerprint, the round or
  // value, the seed, the command line, then the draw itself. Gives the
  // differences found, none when the record is correct.
  async function checkRecord(recordText, listText) {
    const record = texts.readRecord(recordText);
    const fields = record.fields;
    const differences = [];
    const list = checks.normaliseEntrants(listText);
    list.fingerprint = await checks.fingerprint(list.text);
    if (list.fingerprint !== fields['Entrants\' fingerprint']) {
      differences.push('The list\'s fingerprint is ' + list.fingerprint +
          ', not the record\'s ' + fields['Entrants\' fingerprint'] +
          ': the list is not the one drawn from.');
    }
    if (String(list.count) !== fields.Entrants) {
      differences.push('The list has ' + list.count + ' entrants, the ' +
          'record says ' + fields.Entrants + '.');
    }
    const round = texts.recordRound(fields);
    let value = fields['Value used'];
    if (round !== null) {
      const pasted = JSON.stringify({round,
        signature: fields['Round\'s signature'] || ''});
      try {
        const checked = await checks.verifyRound(pasted);
        if (checked.randomness !== value) {
          differences.push('Round ' + round + '\'s randomness is ' +
              checked.randomness + ', not the value used, ' + value + '.');
          value = checked.randomness;
        }
      } catch (error) {
        differences.push('Round ' + round + ': ' + error.message);
      }
    }
    const {seed} = await checks.seedFromValue(value);
    if (String(seed) !== fields.Seed) {
      differences.push('The value gives the seed ' + seed + ', not the ' +
          'record\'s ' + fields.Seed + '.');
    }
    const winners = Number(fields.Winners);
    const reserves = Number(fields.Reserves);
    const draw = {seed, winners, reserves, list};
    const command = texts.commandLine(draw);
    if (command !== fields['Command line']) {
      differences.push('The command line is ' + command + ', not the ' +
          'record\'s ' + fields['Command line'] + '.');
    }
    if (Number.isInteger(winners) && Number.isInteger(reserves) &&
        winners + reserves <= list.count) {
      const numbers = await drawNumbers(seed, winners + reserves, list.count);
      compareEntries('Winner', record.winners,
          texts.entries(numbers.slice(0, winners), list), differences);
      compareEntries('Reserve', record.reserves,
          texts.entries(numbers.slice(winners), list), differences);
    }
    return differences;
  }

  function compareEntries(what, recorded, drawn, differences) {
    const places = Math.max(recorded.length, drawn.length);
    for (let i = 0; i < places; ++i) {
      if (recorded[i] !== drawn[i]) {
        differences.push(what + ' ' + (i + 1) + ': the record says "' +
            (recorded[i] || 'nothing') + '", the draw gives "' +
            (drawn[i] || 'nothing') + '".');
      }
    }
  }

  async function check() {
    const result = $('check-result');
    result.classList.remove('failed', 'correct');
    result.textContent = 'Checking…';
    try {
      const differences = await checkRecord($('record-to-check').value,
          $('entrants-to-check').value);
      if (differences.length === 0) {
        result.textContent = 'Correct: the list, the seed and every winner ' +
            'and reserve are as the record says.';
        result.classList.add('correct');
      } else {
        result.textContent = 'Not correct: ' + differences.join(' ');
        result.classList.add('failed');
      }
    } catch (error) {
      result.textContent = 'Not correct: ' + error.message;
      result.classList.add('failed');
    }
  }

  // ---- Wiring ------------------------------------------------------------------

  for (const radio of document.querySelectorAll('input[name="seed-source"]')) {
    radio.addEventListener('change', showSource);
  }
  $('drand-time').addEventListener('input', showRound);
  $('announce').addEventListener('click', announce);
  $('public-draw').addEventListener('click', publicDraw);
  $('check').addEventListener('click', check);
  $('download-record').addEventListener('click', () => {
    if (lastDraw) {
      Numora.saveFile(new Blob([$('record').value], {type: 'text/plain'}),
          'numora-record-seed-' + lastDraw.seed + '.txt');
    }
  });
  $('download-entrants').addEventListener('click', () => {
    if (lastDraw) {
      Numora.saveFile(new Blob([lastDraw.list.text], {type: 'text/plain'}),
          'entrants.txt');
    }
  });
  $('print-record').addEventListener('click', () => window.print());
  showSource();
})();
