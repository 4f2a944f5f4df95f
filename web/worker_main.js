// Inside the core's worker: runs the C++ core (createNumoraCore, defined
// before this script in worker.js, with BallReader) and tells the page
// what the run shows. The page's side is worker_client.js. The console
// text stays here: the page gets only what it shows (the text up to a
// size, and the balls of the first rounds), and a download draws the run
// again, which gives the same bytes.
//
// Messages from the page:
//   {type: 'settings', id, args}  what the command line sets, for the form
//   {type: 'run', args, limits}   start a run of these arguments; limits:
//                                 {textBytes, ballRounds, ballsPerRound},
//                                 the most text and balls the page is sent
//   {type: 'next'}                go on after a pause
//   {type: 'collect', args, limit}  draw args again, without pauses, and
//                                 send the console text as a Blob
// Messages to the page:
//   {type: 'settings', id, settings}   named fields, see numoraReadCommandLine
//   {type: 'started', run}             see numoraStarted
//   {type: 'text', bytes}              standard output, up to textBytes
//   {type: 'error', bytes}             standard error, in order
//   {type: 'round', round, numbers, total}  a round's first balls
//   {type: 'progress', written}        rounds written so far
//   {type: 'pause', written}           waits for 'next'
//   {type: 'end', status, bytes}       bytes: all of standard output
//   {type: 'collected', blob}          null: more than the limit
// Cancelling is the page's: it ends the worker and starts a new one. So is
// a run that stops: the core aborts where the console program would crash,
// and the worker's onerror tells the page.
// Needs: ball_reader.js.
'use strict';

// How often progress is reported during a long run, and the worker
// answers the page.
const REPORT_MS = 100;
// Rounds drawn between two looks at the clock: 64 rounds of the most
// numbers take about a tenth of a second.
const ROUNDS_PER_SLICE = 64;
// A download's text is gathered in pieces of this size: a Blob of a few
// large pieces is one the browser can still read back at hundreds of MiB.
const PIECE_BYTES = 16 * 1024 * 1024;

let core = null;

// Pieces of bytes as one array.
function joined(pieces) {
  const bytes = new Uint8Array(
      pieces.reduce((size, piece) => size + piece.length, 0));
  let at = 0;
  for (const piece of pieces) {
    bytes.set(piece, at);
    at += piece.length;
  }
  return bytes;
}

// Where the run's output goes: to the page that follows the run
// (ShownText), or into a download (GatheredText). Both have started(run),
// add(view) for standard output, addError(view) for standard error, and
// end(status), which tells the page that the run is over; a sink that is
// `followed` also reports its progress and pauses.
let sink = null;

// What the page shows: the text up to limits.textBytes and the balls. The
// text goes to the page in batches (see send), not a message for each
// flush of the core's output, which comes once a round; only the byte
// count is kept of the rest.
class ShownText {
  constructor(limits) {
    this.followed = true;
    this.limit = limits.textBytes;
    this.bytes = 0;
    this.numDraw = null;
    this.balls = new BallReader(limits, (round, numbers) => {
      self.postMessage({type: 'round', round, numbers, total: this.numDraw});
    });
    this.batch = [];
  }

  started(run) {
    this.numDraw = run.numDraw;
    self.postMessage({type: 'started', run});
  }

  add(view) {
    if (this.bytes < this.limit) {
      this.batch.push(view.slice(0, this.limit - this.bytes));
    }
    if (!this.balls.done) this.balls.add(view);
    this.bytes += view.length;
  }

  addError(view) {
    this.send();  // the two streams keep their order
    self.postMessage({type: 'error', bytes: view.slice()});
  }

  send() {
    if (this.batch.length === 0) return;
    const bytes = joined(this.batch);
    this.batch = [];
    self.postMessage({type: 'text', bytes}, [bytes.buffer]);
  }

  // The round that waits is shown whole before the pause.
  pause(written) {
    this.send();
    this.balls.endRound();
    self.postMessage({type: 'pause', written});
  }

  progress(written) {
    this.send();
    self.postMessage({type: 'progress', written});
  }

  end(status) {
    this.send();
    this.balls.finish();
    self.postMessage({type: 'end', status, bytes: this.bytes});
  }
}

// A download's text, gathered up to its limit; standard error is not part
// of it.
class GatheredText {
  constructor(limit) {
    this.followed = false;
    this.limit = limit;
    this.bytes = 0;
    this.pieces = [];
    this.piece = new Uint8Array(PIECE_BYTES);
    this.used = 0;
  }

  add(view) {
    this.bytes += view.length;
    if (this.bytes > this.limit) return;
    let at = 0;
    while (at < view.length) {
      const size = Math.min(view.length - at, PIECE_BYTES - this.used);
      this.piece.set(view.subarray(at, at + size), this.used);
      this.used += size;
      at += size;
      if (this.used === PIECE_BYTES) this.endPiece();
    }
  }

  endPiece() {
    this.pieces.push(this.piece.slice(0, this.used));
    this.used = 0;
  }

  started() {}
  addError() {}

  end() {
    let blob = null;
    if (this.bytes <= this.limit) {
      this.endPiece();
      blob = new Blob(this.pieces, {type: 'text/plain'});
    }
    self.postMessage({type: 'collected', blob});
  }
}

function onOutput(stream, view) {
  if (stream === 2) sink.addError(view);
  else sink.add(view);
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

function readCommandLine(args) {
  return JSON.parse(core.UTF8ToString(
      withArgv(args, (argc, argv) => core._numoraReadCommandLine(argc, argv))));
}

// A long run lets the worker answer the page between its reports (what a
// command line typed meanwhile sets), through a message to itself: quicker
// than a timer, which browsers hold back to 4 ms and more.
const goOn = new MessageChannel();
goOn.port1.onmessage = () => drive();

// Draws until the run ends or pauses, reporting progress as it goes. A
// gathered run does not pause: the pause writes nothing.
function drive() {
  const started = performance.now();
  for (;;) {
    if (core._numoraWriteRounds(ROUNDS_PER_SLICE) === 0) {
      sink.end(core._numoraFinish());
      return;
    }
    if (!sink.followed) continue;
    const written = core._numoraRoundsWritten();
    if (core._numoraPauseDue()) {
      sink.pause(written);
      return;  // 'next' goes on
    }
    if (performance.now() - started >= REPORT_MS) {
      sink.progress(written);
      goOn.port2.postMessage(null);
      return;
    }
  }
}

function start(args, newSink) {
  sink = newSink;
  withArgv(args, (argc, argv) => core._numoraStart(argc, argv));
  sink.started(JSON.parse(core.UTF8ToString(core._numoraStarted())));
  drive();
}

const waiting = [];  // messages that came before the core was ready

function handle(message) {
  if (message.type === 'settings') {
    self.postMessage({
      type: 'settings', id: message.id, settings: readCommandLine(message.args),
    });
  } else if (message.type === 'run') {
    start(message.args, new ShownText(message.limits));
  } else if (message.type === 'collect') {
    start(message.args, new GatheredText(message.limit));
  } else if (message.type === 'next') {
    drive();
  }
}

self.onmessage = (event) => {
  if (core) handle(event.data);
  else waiting.push(event.data);
};

createNumoraCore({onOutput}).then((module) => {
  core = module;
  waiting.splice(0).forEach(handle);
});
