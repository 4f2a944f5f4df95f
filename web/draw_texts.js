// What a public draw's two texts share, the announcement published before
// it and the record published after it: the method in words, the rules an
// organiser states, the prizes, the times, and how a text's lines are read
// and a line at fault is named. Both texts are functions of the draw's
// inputs alone (and of the time drawn), so that a check can make them
// again and compare them line by line; their readers take back those
// inputs and leave the rest of each text to that comparison. DOM-free: the
// page, numora-check.js and the tests under node use it.
// Their words are the table's (texts_en_record.js).
// Needs: plain_text.js, console_draw.js, drand.js, texts_en_record.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.drawTexts = (function () {
  const rules = () => Numora.publicDraw;
  const texts = () => Numora.texts;

  // The language of a text when none is given: an announcement is
  // written in the language chosen at Announce, and says which; a record
  // in its announcement's (a draw's `language`); each reader finds the
  // language of what it reads by its heading (languageOf). What the page
  // says of a text it cannot write or read is in the page's own language
  // (Numora.texts.say), quoting the text's lines in the text's.
  const LANGUAGE = 'en';

  // The list drawn from, as the texts and the page's files name it.
  const ENTRANTS_FILE = 'entrants.txt';

  const METHOD = {drand: 'method.seed.drand', value: 'method.seed.value'};

  // The method for a seed of this kind, a list of `entrants` (0 when not
  // known yet) and `reserves`; the rules for a large list and for
  // substitutions only where they apply, so that the texts of smaller
  // draws read as they always have.
  function method(kind, entrants, reserves, language = LANGUAGE) {
    const say = (key, values) => texts().sayIn(language, key, values);
    const most = rules().MOST_DRAWN;
    // Above that the console program draws from the bottom of its range
    // up, and a number is a line that far down.
    const {low} = rules().drawRange(most + 1);
    return [say(METHOD[kind]), say('method.numbers', {file: ENTRANTS_FILE}),
      ...(entrants > most ? [say('method.large-list', {most, low,
        offset: 1 - low, file: ENTRANTS_FILE})] : []),
      ...(reserves > 0 ? [say('method.substitution',
          {heading: say('record.heading.substitutions')})] : [])];
  }

  // What an organiser may state for the rules of their raffle, each word
  // for word in the announcement and the record: the settings' key and the
  // text of the line's name, in the order given.
  const STATED = [
    ['organiser', 'texts.field.organiser'],
    ['permit', 'texts.field.permit'],
    ['entriesClose', 'texts.field.entries-close'],
    ['winnersTold', 'texts.field.winners-told'],
    ['claimDeadline', 'texts.field.claim-deadline'],
    ['resultPublished', 'texts.field.result-published'],
  ];

  // The same, each with the line's name, for the page's fields.
  const PAPERWORK = STATED.map(([key, text]) =>
    [key, texts().sayIn(LANGUAGE, text)]);

  const COUNT = /^(?:0|[1-9][0-9]*)$/;

  const TIME =
    /^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2}) UTC$/;

  // A line of a text that is not what it should be: line (from 1), the
  // line as given, and what it should be.
  function readError(message, line, recorded, expected) {
    const error = new Error(message);
    Object.assign(error, {line, recorded, expected});
    return error;
  }

  // 2026-12-16 17:30:00 UTC
  function utc(date) {
    return date.toISOString().replace('T', ' ').replace(/\.[0-9]+Z$/, ' UTC');
  }

  // The Date that utc wrote, or null for text it cannot have written.
  function parseUtc(text) {
    const parts = TIME.exec(text);
    if (!parts) return null;
    const [, year, month, day, hour, minute, second] = parts.map(Number);
    const date = new Date(Date.UTC(year, month - 1, day, hour, minute, second));
    return utc(date) === text ? date : null;
  }

  // A text's lines as they were written, read as sha256sum and sed read
  // them (publicDraw.fileLines, which refuses a line end that only some
  // programs see), undoing only what copying text does to it: a byte order
  // mark, CR-LF line ends, white space at line ends, blank lines at the
  // end. what: "the record", "the announcement".
  function copiedLines(text, what) {
    const lines = Numora.publicDraw.fileLines(text, what)
        .map((line) => line.replace(/[ \t]+$/, ''));
    while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
    return lines;
  }

  // The heading each kind of text begins with, in its language's words.
  const HEADINGS = {announcement: 'announcement.line.title',
    record: 'record.line.title'};
  const SUBJECTS = {announcement: 'announcement.subject.announcement',
    record: 'record.subject.record'};
  const NO_LANGUAGE = {announcement: 'announcement.error.no-language',
    record: 'record.error.no-language'};
  const OTHER_LANGUAGE = {announcement: 'announcement.error.other-language',
    record: 'record.error.other-language'};

  // The language a text of this kind ('announcement', 'record') is
  // written in: the one of the languages loaded whose heading is its first
  // line. Every reader finds a text's language so, that a record reads the
  // same wherever it is checked, whatever language the checker reads. A
  // first line that is no language's heading is refused in the page's
  // language, as a line at fault (line 1); so is the heading of one
  // language above the language line of another in that one's words: the
  // text says two languages and is read in neither. (A language line
  // changed in the heading's words is left to the comparison with the
  // text made again, which names the heading's.)
  function languageOf(text, kind) {
    const key = HEADINGS[kind];
    const lines = copiedLines(text, texts().say(SUBJECTS[kind]));
    const first = lineAt(lines, 0);
    const languages = texts().languages().filter((language) =>
      texts().has(key, language) && texts().has('texts.field.language',
          language));
    const found = languages.find((language) =>
      texts().sayIn(language, key) === first);
    if (found === undefined) {
      const title = texts().say(key);
      throw readError(texts().say(NO_LANGUAGE[kind], {title}), 1,
          first || '', title);
    }
    const named = languages.find((language) => language !== found &&
        lines[2] === fieldLine(languageLine(language), language));
    if (named !== undefined) {
      throw readError(texts().say(OTHER_LANGUAGE[kind], {heading: found,
        named}), 1, first, texts().sayIn(named, key));
    }
    return found;
  }

  // The line that names a text's language, [name, value]: its code as is,
  // the name in its own words.
  function languageLine(language) {
    return [texts().sayIn(language, 'texts.field.language'), language];
  }

  // A line of a text, or null past its end.
  function lineAt(lines, index) {
    return lines[index] === undefined ? null : lines[index];
  }

  // Characters that no text holds (nor an organiser's line: checkShown
  // refuses them), said in the place of values so that a reader can see
  // where a text puts them: FOUND for the value it looks for, OTHER for
  // each value it does not know.
  const FOUND = '\u0001';
  const OTHER = '\u0002';

  const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

  // The words a text said with FOUND has before that value, back to the
  // value before it or the text's start.
  function wordsBefore(text) {
    const head = text.slice(0, text.indexOf(FOUND));
    return head.slice(head.lastIndexOf(OTHER) + 1);
  }

  // A pattern that finds a value in a line of a text, the value its only
  // group: `pattern` after the words the text (said with FOUND and OTHER)
  // has before it, and where the value ends the text, before the words
  // after it too. The rest of the line is left to the comparison with the
  // text made again, which shows any other wording as a line that differs.
  function finder(text, pattern) {
    const head = text.slice(0, text.indexOf(FOUND));
    const tail = text.slice(text.indexOf(FOUND) + FOUND.length);
    const before = wordsBefore(text);
    return new RegExp((before === head ? '^' : '') + escape(before) + '(' +
        pattern + ')' + (tail.includes(OTHER) ? '' : escape(tail) + '$'));
  }

  // "Winners: 2": a line that names what it gives, [name, value].
  function fieldLine([name, value], language = LANGUAGE) {
    return texts().sayIn(language, 'texts.line.field', {name, value});
  }

  // The name and value of a line that fieldLine wrote, {name, value}; null
  // for another line. The name ends where the words between them first
  // stand.
  function readField(line, language = LANGUAGE) {
    const text = texts().sayIn(language, 'texts.line.field',
        {name: FOUND, value: OTHER});
    const parts = new RegExp('^' + escape(text).replace(FOUND,
        '(?<name>[^]+?)').replace(OTHER, '(?<value>[^]*)') + '$').exec(line);
    return parts && {name: parts.groups.name, value: parts.groups.value};
  }

  // A line of text an organiser writes (a title, a statement, a prize, a
  // reason): ASCII white space trimmed and runs of it made one space, as
  // values are; '' for none. It may hold no character that shows nothing,
  // turns the text's direction or ends a line (publicDraw.checkShown):
  // every reader of the record, the page, a printout or a program that
  // splits lines at U+2028, must read the same line. what: "The title", ...
  function normaliseText(text, what) {
    const normalised = Numora.publicDraw.normalise(text || '');
    Numora.publicDraw.checkCharacters(normalised, what);
    Numora.publicDraw.checkShown(normalised, what);
    return normalised;
  }

  function normaliseTitle(title) {
    return normaliseText(title, texts().say('texts.subject.title'));
  }

  // A statement as the page names it: "Organiser", quoted.
  function statedSubject(name) {
    return texts().say('texts.subject.stated', {name});
  }

  // The prizes as the organiser names them, one a line, in the order they
  // are won; blank lines are left out. [] for none.
  function readPrizeNames(text) {
    const prizes = [];
    String(text || '').split(/\r\n|\r|\n/).forEach((line, index) => {
      const prize = normaliseText(line, texts().say(
          'texts.subject.prize-names-line', {line: index + 1}));
      if (prize !== '') prizes.push(prize);
    });
    const tooMany = rules().tooManyDrawn(prizes.length, 'prizes');
    if (tooMany !== '') throw new Error(tooMany);
    return prizes;
  }

  // The lines that state what the organiser wrote, in both texts: the
  // title, then the paperwork, each only where given, [name, value].
  function statedLines(title, paperwork = {}, language = LANGUAGE) {
    const say = (key) => texts().sayIn(language, key);
    const lines = [];
    const normalisedTitle = normaliseTitle(title);
    if (normalisedTitle !== '') {
      lines.push([say('texts.field.title'), normalisedTitle]);
    }
    for (const [key, text] of STATED) {
      const name = say(text);
      const stated = normaliseText(paperwork[key], statedSubject(name));
      if (stated !== '') lines.push([name, stated]);
    }
    return lines;
  }

  // "Prize 1: a bicycle", ... for named prizes, [name, value]; none for
  // numbered ones.
  function prizeLines(prizes = [], winners, language = LANGUAGE) {
    if (prizes.length > 0 && prizes.length !== winners) {
      throw new Error(texts().say('texts.error.prizes-not-winners',
          {prizes: prizes.length, winners}));
    }
    return prizes.map((prize, i) => [
      texts().sayIn(language, 'texts.field.prize', {number: i + 1}),
      normaliseText(prize, texts().say('texts.subject.prize',
          {number: i + 1}))]);
  }

  // How both texts give a list's size: {count} lines (entries, tickets)
  // from {entrants} names, each counted once; the count alone where no
  // name repeats, as lists of one line a name always read.
  function listSize({count, entrants = count}, language = LANGUAGE) {
    if (entrants === count) return String(count);
    return texts().sayIn(language, 'texts.list.size', {count,
      entrants: texts().sayIn(language, 'texts.list.entrants',
          {count: entrants})});
  }

  // The list's size that listSize wrote at the start of `value`, {count,
  // entrants}, or null: the numbers in the value tried as both counts, a
  // count with fewer entrants first, so that "1850 tickets from 612
  // entrants" is not read as a list of 1850 names.
  function readListSize(value, language = LANGUAGE) {
    const numbers = [...new Set(value.match(/[0-9]+/g) || [])].map(Number);
    for (const count of numbers) {
      for (const entrants of numbers) {
        if (entrants < count &&
            value.startsWith(listSize({count, entrants}, language))) {
          return {count, entrants};
        }
      }
    }
    const count = numbers.find((number) =>
      value.startsWith(listSize({count: number}, language)));
    return count === undefined ? null : {count, entrants: count};
  }

  function roundSource(round, language = LANGUAGE) {
    return texts().sayIn(language, 'texts.seed.round',
        {round, time: utc(Numora.drand.roundTime(round))});
  }

  // What each count read is called in what the page says of it: the
  // message and what the line should give.
  const COUNTS = {
    winners: ['texts.count.winners', 'texts.wanted.winners'],
    reserves: ['texts.count.reserves', 'texts.wanted.reserves'],
    entrants: ['texts.count.entrants', 'texts.wanted.entrants'],
    prize: ['texts.count.prize', 'texts.wanted.prize'],
  };

  // A count as written in digits, from least to most (a round's most
  // numbers, or for the entrants, a list's). kind: a key of COUNTS.
  function readCount(text, least, line, recorded, kind, language = LANGUAGE) {
    const most = kind === 'entrants' ? Numora.publicDraw.MOST_ENTRANTS :
      rules().MOST_DRAWN;
    const count = COUNT.test(text) ? Number(text) : NaN;
    if (!(count >= least && count <= most)) {
      const [said, wanted] = COUNTS[kind];
      throw readError(texts().say(said, {least, most, text}), line, recorded,
          texts().sayIn(language, wanted, {least}));
    }
    return count;
  }

  function readRound(text) {
    const round = Number(text);
    // Numora.drand's own checks say what is wrong with a round's number.
    Numora.drand.roundTime(round);
    return round;
  }

  return {
    LANGUAGE, ENTRANTS_FILE, FOUND, OTHER, method, PAPERWORK, STATED,
    readError, utc, parseUtc, copiedLines, lineAt, wordsBefore, finder,
    fieldLine, readField, languageOf, languageLine, normaliseText,
    normaliseTitle, statedSubject,
    readPrizeNames, statedLines, prizeLines, listSize, readListSize,
    roundSource, readCount,
    readRound,
  };
})();
