// The page: the form and the command line, the worker that runs the draws,
// and the result. Starts a draw at once when the address carries ?args=.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const form = $('settings');
  const argsBox = $('args');
  const view = new Numora.ResultView({
    balls: $('balls'), output: $('output'), messages: $('messages'),
    status: $('status'), outputNote: $('output-note'),
    copy: $('copy-output'), download: $('download-output'),
  });
  // A run longer than this shows its progress bar and Cancel button.
  const PROGRESS_DELAY_MS = 300;

  // The worker is made from the text of numoraWorkerMain (worker.js), as a
  // page opened from disk may not start a worker from a file.
  const workerUrl = URL.createObjectURL(new Blob(
      ['(' + numoraWorkerMain.toString() + ')();'],
      {type: 'text/javascript'}));
  let worker = null;
  let settingsAsked = 0;  // the newest question about the command line
  let current = null;     // the run under way: {args, seed, progressTimer}

  function startWorker() {
    worker = new Worker(workerUrl);
    worker.onmessage = (event) => onMessage(event.data);
    // The core stopped without ending the run (it aborts where the console
    // program would crash): the run ends with status 1 and the reason.
    worker.onerror = (event) => {
      event.preventDefault();
      worker.terminate();
      startWorker();
      if (!current) return;
      view.addError(new TextEncoder().encode(
          'numora: the draw stopped: ' + event.message + '\n'));
      end(1);
    };
  }

  function onMessage(message) {
    switch (message.type) {
      case 'settings':
        if (message.id === settingsAsked && !message.settings.help) {
          Numora.commandLine.toForm(message.settings, form);
        }
        break;
      case 'started':
        current.seed = message.seed;
        current.rounds = message.rounds;
        $('seed-used').textContent =
            message.seed === null ? '–' : String(message.seed);
        updateShareLink();
        break;
      case 'output':
        view.addOutput(message.bytes);
        worker.postMessage({type: 'taken', bytes: message.bytes.length});
        break;
      case 'error':
        view.addError(message.bytes);
        break;
      case 'progress':
        showProgress(message.written, message.rounds);
        break;
      case 'pause':
        showProgress(message.written, message.rounds);
        pause(message.written, message.rounds);
        break;
      case 'end':
        end(message.status);
        break;
    }
  }

  // The words of the command line box.
  function words() {
    return Numora.commandLine.split(argsBox.value);
  }

  function run(args) {
    if (current) cancel();
    view.reset();
    current = {args, seed: null, rounds: 0, help: false};
    $('seed-used').textContent = '–';
    $('summary').textContent = 'Drawing…';
    $('draw').disabled = false;
    current.progressTimer = setTimeout(() => {
      $('running').hidden = false;
    }, PROGRESS_DELAY_MS);
    worker.postMessage({type: 'run', args});
  }

  function showProgress(written, rounds) {
    const bar = $('progress');
    bar.max = Math.max(rounds, 1);
    bar.value = written;
    $('progress-text').textContent =
        written + ' of ' + rounds + ' rounds';
  }

  function pause(written, rounds) {
    clearTimeout(current.progressTimer);
    $('running').hidden = true;
    current.paused = true;
    $('paused').hidden = false;
    $('summary').textContent =
        'Round ' + written + ' of ' + rounds + ' drawn. Next round?';
    $('next').focus();
  }

  function next() {
    if (!current || !current.paused) return;
    current.paused = false;
    $('paused').hidden = true;
    worker.postMessage({type: 'next'});
  }

  function end(status) {
    const run = current;
    current = null;
    clearTimeout(run.progressTimer);
    $('running').hidden = true;
    $('paused').hidden = true;
    view.finish(status);
    const drew = run.seed !== null && view.bytes > 0;
    $('summary').textContent = status === 0 ?
        (drew ? 'Done. Seed ' + run.seed + ' gives these numbers.' : 'Done.') :
        'The run ended with exit status ' + status + '; see the messages.';
    $('summary').classList.toggle('failed', status !== 0);
  }

  // Ends the run under way: the worker is stopped wherever it is, and a
  // new one takes its place.
  function cancel() {
    if (!current) return;
    clearTimeout(current.progressTimer);
    worker.terminate();
    startWorker();
    current = null;
    $('running').hidden = true;
    $('paused').hidden = true;
    $('status').textContent = 'cancelled';
    $('summary').textContent = 'Cancelled.';
  }

  // The link repeats the draw: after a draw whose seed came from the clock
  // it carries that seed too.
  function updateShareLink() {
    let args = words();
    if (current && current.seed !== null && !args.some(isSeed)) {
      args = args.concat('-s' + current.seed);
    }
    $('share-link').value = Numora.commandLine.shareLink(location, args);
  }

  function isSeed(word) {
    return word.startsWith('-s');
  }

  function formChanged() {
    argsBox.value = Numora.commandLine.fromForm(form).join(' ');
    updateShareLink();
  }

  function commandLineChanged() {
    settingsAsked += 1;
    worker.postMessage({type: 'settings', id: settingsAsked, args: words()});
    updateShareLink();
  }

  function fallbackCopy(input) {
    input.select();
    document.execCommand('copy');
  }

  startWorker();
  for (const input of form.querySelectorAll('.fields input, .switches input')) {
    input.addEventListener('input', formChanged);
  }
  argsBox.addEventListener('input', commandLineChanged);
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    run(words());
  });
  $('help').addEventListener('click', () => run(['/h']));
  $('cancel').addEventListener('click', cancel);
  // A key goes on once: its release must not also press the Next round
  // button, which has the focus again when the next pause comes at once.
  let keyGoingOn = false;
  $('next').addEventListener('click', () => {
    if (!keyGoingOn) next();
  });
  document.addEventListener('keydown', (event) => {
    if (!current || !current.paused || event.repeat) return;
    if (['Shift', 'Control', 'Alt', 'Meta', 'Tab'].includes(event.key)) return;
    event.preventDefault();
    keyGoingOn = true;
    next();
  });
  document.addEventListener('keyup', () => {
    keyGoingOn = false;
  });
  $('copy-output').addEventListener('click', () => {
    view.copyText().catch(() => fallbackCopy($('output')));
  });
  $('download-output').addEventListener('click', () => {
    const seed = $('seed-used').textContent;
    view.download('numora-' + (/^-?[0-9]+$/.test(seed) ? 'seed-' + seed : 'output') + '.txt');
  });
  $('copy-link').addEventListener('click', () => {
    const link = $('share-link');
    if (navigator.clipboard) {
      navigator.clipboard.writeText(link.value).catch(() => fallbackCopy(link));
    } else {
      fallbackCopy(link);
    }
  });

  const shared = Numora.commandLine.fromAddress(location.search);
  if (shared !== null) {
    argsBox.value = shared.join(' ');
    commandLineChanged();
    run(shared);
  } else {
    formChanged();
  }
})();
