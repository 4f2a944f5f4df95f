// The result of a run as it arrives: the balls of the first rounds, the
// console text while it is short enough to stand on the page, and the
// messages as they come.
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

  // A limit, a whole number of MiB.
  function limitSize(bytes) {
    return bytes / MIB + ' MiB';
  }

  // A size beyond `limit`, with the decimals it takes to read as more
  // than the limit (4,216,265 bytes is 4.02 MiB, not 4.0).
  function sizeBeyond(bytes, limit) {
    let digits = 1;
    while (digits < 6 && Number((bytes / MIB).toFixed(digits)) <= limit / MIB) {
      digits += 1;
    }
    return (bytes / MIB).toFixed(digits) + ' MiB';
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
      this.ballsCut = false;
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
      this.el.ballsNote.hidden = false;
      this.el.ballsNote.textContent = 'Balls are shown for the first ' +
          LIMITS.ballRounds + ' of the ' + rounds + ' rounds.';
    }

    // Where all the numbers are, once the run has ended: added to the note
    // above the balls when they are not all shown.
    tellWhereAllAre(where) {
      if (this.el.ballsNote.hidden && !this.ballsCut) return;
      this.el.ballsNote.hidden = false;
      if (this.el.ballsNote.textContent === '') {
        this.el.ballsNote.textContent = 'Some rounds have more numbers than ' +
            'balls are shown for.';
      }
      this.el.ballsNote.textContent += ' ' + where;
    }

    addRound(label, numbers, total) {
      const name = label || 'Drawn numbers';
      const group = document.createElement('div');
      group.className = 'round';
      const title = document.createElement('p');
      title.className = 'round-title';
      const cut = total > numbers.length;
      this.ballsCut = this.ballsCut || cut;
      title.textContent = cut ?
        name + ': balls for the first ' + numbers.length + ' of its ' +
            total + ' numbers' :
        name;
      const list = document.createElement('ul');
      list.className = 'ball-list';
      list.setAttribute('aria-label', name);
      for (const number of numbers) {
        const ball = document.createElement('li');
        ball.className = 'ball' + (number.length > 3 ? ' wide' : '');
        ball.textContent = number;
        list.appendChild(ball);
      }
      group.append(title, list);
      this.el.balls.appendChild(group);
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
        this.el.outputNote.textContent = 'The console text is ' +
            sizeBeyond(bytes, downloadable ? LIMITS.textBytes : DOWNLOAD_BYTES) +
            ', more than the ' + limitSize(LIMITS.textBytes) +
            ' this page shows. ' + (downloadable ?
              'Download it below: the page draws it again for the file.' :
              'It is also more than the ' + limitSize(DOWNLOAD_BYTES) +
              ' this page can download: the console program writes all of ' +
              'it with the command line of this draw.');
      }
      this.tellWhereAllAre(shown ? 'The console text below has all of them.' :
        downloadable ? 'The download has all of them.' :
        'The console program writes all of them.');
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
