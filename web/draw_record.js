// A public draw's texts: the announcement published before it, and the
// record published after it, which anyone can check. The record is plain
// text of "Name: value" lines, then the winners and reserves, one a line;
// readRecord reads back what makeRecord writes. It runs in the page and,
// for its tests, under node.
'use strict';
var Numora = globalThis.Numora || {};
globalThis.Numora = Numora;

Numora.drawRecord = (function () {
  const TITLE = 'Numora draw record';
  // The method, in words, as the announcement and the record state it.
  const METHOD = [
    'How the seed is made: the value\'s text, with white space removed at ' +
        'both ends and each run of it inside made one space; its SHA-256; ' +
        'the first 8 bytes of that, read as a big-endian unsigned number u; ' +
        'the seed is u mod 2147483646 + 1 (the console program numora-seed ' +
        'does this). For a drand round the value is its randomness, 64 ' +
        'lowercase hex digits.',
    'How the winners are drawn: numora -s<seed> -n<winners + reserves> ' +
        '-h<entrants> /u; the numbers in the order drawn are first the ' +
        'winners, then the reserves; number i is line i of entrants.txt.',
  ];

  // 2026-12-16 17:30:00 UTC
  function utc(date) {
    return date.toISOString().replace('T', ' ').replace(/\.[0-9]+Z$/, ' UTC');
  }

  function plural(count, one, many) {
    return count + ' ' + (count === 1 ? one : many);
  }

  // The seed source as one line. source: {kind: 'drand', round, time} or
  // {kind: 'value', description}.
  function sourceLine(source) {
    if (source.kind === 'drand') {
      return 'drand quicknet round ' + source.round + ', published at ' +
          utc(source.time);
    }
    return 'a value published later: ' +
        source.description.replace(/[ \t\n\v\f\r]+/g, ' ').trim();
  }

  // The announcement: settings {winners, reserves}, the list (normalised,
  // with its fingerprint) or null, the source, and where a drand round can
  // be read.
  function makeAnnouncement({version, winners, reserves, list, source,
    address}) {
    const lines = [
      'Numora draw announcement',
      '',
      'Prizes: ' + plural(winners, 'winner', 'winners') + ', then ' +
          plural(reserves, 'reserve', 'reserves') + ', in the order drawn.',
      list ?
        'Entrants: ' + list.count + '; the list\'s fingerprint (SHA-256 of ' +
            'entrants.txt) is ' + list.fingerprint + '.' :
        'Entrants: the list will be published before the draw, with its ' +
            'fingerprint (SHA-256 of entrants.txt).',
      'Seed: from ' + sourceLine(source) + '.' + (source.kind === 'drand' ?
        ' Nobody can know it before then; anyone can read it then at ' +
            address + '.' :
        ' Nobody can know or choose it before then.'),
      '',
      ...METHOD,
      '',
      'Made with Numora ' + version + '.',
    ];
    return lines.join('\n') + '\n';
  }

  // The record of a draw: everything the announcement said, the value and
  // the seed, the numbers drawn and whose they are.
  function makeRecord(draw) {
    const fields = [
      ['Numora version', draw.version],
      ['Winners', String(draw.winners)],
      ['Reserves', String(draw.reserves)],
      ['Entrants', String(draw.list.count)],
      ['Entrants\' fingerprint', draw.list.fingerprint],
      ['Seed source', sourceLine(draw.source)],
    ];
    if (draw.source.kind === 'drand') {
      fields.push(['Round\'s signature', draw.source.signature]);
    }
    fields.push(
        ['Value used', draw.value],
        ['Seed', String(draw.seed)],
        ['Command line', commandLine(draw)],
        ['Drawn at', utc(draw.time)]);
    const lines = [TITLE, ''];
    for (const [name, value] of fields) lines.push(name + ': ' + value);
    lines.push('', 'Winners');
    lines.push(...entries(draw.numbers.slice(0, draw.winners), draw.list));
    lines.push('', 'Reserves');
    lines.push(...entries(draw.numbers.slice(draw.winners), draw.list));
    lines.push('', ...METHOD);
    return lines.join('\n') + '\n';
  }

  function commandLine({seed, winners, reserves, list}) {
    return 'numora -s' + seed + ' -n' + (winners + reserves) + ' -h' +
        list.count + ' /u';
  }

  // "1. 57 Alice": the place, the number drawn and its entrant.
  function entries(numbers, list) {
    return numbers.map((number, i) =>
      (i + 1) + '. ' + number + ' ' + list.names[number - 1]);
  }

  // The fields of a record and its winners and reserves as lines; throws
  // an Error that says what is missing.
  function readRecord(text) {
    const lines = String(text).split(/\r\n|\r|\n/);
    const fields = {};
    const entriesOf = {Winners: [], Reserves: []};
    let section = null;
    for (const line of lines) {
      if (line === 'Winners' || line === 'Reserves') {
        section = line;
      } else if (line === '') {
        if (section !== null) section = 'done';
      } else if (section === null) {
        const colon = line.indexOf(': ');
        if (colon > 0) fields[line.slice(0, colon)] = line.slice(colon + 2);
      } else if (section !== 'done' && /^[0-9]+\. /.test(line)) {
        entriesOf[section].push(line);
      }
    }
    const needed = ['Winners', 'Reserves', 'Entrants', 'Entrants\' fingerprint',
      'Seed source', 'Value used', 'Seed', 'Command line'];
    const missing = needed.filter((name) => !(name in fields));
    if (lines[0] !== TITLE || missing.length > 0) {
      throw new Error('This is not a whole Numora draw record' +
          (missing.length > 0 ? ': it has no ' + missing.join(', ') : '') +
          '. Paste the record as the page made it.');
    }
    return {fields, winners: entriesOf.Winners, reserves: entriesOf.Reserves};
  }

  // The round a record's seed source names, or null for a published value.
  function recordRound(fields) {
    const round = /^drand quicknet round ([0-9]+),/.exec(fields['Seed source']);
    return round ? Number(round[1]) : null;
  }

  return {
    makeAnnouncement, makeRecord, readRecord, recordRound, commandLine,
    entries, utc,
  };
})();

if (typeof module !== 'undefined') module.exports = Numora.drawRecord;
