// The public draw's second step (index.html#public, "2. Draw"): the
// winners drawn from the announcement, the list and the published value,
// the record, and a prize not claimed given to the next reserve.
//
// A draw takes its settings from the announcement's text, not from the
// fields that wrote it: an announcement published in an earlier session,
// pasted back, draws as it was published. Announce puts the announcement
// it writes there through useAnnouncement; the check hands on a record
// that checked correct through takeChecked.
// Needs: texts_en_public.js, text_compare.js, public_form.js,
// worker_client.js, check_link.js, results_csv.js, winners_sheet.js,
// show_view.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.drawView = (function () {
  const $ = (id) => document.getElementById(id);
  const rules = () => Numora.publicDraw;
  const form = () => Numora.publicForm;
  const value = (id) => $(id).value;
  const say = (key, values) => Numora.texts.say(key, values);

  // The fields that a draw reads, in the page's order, each with the key of
  // its name in the status.
  const FIELDS = {
    'announcement': 'public.draw.announcement.in-status',
    'entrants': 'public.draw.entrants.in-status',
    'published-value': 'public.draw.published-value.in-status',
  };
  const REASON_FIELD = {
    'substitute-reason': 'public.substitute.reason.in-status',
  };

  // What Draw shows.
  //   draw         phase 'idle', 'drawing', 'drawn' or 'failed'; once
  //                drawn: draw (with its substitutions), record, inputs
  //                (what the fields it read held, or null for a draw taken
  //                from a check); status once drawn or failed
  //   substituted  what the last press of the substitution's button said,
  //                and whether it failed: {status, failed}
  //   showLost     the address asks for the show of a draw that this page
  //                made before a reload, which no file brings back
  // A status is a function that says it in the language the page is in,
  // so that it is said again when that changes; the record is the
  // record's own text, in the language it was written in.
  const state = {draw: {phase: 'idle'}, substituted: {status: ''},
    showLost: Numora.checkLink.readShow(location.search) !== null &&
      Numora.checkLink.named(location.search) === null};

  // What the fields that a draw reads hold.
  function drawInputs() {
    return Object.keys(FIELDS).map(value).join('\u0000');
  }

  // The announcement in its field, read as the check reads it: {settings,
  // fingerprint}.
  function readAnnouncement() {
    const text = value('announcement');
    if (form().blank(text)) {
      throw form().fieldError('announcement',
          say('public.draw.announcement.missing'));
    }
    return form().atField('announcement',
        () => Numora.textCompare.checkAnnouncement(text));
  }

  // The list the announcement names: its fingerprint when it gave one, and
  // enough entrants for the prizes.
  function readAnnouncedList(announced) {
    const list = form().readList('entrants', true);
    const wanted = announced.list;
    if (wanted && wanted.fingerprint !== list.fingerprint) {
      throw form().fieldError('entrants',
          say('public.draw.entrants.not-announced', {
            fingerprint: list.fingerprint, announced: wanted.fingerprint,
          }));
    }
    const places = rules().tooFewEntrants(
        announced.winners + announced.reserves, list.count);
    if (places !== '') throw form().fieldError('entrants', places);
    return list;
  }

  // The published value, checked against the announcement: the announced
  // drand round, verified; or a value that fits the announced form. Gives
  // the record's seed source and the value the seed is made from.
  function readPublished(announced) {
    const text = value('published-value');
    if (form().blank(text)) {
      throw form().fieldError('published-value',
          say('public.draw.published-value.missing'));
    }
    return form().atField('published-value', () => {
      if (announced.source.kind === 'drand') {
        const round = Numora.drand.verifyRound(text,
            {round: announced.source.round});
        // The record says when it was drawn: a clock that puts that before
        // the round existed would make it say something untrue.
        const now = new Date();
        if (now < round.time) {
          const {utc} = Numora.drawTexts;
          throw new Error(say('public.draw.clock-behind',
              {now: utc(now), round: round.round, time: utc(round.time)}));
        }
        return {source: {kind: 'drand', round: round.round,
          signature: round.signature}, value: round.randomness};
      }
      return {source: announced.source,
        value: rules().fitValue(announced.source.form, text).value};
    });
  }

  // A press that failed at its fields: their messages, and the status.
  function fail(errors) {
    const failed = form().fail(FIELDS, errors, 'public.draw.failed');
    state.draw = {phase: 'failed', status: failed.status};
    render();
    failed.focus();
  }

  // A draw to show with its record: one drawn here, or one that checked
  // correct (inputs null), with the substitutions it has. What a press of
  // the substitution's button said belongs to the draw shown before.
  function drawn(draw, inputs, status) {
    form().markStep(REASON_FIELD, {});
    state.substituted = {status: ''};
    state.showLost = false;
    state.draw = {phase: 'drawn', draw,
      record: Numora.recordText.makeRecord(draw),
      inputs, status};
    render();
  }

  async function publicDraw() {
    const errors = {};
    const read = (reader) => form().collect(errors, reader);
    state.draw = {phase: 'drawing', status: () => say('public.draw.drawing')};
    render();
    try {
      const checked = read(readAnnouncement);
      const announced = checked && checked.settings;
      const list = read(() => announced ? readAnnouncedList(announced) :
        form().readList('entrants', true));
      const published = announced && read(() => readPublished(announced));
      if (Object.keys(errors).length > 0) {
        fail(errors);
        return;
      }
      const inputs = drawInputs();
      const {normalised, seed} =
        await rules().seedFromValue(published.value);
      const numbers = await Numora.publicDraw.drawEntries({seed,
        count: announced.winners + announced.reserves, entrants: list.count,
        drawNumbers: Numora.drawNumbers});
      // The record is written in its announcement's language, whatever
      // language the page is shown in now.
      const draw = {
        language: announced.language, version: Numora.version,
        title: announced.title,
        paperwork: announced.paperwork,
        announcementFingerprint: checked.fingerprint,
        winners: announced.winners, reserves: announced.reserves,
        prizes: announced.prizes, list, source: published.source,
        value: normalised, seed, numbers, time: new Date(), substitutions: [],
      };
      form().markStep(FIELDS, {});
      drawn(draw, inputs,
          () => say('public.draw.done', {seed, file: 'entrants.txt'}));
    } catch (error) {
      // Not a field's fault: the draw itself could not be made.
      form().markStep(FIELDS, {});
      state.draw = {phase: 'failed', status: error.message};
      render();
    }
  }

  // ---- A prize not claimed --------------------------------------------------

  // The reason a prize goes to a reserve, as the record will give it.
  function readReason() {
    const reason = form().atField('substitute-reason', () =>
      Numora.drawTexts.normaliseText(value('substitute-reason'),
          say('public.substitute.reason.what')));
    if (reason === '') {
      throw form().fieldError('substitute-reason',
          say('public.substitute.reason.missing'));
    }
    return reason;
  }

  // The prize chosen goes to the next reserve not yet used, now: the
  // record keeps its lines and adds the substitution at its end.
  function substitute() {
    const shown = state.draw;
    if (shown.phase !== 'drawn') return;
    const draw = shown.draw;
    const errors = {};
    const reason = form().collect(errors, readReason);
    form().markStep(REASON_FIELD, errors);
    if (reason === null) {
      state.substituted = {status: () => say('public.substitute.failed'),
        failed: true};
      render();
      $('substitute-reason').focus();
      return;
    }
    const substitutions = [...draw.substitutions, {
      prize: Number(value('substitute-prize')), time: new Date(), reason}];
    let made;
    try {
      made = Numora.recordText.substitutionsMade(draw, substitutions).pop();
    } catch (error) {
      if (error.substitution === undefined) throw error;
      // Said again by making the substitution again, which fails as it did.
      const again = () => {
        try {
          Numora.recordText.substitutionsMade(draw, substitutions);
        } catch (failed) {
          return failed.message;
        }
        return error.message;
      };
      state.substituted = {status: Numora.texts.once(again), failed: true};
      render();
      return;
    }
    shown.draw = {...draw, substitutions};
    shown.record = Numora.recordText.makeRecord(shown.draw);
    state.substituted = {status: () => say('public.substitute.done',
        {prize: made.prize, reserve: made.reserve,
          name: pageNames(draw)(made.to)})};
    $('substitute-reason').value = '';
    render();
  }

  // ---- What the other steps hand on ----------------------------------------

  // The announcement that Announce wrote, for the draw to take its
  // settings from.
  function useAnnouncement(text) {
    $('announcement').value = text;
    render();
  }

  // A draw that checked correct (checkRecord's draw), taken to this step,
  // where a prize not claimed can be recorded in it.
  function takeChecked(draw) {
    drawn(draw, null, () => say('public.draw.checked'));
    $('substitute-prize').focus();
  }

  // ---- Showing it ----------------------------------------------------------

  function paragraph(text) {
    const element = document.createElement('p');
    element.className = 'hint';
    element.textContent = text;
    return element;
  }

  // The draw's entries as the page names them, in the language it is shown
  // in ("Alice (entry 1)"), which the record's may not be.
  function pageNames(draw) {
    return Numora.recordText.entryNames(draw.list, Numora.texts.language());
  }

  // Whom each prize goes to now, as the record's substitutions leave it: a
  // prize passed on names its holder and then each who had it before, and
  // why it left them; a reserve who took a prize says which.
  function fillHolders(draw) {
    const names = pageNames(draw);
    const places = Numora.recordText.drawnPlaces(draw,
        Numora.texts.language(), names);
    const made = Numora.recordText.substitutionsMade(draw, draw.substitutions);
    const holders = Numora.recordText.prizeHolders(draw);
    const item = (text, notes) => {
      const element = document.createElement('li');
      element.append(text, ...notes.map(paragraph));
      return element;
    };
    $('winners-list').replaceChildren(...places.winners.map((place, i) => {
      const passed = made.filter((one) => one.prize === i + 1);
      if (passed.length === 0) return item(place, []);
      const holder = names(holders[i]);
      return item(draw.prizes.length > 0 ?
        say('public.holder.named', {prize: draw.prizes[i], holder}) : holder,
      passed.map((one) => say('public.holder.passed-on', {
        from: names(one.from), reserve: one.reserve,
        time: Numora.drawTexts.utc(one.time), number: one.number,
        reason: one.reason})));
    }));
    $('reserves-list').replaceChildren(...places.reserves.map((place, i) => {
      const took = made.find((one) => one.reserve === i + 1);
      if (!took) return item(place, []);
      const values = {prize: took.prize, name: draw.prizes[took.prize - 1],
        number: took.number};
      const notes = [say(draw.prizes.length > 0 ? 'public.holder.took-named' :
        'public.holder.took', values)];
      const left = made.find((one) => one.number > took.number &&
          one.from === took.to);
      if (left) {
        notes.push(say('public.holder.passed-it-on', {number: left.number}));
      }
      return item(place, notes);
    }));
  }

  // The prizes to choose from, each with whom it goes to now.
  function fillPrizes(draw) {
    const names = pageNames(draw);
    const labels = Numora.recordText.prizeHolders(draw).map((entry, i) =>
      draw.prizes.length > 0 ?
        say('public.substitute.prize.named',
            {number: i + 1, prize: draw.prizes[i], holder: names(entry)}) :
        say('public.substitute.prize.numbered',
            {number: i + 1, holder: names(entry)}));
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

  // Whom the prize chosen goes to now, in full under the chooser, which a
  // phone cuts short after a long prize's name.
  function showHolder(draw) {
    const entry = Numora.recordText.prizeHolders(draw)[
        Number(value('substitute-prize')) - 1];
    $('substitute-holder').textContent = entry === undefined ? '' :
      say('public.substitute.prize.holder', {holder: pageNames(draw)(entry)});
  }

  // What is left to give a prize not claimed to.
  function reservesLeft(draw) {
    const left = draw.reserves - draw.substitutions.length;
    if (draw.reserves === 0) return say('public.substitute.no-reserves');
    return left === 0 ? say('public.substitute.reserves-used') :
      say('public.substitute.reserves-left', {count: left});
  }

  function render() {
    const shown = state.draw;
    const isDrawn = shown.phase === 'drawn';
    form().showStatus('public-status', shown.status,
        shown.phase === 'failed');
    $('prizes').hidden = !isDrawn;
    $('show-lost').hidden = !state.showLost;
    $('public-changed').hidden = !isDrawn || shown.inputs === null ||
        drawInputs() === shown.inputs;
    // Written only when it changes: a write puts the field back at its
    // top, where someone reading it would lose their place.
    if ($('record').value !== (isDrawn ? shown.record : '')) {
      $('record').value = isDrawn ? shown.record : '';
    }
    $('record-print').textContent = isDrawn ? shown.record : '';
    if (!isDrawn) return;
    const draw = shown.draw;
    fillHolders(draw);
    $('reserves-title').hidden = draw.reserves === 0;
    $('reserves-list').hidden = draw.reserves === 0;
    fillPrizes(draw);
    showHolder(draw);
    const substituted = state.substituted;
    const status = typeof substituted.status === 'function' ?
      substituted.status() : substituted.status;
    // What the press said, then, unless it failed, what is left.
    const left = reservesLeft(draw);
    form().showStatus('substitute-status', !status ? left :
      substituted.failed ? status :
        [status, left].join(say('public.sentence.separator')),
    substituted.failed);
  }

  // A message at the reason goes as soon as the reason passes.
  function typed(event) {
    if (event.target.id === 'substitute-reason') {
      form().recheck('substitute-reason', readReason);
    }
    render();
  }

  // ---- Wiring --------------------------------------------------------------

  // The announcement and the list that a draw reads stand in Announce's
  // part of the page: the note that they changed follows them there too.
  for (const field of $('public').querySelectorAll('input, textarea')) {
    field.addEventListener('input', typed);
  }
  $('public-draw').addEventListener('click', publicDraw);
  $('substitute').addEventListener('click', substitute);
  $('substitute-prize').addEventListener('change', render);
  // Saved under the names a check link gives them (check_link.js).
  const saveAs = Numora.checkLink.FILES;
  $('download-record').addEventListener('click', () =>
    form().saveText(state.draw.record, saveAs.record));
  $('download-entrants').addEventListener('click', () =>
    form().saveText(state.draw.draw.list.text, saveAs.entrants));
  $('download-results').addEventListener('click', () =>
    Numora.saveFile(new Blob([Numora.resultsCsv.makeCsv(state.draw.draw)],
        {type: 'text/csv'}), Numora.resultsCsv.FILE));
  $('print-record').addEventListener('click', () => window.print());
  $('print-winners').addEventListener('click', () =>
    Numora.winnersSheet.print(state.draw.draw, state.draw.record));
  $('show').addEventListener('click', () =>
    Numora.showView.open(state.draw.draw, state.draw.record,
        {order: value('show-order'), opener: $('show')}));
  form().markStep({...FIELDS, ...REASON_FIELD}, {});
  Numora.texts.whenShown(render);
  render();
  if (state.showLost) $('show-lost').scrollIntoView();

  return {useAnnouncement, takeChecked};
})();
