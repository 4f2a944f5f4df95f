// Reads the balls of the first rounds from the console text, in the core's
// worker (the build puts it into worker.js, before worker_main.js): a round
// is a run of number lines, after its header when there is one, and ends at
// a blank line. Once a round has the balls it shows, the rest of it is
// passed over with one search for the blank line, so that a round of many
// numbers costs next to nothing.
//
//   new BallReader({ballRounds, ballsPerRound}, onRound)
//   onRound(round, numbers): round, the number its header gives, or null
//   for a run without headers; numbers, the round's first ballsPerRound
//   number lines. The page puts the round into words.
'use strict';

const NUMBER_LINE = /^-?[0-9]+$/;
const HEADER_LINE = /^Drawing round number ([0-9]+)$/;

class BallReader {
  constructor({ballRounds, ballsPerRound}, onRound) {
    this.ballRounds = ballRounds;
    this.ballsPerRound = ballsPerRound;
    this.onRound = onRound;
    this.decoder = new TextDecoder();
    this.partLine = '';  // the start of a line that a chunk cut
    this.round = null;   // the number in the header of the round being read
    this.numbers = null; // its first numbers
    this.rounds = 0;     // rounds handed on
  }

  get done() { return this.rounds >= this.ballRounds; }

  // The round being read has all the balls it shows.
  get full() {
    return this.numbers !== null && this.numbers.length >= this.ballsPerRound;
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
    this.round = header ? Number(header[1]) : null;
  }

  // Hands on the round being read, if any: at a blank line, or at a pause,
  // which shows the round that waits.
  endRound() {
    if (this.numbers === null || this.done) return;
    this.onRound(this.round, this.numbers);
    this.rounds += 1;
    this.numbers = null;
  }

  // The console text has ended: its last line may have no line feed.
  finish() {
    if (this.partLine !== '' && !this.full) this.line(this.partLine);
    this.endRound();
  }
}

// Under node, for its tests.
