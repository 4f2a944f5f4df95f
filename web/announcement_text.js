// The announcement of a public draw, published before it: written from the
// draw's settings, and read back to them for a check that makes it again
// and compares it line by line. Its fingerprint, the SHA-256 of this exact
// text, is the record's to carry. DOM-free.
// Needs: value_form.js, draw_texts.js.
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
    const {roundSource, plural, statedLines, fieldLine, prizeLines,
      method} = shared();
    const seed = source.kind === 'drand' ?
      'Seed: from ' + roundSource(source.round) + '. Nobody can know it ' +
          'before then; anyone can read it then at ' +
          Numora.drand.roundAddress(source.round) + '.' :
      'Seed: from a value published later, written in this form, with ' +
          plural(Numora.publicDraw.formPlaces(source.form), 'number',
              'numbers') + ' left open, each # standing for a whole ' +
          'number' + (source.form.includes('##') ?
            ' and ## for the sign # itself' : '') + ': ' + source.form +
          '. Nobody can know or choose it before then.';
    const lines = [
      ANNOUNCEMENT_TITLE,
      '',
      ...statedLines(title, paperwork).map(fieldLine),
      'Prizes: ' + plural(winners, 'winner', 'winners') + ', ' +
          (reserves > 0 ?
            'then ' + plural(reserves, 'reserve', 'reserves') +
                ', in the order drawn.' :
            'in the order drawn; no reserves.'),
      ...prizeLines(prizes, winners).map(fieldLine),
      list ?
        'Entrants: ' + list.count + '; the list\'s fingerprint (SHA-256 of ' +
            'entrants.txt) is ' + list.fingerprint + '.' :
        NO_LIST,
      seed,
      '',
      ...method(source.kind, list ? list.count : 0, reserves),
      '',
      'Made with Numora ' + version + '.',
    ];
    return lines.join('\n') + '\n';
  }

  // The settings an announcement was made from (makeAnnouncement's), read
  // back: each value with the loosest pattern that finds it, every sentence
  // left to the comparison with the announcement made again, where another
  // wording shows as a line that differs. Throws an Error with the line at
  // fault (line, recorded, expected) where a value cannot be found.
  function readAnnouncement(text) {
    const {copiedLines, readError, lineAt, normaliseText, normaliseTitle,
      readCount, readRound, plural, PAPERWORK} = shared();
    const lines = copiedLines(text, 'the announcement');
    if (lines[0] !== ANNOUNCEMENT_TITLE || lines[1] !== '') {
      throw readError('This is not a Numora draw announcement: it does ' +
          'not begin with "' + ANNOUNCEMENT_TITLE + '" and a blank line.', 1,
      lines[0] || '', ANNOUNCEMENT_TITLE);
    }
    let at = 2;
    // A line that begins "<name>: ", read when it stands next; null where
    // it does not.
    const optional = (name, read) => {
      if (lines[at] === undefined || !lines[at].startsWith(name + ': ')) {
        return null;
      }
      const value = lines[at].slice(name.length + 2);
      at++;
      try {
        return read(value);
      } catch (error) {
        throw readError(error.message, at, lines[at - 1], name + ': ...');
      }
    };
    const title = optional('Title', normaliseTitle) || '';
    const paperwork = {};
    for (const [key, name] of PAPERWORK) {
      paperwork[key] = optional(name, (value) =>
        normaliseText(value, '"' + name + '"')) || '';
    }
    // The line that must stand next, and the values its pattern finds.
    const wanted = (pattern, what) => {
      const parts = pattern.exec(lines[at] || '');
      if (!parts) {
        throw readError('Line ' + (at + 1) + ' of the announcement should ' +
            'be ' + what + '.', at + 1, lineAt(lines, at), what);
      }
      at++;
      return parts;
    };
    const counts = wanted(/^Prizes: ([0-9]+)[^0-9]*([0-9]+)?/,
        'the prizes, "Prizes: 2 winners, then 1 reserve, in the order ' +
        'drawn."');
    const winners = readCount(counts[1], 1, at, lines[at - 1], 'winners');
    const reserves = counts[2] === undefined ? 0 :
      readCount(counts[2], 1, at, lines[at - 1], 'reserves');
    const prizes = [];
    for (;;) {
      const name = 'Prize ' + (prizes.length + 1);
      const prize = optional(name, (value) => normaliseText(value, name));
      if (prize === null) break;
      prizes.push(prize);
    }
    if (prizes.length > 0 && prizes.length !== winners) {
      throw readError('The announcement names ' + prizes.length + ' prizes ' +
          'for ' + plural(winners, 'winner', 'winners') + ': each winner ' +
          'wins one prize.', at, lines[at - 1], 'as many prizes as winners');
    }
    // A count and a fingerprint, or neither where the list is to come.
    const entrants = wanted(/^Entrants: (?:([0-9]+)\b.*\b([0-9a-f]{64})\b)?/,
        'the entrants, "Entrants: 6; the list\'s fingerprint (SHA-256 of ' +
        'entrants.txt) is ..."');
    const list = entrants[1] === undefined ? null : {
      count: readCount(entrants[1], 1, at, lines[at - 1], 'entrants'),
      fingerprint: entrants[2],
    };
    // A round's number; or a value's form, between the first ": " and the
    // last sentence.
    const seed = wanted(
        /^Seed: (?:from drand quicknet round ([0-9]+)\b|[^:]*: (.*)\. [^.]*\.$)/,
        'the seed\'s source, "Seed: from drand quicknet round ..." or ' +
        '"Seed: from a value published later, ..."');
    let source;
    try {
      source = seed[1] !== undefined ?
        {kind: 'drand', round: readRound(seed[1])} :
        {kind: 'value', form: Numora.publicDraw.parseValueForm(seed[2])};
    } catch (error) {
      throw readError(error.message, at, lines[at - 1], 'the seed\'s source');
    }
    const made = / ([^ ]+)\.$/.exec(lines[lines.length - 1]);
    if (!made) {
      throw readError('The announcement should end with the line "Made ' +
          'with Numora <version>."', lines.length, lines[lines.length - 1],
      'Made with Numora <version>.');
    }
    return {version: made[1], title, paperwork, winners, reserves, prizes,
      list, source};
  }

  return {makeAnnouncement, readAnnouncement};
})();
