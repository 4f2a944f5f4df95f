// The public draw's third step (index.html#public, "3. Check a draw"): a
// record checked against its list and, when given, its announcement, as
// numora-check.js checks it; and Find my entry, which looks up an entrant
// in that list. A record that checked correct can be taken on to Draw, to
// record a prize not claimed in it.
// Needs: texts_en_public.js, find_entry.js, record_check.js, public_form.js,
// worker_client.js, draw_view.js, results_csv.js.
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

  // What the check shows.
  //   check  phase 'idle', 'checking', 'done' or 'failed'; once done:
  //          correct, answer, drawn (the entries drawn, when correct), draw
  //          (the draw, when correct), inputs (what the fields it read
  //          held); status once failed
  //   found  what Find last answered
  const state = {check: {phase: 'idle'}, found: ''};

  // What the check reads, to tell whether its answer is still that of the
  // fields.
  function checkedTexts() {
    return Object.keys(FIELDS).map(value).join('\u0000');
  }

  // An entrant's entries in the list given to check, and, once the draw
  // checked correct with that list, whether any of them won.
  function findEntry() {
    let answer;
    if (form().blank(value('entrants-to-check'))) {
      answer = say('public.find.no-list', {file: 'entrants.txt'});
    } else if (form().blank(value('find-entry'))) {
      answer = say('public.find.no-entry');
    } else {
      try {
        const rules = Numora.publicDraw;
        const list = rules.normaliseEntrants(value('entrants-to-check'));
        const checked = state.check;
        const drawn = checked.phase === 'done' && checked.drawn &&
            checked.inputs === checkedTexts() ? checked.drawn : null;
        answer = rules.findEntry(value('find-entry'), list, drawn).answer;
      } catch (error) {
        answer = say('public.find.unreadable', {why: error.message});
      }
    }
    state.found = answer;
    render();
  }

  async function check() {
    const errors = {};
    if (form().blank(value('record-to-check'))) {
      errors['record-to-check'] = say('public.check.record.missing');
    }
    if (form().blank(value('entrants-to-check'))) {
      errors['entrants-to-check'] = say('public.check.entrants.missing',
          {file: 'entrants.txt'});
    }
    const announcement = value('announcement-to-check');
    if (announcement !== '' && form().blank(announcement)) {
      errors['announcement-to-check'] =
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
    state.check = {phase: 'checking'};
    render();
    try {
      const result = await Numora.recordCheck.checkRecord({
        record: value('record-to-check'),
        entrants: value('entrants-to-check'),
        announcement: announcement === '' ? null : announcement,
        drawNumbers: Numora.drawNumbers,
      });
      state.check = {phase: 'done', correct: result.correct,
        answer: result.answer, drawn: result.correct ? result.drawn : null,
        draw: result.correct ? result.draw : null, inputs: checkInputs};
    } catch (error) {
      state.check = {phase: 'failed', status: error.message};
    }
    render();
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
    result.textContent = {
      idle: '', checking: say('public.check.checking'), done: checked.answer,
      failed: checked.status,
    }[checked.phase];
    result.classList.toggle('correct',
        checked.phase === 'done' && checked.correct);
    result.classList.toggle('failed', checked.phase === 'failed' ||
        (checked.phase === 'done' && !checked.correct));
    $('continue-record').hidden = !(checked.phase === 'done' &&
        checked.correct && checked.inputs === checkedTexts());
    $('download-checked-results').hidden = $('continue-record').hidden;
    $('find-entry-result').textContent = state.found;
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
  $('download-checked-results').addEventListener('click', () =>
    Numora.saveFile(new Blob([Numora.resultsCsv.makeCsv(state.check.draw)],
        {type: 'text/csv'}), Numora.resultsCsv.FILE));
  form().markStep(FIELDS, {});
  render();
})();
