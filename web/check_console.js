// The console's part of numora-check.js: node numora-check.js RECORD
// ENTRANTS [ANNOUNCEMENT] checks a public draw's record as the page's
// "Check a draw" does, with the same code, drawing again with numora.js
// beside it. It prints the page's answer and exits 0 when the record is
// correct, 1 when it is not, and 2 for bad usage or a check that could not
// be made (a clear line on standard error).
// Its words are the check's (texts_en_check.js), in the language the
// texts are shown in.
// Needs: record_check.js, texts_en_check.js.
'use strict';
(function () {
  const fs = require('fs');
  const path = require('path');
  const {execFile} = require('child_process');
  const say = (key, values) => Numora.texts.say(key, values);
  const usage = () => say('check.console.usage',
      {command: 'node numora-check.js'});

  function stop(message) {
    process.stderr.write(say('check.console.error',
        {program: 'numora-check', message}) + '\n');
    process.exitCode = 2;
  }

  function read(file) {
    try {
      return fs.readFileSync(file, 'utf8');
    } catch (error) {
      throw new Error(say('check.console.cannot-read',
          {file, reason: error.message}));
    }
  }

  // What numora draws with these words, by numora.js.
  function drawNumbers(words) {
    const program = path.join(__dirname, 'numora.js');
    const args = [program, ...words];
    return new Promise((resolve, reject) => {
      execFile(process.execPath, args, {timeout: 60000},
          (error, stdout, stderr) => {
            if (error) {
              reject(new Error(say('check.console.draw-failed',
                  {command: ['node', ...args].join(' '),
                    reason: stderr.trim() || error.message})));
            } else {
              resolve(Numora.publicDraw.numbersIn(stdout));
            }
          });
    });
  }

  const args = process.argv.slice(2);
  if (args.length < 2 || args.length > 3) {
    stop(say('check.console.arguments', {usage: usage()}));
    return;
  }
  let files;
  try {
    files = args.map(read);
  } catch (error) {
    stop(error.message);
    return;
  }
  // An announcement file of white space alone is a failed download or
  // copy: a check that passed without it would pass a broken script.
  const [record, entrants, announcement = null] = files;
  if (announcement !== null &&
      Numora.publicDraw.normalise(announcement) === '') {
    stop(say('check.console.empty-announcement',
        {file: args[2], usage: usage()}));
    return;
  }
  Numora.recordCheck.checkRecord({record, entrants, announcement,
    drawNumbers}).then((result) => {
    try {
      fs.writeSync(1, result.answer + '\n');
    } catch (error) {
      stop(say('check.console.cannot-write', {reason: error.message}));
      return;
    }
    process.exitCode = result.correct ? 0 : 1;
  }, (error) => stop(error.message));
})();
