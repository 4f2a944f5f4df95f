// The numbers that the console program draws, for the node tests that
// check a record against it: numora.js (NUMORA_JS) run with the words of
// a command line, its numbers read as the page reads them (numbersIn, the
// loaded scripts' own).
import {execFile} from 'node:child_process';

export function consoleNumbers(numbersIn, words) {
  return new Promise((resolve, reject) => {
    execFile(process.execPath, [process.env.NUMORA_JS, ...words],
        {timeout: 60000}, (error, stdout) => {
          if (error) reject(error);
          else resolve([...numbersIn(stdout)]);
        });
  });
}
