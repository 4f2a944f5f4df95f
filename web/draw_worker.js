// The page's worker: runs the C++ core (createNumoraCore, defined before
// this script in worker.js) and tells the page what the run writes.
//
// Messages from the page:
//   {type: 'settings', id, args}  what the command line sets, for the form
//   {type: 'run', args}           start a run of these arguments
//   {type: 'next'}                go on after a pause
//   {type: 'taken', bytes}        the page has taken in an 'output' message
// Messages to the page:
//   {type: 'ready'}                              the core is loaded
//   {type: 'settings', id, settings}
//   {type: 'started', seed, rounds}             seed null: nothing drawn
//   {type: 'output', bytes}                      standard output, in order
//   {type: 'error', bytes}                       standard error, in order
//   {type: 'progress', written, rounds}
//   {type: 'pause', written, rounds}             waits for 'next'
//   {type: 'end', status}
// Cancelling is the page's: it ends the worker and starts a new one.
'use strict';

// Standard output is passed on in batches of this size at most, so that a
// run of many small rounds does not send a message per round.
const BATCH_BYTES = 1 << 20;
// How often progress is reported, and batches sent, during a long run.
const REPORT_MS = 100;
// Rounds drawn between two looks at the clock.
const ROUNDS_PER_SLICE = 64;
// Output sent and not yet taken in by the page, beyond which the run waits:
// a worker that outran the page would fill the page's memory with
// messages, and its progress would lag behind.
const IN_FLIGHT_BYTES = 8 << 20;

let core = null;
let batch = new Uint8Array(BATCH_BYTES);
let batchSize = 0;
let inFlight = 0;        // bytes sent that the page has not taken yet
let heldBack = false;    // drive() waits for the page to take output

function send(bytes) {
  inFlight += bytes.length;
  self.postMessage({type: 'output', bytes}, [bytes.buffer]);
}

function sendBatch() {
  if (batchSize === 0) return;
  const bytes = batch.slice(0, batchSize);
  batchSize = 0;
  send(bytes);
}

function onOutput(stream, view) {
  if (stream === 2) {
    sendBatch();  // keeps the order of the two streams
    self.postMessage({type: 'error', bytes: view.slice()});
    return;
  }
  if (batchSize + view.length > BATCH_BYTES) sendBatch();
  if (view.length > BATCH_BYTES) {
    send(view.slice());
  } else {
    batch.set(view, batchSize);
    batchSize += view.length;
  }
}

// Calls f with argc and argv (in the core's memory) for args; argv[0] is
// the program's name, as on the console.
function withArgv(args, f) {
  const words = ['numora'].concat(args);
  const pointers = words.map((word) => {
    const size = core.lengthBytesUTF8(word) + 1;
    const at = core._malloc(size);
    core.stringToUTF8(word, at, size);
    return at;
  });
  const argv = core._malloc(4 * pointers.length);
  core.HEAPU32.set(pointers, argv >> 2);
  try {
    return f(words.length, argv);
  } finally {
    pointers.forEach((at) => core._free(at));
    core._free(argv);
  }
}

function settingsOf(args) {
  const fields = core._malloc(4 * 10);
  withArgv(args, (argc, argv) => core._numoraSettings(argc, argv, fields));
  const v = Array.from(new Int32Array(core.HEAPU8.buffer, fields, 10));
  core._free(fields);
  return {
    rounds: v[0], numDraw: v[1], low: v[2], high: v[3],
    seed: v[4] ? v[5] : null,
    sorted: !!v[6], pause: !!v[7], unique: !!v[8], help: !!v[9],
  };
}

function end(status) {
  sendBatch();
  self.postMessage({type: 'end', status});
}

// Draws until the run ends or pauses, reporting progress as it goes.
function drive() {
  const rounds = core._numoraRounds();
  let lastReport = performance.now();
  for (;;) {
    const more = core._numoraWriteRounds(ROUNDS_PER_SLICE);
    if (more < 0) return end(core._numoraFinish());
    if (more === 0) return end(core._numoraFinish());
    const written = core._numoraRoundsWritten();
    if (core._numoraPauseDue()) {
      sendBatch();
      self.postMessage({type: 'pause', written, rounds});
      return;  // 'next' goes on
    }
    const now = performance.now();
    if (now - lastReport >= REPORT_MS) {
      sendBatch();
      self.postMessage({type: 'progress', written, rounds});
      lastReport = now;
    }
    if (inFlight > IN_FLIGHT_BYTES) {
      heldBack = true;
      return;  // 'taken' goes on
    }
  }
}

function start(args) {
  batchSize = 0;
  inFlight = 0;
  heldBack = false;
  const ended = withArgv(args, (argc, argv) => core._numoraStart(argc, argv));
  if (ended >= 0) return end(ended);
  // A run that shows the help draws nothing and has no seed.
  const drawn = !settingsOf(args).help;
  self.postMessage({
    type: 'started', seed: drawn ? core._numoraSeed() : null,
    rounds: core._numoraRounds(),
  });
  drive();
}

const waiting = [];  // messages that came before the core was ready

function handle(message) {
  if (message.type === 'settings') {
    self.postMessage({
      type: 'settings', id: message.id, settings: settingsOf(message.args),
    });
  } else if (message.type === 'run') {
    start(message.args);
  } else if (message.type === 'next') {
    drive();
  } else if (message.type === 'taken') {
    inFlight -= message.bytes;
    if (heldBack && inFlight <= IN_FLIGHT_BYTES / 2) {
      heldBack = false;
      drive();
    }
  }
}

self.onmessage = (event) => {
  if (core) handle(event.data);
  else waiting.push(event.data);
};

createNumoraCore({onOutput}).then((module) => {
  core = module;
  self.postMessage({type: 'ready'});
  waiting.splice(0).forEach(handle);
});
