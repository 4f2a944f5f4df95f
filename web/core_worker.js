// Workers that run the core (numoraWorkerMain, from worker.js), and one
// draw run to its end. A page opened from disk may not start a worker from
// a file, so the worker is made from the function's text, through a Blob.
'use strict';
var Numora = window.Numora || {};
window.Numora = Numora;

(function () {
  const url = URL.createObjectURL(new Blob(
      ['(' + numoraWorkerMain.toString() + ')();'],
      {type: 'text/javascript'}));

  Numora.newCoreWorker = () => new Worker(url);

  // Runs the console program on args to its end, in a worker of its own,
  // and gives {out, err, status}: its standard output (up to the 4 MiB a
  // worker shows), standard error and exit status. A run that pauses is
  // not for this.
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
        resolve({out: outText + out.decode(), err: errText + err.decode(),
          status: message.status});
      }
    };
    worker.onerror = (event) => {
      event.preventDefault();
      worker.terminate();
      reject(new Error('The draw stopped: ' + event.message));
    };
    worker.postMessage({type: 'run', args});
  });
})();
