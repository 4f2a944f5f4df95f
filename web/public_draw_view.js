// The page's public draw (index.html#public): announce and draw; the
// check is check_view.js's. The texts are the DOM-free modules'
// (Numora.drawRecord, Numora.recordCheck), the round and the seed
// Numora.drand's and Numora.publicDraw's, and the numbers the console
// program's core's (Numora.publicForm.drawNumbers). This file reads the
// fields, keeps what was done in one state, and shows it with one
// render().
//
// A draw takes its settings from the announcement's text, not from the
// fields that wrote it: an announcement published in an earlier session,
// pasted back, draws as it was published.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const drand = Numora.drand;
  const parts = Numora.publicDraw;
  const texts = Numora.drawRecord;

  const NO_REASON = 'Say why the prize goes to a reserve: the record ' +
      'keeps the reason.';

  // The fields each step reads, in the page's order: a step's press marks
  // those of its own fields that do not pass, and the first takes the
  // focus.
  const STEP_FIELDS = {
    announce: ['draw-title', 'winners-count', 'reserves-count', 'prize-names',
      'organiser', 'permit', 'entries-close', 'winners-told',
      'claim-deadline', 'result-published', 'drand-time', 'value-form',
      'entrants'],
    draw: ['announcement', 'entrants', 'published-value'],
    substitute: ['substitute-reason'],
  };

  // The field of each thing an organiser may state (drawRecord.PAPERWORK).
  const PAPERWORK_FIELDS = {
    organiser: 'organiser', permit: 'permit', entriesClose: 'entries-close',
    winnersTold: 'winners-told', claimDeadline: 'claim-deadline',
    resultPublished: 'result-published',
  };

  // The fields as a step's status names them.
  const FIELD_NAMES = {
    'draw-title': 'the title', 'winners-count': 'Winners',
    'reserves-count': 'Reserves', 'prize-names': 'the prizes',
    'organiser': 'the organiser', 'permit': 'the permit',
    'entries-close': 'when entries close',
    'winners-told': 'how winners are told',
    'claim-deadline': 'the claim deadline',
    'result-published': 'where the result is published',
    'substitute-reason': 'the reason',
    'drand-time': 'the time of the draw',
    'value-form': 'the value\'s form', 'entrants': 'the entrants',
    'announcement': 'the announcement',
    'published-value': 'the published value',
  };

  // What the public draw shows.
  //   errors        field id -> the message at that field
  //   list          the entrants field read as it is typed, null while
  //                 it is blank or does not pass
  //   announcement  phase 'idle', 'written' or 'failed'; once written:
  //                 text, list (null without one), fields (what the
  //                 fields held); status once written or failed
  //   draw          phase 'idle', 'drawing', 'drawn' or 'failed'; once
  //                 drawn: draw (with its substitutions), record, inputs
  //                 (what the fields it read held, or null for a draw
  //                 taken from a check); status once drawn or failed
  //   substituted   what the last press of the substitution's button
  //                 said, and whether it failed: {status, failed}
  const state = {
    errors: {},
    list: null,
    announcement: {phase: 'idle'},
    draw: {phase: 'idle'},
    substituted: {status: ''},
  };

  class FieldError extends Error {
    constructor(field, message) {
      super(message);
      this.field = field;
    }
  }

  // Runs read(); an Error it throws becomes the message at `field`.
  function atField(field, read) {
    try {
      return read();
    } catch (error) {
      if (error instanceof FieldError) throw error;
      throw new FieldError(field, error.message);
    }
  }

  // Runs read(); a FieldError it throws goes into errors (field id ->
  // message), and gives null, so that one press marks every field that
  // does not pass.
  function collect(errors, read) {
    try {
      return read();
    } catch (error) {
      if (!(error instanceof FieldError)) throw error;
      errors[error.field] = error.message;
      return null;
    }
  }

  function value(id) {
    return $(id).value;
  }

  // ---- Reading the fields ------------------------------------------------

  // Blank as the console program reads white space: ASCII's six
  // characters.
  function blank(text) {
    return parts.normalise(text) === '';
  }

  function count(id, min) {
    const checked = Numora.commandLine.wholeNumber(value(id), min,
        parts.MOST_DRAWN);
    if (checked.error) throw new FieldError(id, checked.error);
    return checked.value;
  }

  // The list in a field, with its fingerprint; null when it is blank and
  // may be.
  function readList(id, required) {
    const text = value(id);
    if (blank(text)) {
      if (required) {
        throw new FieldError(id, 'Give the list of entrants, one a line.');
      }
      return null;
    }
    return atField(id, () => parts.normaliseEntrants(text));
  }

  function readPrizes() {
    return atField('prize-names',
        () => texts.readPrizeNames(value('prize-names')));
  }

  // The prizes named, [] for none or while they do not read.
  function namedPrizes() {
    try {
      return readPrizes();
    } catch (error) {
      return [];
    }
  }

  function readTitle() {
    return atField('draw-title',
        () => texts.normaliseTitle(value('draw-title')));
  }

  // What the organiser states of the raffle's rules, name as
  // drawRecord.PAPERWORK gives it.
  function readStatement(id, name) {
    return atField(id, () => texts.normaliseText(value(id), '"' + name + '"'));
  }

  // The reason a prize goes to a reserve, as the record will give it.
  function readReason() {
    const reason = atField('substitute-reason',
        () => texts.normaliseText(value('substitute-reason'), 'The reason'));
    if (reason === '') throw new FieldError('substitute-reason', NO_REASON);
    return reason;
  }

  function seedSource() {
    return document.querySelector('input[name="seed-source"]:checked').value;
  }

  // The round that the time in the field names: {round, time}. now: the
  // device's clock, which the round must not have reached.
  function readDrandTime(now) {
    const text = value('drand-time');
    if (text === '') {
      throw new FieldError('drand-time', 'Give the time of the draw.');
    }
    const round = atField('drand-time',
        () => drand.roundAt(new Date(text + 'Z')));  // the field holds UTC
    const time = drand.roundTime(round);
    if (now !== null && time.getTime() <= now.getTime()) {
      throw new FieldError('drand-time', 'That time has passed: drand ' +
          'quicknet round ' + round + ' was published at ' + texts.utc(time) +
          ', so anyone can know its value. Choose a time still to come, ' +
          'after entries close.');
    }
    return {round, time};
  }

  // Every field that Announce reads, read once: the settings of the
  // announcement, or the fields' messages (errors: field id -> message).
  function readAnnounceFields(errors) {
    const read = (reader) => collect(errors, reader);
    const title = read(readTitle);
    const paperwork = {};
    for (const [key, name] of texts.PAPERWORK) {
      paperwork[key] = read(() => readStatement(PAPERWORK_FIELDS[key], name));
    }
    const prizes = read(readPrizes);
    // Named prizes are the winners; the field shows their number.
    const winners = prizes && prizes.length > 0 ? prizes.length :
      read(() => count('winners-count', 1));
    const reserves = read(() => count('reserves-count', 0));
    const source = seedSource() === 'drand' ?
      read(() => ({kind: 'drand', round: readDrandTime(new Date()).round})) :
      read(() => ({kind: 'value', form: atField('value-form',
          () => parts.parseValueForm(value('value-form')))}));
    const list = read(() => readList('entrants', false));
    // Too many places is said where the winners were given.
    const placesField = prizes && prizes.length > 0 ? 'prize-names' :
      'winners-count';
    if (winners !== null && reserves !== null) {
      const places = parts.tooManyDrawn(winners + reserves,
          'winners and reserves') ||
        (list ? parts.tooFewEntrants(winners + reserves, list.count) : '');
      if (places !== '') errors[placesField] = places;
    }
    if (Object.keys(errors).length > 0) return null;
    return {version: Numora.version, title, paperwork, winners, reserves,
      prizes, list, source};
  }

  // What the fields that write the announcement hold, to tell when they
  // change.
  function announceFields() {
    return STEP_FIELDS.announce.map(value).concat(seedSource()).join('\u0000');
  }

  // What the fields that a draw reads hold.
  function drawInputs() {
    return STEP_FIELDS.draw.map(value).join('\u0000');
  }

  // ---- Announce ----------------------------------------------------------

  function announce() {
    const errors = {};
    const settings = readAnnounceFields(errors);
    if (settings === null) {
      fail('announce', errors, 'Nothing was written');
      return;
    }
    const text = texts.makeAnnouncement(settings);
    $('announcement').value = text;
    setErrors('announce', {});
    state.announcement = {
      phase: 'written', text, list: settings.list, fields: announceFields(),
      status: 'Publish this announcement' + (settings.list ?
        ', and entrants.txt beside it,' : '') + ' before entries close.',
    };
    render();
  }

  // ---- Draw ----------------------------------------------------------------

  // The announcement in its field, read as the check reads it: {settings,
  // fingerprint}.
  function readAnnouncement() {
    const text = value('announcement');
    if (blank(text)) {
      throw new FieldError('announcement', 'Announce first, or paste the ' +
          'announcement you published.');
    }
    return atField('announcement',
        () => Numora.recordCheck.checkAnnouncement(text));
  }

  // The list the announcement names: its fingerprint when it gave one, and
  // enough entrants for the prizes.
  function readAnnouncedList(announced) {
    const list = readList('entrants', true);
    const wanted = announced.list;
    if (wanted && wanted.fingerprint !== list.fingerprint) {
      throw new FieldError('entrants', 'This list\'s fingerprint is ' +
          list.fingerprint + ', not the announced ' + wanted.fingerprint +
          ': it is not the list the announcement was made for.');
    }
    const places = parts.tooFewEntrants(
        announced.winners + announced.reserves, list.count);
    if (places !== '') throw new FieldError('entrants', places);
    return list;
  }

  // The published value, checked against the announcement: the announced
  // drand round, verified; or a value that fits the announced form. Gives
  // the record's seed source and the value the seed is made from.
  function readPublished(announced) {
    const text = value('published-value');
    if (blank(text)) {
      throw new FieldError('published-value', 'Paste the published value.');
    }
    return atField('published-value', () => {
      if (announced.source.kind === 'drand') {
        const round = drand.verifyRound(text, {round: announced.source.round});
        // The record says when it was drawn: a clock that puts that before
        // the round existed would make it say something untrue.
        const now = new Date();
        if (now < round.time) {
          throw new Error('This device\'s clock says ' + texts.utc(now) +
              ', before round ' + round.round + ' was published at ' +
              texts.utc(round.time) + ': set the clock right, since the ' +
              'record gives the time of the draw.');
        }
        return {source: {kind: 'drand', round: round.round,
          signature: round.signature}, value: round.randomness};
      }
      return {source: announced.source,
        value: parts.fitValue(announced.source.form, text).value};
    });
  }

  async function publicDraw() {
    const errors = {};
    const read = (reader) => collect(errors, reader);
    state.draw = {phase: 'drawing', status: 'Drawing…'};
    render();
    try {
      const checked = read(readAnnouncement);
      const announced = checked && checked.settings;
      const list = read(() => announced ? readAnnouncedList(announced) :
        readList('entrants', true));
      const published = announced && read(() => readPublished(announced));
      if (Object.keys(errors).length > 0) {
        fail('draw', errors, 'Nothing was drawn');
        return;
      }
      const inputs = drawInputs();
      const {normalised, seed} = await parts.seedFromValue(published.value);
      const numbers = await texts.drawEntries({seed,
        count: announced.winners + announced.reserves, entrants: list.count,
        drawNumbers: Numora.publicForm.drawNumbers});
      const draw = {
        version: Numora.version, title: announced.title,
        paperwork: announced.paperwork,
        announcementFingerprint: checked.fingerprint,
        winners: announced.winners, reserves: announced.reserves,
        prizes: announced.prizes, list, source: published.source,
        value: normalised, seed, numbers, time: new Date(), substitutions: [],
      };
      setErrors('draw', {});
      setErrors('substitute', {});
      state.substituted = {status: ''};
      state.draw = {
        phase: 'drawn', draw, record: texts.makeRecord(draw), inputs,
        status: 'Done. Seed ' + seed + ' gives these winners. Publish the ' +
            'record and entrants.txt.',
      };
      render();
    } catch (error) {
      fail('draw', {}, error.message);
    }
  }

  // ---- A prize not claimed --------------------------------------------------

  // The prize chosen goes to the next reserve not yet used, now: the
  // record keeps its lines and adds the substitution at its end.
  function substitute() {
    const shown = state.draw;
    if (shown.phase !== 'drawn') return;
    const draw = shown.draw;
    const errors = {};
    const reason = collect(errors, readReason);
    setErrors('substitute', errors);
    if (reason === null) {
      state.substituted = {status: 'Nothing was recorded: see the message ' +
          'at the reason.', failed: true};
      render();
      $('substitute-reason').focus();
      return;
    }
    const substitutions = [...draw.substitutions, {
      prize: Number(value('substitute-prize')), time: new Date(), reason}];
    let made;
    try {
      made = texts.substitutionsMade(draw, substitutions).pop();
    } catch (error) {
      if (error.substitution === undefined) throw error;
      state.substituted = {status: error.message, failed: true};
      render();
      return;
    }
    shown.draw = {...draw, substitutions};
    shown.record = texts.makeRecord(shown.draw);
    const names = texts.entryNames(draw.list);
    state.substituted = {status: 'Prize ' + made.prize + ' now goes to ' +
        'reserve ' + made.reserve + ', ' + names(made.to) + '. The record ' +
        'below has the substitution at its end: publish it again.'};
    $('substitute-reason').value = '';
    render();
  }

  // A draw that checked correct (checkRecord's draw), taken to the Draw
  // step, where a prize not claimed can be recorded in it.
  function takeChecked(draw) {
    setErrors('substitute', {});
    state.substituted = {status: ''};
    state.draw = {phase: 'drawn', draw, record: texts.makeRecord(draw),
      inputs: null,
      status: 'This is the draw checked below, with its record. Record a ' +
          'prize not claimed, then publish the record again.'};
    render();
    $('substitute-prize').focus();
  }

  // ---- What a press that fails leaves ---------------------------------------

  function setErrors(step, errors) {
    for (const id of STEP_FIELDS[step]) delete state.errors[id];
    Object.assign(state.errors, errors);
  }

  // A step failed: its fields' messages, and the step's own status, which
  // names the fields marked when there are any. The first field marked
  // takes the focus.
  function fail(step, errors, status) {
    const marked = STEP_FIELDS[step].filter((id) => id in errors);
    if (marked.length > 0) {
      status += ': see the messages at ' +
          marked.map((id) => FIELD_NAMES[id]).join(', ') + '.';
    }
    setErrors(step, errors);
    state[step === 'announce' ? 'announcement' : step] =
        {phase: 'failed', status};
    render();
    if (marked.length > 0) $(marked[0]).focus();
  }

  // ---- Showing it ----------------------------------------------------------

  // The round a time names, and where it will be read; or that it has
  // been published already.
  function roundHint() {
    if (value('drand-time') === '') return '';
    try {
      const {round, time} = readDrandTime(null);
      return 'drand quicknet round ' + round + ', published at ' +
          texts.utc(time) + (time.getTime() <= Date.now() ?
        ': already published, so it cannot be announced.' :
        ': ' + drand.roundAddress(round));
    } catch (error) {
      return '';
    }
  }

  function paragraph(text, className) {
    const element = document.createElement('p');
    element.textContent = text;
    if (className) element.className = className;
    return element;
  }

  // The list's size and fingerprint, then what to look at in it.
  function listInfo(list) {
    return [paragraph(list.count + ' entrants; the fingerprint of ' +
        'entrants.txt is ' + list.fingerprint + '.'),
    ...listWarnings(list).map((text) => paragraph(text, 'warning'))];
  }

  // What the list holds that a reader should know before the draw: the
  // names given more than once, summed up, since tickets repeat a name
  // and a list of many would fill the page with them; then the warnings
  // that the check gives too.
  function listWarnings(list) {
    const info = [];
    if (list.repeated.length > 0) {
      info.push('Given more than once, each time an entry of its own: ' +
          list.repeated.map((r) => parts.showName(r.name) + ' (' + r.times +
              ' times)').join(', ') + '.');
    }
    return info.concat(parts.listWarnings(list));
  }

  function fillList(element, places) {
    element.replaceChildren(...places.map((place) => {
      const item = document.createElement('li');
      item.textContent = place;
      return item;
    }));
  }

  // The prizes to choose from, each with whom it goes to now.
  function fillPrizes(draw) {
    const names = texts.entryNames(draw.list);
    const labels = texts.prizeHolders(draw).map((entry, i) =>
      'Prize ' + (i + 1) + (draw.prizes.length > 0 ? ', ' + draw.prizes[i] :
        '') + ' — ' + names(entry));
    const select = $('substitute-prize');
    const shown = [...select.options].map((option) => option.textContent);
    if (shown.join('\n') === labels.join('\n')) return;
    const chosen = select.selectedIndex;
    select.replaceChildren(...labels.map((label, i) => {
      const option = document.createElement('option');
      option.value = String(i + 1);
      option.textContent = label;
      return option;
    }));
    select.selectedIndex = Math.max(0, Math.min(chosen, labels.length - 1));
  }

  // What is left to give a prize not claimed to.
  function reservesLeft(draw) {
    const left = draw.reserves - draw.substitutions.length;
    if (draw.reserves === 0) {
      return 'This draw has no reserves: a prize not claimed needs a new ' +
          'draw, announced as this one was.';
    }
    return left === 0 ? 'Every reserve has been given a prize: a prize ' +
        'not claimed now needs a new draw, announced as this one was.' :
      (left === 1 ? '1 reserve is' : left + ' reserves are') + ' left.';
  }

  function showStatus(id, text, failed) {
    $(id).textContent = text || '';
    $(id).classList.toggle('failed', Boolean(failed));
  }

  function render() {
    for (const id of Object.values(STEP_FIELDS).flat()) {
      Numora.markField($(id), state.errors[id] || null);
    }

    // Announce. Named prizes set the number of winners.
    const named = namedPrizes();
    $('winners-count').readOnly = named.length > 0;
    if (named.length > 0) $('winners-count').value = String(named.length);
    const prizeWarnings = parts.prizeWarnings(named);
    $('prize-names-info').hidden = prizeWarnings.length === 0;
    $('prize-names-info').replaceChildren(...prizeWarnings.map((text) =>
      paragraph(text, 'warning')));
    const drandChosen = seedSource() === 'drand';
    $('drand-source').hidden = !drandChosen;
    $('value-source').hidden = drandChosen;
    // A message at the field says all the hint would.
    $('drand-round').textContent =
        'drand-time' in state.errors ? '' : roundHint();
    $('entrants-info').replaceChildren(
        ...(state.list ? listInfo(state.list) : []));
    const announced = state.announcement;
    showStatus('announce-status', announced.status,
        announced.phase === 'failed');
    // The files and the note are those of the announcement written here,
    // while the field still holds it.
    const written = announced.phase === 'written' &&
        value('announcement') === announced.text;
    $('announce-files').hidden = !written;
    $('download-announced-entrants').hidden = !written || !announced.list;
    $('announced-list-note').hidden = !written || !announced.list;
    $('announce-changed').hidden = !written ||
        announceFields() === announced.fields;

    // Draw.
    const shown = state.draw;
    const drawn = shown.phase === 'drawn';
    showStatus('public-status', shown.status, shown.phase === 'failed');
    $('prizes').hidden = !drawn;
    $('public-changed').hidden = !drawn || shown.inputs === null ||
        drawInputs() === shown.inputs;
    // Written only when it changes: a write puts the field back at its
    // top, where someone reading it would lose their place.
    if ($('record').value !== (drawn ? shown.record : '')) {
      $('record').value = drawn ? shown.record : '';
    }
    $('record-print').textContent = drawn ? shown.record : '';
    if (drawn) {
      const draw = shown.draw;
      const places = texts.drawnPlaces(draw);
      fillList($('winners-list'), places.winners);
      fillList($('reserves-list'), places.reserves);
      $('reserves-title').hidden = draw.reserves === 0;
      $('reserves-list').hidden = draw.reserves === 0;
      fillPrizes(draw);
      const substituted = state.substituted;
      showStatus('substitute-status', substituted.status ?
        substituted.status + (substituted.failed ? '' :
          ' ' + reservesLeft(draw)) : reservesLeft(draw),
      substituted.failed);
    }
  }

  // ---- Typing ------------------------------------------------------------

  // The fields whose text is checked on its own: a message at one of them
  // goes as soon as what it holds passes.
  const RECHECKED = {
    'draw-title': readTitle,
    ...Object.fromEntries(texts.PAPERWORK.map(([key, name]) =>
      [PAPERWORK_FIELDS[key], () => readStatement(PAPERWORK_FIELDS[key],
          name)])),
    'winners-count': () => count('winners-count', 1),
    'prize-names': readPrizes,
    'substitute-reason': readReason,
    'reserves-count': () => count('reserves-count', 0),
    'drand-time': () => readDrandTime(new Date()),
    'value-form': () => parts.parseValueForm(value('value-form')),
    'entrants': () => readList('entrants', false),
  };

  function typed(event) {
    const id = event.target.id;
    if (id === 'entrants') readListAsTyped();
    if (id in state.errors && id in RECHECKED) {
      try {
        RECHECKED[id]();
        delete state.errors[id];
      } catch (error) {
        state.errors[id] = error.message;
      }
    }
    render();
  }

  function readListAsTyped() {
    try {
      state.list = readList('entrants', false);
    } catch (error) {
      state.list = null;
    }
  }

  function download(text, name) {
    Numora.saveFile(new Blob([text], {type: 'text/plain'}), name);
  }

  function copyAnnouncement() {
    Numora.copyAndSay(state.announcement.text, $('announcement'),
        $('announce-copied'), 'Announcement');
  }

  // ---- Wiring --------------------------------------------------------------

  for (const field of $('public').querySelectorAll('input, textarea')) {
    field.addEventListener('input', typed);
  }
  for (const radio of document.querySelectorAll('input[name="seed-source"]')) {
    radio.addEventListener('change', render);
  }
  $('announce').addEventListener('click', announce);
  $('public-draw').addEventListener('click', publicDraw);
  $('substitute').addEventListener('click', substitute);
  $('download-announcement').addEventListener('click', () =>
    download(state.announcement.text, 'announcement.txt'));
  $('copy-announcement').addEventListener('click', copyAnnouncement);
  $('download-announced-entrants').addEventListener('click', () =>
    download(state.announcement.list.text, 'entrants.txt'));
  $('download-record').addEventListener('click', () =>
    download(state.draw.record,
        'numora-record-seed-' + state.draw.draw.seed + '.txt'));
  $('download-entrants').addEventListener('click', () =>
    download(state.draw.draw.list.text, 'entrants.txt'));
  $('print-record').addEventListener('click', () => window.print());
  readListAsTyped();
  render();

  Numora.drawView = {takeChecked};
})();
