// The result of a run as it arrives: the balls of the first rounds, the
// console text while it is short enough to stand on the page, and the
// messages as they come.
// Needs: texts.js, texts_en_numbers.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.ResultView = (function () {
  // What a run shows, and so all that the worker sends of it (with 'run'):
  // console text up to textBytes stands on the page, and a longer one is
  // offered as a download only; balls are shown for ballRounds rounds at
  // most, of ballsPerRound numbers.
  const LIMITS = Object.freeze({
    textBytes: 4 * 1024 * 1024, ballRounds: 100, ballsPerRound: 100,
  });
  // Console text up to this size can be downloaded: the worker draws the
  // run again into a Blob. Chromium reads back Blobs of this size in one
  // piece; far larger ones failed with nothing said.
  const DOWNLOAD_BYTES = 256 * 1024 * 1024;

  const MIB = 1024 * 1024;
  const say = (key, values) => Numora.texts.say(key, values);

  // A size in MiB with `digits` decimals, as the page's language writes it.
  function mib(bytes, digits) {
    return say('numbers.console.size', {size: Numora.texts.number(
        bytes / MIB, Numora.texts.language(), digits)});
  }

  // A limit, a whole number of MiB.
  function limitSize(bytes) {
    return mib(bytes, 0);
  }

  // A size beyond `limit`, with the decimals it takes to read as more
  // than the limit (4,216,265 bytes is 4.02 MiB, not 4.0).
  function sizeBeyond(bytes, limit) {
    let digits = 1;
    while (digits < 6 && Number((bytes / MIB).toFixed(digits)) <= limit / MIB) {
      digits += 1;
    }
    return mib(bytes, digits);
  }

  // A round's title and the name of its balls, as addRound keeps them.
  function sayRound({round, shown, total, title, list}) {
    const name = round === null ? say('numbers.round.unnumbered') :
      say('numbers.round.label', {round});
    title.textContent = total > shown ?
      say('numbers.round.cut', {name, shown, total}) : name;
    list.setAttribute('aria-label', name);
  }

  class ResultView {
    constructor(elements) {
      this.el = elements;
      this.reset();
    }

    reset() {
      this.text = '';
      this.decoder = new TextDecoder();
      this.bytes = 0;
      this.roundsCut = null;  // {shown, rounds} when not all rounds have balls
      this.ballsCut = false;
      // What the view has said, to say again in another language: each
      // round's {round, shown, total, title, list}; where all the numbers
      // are (a key), once told; the console text's size when too long.
      this.rounds = [];
      this.where = null;
      this.beyond = null;
      this.el.balls.textContent = '';
      this.el.ballsNote.textContent = '';
      this.el.ballsNote.hidden = true;
      this.el.output.textContent = '';
      this.el.messages.textContent = '';
      this.el.status.textContent = '';
      this.el.outputNote.hidden = true;
      this.el.copy.disabled = true;
      this.el.download.disabled = true;
    }

    addText(bytes) {
      this.text += this.decoder.decode(bytes, {stream: true});
    }

    // Standard error is shown as it comes, so that a warning stands beside
    // the rounds it is about while the run waits.
    addError(bytes) {
      this.el.messages.textContent += new TextDecoder().decode(bytes);
    }

    // The run draws `rounds`: when balls cannot show them all, the note
    // says so above them, where it is seen first.
    expectRounds(rounds) {
      if (rounds <= LIMITS.ballRounds) return;
      this.roundsCut = {shown: LIMITS.ballRounds, rounds};
      this.el.ballsNote.hidden = false;
      this.sayNotes();
    }

    // What the balls leave out: rounds, or else numbers of some rounds.
    whatIsCut() {
      return this.roundsCut !== null ?
        say('numbers.balls.rounds-cut', {shown: this.roundsCut.shown,
          rounds: Numora.texts.number(this.roundsCut.rounds)}) :
        say('numbers.balls.numbers-cut');
    }

    // Where all the numbers are (the key of its text), once the run has
    // ended: added to the note above the balls when they are not all shown.
    tellWhereAllAre(where) {
      if (this.roundsCut === null && !this.ballsCut) return;
      this.where = where;
      this.el.ballsNote.hidden = false;
      this.sayNotes();
    }

    // The notes, in the language the page is in.
    sayNotes() {
      if (this.roundsCut !== null || this.ballsCut) {
        this.el.ballsNote.textContent = this.where === null ?
          this.whatIsCut() : say('numbers.balls.note',
              {cut: this.whatIsCut(), where: say(this.where)});
      }
      this.rounds.forEach(sayRound);
      if (this.beyond !== null) {
        const {bytes, downloadable} = this.beyond;
        this.el.outputNote.textContent = say(downloadable ?
          'numbers.console.beyond-page' : 'numbers.console.beyond-download', {
          size: sizeBeyond(bytes,
              downloadable ? LIMITS.textBytes : DOWNLOAD_BYTES),
          shown: limitSize(LIMITS.textBytes),
          most: limitSize(DOWNLOAD_BYTES),
        });
      }
    }

    // round: the number of its header, or null when the run has none.
    addRound(round, numbers, total) {
      const group = document.createElement('div');
      group.className = 'round';
      const title = document.createElement('p');
      title.className = 'round-title';
      const cut = total > numbers.length;
      this.ballsCut = this.ballsCut || cut;
      const list = document.createElement('ul');
      list.className = 'ball-list';
      for (const number of numbers) {
        const ball = document.createElement('li');
        ball.className = 'ball' + (number.length > 3 ? ' wide' : '');
        ball.textContent = number;
        list.appendChild(ball);
      }
      group.append(title, list);
      this.el.balls.appendChild(group);
      const shown = {round, shown: numbers.length, total, title, list};
      this.rounds.push(shown);
      sayRound(shown);
    }

    // The run has ended with status, having written `bytes` of console
    // text. Returns whether the text can be downloaded.
    finish(status, bytes) {
      this.bytes = bytes;
      this.el.status.textContent = String(status);
      const shown = bytes <= LIMITS.textBytes;
      const downloadable = bytes > 0 && bytes <= DOWNLOAD_BYTES;
      if (shown) {
        this.el.output.textContent = this.text + this.decoder.decode();
      } else {
        this.text = null;
        this.el.outputNote.hidden = false;
        this.beyond = {bytes, downloadable};
        this.sayNotes();
      }
      this.tellWhereAllAre(shown ? 'numbers.balls.all-in-text' :
        downloadable ? 'numbers.balls.all-in-download' :
        'numbers.balls.all-in-console');
      this.el.copy.disabled = !shown || bytes === 0;
      this.el.download.disabled = !downloadable;
      return downloadable;
    }

    // The text as it stands on the page, when all of it does.
    shownText() {
      return this.text;
    }
  }

  ResultView.LIMITS = LIMITS;
  ResultView.DOWNLOAD_BYTES = DOWNLOAD_BYTES;
  return ResultView;
})();
