// The page's scripts in their one order, index.html's, and what each
// script needs: its header's "// Needs: a.js, b.js." The build takes
// the page's files, the worker's scripts and numora-check.js's from here,
// and the node tests load their scripts through it, so that no other list
// of scripts is kept.
//   node script_order.mjs page        the scripts index.html loads, in order
//   node script_order.mjs worker      the scripts worker.js is made from
//   node script_order.mjs for A B...  A, B and all they need, in order
// Each is printed one a line. A script that is not in the sources (the
// build makes curves.js, csv.js, qr.js, worker.js, build_info.js) needs
// nothing.
import fs from 'node:fs';
import {fileURLToPath} from 'node:url';

const WEB = new URL('./', import.meta.url);
const SCRIPT = /<script src="([^"]+)"(?: data-made-from="([^"]*)")?><\/script>/g;
// In the header's words, one line or more: "Needs: a.js, b.js."
const NEEDS = /\bNeeds: ((?:[\w-]+\.js(?:, )?)+)\./;

function indexHtml() {
  return fs.readFileSync(new URL('index.html', WEB), 'utf8');
}

// The scripts index.html loads, in its order.
export function pageScripts() {
  return Array.from(indexHtml().matchAll(SCRIPT), (tag) => tag[1]);
}

// The scripts worker.js is made from, in order: its tag's data-made-from.
export function workerScripts() {
  const tag = Array.from(indexHtml().matchAll(SCRIPT))
      .find((found) => found[1] === 'worker.js');
  return tag && tag[2] ? tag[2].split(' ') : [];
}

// What a script names in its header as the scripts it needs.
export function needs(name) {
  const file = new URL(name, WEB);
  if (!fs.existsSync(file)) return [];
  const header = fs.readFileSync(file, 'utf8').split('\n')
      .filter((text) => text.startsWith('//'))
      .map((text) => text.replace(/^\/\/ ?/, '')).join(' ');
  const line = NEEDS.exec(header);
  return line ? line[1].split(', ') : [];
}

// The scripts named and all they need, each once, in index.html's order;
// a script the page does not load (a console's own) comes after those
// it needs, in the order named.
export function scriptsFor(names) {
  const wanted = new Set();
  const add = (name) => {
    if (wanted.has(name)) return;
    wanted.add(name);
    needs(name).forEach(add);
  };
  names.forEach(add);
  const order = [...pageScripts(), ...workerScripts()];
  const missing = [...wanted].filter((name) => !order.includes(name) &&
      !names.includes(name));
  if (missing.length > 0) {
    throw new Error('needed but loaded by no page: ' + missing.join(', '));
  }
  return [...order.filter((name) => wanted.has(name)),
    ...names.filter((name) => !order.includes(name))];
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [what, ...names] = process.argv.slice(2);
  const lists = {page: pageScripts, worker: workerScripts,
    for: () => scriptsFor(names)};
  if (!lists[what]) {
    process.stderr.write('usage: node script_order.mjs page|worker|for ' +
        'SCRIPT...\n');
    process.exitCode = 2;
  } else {
    process.stdout.write(lists[what]().map((name) => name + '\n').join(''));
  }
}
