// The public draw's third step (index.html#public, "3. Check a draw"): a
// record checked against its list and, when given, its announcement, as
// numora-check.js checks it; and Find my entry, which looks up an entrant
// in that list. A record that checked correct can be taken on to Draw, to
// record a prize not claimed in it.
//
// The files come pasted, chosen, dropped on their boxes, or fetched from
// beside the page by a check link (check_link.js), which Draw's part of
// the page offers: a chosen or fetched file that gives a record and a
// list checks at once.
// Needs: texts_en_public.js, copy_text.js, find_entry.js, record_check.js,
// public_form.js, worker_client.js, check_link.js, draw_view.js,
// results_csv.js, winners_sheet.js, show_view.js, language.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

(function () {
  const $ = (id) => document.getElementById(id);
  const form = () => Numora.publicForm;
  const value = (id) => $(id).value;
  const say = (key, values) => Numora.texts.say(key, values);

  // The fields the check reads, in the page's order, each with the key of
  // its name in the status.
  const FIELDS = {
    'record-to-check': 'public.check.record.in-status',
    'entrants-to-check': 'public.check.entrants.in-status',
    'announcement-to-check': 'public.check.announcement.in-status',
  };
  // Each field's file chooser, and the name a check link gives its file.
  const FILES = {
    'record-to-check': {chooser: 'record-file', link: 'record'},
    'entrants-to-check': {chooser: 'entrants-file-to-check',
      link: 'entrants'},
    'announcement-to-check': {chooser: 'announcement-file-to-check',
      link: 'announcement'},
  };

  // What the check shows.
  //   check  phase 'idle', 'fetching' (a check link's files), 'checking',
  //          'done' or 'failed'; once done:
  //          correct, answer, drawn (the entries drawn, when correct), draw
  //          (the draw, when correct), inputs (what the fields it read
  //          held), asked (what checkRecord was asked, to say the answer
  //          again in another language); status once failed
  //   found  what Find last answered: a function that says it
  // A status that is a function says it in the language the page is in.
  const state = {check: {phase: 'idle'}, found: ''};
  // Checks started: a check's answer stands only if no other was started
  // after it, as when a second file is chosen while the first checks.
  let checksStarted = 0;

  // What the check reads, to tell whether its answer is still that of the
  // fields.
  function checkedTexts() {
    return Object.keys(FIELDS).map(value).join('\u0000');
  }

  // An entrant's entries in the list given to check, and, once the draw
  // checked correct with that list, whether any of them won.
  function findEntry() {
    const listText = value('entrants-to-check');
    const entry = value('find-entry');
    const checked = state.check;
    const drawn = checked.phase === 'done' && checked.drawn &&
        checked.inputs === checkedTexts() ? checked.drawn : null;
    // Said from what was asked, so that it can be said again.
    state.found = Numora.texts.once(() => {
      if (form().blank(listText)) {
        return say('public.find.no-list', {file: 'entrants.txt'});
      }
      if (form().blank(entry)) return say('public.find.no-entry');
      try {
        const rules = Numora.publicDraw;
        const list = rules.normaliseEntrants(listText);
        return rules.findEntry(entry, list, drawn).answer;
      } catch (error) {
        return say('public.find.unreadable', {why: error.message});
      }
    });
    render();
  }

  async function check() {
    const errors = {};
    if (form().blank(value('record-to-check'))) {
      errors['record-to-check'] = () => say('public.check.record.missing');
    }
    if (form().blank(value('entrants-to-check'))) {
      errors['entrants-to-check'] = () => say('public.check.entrants.missing',
          {file: 'entrants.txt'});
    }
    const announcement = value('announcement-to-check');
    if (announcement !== '' && form().blank(announcement)) {
      errors['announcement-to-check'] = () =>
        Numora.recordCheck.EMPTY_ANNOUNCEMENT;
    }
    if (Object.keys(errors).length > 0) {
      const failed = form().fail(FIELDS, errors, 'public.check.failed');
      state.check = {phase: 'failed', status: failed.status};
      render();
      failed.focus();
      return;
    }
    form().markStep(FIELDS, {});
    const checkInputs = checkedTexts();
    const started = ++checksStarted;
    state.check = {phase: 'checking'};
    render();
    const asked = {
      record: value('record-to-check'),
      entrants: value('entrants-to-check'),
      announcement: announcement === '' ? null : announcement,
      drawNumbers: remembered(Numora.drawNumbers), now: new Date(),
    };
    const checked = await answer(asked);
    if (started !== checksStarted) return;
    state.check = {...checked, inputs: checkInputs, asked};
    render();
  }

  // The check's answer to what was asked (checkRecord's question): what
  // state.check keeps of it.
  async function answer(asked) {
    try {
      const result = await Numora.recordCheck.checkRecord(asked);
      return {phase: 'done', correct: result.correct,
        answer: result.answer, drawn: result.correct ? result.drawn : null,
        draw: result.correct ? result.draw : null};
    } catch (error) {
      return {phase: 'failed', status: error.message};
    }
  }

  // drawNumbers, each draw made once: the check asked again, to say its
  // answer in another language, draws nothing again.
  function remembered(drawNumbers) {
    const made = new Map();
    return (words) => {
      const key = words.join(' ');
      if (!made.has(key)) made.set(key, drawNumbers(words));
      return made.get(key);
    };
  }

  // The answer said again in the language the page is in now: the check
  // is made again from what it was asked, with the numbers it drew and
  // the time it was made, as numora-check.js would make it in that
  // language. A check started since then has the last word.
  async function sayCheckAgain() {
    const shown = state.check;
    if (!shown.asked) return;
    const started = checksStarted;
    const checked = await answer(shown.asked);
    if (started !== checksStarted || state.check !== shown) return;
    state.check = {...checked, inputs: shown.inputs, asked: shown.asked};
    render();
  }

  // ---- The check link and the files chosen ---------------------------------

  // A file's text into its field, read as if typed there.
  function fill(id, text) {
    $(id).value = text;
    $(id).dispatchEvent(new Event('input', {bubbles: true}));
  }

  // Checks once the fields hold a record and a list.
  function checkIfGiven() {
    if (!form().blank(value('record-to-check')) &&
        !form().blank(value('entrants-to-check'))) {
      check();
    }
  }

  // A file chosen for, or dropped on, field `id`: its text fills the field,
  // unless it is not UTF-8 or too large, which the field then says.
  async function readChosen(id, file) {
    const link = Numora.checkLink;
    if (link.tooLarge(file.size, file.name) !== null) {
      Numora.markField($(id), () => link.tooLarge(file.size, file.name));
      return;
    }
    const read = link.decode(await file.arrayBuffer(), file.name);
    if (read.refused) {
      Numora.markField($(id), read.again);
      return;
    }
    Numora.markField($(id), null);
    fill(id, read.text);
    checkIfGiven();
  }

  // The files a check link names, fetched from beside the page, and
  // checked once a record and a list are in. A file that cannot be had is
  // said at its field; those that could fill theirs all the same.
  async function checkFromLink() {
    const link = Numora.checkLink;
    const named = link.named(location.search);
    if (named === null) return;
    $('check-title').scrollIntoView();
    state.check = {phase: 'fetching'};
    render();
    const errors = {};
    await Promise.all(Object.keys(FILES).map(async (id) => {
      const name = FILES[id].link;
      const given = named[name];
      if (given === null) {
        if (id !== 'announcement-to-check') {
          errors[id] = () => say('public.link.missing',
              {part: name + '=' + link.FILES[name]});
        }
        return;
      }
      const place = link.resolve(given, location.href);
      const read = place.refused ? place :
        await link.fetchFile(place.url, given, (url, init) =>
          fetch(url, init));
      if (read.refused) errors[id] = read.again;
      else fill(id, read.text);
    }));
    if (Object.keys(errors).length > 0) {
      const failed = form().fail(FIELDS, errors, 'public.check.failed');
      state.check = {phase: 'failed', status: failed.status};
      render();
    } else {
      await check();
    }
    $('check-result').scrollIntoView({block: 'nearest'});
    // A show that was open when the page reloaded opens again at its step,
    // once the files it shows have checked correct, and not otherwise.
    const show = link.readShow(location.search);
    if (show !== null && canShow()) {
      $('show-checked-order').value = show.order;
      openShow(show.step);
    }
  }

  // The link that Draw offers, to the files as this page saves them: it
  // names this page where the page knows its public address.
  function showCheckLink() {
    const address = Numora.checkLink.pageAddress(location.href,
        Numora.webAddress);
    const files = Numora.checkLink.FILES;
    if (address === null) {
      const page = location.pathname.split('/').pop() || 'index.html';
      $('check-link').value = Numora.checkLink.linkFor(page,
          Numora.language.forLinks());
      $('check-link-note').textContent =
          say('public.link.publish-unknown', files);
    } else {
      $('check-link').value = Numora.checkLink.linkFor(address,
          Numora.language.forLinks());
      $('check-link-note').textContent = say('public.link.publish',
          {...files, folder: new URL('./', address).href});
    }
  }

  // Whether the fields hold the files of a check that said "Correct".
  function canShow() {
    const checked = state.check;
    return checked.phase === 'done' && checked.correct &&
        checked.inputs === checkedTexts();
  }

  // The show of the draw that checked correct, its record as this page
  // writes it (the text the check made again and found the same), from
  // `step` of the show.
  function openShow(step) {
    if (!canShow()) return;
    Numora.showView.open(state.check.draw,
        Numora.recordText.makeRecord(state.check.draw),
        {order: value('show-checked-order'), step, opener: $('show-checked')});
  }

  // The draw that checked correct, on to Draw.
  function takeOn() {
    const checked = state.check;
    if (checked.phase !== 'done' || !checked.draw) return;
    Numora.drawView.takeChecked(checked.draw);
  }

  function render() {
    const checked = state.check;
    const result = $('check-result');
    const status = {
      idle: '', fetching: () => say('public.link.fetching'),
      checking: () => say('public.check.checking'), done: checked.answer,
      failed: checked.status,
    }[checked.phase];
    result.textContent = typeof status === 'function' ? status() : status;
    result.classList.toggle('correct',
        checked.phase === 'done' && checked.correct);
    result.classList.toggle('failed', checked.phase === 'failed' ||
        (checked.phase === 'done' && !checked.correct));
    $('continue-record').hidden = !canShow();
    $('download-checked-results').hidden = $('continue-record').hidden;
    $('print-checked-winners').hidden = $('continue-record').hidden;
    $('show-checked-actions').hidden = $('continue-record').hidden;
    $('find-entry-result').textContent =
        typeof state.found === 'function' ? state.found() : state.found;
  }

  // ---- Wiring --------------------------------------------------------------

  for (const field of $('public').querySelectorAll('input, textarea')) {
    field.addEventListener('input', render);
  }
  $('check').addEventListener('click', check);
  $('find').addEventListener('click', findEntry);
  $('find-entry').addEventListener('keydown', (event) => {
    if (event.key === 'Enter') findEntry();
  });
  $('continue-record').addEventListener('click', takeOn);
  for (const id of Object.keys(FILES)) {
    const chooser = $(FILES[id].chooser);
    chooser.addEventListener('change', () => {
      const file = chooser.files[0];
      // Emptied, so that the same file chosen again is read again.
      chooser.value = '';
      if (file) readChosen(id, file);
    });
    // A file dropped on a field fills it; text dropped there is typed, as
    // the browser drops it.
    const dropsFile = (event) =>
      [...event.dataTransfer.types].includes('Files');
    $(id).addEventListener('dragover', (event) => {
      if (!dropsFile(event)) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    });
    $(id).addEventListener('drop', (event) => {
      const file = event.dataTransfer.files[0];
      if (!file) return;
      event.preventDefault();
      readChosen(id, file);
    });
  }
  $('copy-check-link').addEventListener('click', () =>
    Numora.copyAndSay($('check-link').value, $('check-link'),
        $('check-link-copied'), 'link'));
  $('download-checked-results').addEventListener('click', () =>
    Numora.saveFile(new Blob([Numora.resultsCsv.makeCsv(state.check.draw)],
        {type: 'text/csv'}), Numora.resultsCsv.FILE));
  // The sheet of the draw that checked correct, its record as this page
  // writes it: the text the check made again and found the same.
  $('print-checked-winners').addEventListener('click', () =>
    Numora.winnersSheet.print(state.check.draw,
        Numora.recordText.makeRecord(state.check.draw)));
  $('show-checked').addEventListener('click', () => openShow(0));
  form().markStep(FIELDS, {});
  showCheckLink();
  Numora.texts.whenShown(() => {
    showCheckLink();
    render();
    sayCheckAgain();
  });
  render();
  checkFromLink();
})();
