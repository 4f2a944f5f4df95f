// The page's side of the core's workers, whose own side is worker_main.js
// (in worker.js, as numoraWorkerMain): starts them, and runs one draw to
// its end. A page opened from disk may not start a worker from a file, so
// the worker is made from the function's text, through a Blob.
// Needs: worker.js, texts_en_numbers.js, console_draw.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

(function () {
  const url = URL.createObjectURL(new Blob(
      ['(' + numoraWorkerMain.toString() + ')();'],
      {type: 'text/javascript'}));

  // The most console text a draw run once may write: one round of the most
  // numbers writes under 256 KiB. A longer text is refused, not cut.
  const ONCE_TEXT_BYTES = 1024 * 1024;

  Numora.newCoreWorker = () => new Worker(url);

  // Runs the console program on args to its end, in a worker of its own,
  // and gives {out, err, status}: its standard output, standard error and
  // exit status. A run that pauses is not for this.
  Numora.drawOnce = (args) => new Promise((resolve, reject) => {
    const worker = Numora.newCoreWorker();
    const out = new TextDecoder();
    const err = new TextDecoder();
    let outText = '';
    let errText = '';
    worker.onmessage = (event) => {
      const message = event.data;
      if (message.type === 'text') {
        outText += out.decode(message.bytes, {stream: true});
      } else if (message.type === 'error') {
        errText += err.decode(message.bytes, {stream: true});
      } else if (message.type === 'end') {
        worker.terminate();
        if (message.bytes > ONCE_TEXT_BYTES) {
          reject(new Error(Numora.texts.say('page.worker.too-long',
              {bytes: message.bytes, most: ONCE_TEXT_BYTES})));
          return;
        }
        resolve({out: outText + out.decode(), err: errText + err.decode(),
          status: message.status});
      }
    };
    // The core stopped without ending the run (see page.js).
    worker.onerror = (event) => {
      event.preventDefault();
      worker.terminate();
      reject(new Error(Numora.texts.say('page.worker.stopped',
          {reason: event.message})));
    };
    worker.postMessage({type: 'run', args,
      limits: {textBytes: ONCE_TEXT_BYTES, ballRounds: 0, ballsPerRound: 0}});
  });

  // The numbers that the console program, given args (a unique round),
  // draws: the drawNumbers that the public draw and its check give
  // publicDraw.drawEntries.
  Numora.drawNumbers = async (args) => {
    const result = await Numora.drawOnce(args);
    if (result.status !== 0) throw new Error(result.err.trim());
    return Numora.publicDraw.numbersIn(result.out);
  };
})();
