// The page's worker: runs the C++ core (createNumoraCore, defined before
// this script in worker.js) and tells the page what the run shows. The
// console text stays here: the page gets only what it shows (the first
// SHOWN_BYTES of it, and the balls of the first rounds), and a download
// draws the run again, which gives the same bytes.
//
// Messages from the page:
//   {type: 'settings', id, args}  what the command line sets, for the form
//   {type: 'run', args}           start a run of these arguments
//   {type: 'next'}                go on after a pause
//   {type: 'collect', args, limit}  draw args again, without pauses, and
//                                 send the console text as a Blob
// Messages to the page:
//   {type: 'settings', id, settings}   named fields, see numoraReadCommandLine
//   {type: 'started', run}             see numoraStarted
//   {type: 'text', bytes}              standard output, up to SHOWN_BYTES
//   {type: 'error', bytes}             standard error, in order
//   {type: 'round', label, numbers, total}  a round's first balls
//   {type: 'progress', written, rounds}
//   {type: 'pause', written, rounds}   waits for 'next'
//   {type: 'end', status, bytes}       bytes: all of standard output
//   {type: 'collected', blob}          null: more than the limit
// Cancelling is the page's: it ends the worker and starts a new one.
'use strict';

// Standard output the page shows, and so the most it is sent.
const SHOWN_BYTES = 4 * 1024 * 1024;
// Balls are read for this many rounds at most, of this many numbers.
const BALL_ROUNDS = 100;
const BALLS_PER_ROUND = 100;
// How often progress is reported during a long run, and the worker
// answers the page.
const REPORT_MS = 100;
// Rounds drawn between two looks at the clock: 64 rounds of the most
// numbers take about a tenth of a second.
const ROUNDS_PER_SLICE = 64;
// A download's text is gathered in pieces of this size: a Blob of a few
// large pieces is one the browser can still read back at hundreds of MiB.
const PIECE_BYTES = 16 * 1024 * 1024;

const NUMBER_LINE = /^-?[0-9]+$/;
const HEADER_LINE = /^Drawing round number ([0-9]+)$/;

let core = null;

// Reads the balls of the first rounds from the console text: a round is a
// run of number lines, after its header when there is one, and ends at a
// blank line. Every round has the run's numDraw numbers; once a round has
// the balls it shows, the rest of it is passed over with one search for
// the blank line, so that a round of many numbers costs next to nothing.
class BallReader {
  constructor(numDraw) {
    this.numDraw = numDraw;
    this.decoder = new TextDecoder();
    this.partLine = '';  // the start of a line that a chunk cut
    this.label = null;   // the header of the round being read
    this.numbers = null; // its first numbers
    this.rounds = 0;     // rounds sent
  }

  get done() { return this.rounds >= BALL_ROUNDS; }

  // The round being read has all the balls it shows.
  get full() {
    return this.numbers !== null && this.numbers.length >= BALLS_PER_ROUND;
  }

  add(bytes) {
    const text = this.partLine + this.decoder.decode(bytes, {stream: true});
    let at = 0;  // the start of a line
    while (!this.done) {
      if (this.full) {
        // The blank line that ends the round follows a line feed. At a
        // chunk's start, the line feed before is the one partLine kept.
        const found = text.indexOf('\n\n', Math.max(at - 1, 0));
        if (found < 0) {
          this.partLine = text.endsWith('\n') ? '\n' : '';
          return;
        }
        this.endRound();
        at = found + 1;
        continue;
      }
      const end = text.indexOf('\n', at);
      if (end < 0) break;
      this.line(text.slice(at, end));
      at = end + 1;
    }
    this.partLine = this.done ? '' : text.slice(at);
  }

  line(line) {
    if (NUMBER_LINE.test(line)) {
      if (this.numbers === null) this.numbers = [];
      this.numbers.push(line);
      return;
    }
    this.endRound();
    const header = HEADER_LINE.exec(line);
    this.label = header ? 'Round ' + header[1] : null;
  }

  endRound() {
    if (this.numbers === null || this.done) return;
    self.postMessage({type: 'round', label: this.label,
      numbers: this.numbers, total: this.numDraw});
    this.rounds += 1;
    this.numbers = null;
  }

  finish() {
    if (this.partLine !== '' && !this.full) this.line(this.partLine);
    this.endRound();
  }
}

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

// What becomes of standard output: shown, read for balls, or gathered for a
// download. Only the byte count is kept of the rest.
let sink = null;

// The shown text goes to the page in batches (see send), not a message for
// each flush of the core's output, which comes once a round.
class ShownText {
  constructor() {
    this.bytes = 0;
    this.balls = new BallReader(0);  // numDraw comes with the plan
    this.batch = [];
  }

  add(view) {
    if (this.bytes < SHOWN_BYTES) {
      this.batch.push(view.slice(0, SHOWN_BYTES - this.bytes));
    }
    if (!this.balls.done) this.balls.add(view);
    this.bytes += view.length;
  }

  send() {
    if (this.batch.length === 0) return;
    const bytes = joined(this.batch);
    this.batch = [];
    self.postMessage({type: 'text', bytes}, [bytes.buffer]);
  }

  finish() {
    this.send();
    this.balls.finish();
  }
}

class GatheredText {
  constructor(limit) {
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

  blob() {
    if (this.bytes > this.limit) return null;
    this.endPiece();
    return new Blob(this.pieces, {type: 'text/plain'});
  }
}

function onOutput(stream, view) {
  if (stream === 2) {
    if (sink instanceof ShownText) {
      sink.send();  // the two streams keep their order
      self.postMessage({type: 'error', bytes: view.slice()});
    }
    return;
  }
  sink.add(view);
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

function end() {
  const status = core._numoraFinish();
  if (sink instanceof ShownText) {
    sink.finish();
    self.postMessage({type: 'end', status, bytes: sink.bytes});
  } else {
    self.postMessage({type: 'collected', blob: sink.blob()});
  }
}

// A long run lets the worker answer the page between its reports (what a
// command line typed meanwhile sets), through a message to itself: quicker
// than a timer, which browsers hold back to 4 ms and more.
const goOn = new MessageChannel();
goOn.port1.onmessage = () => drive();

// Draws until the run ends or pauses, reporting progress as it goes. A
// gathered run does not pause: the pause writes nothing.
function drive() {
  const shown = sink instanceof ShownText;
  const started = performance.now();
  for (;;) {
    if (core._numoraWriteRounds(ROUNDS_PER_SLICE) <= 0) return end();
    if (!shown) continue;
    const written = core._numoraRoundsWritten();
    if (core._numoraPauseDue()) {
      sink.send();
      sink.balls.endRound();
      self.postMessage({type: 'pause', written});
      return;  // 'next' goes on
    }
    if (performance.now() - started >= REPORT_MS) {
      sink.send();
      self.postMessage({type: 'progress', written});
      goOn.port2.postMessage(null);
      return;
    }
  }
}

function start(args, newSink) {
  sink = newSink;
  const ended = withArgv(args, (argc, argv) => core._numoraStart(argc, argv));
  if (ended >= 0) {
    if (sink instanceof ShownText) {
      sink.finish();
      self.postMessage({type: 'end', status: ended, bytes: sink.bytes});
    } else {
      self.postMessage({type: 'collected', blob: null});
    }
    return;
  }
  if (sink instanceof ShownText) {
    const run = JSON.parse(core.UTF8ToString(core._numoraStarted()));
    sink.balls.numDraw = run.numDraw;
    self.postMessage({type: 'started', run});
  }
  drive();
}

const waiting = [];  // messages that came before the core was ready

function handle(message) {
  if (message.type === 'settings') {
    self.postMessage({
      type: 'settings', id: message.id, settings: readCommandLine(message.args),
    });
  } else if (message.type === 'run') {
    start(message.args, new ShownText());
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
  self.postMessage({type: 'ready'});
  waiting.splice(0).forEach(handle);
});
