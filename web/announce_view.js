// The public draw's first step (index.html#public, "1. Announce"): the
// announcement written from the fields, with the list's size, fingerprint
// and warnings shown as it is typed, and its files to publish. Draw takes
// the announcement from here through Numora.drawView.useAnnouncement.
// Needs: texts_en_public.js, drand.js, announcement_text.js, copy_text.js,
// public_form.js, draw_view.js, local_time.js.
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
  //   announcement  phase 'idle', 'written', 'pasted' or 'failed'; once
  //                 written here or pasted into the announcement's field
  //                 and read back into the fields: text, list (null
  //                 without one), fields (what the fields held); status
  //                 once written or failed
  //   later         the drand time, as shownTime gives it, that names the
  //                 second of an hour the clocks repeat (a pasted
  //                 announcement's round can be there); '' for none
  const state = {list: null, announcement: {phase: 'idle'}, later: ''};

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

  // ---- Times where the organiser is ---------------------------------------

  const local = () => Numora.localTime;
  // A time on the device's clock as the page says it, in its language.
  const spoken = (time) => local().spoken(time, Numora.texts.language());

  // The moment the field's time names: {moment, twice (the key of the
  // sentence that says which of a repeated hour's two is taken, or '')}.
  // Of a repeated hour the first is taken, unless the field holds the time
  // that a pasted announcement's round was read back to.
  function readLocalTime(text) {
    const moments = local().momentsAt(text);
    if (moments.length === 0) {
      throw new Error(say('public.local.skipped',
          {time: spoken(text), zone: local().zone()}));
    }
    if (moments.length === 1) return {moment: moments[0], twice: ''};
    return local().shownTime(text) === state.later ?
      {moment: moments[1], twice: 'public.local.twice-second'} :
      {moment: moments[0], twice: 'public.local.twice-first'};
  }

  // A moment as the page states it: where the organiser is, and in UTC,
  // as the announcement and the record keep it.
  function timeValues(time) {
    return {local: spoken(time), zone: local().zone(),
      time: Numora.drawTexts.utc(time)};
  }

  // The round that the time in the field names: {round, time, twice (see
  // readLocalTime), moment}. now: the device's clock, which the round must
  // not have reached.
  function readDrandTime(now) {
    const text = value('drand-time');
    if (text === '') {
      throw form().fieldError('drand-time',
          say('public.announce.drand-time.missing'));
    }
    // The field holds the time on the device's clock.
    const {moment, twice} = form().atField('drand-time',
        () => readLocalTime(text));
    const round = form().atField('drand-time',
        () => Numora.drand.roundAt(moment));
    const time = Numora.drand.roundTime(round);
    if (now !== null && time.getTime() <= now.getTime()) {
      throw form().fieldError('drand-time',
          say(local().onUtc() ? 'public.announce.drand-time.passed-utc' :
            'public.announce.drand-time.passed',
          {round, ...timeValues(time)}));
    }
    return {round, time, twice, moment};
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
  // change. An announcement pasted back sets all but the list, which it
  // names by its fingerprint alone: the list is left out for it.
  function announceFields(phase = state.announcement.phase) {
    return Object.keys(FIELDS)
        .filter((id) => phase !== 'pasted' || id !== 'entrants')
        .map(value).concat(seedSource()).join('\u0000');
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
    // In the language the page is shown in as the organiser writes it; the
    // announcement says which, and its record follows it.
    const text = Numora.announcementText.makeAnnouncement(settings,
        Numora.texts.language());
    Numora.drawView.useAnnouncement(text);
    form().markStep(FIELDS, {});
    state.announcement = {
      phase: 'written', text, list: settings.list,
      fields: announceFields('written'),
      status: settings.list ?
        () => say('public.announce.written-with-list',
            {file: 'entrants.txt'}) :
        () => say('public.announce.written'),
    };
    render();
  }

  // ---- An announcement pasted back ----------------------------------------

  // An announcement in its field that this page did not write, such as one
  // published in an earlier session and pasted back, sets the fields to
  // its settings once it reads back, so that Announce shows what Draw will
  // draw. The list cannot be made from its fingerprint: the note names it.
  function announcementTyped() {
    const text = value('announcement');
    const shown = state.announcement;
    if (shown.text === text) return;
    let settings;
    try {
      settings = Numora.textCompare.checkAnnouncement(text).settings;
    } catch (error) {
      // Draw says what is wrong with it, when it is drawn from.
      return;
    }
    $('draw-title').value = settings.title || '';
    for (const [key] of Numora.drawTexts.PAPERWORK) {
      $(PAPERWORK_FIELDS[key]).value = (settings.paperwork || {})[key] || '';
    }
    const prizes = settings.prizes || [];
    $('prize-names').value = prizes.join('\n');
    $('winners-count').value = String(settings.winners);
    $('reserves-count').value = String(settings.reserves);
    const drand = settings.source.kind === 'drand';
    document.querySelector(`input[name="seed-source"][value="${
      drand ? 'drand' : 'value'}"]`).checked = true;
    state.later = '';
    $('drand-time').value = '';
    $('value-form').value = '';
    if (drand) {
      const time = Numora.drand.roundTime(settings.source.round);
      const field = local().wallClock(time);
      const moments = local().momentsAt(field);
      if (moments.length > 1 && moments[1].getTime() === time.getTime()) {
        state.later = local().shownTime(field);
      }
      $('drand-time').value = field;
    } else {
      $('value-form').value = settings.source.form;
    }
    form().markStep(FIELDS, {});
    state.announcement = {phase: 'pasted', text, list: settings.list,
      fields: announceFields('pasted'), status: ''};
  }

  // The note that the fields are the pasted announcement's, while the
  // field still holds it.
  function pastedNote() {
    const shown = state.announcement;
    if (shown.phase !== 'pasted' || value('announcement') !== shown.text) {
      return '';
    }
    return shown.list ? say('public.pasted.note-with-list',
        {count: shown.list.count, file: 'entrants.txt',
          fingerprint: shown.list.fingerprint}) :
      say('public.pasted.note');
  }

  // Whether the fields still hold what a pasted announcement set them to.
  function pastedHeld() {
    return pastedNote() !== '' &&
        announceFields() === state.announcement.fields;
  }

  // ---- Showing it ----------------------------------------------------------

  // The round a time names, and where it will be read; or that it has
  // been published already.
  function roundHint() {
    if (value('drand-time') === '') return '';
    try {
      const {round, time, twice, moment} = readDrandTime(null);
      const values = {round, ...timeValues(time)};
      // The round of an announcement read back into the fields was to
      // come when it was announced.
      const hint = time.getTime() <= Date.now() && !pastedHeld() ?
        say(local().onUtc() ? 'public.announce.round.published-utc' :
          'public.announce.round.published', values) :
        say(local().onUtc() ? 'public.announce.round.to-come-utc' :
          'public.announce.round.to-come',
        {...values, address: Numora.drand.roundAddress(round)});
      if (twice === '') return hint;
      return [hint, say(twice, {time: spoken(value('drand-time')),
        zone: local().zone(), utc: Numora.drawTexts.utc(moment)})]
          .join(say('public.sentence.separator'));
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
    // Names given more than once are tickets, as the list means them:
    // one line sums them up, while the names that look alike, which are
    // the ones to look at, are each listed.
    const size = list.entrants === list.count ?
      say('public.announce.entrants.size', {count: list.count,
        file: 'entrants.txt', fingerprint: list.fingerprint}) :
      say('public.announce.entrants.size-tickets', {
        size: Numora.drawTexts.listSize(list, Numora.texts.language()),
        file: 'entrants.txt', fingerprint: list.fingerprint});
    const said = [paragraph(size)];
    if (list.repeated.length > 0) {
      said.push(paragraph(say('public.announce.entrants.repeated',
          {count: list.repeated.length})));
    }
    return [...said, ...rules().listWarnings(list).map((text) =>
      paragraph(text, 'warning'))];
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
    const pasted = pastedNote();
    $('announce-pasted').textContent = pasted;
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
    // The fields changed since the announcement that the field holds was
    // written here or read back into them.
    $('announce-changed').hidden = !(written || pasted !== '') ||
        announceFields() === announced.fields;
    $('announce-pasted').hidden = !pastedHeld();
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
    if (id === 'announcement') announcementTyped();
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
  const sayLabels = () => {
    $('drand-time-label').textContent =
        say('public.announce.drand-time.label', {zone: local().zone()});
  };
  sayLabels();
  Numora.texts.whenShown(() => {
    sayLabels();
    render();
  });
  form().markStep(FIELDS, {});
  readListAsTyped();
  render();
})();
