// The result of a run as it arrives: the console text (kept in bounded
// memory), the balls of the first rounds, and the text's copy and download.
'use strict';
var Numora = window.Numora || {};
window.Numora = Numora;

Numora.ResultView = (function () {
  // Console text up to this size stands on the page; a longer text is
  // offered as a download only (a page with more becomes slow to scroll).
  const SHOWN_BYTES = 4 * 1024 * 1024;
  // Console text up to this size is kept for the download. The browser may
  // keep the pieces on disk; beyond this the page keeps nothing more, and
  // the console program writes the whole text from the same seed.
  const KEPT_BYTES = 512 * 1024 * 1024;
  // Balls are shown for this many rounds at most, of this many numbers.
  const BALL_ROUNDS = 100;
  const BALLS_PER_ROUND = 100;

  const NUMBER_LINE = /^-?[0-9]+$/;
  const HEADER_LINE = /^Drawing round number ([0-9]+)$/;

  function megabytes(bytes) {
    return (bytes / (1024 * 1024)).toFixed(1) + ' MiB';
  }

  class ResultView {
    constructor(elements) {
      this.el = elements;
      this.reset();
    }

    reset() {
      this.pieces = [];        // Blobs of the console text, in order
      this.text = '';          // the text while it is short enough to show
      this.bytes = 0;
      this.keptAll = true;
      this.decoder = new TextDecoder();
      this.partLine = '';      // an unfinished line, for the balls
      this.round = null;       // numbers of the round being read
      this.roundLabel = null;
      this.roundsShown = 0;
      this.ballsCut = false;
      this.errors = '';
      this.el.balls.textContent = '';
      this.el.output.textContent = '';
      this.el.messages.textContent = '';
      this.el.status.textContent = '';
      this.el.outputNote.hidden = true;
      this.el.copy.disabled = true;
      this.el.download.disabled = true;
    }

    addOutput(bytes) {
      if (this.bytes + bytes.length <= KEPT_BYTES) {
        this.pieces.push(new Blob([bytes]));
      } else {
        this.keptAll = false;
      }
      this.bytes += bytes.length;
      if (this.text !== null) {
        if (this.bytes <= SHOWN_BYTES) {
          this.text += this.decoder.decode(bytes, {stream: true});
        } else {
          this.text = null;  // too long for the page from now on
        }
      }
      if (this.roundsShown < BALL_ROUNDS) {
        this.readLines(new TextDecoder().decode(bytes));
      }
    }

    addError(bytes) {
      this.errors += new TextDecoder().decode(bytes);
    }

    // Rounds are the runs of number lines, each after its header, if any.
    readLines(chunk) {
      const lines = (this.partLine + chunk).split('\n');
      this.partLine = lines.pop();
      for (const line of lines) {
        if (NUMBER_LINE.test(line)) {
          if (this.round === null) this.round = [];
          if (this.round.length < BALLS_PER_ROUND) this.round.push(line);
          else this.ballsCut = true;
          continue;
        }
        this.endRound();
        const header = HEADER_LINE.exec(line);
        this.roundLabel = header ? 'Round ' + header[1] : null;
        if (this.roundsShown >= BALL_ROUNDS) break;
      }
    }

    endRound() {
      if (this.round === null) return;
      if (this.roundsShown < BALL_ROUNDS) this.showRound(this.round);
      else this.ballsCut = true;
      this.round = null;
    }

    showRound(numbers) {
      const label = this.roundLabel || 'Drawn numbers';
      const group = document.createElement('div');
      group.className = 'round';
      const title = document.createElement('p');
      title.className = 'round-title';
      title.textContent = label;
      const list = document.createElement('ul');
      list.className = 'ball-list';
      list.setAttribute('aria-label', label);
      for (const number of numbers) {
        const ball = document.createElement('li');
        ball.className = 'ball' + (number.length > 3 ? ' wide' : '');
        ball.textContent = number;
        list.appendChild(ball);
      }
      group.append(title, list);
      this.el.balls.appendChild(group);
      this.roundsShown += 1;
    }

    // The run has ended with status: the text, the messages and the status
    // are filled in now, all at once.
    finish(status) {
      if (this.partLine !== '' && this.roundsShown < BALL_ROUNDS) {
        this.readLines('\n');
      }
      this.endRound();
      if (this.ballsCut) {
        const note = document.createElement('p');
        note.className = 'hint';
        note.textContent = 'Balls are shown for the first ' + BALL_ROUNDS +
            ' rounds of up to ' + BALLS_PER_ROUND +
            ' numbers; the console text has all of them.';
        this.el.balls.appendChild(note);
      }
      if (this.text !== null) {
        this.el.output.textContent =
            this.text + this.decoder.decode();
      } else {
        this.el.outputNote.hidden = false;
        this.el.outputNote.textContent = 'The console text is ' +
            megabytes(this.bytes) + ', more than the ' +
            megabytes(SHOWN_BYTES) + ' this page shows. ' +
            (this.keptAll ?
              'Download it below.' :
              'The download holds its first ' + megabytes(KEPT_BYTES) +
              '; the console program writes all of it from the same ' +
              'seed and command line.');
      }
      this.el.messages.textContent = this.errors;
      this.el.status.textContent = String(status);
      this.el.copy.disabled = this.text === null;
      this.el.download.disabled = this.bytes === 0;
    }

    copyText() {
      return navigator.clipboard.writeText(this.el.output.textContent);
    }

    download(name) {
      const url = URL.createObjectURL(
          new Blob(this.pieces, {type: 'text/plain'}));
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
    }
  }

  ResultView.SHOWN_BYTES = SHOWN_BYTES;
  ResultView.KEPT_BYTES = KEPT_BYTES;
  return ResultView;
})();
