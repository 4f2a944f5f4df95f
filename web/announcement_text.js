// The announcement of a public draw, published before it: written from the
// draw's settings, and read back to them for a check that makes it again
// and compares it line by line. Its fingerprint, the SHA-256 of this exact
// text, is the record's to carry. DOM-free.
// Needs: draw_texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.announcementText = (function () {
  const shared = () => Numora.drawTexts;

  const ANNOUNCEMENT_TITLE = 'Numora draw announcement';

  const NO_LIST = 'Entrants: the list will be published before the draw, ' +
      'with its fingerprint (SHA-256 of entrants.txt).';

  // The announcement: settings {version, title ('' or absent for none),
  // paperwork ({organiser, permit, entriesClose, winnersTold, claimDeadline,
  // resultPublished}, each '' or absent for none), winners, reserves,
  // prizes (their names in the order won, or [] or absent for numbered
  // prizes), list ({count, fingerprint}) or null, source ({kind: 'drand',
  // round} or {kind: 'value', form})}. Its fingerprint is the SHA-256 of
  // this exact text.
  function makeAnnouncement({version, title, paperwork, winners, reserves,
    prizes = [], list, source}) {
    const seed = source.kind === 'drand' ?
      'Seed: from ' + shared().roundSource(source.round) + '. Nobody can know it ' +
          'before then; anyone can read it then at ' +
          Numora.drand.roundAddress(source.round) + '.' :
      'Seed: from a value published later, written in this form, with ' +
          shared().plural(Numora.publicDraw.formPlaces(source.form), 'number',
              'numbers') + ' left open, each # standing for a whole ' +
          'number' + (source.form.includes('##') ?
            ' and ## for the sign # itself' : '') + ': ' + source.form +
          '. Nobody can know or choose it before then.';
    const lines = [
      ANNOUNCEMENT_TITLE,
      '',
      ...shared().statedLines(title, paperwork).map(shared().fieldLine),
      'Prizes: ' + shared().plural(winners, 'winner', 'winners') + ', ' +
          (reserves > 0 ?
            'then ' + shared().plural(reserves, 'reserve', 'reserves') +
                ', in the order drawn.' :
            'in the order drawn; no reserves.'),
      ...shared().prizeLines(prizes, winners).map(shared().fieldLine),
      list ?
        'Entrants: ' + list.count + '; the list\'s fingerprint (SHA-256 of ' +
            'entrants.txt) is ' + list.fingerprint + '.' :
        NO_LIST,
      seed,
      '',
      ...shared().method(source.kind, list ? list.count : 0, reserves),
      '',
      'Made with Numora ' + version + '.',
    ];
    return lines.join('\n') + '\n';
  }

  function readTitleLine(lines, at) {
    return lines[at] !== undefined && lines[at].startsWith('Title: ') ?
      lines[at].slice('Title: '.length) : '';
  }

  // The settings an announcement was made from (makeAnnouncement's), read
  // strictly from its text; the rest of the text is left for a comparison
  // with the announcement made again. Throws an Error with the line at
  // fault (line, recorded, expected).
  function readAnnouncement(text) {
    const lines = shared().copiedLines(text, 'the announcement');
    if (lines[0] !== ANNOUNCEMENT_TITLE || lines[1] !== '') {
      throw shared().readError('This is not a Numora draw announcement: it does not ' +
          'begin with "' + ANNOUNCEMENT_TITLE + '" and a blank line.', 1,
      lines[0] || '', ANNOUNCEMENT_TITLE);
    }
    const title = readTitleLine(lines, 2);
    try {
      shared().normaliseTitle(title);
    } catch (error) {
      throw shared().readError(error.message, 3, lines[2], 'Title: ...');
    }
    let at = title === '' ? 2 : 3;
    // The lines that may be there, read in their order while they are.
    const optional = (name, read) => {
      if (lines[at] === undefined || !lines[at].startsWith(name + ': ')) {
        return null;
      }
      const text = lines[at].slice(name.length + 2);
      at++;
      try {
        return read(text);
      } catch (error) {
        throw shared().readError(error.message, at, lines[at - 1], name + ': ...');
      }
    };
    const paperwork = {};
    for (const [key, name] of shared().PAPERWORK) {
      paperwork[key] = optional(name, (text) =>
        shared().normaliseText(text, '"' + name + '"')) || '';
    }
    const wanted = (pattern, what) => {
      const parts = pattern.exec(lines[at] || '');
      if (!parts) {
        throw shared().readError('Line ' + (at + 1) + ' of the announcement should ' +
            'be ' + what + '.', at + 1, shared().lineAt(lines, at), what);
      }
      at++;
      return parts;
    };
    const prizesLine = wanted(/^Prizes: ([0-9]+) winners?, (?:then ([0-9]+) reserves?, in the order drawn\.|in the order drawn; no reserves\.)$/,
        'the prizes, "Prizes: 2 winners, then 1 reserve, in the order drawn."');
    const winners = shared().readCount(prizesLine[1], 1, at, lines[at - 1], 'winners');
    const reserves = prizesLine[2] === undefined ? 0 :
      shared().readCount(prizesLine[2], 1, at, lines[at - 1], 'reserves');
    const prizes = [];
    for (;;) {
      const name = 'Prize ' + (prizes.length + 1);
      const prize = optional(name, (text) => shared().normaliseText(text, name));
      if (prize === null) break;
      prizes.push(prize);
    }
    if (prizes.length > 0 && prizes.length !== winners) {
      throw shared().readError('The announcement names ' + prizes.length + ' ' +
          'prizes for ' + shared().plural(winners, 'winner', 'winners') + ': each ' +
          'winner wins one prize.', at, lines[at - 1],
      'as many prizes as winners');
    }
    const entrants = wanted(/^Entrants: (?:([0-9]+); the list's fingerprint \(SHA-256 of entrants\.txt\) is ([0-9a-f]{64})\.|the list will be published before the draw, with its fingerprint \(SHA-256 of entrants\.txt\)\.)$/,
        'the entrants, "Entrants: 6; the list\'s fingerprint (SHA-256 of ' +
        'entrants.txt) is ..."');
    const list = entrants[1] === undefined ? null : {
      count: shared().readCount(entrants[1], 1, at, lines[at - 1], 'entrants'),
      fingerprint: entrants[2],
    };
    const seed = wanted(/^Seed: from (?:drand quicknet round ([0-9]+), |a value published later, written in this form, with [0-9]+ numbers? left open, each # standing for a whole number(?: and ## for the sign # itself)?: (.*)\. Nobody can know or choose it before then\.$)/,
        'the seed\'s source, "Seed: from drand quicknet round ..." or ' +
        '"Seed: from a value published later, ..."');
    let source;
    try {
      source = seed[1] !== undefined ?
        {kind: 'drand', round: shared().readRound(seed[1])} :
        {kind: 'value', form: Numora.publicDraw.parseValueForm(seed[2])};
    } catch (error) {
      throw shared().readError(error.message, at, lines[at - 1], 'the seed\'s source');
    }
    const made = /^Made with Numora ([^ ]+)\.$/.exec(lines[lines.length - 1]);
    if (!made) {
      throw shared().readError('The announcement should end with the line "Made ' +
          'with Numora <version>."', lines.length, lines[lines.length - 1],
      'Made with Numora <version>.');
    }
    return {version: made[1], title, paperwork, winners, reserves, prizes,
      list, source};
  }

  return {makeAnnouncement, readAnnouncement};
})();
