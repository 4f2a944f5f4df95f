// The page: the form and the command line, the worker that runs the draws,
// and the result. Starts a draw at once when the address carries ?args=.
//
// A draw's words are fixed when it starts: the share link, the command
// line shown with the result, the file name and the download are made from
// them, with the seed added when it came from the clock. What is typed
// afterwards changes the settings, never the result.
// Needs: texts.js, texts_en_numbers.js, page_texts.js, worker_client.js,
// save_file.js, copy_text.js, field_error.js, command_line.js,
// result_view.js, language.js.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const say = Numora.texts.say;
  const number = (value) => Numora.texts.number(value);
  const form = $('settings');
  const argsBox = $('args');
  const lines = Numora.commandLine;
  const view = new Numora.ResultView({
    balls: $('balls'), ballsNote: $('balls-note'), output: $('output'),
    messages: $('messages'), status: $('status'), outputNote: $('output-note'),
    copy: $('copy-output'), download: $('download-output'),
  });
  // A run longer than this shows its progress bar.
  const PROGRESS_DELAY_MS = 300;

  let worker = null;
  let settingsAsked = 0;  // the newest question about the command line
  // The form was typed into since the command line box set it: its fields
  // are checked before a draw. Values the box set are the console's own.
  let formTyped = false;

  // What the result shows. phase: 'idle' before any draw, 'running',
  // 'paused', 'ended' or 'cancelled'. The run, from its start:
  //   args      the words as given
  //   facts     from the core once started: help, drawsRounds, seed,
  //             rounds, numDraw (null until then)
  //   words     args with the seed used: what repeats the run
  //   written   rounds written so far
  //   progress  the progress bar is due (the run is not short)
  //   status, bytes  once ended
  //   downloading    the worker draws the text again for the file
  const state = {phase: 'idle', run: null};

  function startWorker() {
    worker = Numora.newCoreWorker();
    worker.onmessage = (event) => onMessage(event.data);
    // The core stopped without ending the run: it aborts where the console
    // program would crash, or would say that memory ran out (the web build
    // catches no exception). The run ends with status 1 and the reason; a
    // download under way ends with the reason beside it.
    worker.onerror = (event) => {
      event.preventDefault();
      worker.terminate();
      // In another language the result and its notes are said again; the
  // draw itself is left as it is.
  Numora.texts.whenShown(() => {
    view.sayNotes();
    render();
  });

  startWorker();
      if (state.run && state.run.downloading) {
        collected(null);
        Numora.pageTexts.sayInto($('copied'), 'numbers.console.not-prepared',
            {reason: event.message});
      }
      if (state.phase !== 'running' && state.phase !== 'paused') return;
      // A line of the messages, as the console program's own end.
      view.addError(new TextEncoder().encode(
          say('numbers.messages.draw-stopped', {reason: event.message}) +
          '\n'));
      end(1, 0);
    };
  }

  function onMessage(message) {
    const run = state.run;
    switch (message.type) {
      case 'settings':
        if (message.id === settingsAsked && !message.settings.help) {
          lines.toForm(message.settings, form);
          clearFieldErrors();
        }
        break;
      case 'started':
        run.facts = message.run;
        if (!run.facts.help) {
          run.words = lines.withSeed(run.args, run.facts.seed);
          view.expectRounds(run.facts.rounds);
        }
        render();
        break;
      case 'text':
        view.addText(message.bytes);
        break;
      case 'error':
        view.addError(message.bytes);
        break;
      case 'round':
        view.addRound(message.round, message.numbers, message.total);
        break;
      case 'progress':
        run.written = message.written;
        render();
        break;
      case 'pause':
        run.written = message.written;
        state.phase = 'paused';
        render();
        // The Next round button takes the focus, unless someone is typing.
        if (!inField(document.activeElement)) $('next').focus();
        break;
      case 'end':
        end(message.status, message.bytes);
        break;
      case 'collected':
        collected(message.blob);
        break;
    }
  }

  // The words of the command line box.
  function words() {
    return lines.split(argsBox.value);
  }

  function run(args) {
    // The worker is stopped wherever it is: in a run, or drawing one again
    // for a download.
    if (state.phase === 'running' || state.phase === 'paused' ||
        (state.run && state.run.downloading)) {
      restartWorker();
    }
    if (state.run) clearTimeout(state.run.progressTimer);
    view.reset();
    state.phase = 'running';
    state.run = {args, facts: null, words: null, written: 0, progress: false};
    state.run.progressTimer = setTimeout(() => {
      state.run.progress = true;
      render();
    }, PROGRESS_DELAY_MS);
    worker.postMessage({type: 'run', args, limits: Numora.ResultView.LIMITS});
    render();
    bringResultIntoView();
  }

  function next() {
    if (state.phase !== 'paused') return;
    // The button goes while the round is drawn, and the focus with it.
    state.run.nextHadFocus = document.activeElement === $('next');
    state.phase = 'running';
    render();
    worker.postMessage({type: 'next'});
  }

  function end(status, bytes) {
    const run = state.run;
    clearTimeout(run.progressTimer);
    state.phase = 'ended';
    run.status = status;
    run.bytes = bytes;
    run.downloadable = view.finish(status, bytes);
    render();
    // The Next round button had the focus and is gone: the summary takes
    // it, so that the keyboard goes on from the result, not the page's top.
    // (The browser may not yet have moved the focus off the hidden button.)
    const focus = document.activeElement;
    if (run.nextHadFocus && (focus === document.body || focus === $('next'))) {
      $('summary').focus();
    }
  }

  function restartWorker() {
    worker.terminate();
    // In another language the result and its notes are said again; the
  // draw itself is left as it is.
  Numora.texts.whenShown(() => {
    view.sayNotes();
    render();
  });

  startWorker();
  }

  // Ends the run under way: the worker is stopped wherever it is, and a
  // new one takes its place. What the run showed goes, so that no part of
  // it can be taken for a result.
  function cancel() {
    if (state.phase !== 'running' && state.phase !== 'paused') return;
    clearTimeout(state.run.progressTimer);
    restartWorker();
    view.reset();
    state.phase = 'cancelled';
    render();
    $('summary').focus();
  }

  // The run drew numbers: it was not help, not refused, and had rounds of
  // at least one number.
  function drewNumbers(run) {
    return run.facts !== null && run.facts.drawsRounds &&
        run.facts.rounds > 0 && run.facts.numDraw > 0;
  }

  function summary() {
    const run = state.run;
    switch (state.phase) {
      case 'idle':
        return say('numbers.summary.idle');
      case 'cancelled':
        return say('numbers.summary.cancelled');
      case 'running':
        return say('numbers.summary.running');
      case 'paused':
        return say('numbers.summary.paused',
            {round: number(run.written), rounds: number(run.facts.rounds)});
    }
    if (run.status !== 0) {
      return say('numbers.summary.failed', {status: run.status});
    }
    if (run.facts === null || run.facts.help) {
      return say('numbers.summary.done');
    }
    if (!drewNumbers(run)) {
      return say(run.facts.rounds === 0 ?
        'numbers.summary.no-rounds' : 'numbers.summary.no-numbers');
    }
    return say('numbers.summary.drawn', {seed: run.facts.seed});
  }

  // The page's address for links: its own, or when it was opened from a
  // file, the public address it was built with (null without one).
  function pageAddress() {
    if (location.protocol !== 'file:') return location.href;
    return Numora.webAddress || null;
  }

  // The settings no longer say what the result shows.
  function settingsChanged(run) {
    return words().join(' ') !== run.args.join(' ');
  }

  // Everything the result shows follows from the state.
  function render() {
    const run = state.run;
    const live = state.phase === 'running' || state.phase === 'paused';
    $('summary').textContent = summary();
    $('summary').classList.toggle('failed',
        state.phase === 'ended' && run.status !== 0);
    $('controls').hidden = !live;
    $('running').hidden = state.phase !== 'running' || !run.progress;
    $('paused').hidden = state.phase !== 'paused';
    if (live && run.facts && !run.facts.help) {
      const bar = $('progress');
      bar.max = Math.max(run.facts.rounds, 1);
      bar.value = run.written;
      $('progress-text').textContent = say('numbers.progress.rounds',
          {written: number(run.written), rounds: number(run.facts.rounds)});
    }
    const shown = state.phase !== 'idle' && state.phase !== 'cancelled';
    $('details').hidden = !shown;
    // The exit status and the console text stand once the run has ended.
    $('status-row').hidden = state.phase !== 'ended';
    $('console-text').hidden = state.phase !== 'ended';
    const repeatable = shown && run.words !== null;
    $('seed-used').textContent = repeatable ? String(run.facts.seed) :
      say('numbers.result.no-seed');
    $('share').hidden = !repeatable;
    if (repeatable) {
      $('result-command').value = run.words.join(' ');
      const address = pageAddress();
      $('share-link').value =
          lines.shareLink(address || location.href, run.words,
              Numora.language.forLinks());
      $('link-note').hidden = address !== null;
    }
    $('changed').hidden = !repeatable || !settingsChanged(run);
    $('clock-seed').hidden = !repeatable || !drewNumbers(run) ||
        run.args.some((word) => word.startsWith('-s'));
    $('download-output').textContent = say(run && run.downloading ?
      'numbers.console.preparing' : 'numbers.console.download');
  }

  // On a narrow screen the result is below the form: it comes into view,
  // with its progress and Cancel, when a draw starts.
  function bringResultIntoView() {
    const top = $('result').getBoundingClientRect().top;
    if (top < 0 || top > window.innerHeight / 2) {
      $('result').scrollIntoView({block: 'start'});
    }
  }

  // The form's fields are checked at Draw, and a message goes as soon as
  // what its field holds passes. (Checked as a field is left, a message
  // appearing under it would move the Draw button away from a click.)
  function showFieldError(name) {
    const text = form[name].value;
    const checked = lines.checkField(name, text);
    Numora.markField(form[name], checked.error ?
      () => lines.checkField(name, text).error : null);
    return !checked.error;
  }

  function clearFieldErrors() {
    formTyped = false;
    for (const name of lines.FIELDS) Numora.markField(form[name], null);
  }

  function formIsValid() {
    if (!formTyped) return true;
    let first = null;
    for (const name of lines.FIELDS) {
      if (!showFieldError(name) && first === null) first = form[name];
    }
    if (first !== null) first.focus();
    return first === null;
  }

  function formChanged(event) {
    formTyped = true;
    const name = event.target.id;
    if (lines.FIELDS.includes(name) &&
        form[name].getAttribute('aria-invalid') === 'true') {
      showFieldError(name);
    }
    argsBox.value = lines.fromForm(form).join(' ');
    if (state.run) render();
  }

  function commandLineChanged() {
    settingsAsked += 1;
    worker.postMessage({type: 'settings', id: settingsAsked, args: words()});
    if (state.run) render();
  }

  function inField(element) {
    return element !== null && (element.isContentEditable ||
        ['INPUT', 'TEXTAREA', 'SELECT'].includes(element.tagName));
  }

  // A key goes on from a pause as the console's does, except where it
  // means something else here: typing in a field, a shortcut (Ctrl, Alt or
  // Meta), the keys that move about the page, and Enter or Space on a
  // button or link, which press it. Escape cancels.
  function keyGoesOn(event) {
    if (event.repeat || event.isComposing) return false;
    if (event.ctrlKey || event.altKey || event.metaKey) return false;
    if (inField(event.target)) return false;
    const pressesControl = (event.key === 'Enter' || event.key === ' ') &&
        event.target.closest && event.target.closest('button, a, summary');
    if (pressesControl) return false;
    return event.key.length === 1 || event.key === 'Enter';
  }

  function onKey(event) {
    if (state.phase !== 'paused' && state.phase !== 'running') return;
    if (event.key === 'Escape' && !inField(event.target)) {
      event.preventDefault();
      cancel();
    } else if (state.phase === 'paused' && keyGoesOn(event)) {
      event.preventDefault();
      next();
    }
  }

  // Copies text, and says beside the buttons that it did. what: see
  // copyAndSay.
  function copy(text, input, what) {
    Numora.copyAndSay(text, input, $('copied'), what);
  }

  // The file's name carries the seed; "minus" keeps a negative seed's sign
  // from reading as a separator.
  function fileName(run) {
    if (run.words === null) return 'numora-output.txt';
    const seed = run.facts.seed;
    return 'numora-seed-' + (seed < 0 ? 'minus' + -seed : seed) + '.txt';
  }

  // Text that stands on the page is saved as it is; a longer one is drawn
  // again by the worker, from the words that repeat the run.
  function download() {
    const run = state.run;
    if (state.phase !== 'ended' || !run.downloadable || run.downloading) return;
    const text = view.shownText();
    if (text !== null) {
      Numora.saveFile(new Blob([text], {type: 'text/plain'}), fileName(run));
      return;
    }
    run.downloading = true;
    render();
    worker.postMessage({type: 'collect', args: run.words || run.args,
      limit: Numora.ResultView.DOWNLOAD_BYTES});
  }

  function collected(blob) {
    const run = state.run;
    if (!run || !run.downloading) return;
    run.downloading = false;
    render();
    if (blob !== null) Numora.saveFile(blob, fileName(run));
  }

  // In another language the result and its notes are said again; the
  // draw itself is left as it is.
  Numora.texts.whenShown(() => {
    view.sayNotes();
    render();
  });

  startWorker();
  for (const input of form.querySelectorAll('.fields input, .switches input')) {
    input.addEventListener('input', formChanged);
  }
  argsBox.addEventListener('input', commandLineChanged);
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (formIsValid()) run(words());
  });
  $('help').addEventListener('click', () => run(['/h']));
  $('cancel').addEventListener('click', cancel);
  $('next').addEventListener('click', next);
  document.addEventListener('keydown', onKey);
  $('copy-output').addEventListener('click', () =>
    copy(view.shownText(), null, 'text'));
  $('download-output').addEventListener('click', download);
  $('copy-link').addEventListener('click', () =>
    copy($('share-link').value, $('share-link'), 'link'));
  $('copy-command').addEventListener('click', () =>
    copy($('result-command').value, $('result-command'), 'command-line'));

  const shared = lines.fromAddress(location.search);
  if (shared !== null) {
    argsBox.value = shared.join(' ');
    commandLineChanged();
    run(shared);
  } else {
    argsBox.value = lines.fromForm(form).join(' ');
  }
})();
