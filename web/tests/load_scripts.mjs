// The one way node tests load the page's plain scripts: the scripts named
// and all they need, in index.html's order (script_order.mjs), run in one
// context that plays the page's global object, as the page runs them. The
// context has no Web Crypto, as a page served over plain http has none,
// and of the browser's interfaces only those the scripts use.
// The build's bundles come from the environment: NUMORA_CURVES (curves.js),
// NUMORA_CSV (csv.js) and NUMORA_QR (qr.js).
import fs from 'node:fs';
import vm from 'node:vm';
import {pageScripts, scriptsFor} from '../script_order.mjs';

const BUILT = {'curves.js': 'NUMORA_CURVES', 'csv.js': 'NUMORA_CSV',
  'qr.js': 'NUMORA_QR'};

// The context, its Numora made with the version given (which a record
// names); globals: more of the page's global object, such as a test's own
// document or clock; change: for a script's name, a function that gives
// the source to run in the place of the script's own (a table of texts
// with a sentence reworded, say). What a script declares with class or
// const is the context's, not its global object's: read it with
// vm.runInContext(name, context).
export function loadScripts(names, options = {}) {
  const {version, globals = {}, change = {}} = options;
  const scripts = scriptsFor(names);
  // A change to a script that is not loaded would change nothing.
  const unloaded = Object.keys(change).filter((name) =>
    !scripts.includes(name));
  if (unloaded.length > 0) {
    throw new Error('Changed but not loaded: ' + unloaded.join(', '));
  }
  const context = vm.createContext({TextEncoder, TextDecoder, URL,
    URLSearchParams, Numora: {version}, ...globals});
  for (const name of scripts) {
    let file = new URL('../' + name, import.meta.url);
    if (BUILT[name]) {
      file = process.env[BUILT[name]];
      if (!file) throw new Error(`Set ${BUILT[name]} to the build's ${name}`);
    }
    const source = fs.readFileSync(file, 'utf8');
    vm.runInContext(change[name] ? change[name](source) : source, context,
        {filename: name});
  }
  return context;
}

// Every language's tables of texts that index.html loads
// (texts_<code>_<area>.js), to load beside a test's scripts: a test that
// loops over Numora.texts.languages() then covers each language whose
// tables are added to the page.
export function textTables() {
  return pageScripts().filter((name) =>
    /^texts_[A-Za-z-]+_(?:numbers|public|record|check)\.js$/.test(name));
}
