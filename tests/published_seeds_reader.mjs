// The one reader of tests/golden/published_seeds.txt for the tests under
// node (the page's rules and numora-seed.js); its head says how cases are
// written. Each case comes back as {kind ('seed' or 'list'), expected (a
// seed, 'refused' or a fingerprint), text, bytes, line}: bytes are the
// case's text as the native programs get it, and text what node makes of
// those bytes, U+FFFD for each that is not UTF-8.
import fs from 'node:fs';

const ESCAPES = {s: ' ', t: '\t', n: '\n', v: '\v', f: '\f', r: '\r',
  '\\': '\\'};
const ESCAPE = /\\(u[0-9A-Fa-f]{4}|x[0-9A-Fa-f]{2}|[stnvfr\\])/g;

function bytesOf(escaped, where) {
  const parts = [];
  let last = 0;
  for (const match of escaped.matchAll(ESCAPE)) {
    parts.push(Buffer.from(escaped.slice(last, match.index), 'utf8'));
    const code = match[1];
    if (code[0] === 'x') {
      parts.push(Buffer.from([parseInt(code.slice(1), 16)]));
    } else if (code[0] === 'u') {
      parts.push(Buffer.from(
          String.fromCharCode(parseInt(code.slice(1), 16)), 'utf8'));
    } else {
      parts.push(Buffer.from(ESCAPES[code], 'utf8'));
    }
    last = match.index + match[0].length;
  }
  const rest = escaped.slice(last);
  if (/\\/.test(rest.replace(/\\\\/g, ''))) {
    throw new Error(where + ': a backslash that starts no escape');
  }
  parts.push(Buffer.from(rest, 'utf8'));
  return Buffer.concat(parts);
}

export function readPublishedSeeds(path) {
  const cases = [];
  fs.readFileSync(path, 'utf8').split('\n').forEach((line, index) => {
    if (line === '' || line.startsWith('#')) return;
    const where = 'published_seeds.txt:' + (index + 1);
    const parts = /^(seed|list) (\S+)(?: (.*))?$/.exec(line);
    if (!parts) throw new Error(where + ': a case that is no case: ' + line);
    const [, kind, expected, escaped = ''] = parts;
    const bytes = bytesOf(escaped, where);
    cases.push({kind, expected, text: bytes.toString('utf8'), bytes,
      line: index + 1});
  });
  if (cases.length === 0) throw new Error(path + ' holds no case');
  return cases;
}
