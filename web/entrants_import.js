// A list of entrants imported from a spreadsheet saved as CSV or TSV: the
// table read by Papa Parse (csv.js's NumoraCsv), its first row the header
// that names the columns; then each row's name given as many lines of the
// list as the row has tickets, in the file's order, so that the list, its
// fingerprint and the draw are those of a list typed by hand. Rows are
// numbered as a spreadsheet shows them: the header is row 1, and a quoted
// field with a line break in it is still one row. A first line "sep=;"
// (Excel's, naming the delimiter) is not a row: Excel reads it and does
// not show it, so the header below it is still row 1 and every row keeps
// the number Excel shows. DOM-free, for the page and its tests under node.
// Needs: texts_en_public.js, csv.js, entrants_list.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.entrantsImport = (function () {
  // The list's rules, read when called.
  const rules = () => Numora.publicDraw;
  const say = (key, values) => Numora.texts.say(key, values);

  // A ticket count as a spreadsheet writes a whole number: digits alone.
  // "1.5", "2e3", "+3" and "1,000" are not read as numbers, since what
  // they stand for would be a guess.
  const DIGITS = /^[0-9]+$/;

  // The rows the summary names for the name it gives as an example of
  // those in several rows: enough to find it in the sheet.
  const ROWS_SHOWN = 5;

  // Headers that name a column of ticket counts: "Tickets", "Number of
  // tickets", "Count", "Quantity", "Entries". A column named "Ticket" or
  // "Ticket number" more often holds a ticket's code than a count, so it
  // is not taken by itself.
  const TICKETS_HEADER = /\b(tickets|count|quantity|qty|entries)\b/i;
  const NAME_HEADER = /\bname\b/i;

  // The keys of the delimiters that have a name.
  const DELIMITER_NAMES = {
    ',': 'import.delimiter.comma', '\t': 'import.delimiter.tab',
    ';': 'import.delimiter.semicolon',
  };

  // What Excel takes from a first line "sep=X": any one character, though
  // a letter, digit or space there is more likely a header's text.
  const SEP_LINE = /^("?)sep=([^"])\1(.*)$/iu;
  const SEP_DELIMITER = /^(?:\t|[^\p{L}\p{N}\p{Z}\p{C}])$/u;

  // Throws the text of `key` with its values.
  function fail(key, values) {
    throw new Error(say(key, values));
  }

  // A column's letter as a spreadsheet shows it: A, ..., Z, AA, ...
  function columnLetter(index) {
    let letters = '';
    for (let n = index + 1; n > 0; n = Math.floor((n - 1) / 26)) {
      letters = String.fromCharCode(65 + (n - 1) % 26) + letters;
    }
    return letters;
  }

  // The delimiter of a text, from its header row, the first line: a tab
  // there makes it TSV, since names hold commas far more often than tabs;
  // semicolons and no comma make it a CSV as spreadsheets write it where
  // the comma is the decimal sign; any other text is CSV. A tab further
  // down is in a name, pasted there with the name, and is read as part
  // of it. (Papa Parse's own guess needs several rows of one width, and
  // takes a list of names alone for a failure.)
  function delimiterOf(text) {
    const firstLine = text.split(/\r\n|\r|\n/, 1)[0];
    if (firstLine.includes('\t')) return '\t';
    if (firstLine.includes(';') && !firstLine.includes(',')) return ';';
    return ',';
  }

  function delimiterName(delimiter) {
    return Object.hasOwn(DELIMITER_NAMES, delimiter) ?
      say(DELIMITER_NAMES[delimiter]) :
      say('import.delimiter.other', {delimiter});
  }

  // The delimiter a first line names as Excel's "sep=;" does, or null for
  // any other line. The line may be quoted ("sep=;"), and may end in more
  // of its delimiter, as it is when a spreadsheet that showed it as a
  // cell saves the file again.
  function declaredDelimiter(line) {
    const match = SEP_LINE.exec(line);
    if (!match) return null;
    const [, , delimiter, rest] = match;
    if (!SEP_DELIMITER.test(delimiter) ||
        rest.split(delimiter).join('') !== '') {
      return null;
    }
    return delimiter;
  }

  function blankRow(fields) {
    return fields.every((field) => rules().normalise(field) === '');
  }

  // Why Papa Parse could not read a row, in words.
  function parseError(error, delimiter) {
    const row = error.row + 1;
    if (error.code === 'MissingQuotes') {
      return say('import.table.quote-not-closed', {row});
    }
    if (error.code === 'InvalidQuotes') {
      return say('import.table.quote-goes-on',
          {row, delimiter: delimiterName(delimiter)});
    }
    return say('import.table.unreadable', {row, why: error.message});
  }

  // The records of a text, each an array of its fields. Papa Parse splits
  // rows at one kind of line end, which it guesses for the whole text, so
  // a file edited on two systems (CR-LF rows with LF rows appended) would
  // have rows merged. Every line end is read as LF instead, and each one
  // in a quoted field is then put back as the file wrote it: in the order
  // of the text, each LF of a field is the next line end, and the end of
  // each record but the last is one more.
  function parse(csv, text, delimiter) {
    const ends = text.match(/\r\n|\r|\n/g) || [];
    const parsed = csv.parse(text.replace(/\r\n?/g, '\n'), {delimiter,
      newline: '\n', header: false, skipEmptyLines: false,
      dynamicTyping: false});
    if (parsed.errors.length > 0) {
      throw new Error(parseError(parsed.errors[0], delimiter));
    }
    let next = 0;
    const records = parsed.data.map((fields, index) => {
      const kept = fields.map((field) => field.includes('\n') ?
        field.replace(/\n/g, () => ends[next++]) : field);
      if (index < parsed.data.length - 1) next++;
      return kept;
    });
    if (next !== ends.length) {
      fail('import.table.line-ends', {csv: 'csv.js'});
    }
    return records;
  }

  // A spreadsheet's text, CSV or TSV (see delimiterOf, and a first line
  // "sep=;" that names the delimiter), read whole. Gives {columns, rows,
  // delimiter, declaredDelimiter}: declaredDelimiter is the delimiter a
  // "sep=" line named, null without one; columns are the header's names,
  // white space normalised, a blank one named by its letter ("Column C");
  // rows are the data rows, each an array of its fields as written, row i
  // being the spreadsheet's row i + 2 (the "sep=" line is no row). CR-LF,
  // CR and LF each end a row, however they mix; in a quoted field they
  // are kept as written. Rows with nothing in them at the end of the text
  // are not rows. A text that cannot be read as a table (a quote never
  // closed) is an Error that names its row.
  function readTable(text) {
    const csv = globalThis.NumoraCsv;
    if (!csv) {
      fail('import.table.no-csv',
          {csv: 'csv.js', script: 'entrants_import.js'});
    }
    let source = String(text).replace(/^\uFEFF/, '');
    const firstLine = /^[^\r\n]*/.exec(source)[0];
    const declared = declaredDelimiter(firstLine);
    if (declared !== null) {
      source = source.slice(firstLine.length).replace(/^(?:\r\n|\r|\n)/, '');
    }
    const delimiter = declared ?? delimiterOf(source);
    const records = parse(csv, source, delimiter);
    while (records.length > 0 && blankRow(records[records.length - 1])) {
      records.pop();
    }
    if (records.length === 0) fail('import.table.empty');
    const header = records[0];
    if (blankRow(header)) fail('import.table.no-header');
    const columns = header.map((name, index) => {
      const shown = rules().normalise(name);
      return shown === '' ?
        say('import.column.unnamed', {letter: columnLetter(index)}) : shown;
    });
    return {columns, rows: records.slice(1), delimiter,
      declaredDelimiter: declared};
  }

  // The columns a table's header suggests: {nameColumn, ticketsColumn},
  // indexes into columns, ticketsColumn null when no header names counts.
  // The names are in the first column whose header says "name", else in
  // the first column that is not the tickets'.
  function guessColumns(columns) {
    const tickets = columns.findIndex((name) => TICKETS_HEADER.test(name));
    const ticketsColumn = tickets >= 0 ? tickets : null;
    let nameColumn = columns.findIndex((name, index) =>
      index !== ticketsColumn && NAME_HEADER.test(name));
    if (nameColumn < 0) {
      nameColumn = ticketsColumn === 0 && columns.length > 1 ? 1 : 0;
    }
    return {nameColumn, ticketsColumn};
  }

  // A row's tickets, or why it has none that count: {count} or {why}.
  function ticketsOf(field) {
    const text = rules().normalise(field);
    if (text === '') return {why: say('import.skipped.no-tickets')};
    const tickets = rules().showName(text);
    if (!DIGITS.test(text) || /^0+$/.test(text)) {
      return {why: say('import.skipped.not-whole', {tickets})};
    }
    const digits = text.replace(/^0+/, '');
    const most = rules().MOST_ENTRANTS;
    if (digits.length > String(most).length || Number(digits) > most) {
      return {why: say('import.skipped.too-many', {tickets, most})};
    }
    return {count: Number(digits)};
  }

  // key: what to say when `column` is not one of the table's.
  function checkColumn(table, column, key) {
    if (!Number.isInteger(column) || column < 0 ||
        column >= table.columns.length) {
      fail(key);
    }
  }

  // The list of entrants that a table gives: with columns
  // {nameColumn, ticketsColumn} (indexes into table.columns;
  // ticketsColumn null or left out for one ticket a row), each row's name,
  // its white space normalised so that a line break in it is a space,
  // once for each of its tickets. Gives {text, list, fingerprint, rows,
  // entrants, tickets, skipped, repeated, formulaLike, declaredDelimiter}:
  // - text is the list as entrants.txt holds it, and list its
  //   Numora.publicDraw.normaliseEntrants (null when no row gives an
  //   entrant, and text then is empty);
  // - rows counts the data rows read, entrants the different names kept,
  //   tickets the lines of the list;
  // - skipped lists the rows that give no entrant, [{row, why}], why in
  //   words;
  // - repeated lists the names given in more than one row,
  //   [{name, rows: [row numbers]}];
  // - formulaLike lists the names kept that a spreadsheet may take for a
  //   formula, [{row, name}]: they are in the list all the same, since
  //   they are the names the organiser gave, but the organiser is told;
  // - declaredDelimiter is the table's, for the summary to say.
  // A list longer than a draw takes, or one that the list's own rules
  // refuse, is an Error that says why (and the row, where one is at
  // fault).
  function expand(table, {nameColumn, ticketsColumn = null}) {
    checkColumn(table, nameColumn, 'import.column.choose-names');
    if (ticketsColumn !== null) {
      checkColumn(table, ticketsColumn, 'import.column.choose-tickets');
      if (ticketsColumn === nameColumn) fail('import.column.same');
    }
    if (table.rows.length === 0) fail('import.table.no-rows');
    const kept = [];
    const skipped = [];
    table.rows.forEach((fields, index) => {
      const row = index + 2;
      if (blankRow(fields)) {
        skipped.push({row, why: say('import.skipped.empty')});
        return;
      }
      const name = rules().normalise(fields[nameColumn] ?? '');
      if (name === '') {
        skipped.push({row, why: say('import.skipped.no-name')});
        return;
      }
      const tickets = ticketsColumn === null ? {count: 1} :
        ticketsOf(fields[ticketsColumn] ?? '');
      if (tickets.why) {
        skipped.push({row, why: tickets.why});
        return;
      }
      kept.push({row, name, count: tickets.count});
    });

    const total = kept.reduce((sum, entry) => sum + entry.count, 0);
    if (total > rules().MOST_ENTRANTS) {
      fail('import.table.too-many', {total, most: rules().MOST_ENTRANTS});
    }
    const rowsOf = new Map();
    for (const {name, row} of kept) {
      if (!rowsOf.has(name)) rowsOf.set(name, []);
      rowsOf.get(name).push(row);
    }
    const repeated = [];
    for (const [name, rows] of rowsOf) {
      if (rows.length > 1) repeated.push({name, rows});
    }
    const formulaLike = kept.filter(({name}) => rules().formulaLike(name))
        .map(({row, name}) => ({row, name}));
    const result = {text: '', list: null, fingerprint: null,
      rows: table.rows.length, entrants: rowsOf.size, tickets: total,
      skipped, repeated, formulaLike,
      declaredDelimiter: table.declaredDelimiter ?? null};
    if (kept.length === 0) return result;

    const lines = [];
    const lineRows = [];
    for (const {name, row, count} of kept) {
      for (let i = 0; i < count; i++) {
        lines.push(name);
        lineRows.push(row);
      }
    }
    // A name the list refuses is named by its row of the table.
    const list = rules().normaliseEntrants(lines.join('\n') + '\n',
        {lineName: (line) => ({key: 'import.row.name',
          values: {row: lineRows[line - 1]}})});
    return Object.assign(result,
        {text: list.text, list, fingerprint: list.fingerprint});
  }

  // What an import read and left out, in sentences: the rows read, the
  // entrants and tickets they give, a delimiter the file's first line set,
  // every row skipped and why, every name that may be run as a formula,
  // and how many names are in more than one row.
  function describe(result) {
    const list = (items) => items.join(say('public.list.separator'));
    const sentences = [say('import.summary.read', {
      rows: say('import.summary.rows', {count: result.rows}),
      entrants: say('import.summary.entrants', {count: result.entrants}),
      tickets: say('import.summary.tickets', {count: result.tickets}),
    })];
    if (result.declaredDelimiter) {
      sentences.push(say('import.summary.delimiter-line',
          {delimiter: delimiterName(result.declaredDelimiter)}));
    }
    for (const {row, why} of result.skipped) {
      sentences.push(say('import.summary.skipped', {row, why}));
    }
    for (const {row, name} of result.formulaLike) {
      sentences.push(say('import.summary.formula',
          {row, name: rules().showName(name)}));
    }
    if (result.repeated.length > 0) {
      const {name, rows} = result.repeated[0];
      const shown = list(rows.slice(0, ROWS_SHOWN));
      sentences.push(say('import.summary.repeated', {
        count: result.repeated.length,
        name: rules().showName(name),
        rows: rows.length <= ROWS_SHOWN ? shown :
          say('import.summary.more-rows',
              {rows: shown, count: rows.length - ROWS_SHOWN}),
      }));
    }
    if (result.list === null) sentences.push(say('import.summary.nothing'));
    return sentences.join(say('public.sentence.separator'));
  }

  return {readTable, guessColumns, expand, describe};
})();

