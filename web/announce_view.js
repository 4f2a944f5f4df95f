// The public draw's first step (index.html#public, "1. Announce"): the
// announcement written from the fields, with the list's size, fingerprint
// and warnings shown as it is typed, and its files to publish. Draw takes
// the announcement from here through Numora.drawView.useAnnouncement.
// Needs: texts_en_public.js, drand.js, announcement_text.js, copy_text.js,
// public_form.js, draw_view.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

(function () {
  const $ = (id) => document.getElementById(id);
  const rules = () => Numora.publicDraw;
  const form = () => Numora.publicForm;
  const value = (id) => $(id).value;
  const say = (key, values) => Numora.texts.say(key, values);

  // The fields that Announce reads, in the page's order, each with the key
  // of its name in the status.
  const FIELDS = {
    'draw-title': 'public.announce.draw-title.in-status',
    'winners-count': 'public.announce.winners-count.in-status',
    'reserves-count': 'public.announce.reserves-count.in-status',
    'prize-names': 'public.announce.prize-names.in-status',
    'organiser': 'public.announce.organiser.in-status',
    'permit': 'public.announce.permit.in-status',
    'entries-close': 'public.announce.entries-close.in-status',
    'winners-told': 'public.announce.winners-told.in-status',
    'claim-deadline': 'public.announce.claim-deadline.in-status',
    'result-published': 'public.announce.result-published.in-status',
    'drand-time': 'public.announce.drand-time.in-status',
    'value-form': 'public.announce.value-form.in-status',
    'entrants': 'public.announce.entrants.in-status',
  };

  // The field of each thing an organiser may state (drawTexts.PAPERWORK).
  const PAPERWORK_FIELDS = {
    organiser: 'organiser', permit: 'permit', entriesClose: 'entries-close',
    winnersTold: 'winners-told', claimDeadline: 'claim-deadline',
    resultPublished: 'result-published',
  };

  // What Announce shows.
  //   list          the entrants field read as it is typed, null while it
  //                 is blank or does not pass
  //   announcement  phase 'idle', 'written' or 'failed'; once written:
  //                 text, list (null without one), fields (what the fields
  //                 held); status once written or failed
  const state = {list: null, announcement: {phase: 'idle'}};

  // ---- Reading the fields ------------------------------------------------

  function readPrizes() {
    return form().atField('prize-names',
        () => Numora.drawTexts.readPrizeNames(value('prize-names')));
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
    return form().atField('draw-title',
        () => Numora.drawTexts.normaliseTitle(value('draw-title')));
  }

  // What the organiser states of the raffle's rules, name as
  // drawTexts.PAPERWORK gives it.
  function readStatement(id, name) {
    return form().atField(id, () => Numora.drawTexts.normaliseText(value(id),
        say('public.announce.statement.what', {name})));
  }

  function readValueForm() {
    return form().atField('value-form',
        () => rules().parseValueForm(value('value-form')));
  }

  function seedSource() {
    return document.querySelector('input[name="seed-source"]:checked').value;
  }

  // The round that the time in the field names: {round, time}. now: the
  // device's clock, which the round must not have reached.
  function readDrandTime(now) {
    const text = value('drand-time');
    if (text === '') {
      throw form().fieldError('drand-time',
          say('public.announce.drand-time.missing'));
    }
    // The field holds UTC.
    const round = form().atField('drand-time',
        () => Numora.drand.roundAt(new Date(text + 'Z')));
    const time = Numora.drand.roundTime(round);
    if (now !== null && time.getTime() <= now.getTime()) {
      throw form().fieldError('drand-time',
          say('public.announce.drand-time.passed',
              {round, time: Numora.drawTexts.utc(time)}));
    }
    return {round, time};
  }

  // Every field that Announce reads, read once: the settings of the
  // announcement, or the fields' messages (errors: field id -> message).
  function readAnnounceFields(errors) {
    const read = (reader) => form().collect(errors, reader);
    const title = read(readTitle);
    const paperwork = {};
    for (const [key, name] of Numora.drawTexts.PAPERWORK) {
      paperwork[key] = read(() => readStatement(PAPERWORK_FIELDS[key], name));
    }
    const prizes = read(readPrizes);
    // Named prizes are the winners; the field shows their number.
    const winners = prizes && prizes.length > 0 ? prizes.length :
      read(() => form().count('winners-count', 1));
    const reserves = read(() => form().count('reserves-count', 0));
    const source = seedSource() === 'drand' ?
      read(() => ({kind: 'drand', round: readDrandTime(new Date()).round})) :
      read(() => ({kind: 'value', form: readValueForm()}));
    const list = read(() => form().readList('entrants', false));
    // Too many places is said where the winners were given.
    const placesField = prizes && prizes.length > 0 ? 'prize-names' :
      'winners-count';
    if (winners !== null && reserves !== null) {
      const places = rules().tooManyDrawn(winners + reserves, 'places') ||
        (list ? rules().tooFewEntrants(winners + reserves, list.count) : '');
      if (places !== '') errors[placesField] = places;
    }
    if (Object.keys(errors).length > 0) return null;
    return {version: Numora.version, title, paperwork, winners, reserves,
      prizes, list, source};
  }

  // What the fields that write the announcement hold, to tell when they
  // change.
  function announceFields() {
    return Object.keys(FIELDS).map(value).concat(seedSource())
        .join('\u0000');
  }

  function announce() {
    const errors = {};
    const settings = readAnnounceFields(errors);
    if (settings === null) {
      const failed = form().fail(FIELDS, errors, 'public.announce.failed');
      state.announcement = {phase: 'failed', status: failed.status};
      render();
      failed.focus();
      return;
    }
    const text = Numora.announcementText.makeAnnouncement(settings);
    Numora.drawView.useAnnouncement(text);
    form().markStep(FIELDS, {});
    state.announcement = {
      phase: 'written', text, list: settings.list, fields: announceFields(),
      status: settings.list ?
        say('public.announce.written-with-list', {file: 'entrants.txt'}) :
        say('public.announce.written'),
    };
    render();
  }

  // ---- Showing it ----------------------------------------------------------

  // The round a time names, and where it will be read; or that it has
  // been published already.
  function roundHint() {
    if (value('drand-time') === '') return '';
    try {
      const {round, time} = readDrandTime(null);
      const values = {round, time: Numora.drawTexts.utc(time)};
      return time.getTime() <= Date.now() ?
        say('public.announce.round.published', values) :
        say('public.announce.round.to-come',
            {...values, address: Numora.drand.roundAddress(round)});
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

  // The list's size and fingerprint, then what to look at in it: the
  // names given more than once, summed up, since tickets repeat a name and
  // a list of many would fill the page with them; then the warnings that
  // the check gives too.
  function listInfo(list) {
    const warnings = rules().listWarnings(list);
    if (list.repeated.length > 0) {
      warnings.unshift(say('public.announce.entrants.repeated', {
        names: form().list(list.repeated.map((r) =>
          say('public.announce.entrants.repeated-name',
              {name: rules().showName(r.name), count: r.times}))),
      }));
    }
    return [paragraph(say('public.announce.entrants.size', {
      count: list.count, file: 'entrants.txt', fingerprint: list.fingerprint,
    })),
    ...warnings.map((text) => paragraph(text, 'warning'))];
  }

  function render() {
    // Named prizes set the number of winners.
    const named = namedPrizes();
    $('winners-count').readOnly = named.length > 0;
    if (named.length > 0) $('winners-count').value = String(named.length);
    const prizeWarnings = rules().prizeWarnings(named);
    $('prize-names-info').hidden = prizeWarnings.length === 0;
    $('prize-names-info').replaceChildren(...prizeWarnings.map((text) =>
      paragraph(text, 'warning')));
    const drandChosen = seedSource() === 'drand';
    $('drand-source').hidden = !drandChosen;
    $('value-source').hidden = drandChosen;
    // A message at the field says all the hint would.
    $('drand-round').textContent =
        form().marked('drand-time') ? '' : roundHint();
    $('entrants-info').replaceChildren(
        ...(state.list ? listInfo(state.list) : []));
    const announced = state.announcement;
    form().showStatus('announce-status', announced.status,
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
  }

  // ---- Typing ------------------------------------------------------------

  // The reader of each field whose text is checked on its own: a message
  // at one of them goes as soon as what it holds passes.
  function ownReaders() {
    const readers = {
      'draw-title': readTitle,
      'winners-count': () => form().count('winners-count', 1),
      'prize-names': readPrizes,
      'reserves-count': () => form().count('reserves-count', 0),
      'drand-time': () => readDrandTime(new Date()),
      'value-form': readValueForm,
      'entrants': () => form().readList('entrants', false),
    };
    for (const [key, name] of Numora.drawTexts.PAPERWORK) {
      const id = PAPERWORK_FIELDS[key];
      readers[id] = () => readStatement(id, name);
    }
    return readers;
  }

  function typed(event) {
    const id = event.target.id;
    if (id === 'entrants') readListAsTyped();
    const readers = ownReaders();
    if (Object.hasOwn(readers, id)) form().recheck(id, readers[id]);
    render();
  }

  function readListAsTyped() {
    try {
      state.list = form().readList('entrants', false);
    } catch (error) {
      state.list = null;
    }
  }

  // ---- Wiring --------------------------------------------------------------

  // Every field of the public draw, and every press there: the hint tells
  // by the clock whether the time of the draw has passed, and is read
  // again whatever step is typed in or pressed; the files go as soon as
  // the announcement's field changes.
  for (const field of $('public').querySelectorAll('input, textarea')) {
    field.addEventListener('input', typed);
  }
  $('public').addEventListener('click', render);
  for (const radio of document.querySelectorAll('input[name="seed-source"]')) {
    radio.addEventListener('change', render);
  }
  $('announce').addEventListener('click', announce);
  $('download-announcement').addEventListener('click', () =>
    form().saveText(state.announcement.text, 'announcement.txt'));
  $('copy-announcement').addEventListener('click', () =>
    Numora.copyAndSay(state.announcement.text, $('announcement'),
        $('announce-copied'), 'announcement'));
  $('download-announced-entrants').addEventListener('click', () =>
    form().saveText(state.announcement.list.text, 'entrants.txt'));
  form().markStep(FIELDS, {});
  readListAsTyped();
  render();
})();
