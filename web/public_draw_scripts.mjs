// The public draw's scripts for the tests under node: the build's
// curves.js (NUMORA_CURVES) and the page's DOM-free modules, run as the
// page runs them, plain scripts sharing one global object. The context has
// no Web Crypto, as a page served over plain http has none.
import fs from 'node:fs';
import vm from 'node:vm';

const SCRIPTS = ['public_draw.js', 'drand.js', 'draw_record.js',
  'record_check.js'];

// The context's Numora, with the version given (which a record names).
export function loadPublicDraw(version) {
  const curves = process.env.NUMORA_CURVES;
  if (!curves) {
    throw new Error('Set NUMORA_CURVES to the build\'s web/curves.js');
  }
  const context = vm.createContext({TextEncoder, Numora: {version}});
  vm.runInContext(fs.readFileSync(curves, 'utf8'), context);
  for (const script of SCRIPTS) {
    vm.runInContext(
        fs.readFileSync(new URL(script, import.meta.url), 'utf8'), context,
        {filename: script});
  }
  return context.Numora;
}
