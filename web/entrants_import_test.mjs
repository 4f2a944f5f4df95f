// A list of entrants imported from a spreadsheet, under node: CSV and TSV
// as spreadsheets write them, tickets expanded in the file's order, rows
// skipped and refused by their spreadsheet row numbers, and the
// fingerprint of the list imported against that of the list typed.
// Environment: NUMORA_CURVES and NUMORA_CSV (the build's web/curves.js and
// web/csv.js).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import fs from 'node:fs';
import vm from 'node:vm';
import {loadScripts} from './tests/load_scripts.mjs';

const {Numora} = loadScripts(['entrants_import.js']);
const importer = Numora.entrantsImport;
const MOST = Numora.publicDraw.MOST_ENTRANTS;

function imported(text, columns) {
  const table = importer.readTable(text);
  return importer.expand(table, columns ?? importer.guessColumns(table.columns));
}

const fileOf = (lines) => lines.join('\n') + '\n';

// The scripts' Errors are of the context's realm: their messages are
// matched.
function throwsWith(run, message, what) {
  assert.throws(run, (error) => {
    assert.match(error.message, message, what);
    return true;
  }, what);
}

test('a table imports as its names, once for each ticket, in the file\'s ' +
    'order', {timeout: 30000}, () => {
  const cases = [
    {what: 'quotes around commas, doubled quotes and line breaks',
      text: 'Name,Tickets\n"Lee, Ann",2\n"Tomasz ""Tom"" Kowalski",1\n' +
          '"Mary\r\n  Jane",3\nBob, 01 \n',
      lines: ['Lee, Ann', 'Lee, Ann', 'Tomasz "Tom" Kowalski', 'Mary Jane',
        'Mary Jane', 'Mary Jane', 'Bob'],
      columns: ['Name', 'Tickets']},
    {what: 'TSV, whose names may hold commas and quotes',
      text: 'Tickets\tEntrant\n2\tLee, Ann\n1\tO"Brien\n',
      lines: ['Lee, Ann', 'Lee, Ann', 'O"Brien'],
      columns: ['Tickets', 'Entrant']},
    {what: 'a tab in a name of a comma CSV, which it does not make TSV',
      text: 'Name,Tickets\nAnn\tLee,2\nBob,1\n',
      lines: ['Ann Lee', 'Ann Lee', 'Bob'], columns: ['Name', 'Tickets']},
    {what: 'a TSV whose header names a column with a comma',
      text: 'Name, as given\tTickets\nAnn\t1\n',
      lines: ['Ann'], columns: ['Name, as given', 'Tickets']},
    {what: 'CRLF, a byte order mark and blank lines at the end',
      text: '\uFEFFName,Tickets\r\nAnn,2\r\nBob,1\r\n\r\n,\r\n',
      lines: ['Ann', 'Ann', 'Bob'], columns: ['Name', 'Tickets']},
    {what: 'semicolons, as spreadsheets write CSV where 1,5 is a number',
      text: 'Name;Tickets\n"Lee; Ann";2\nBob;1\n',
      lines: ['Lee; Ann', 'Lee; Ann', 'Bob'], columns: ['Name', 'Tickets']},
    {what: 'no tickets column: one ticket a row, blank headers lettered',
      text: 'Email,,Name\na@x,,Ann\nb@x,,Bob',
      lines: ['Ann', 'Bob'], columns: ['Email', 'Column B', 'Name']},
  ];
  for (const {what, text, lines, columns} of cases) {
    const table = importer.readTable(text);
    assert.deepEqual([...table.columns], columns, what);
    const result = importer.expand(table, importer.guessColumns(table.columns));
    assert.equal(result.text, fileOf(lines), what);
    assert.equal(result.tickets, lines.length, what);
    assert.deepEqual([...result.skipped], [], what);
    assert.deepEqual([...result.list.names], lines, what);
  }
});

test('a first line "sep=" as Excel reads it sets the delimiter and is ' +
    'not a row', {timeout: 30000}, () => {
  // Each table's rows are a name with a comma, a blank name and a name
  // with two tickets; the delimiter named is not the one its header
  // would suggest, and row 3 is the blank name, as Excel shows it.
  const cases = [
    {text: 'sep=;\nName;Tickets\nLee, Ann;1\n;1\nBo;2\n', delimiter: ';',
      said: 'semicolon'},
    {text: '\uFEFFsep=;\r\nName;Tickets\r\nLee, Ann;1\r\n;1\r\nBo;2\r\n',
      delimiter: ';', said: 'semicolon'},
    {text: '"sep=;"\nName;Tickets\nLee, Ann;1\n;1\nBo;2', delimiter: ';',
      said: 'semicolon'},
    // As a spreadsheet that showed the line as a cell saves it again.
    {text: '\uFEFF"sep=;";\nName;Tickets\nLee, Ann;1\n;1\nBo;2\n',
      delimiter: ';', said: 'semicolon'},
    {text: 'sep=\t\nName\tTickets\nLee, Ann\t1\n\t1\nBo\t2\n',
      delimiter: '\t', said: 'tab'},
    {text: 'SEP=,\nName,Tickets\n"Lee, Ann",1\n,1\nBo,2\n', delimiter: ',',
      said: 'comma'},
    {text: 'sep=|\nName|Tickets\nLee, Ann|1\n|1\nBo|2\n', delimiter: '|',
      said: '"|"'},
  ];
  for (const {text, delimiter, said} of cases) {
    const what = JSON.stringify(text);
    const table = importer.readTable(text);
    assert.equal(table.delimiter, delimiter, what);
    assert.equal(table.declaredDelimiter, delimiter, what);
    assert.deepEqual([...table.columns], ['Name', 'Tickets'], what);
    const result = importer.expand(table, {nameColumn: 0, ticketsColumn: 1});
    assert.equal(result.text, 'Lee, Ann\nBo\nBo\n', what);
    assert.equal(importer.describe(result), 'Read 3 rows: 2 entrants, ' +
        '3 tickets. The file\'s first line set the delimiter (' + said +
        ') and is not a row: the header after it is row 1. Skipped row 3: ' +
        'the name is blank.', what);
  }
  // Lines that only look like one are a header, as before.
  for (const [text, columns] of [
    ['sep=,Tickets\nAnn,1\n', ['sep=', 'Tickets']],
    ['sep=a\nAnn\n', ['sep=a']],
    ['"sep=;\nAnn"\nBo\n', ['sep=; Ann']],
  ]) {
    const table = importer.readTable(text);
    assert.deepEqual([...table.columns], columns, text);
    assert.equal(table.declaredDelimiter, null, text);
  }
});

test('CR-LF, CR and LF end rows alike, however they mix, and stay as ' +
    'written in a quoted field', {timeout: 30000}, () => {
  // Row 3's name holds a line break, row 4 is empty and row 5's tickets
  // are not a number: the rows and their numbers are those of a file
  // with one kind of line end.
  const lines = ['Name,Tickets', 'Ann,2', '"Lee{inner}Bo",1', '', 'Cy,x',
    'Dee,1'];
  const cases = [
    {what: 'LF', ends: ['\n'], inner: '\n'},
    {what: 'CR-LF', ends: ['\r\n'], inner: '\r\n'},
    {what: 'CR', ends: ['\r'], inner: '\r'},
    {what: 'CR-LF rows with LF rows added', ends: ['\r\n', '\r\n', '\r\n',
      '\n', '\n', '\n'], inner: '\r\n'},
    {what: 'LF rows with CR-LF rows added', ends: ['\n', '\n', '\r\n',
      '\r\n', '\r\n', '\r\n'], inner: '\n'},
    {what: 'each kind in turn', ends: ['\r', '\n', '\r\n'], inner: '\n'},
    {what: 'an LF in a quoted field of a CR-LF file', ends: ['\r\n'],
      inner: '\n'},
    {what: 'a CR-LF row end split as CR, then LF', ends: ['\r\n', '\r',
      '\n'], inner: '\r'},
  ];
  for (const {what, ends, inner} of cases) {
    const text = lines.map((line, index) =>
      line.replace('{inner}', inner) + ends[index % ends.length]).join('');
    const table = importer.readTable(text);
    assert.deepEqual(JSON.parse(JSON.stringify(table.rows)), [['Ann', '2'],
      ['Lee' + inner + 'Bo', '1'], [''], ['Cy', 'x'], ['Dee', '1']], what);
    const result = importer.expand(table, {nameColumn: 0, ticketsColumn: 1});
    assert.deepEqual(Array.from(result.skipped, ({row}) => row), [4, 5],
        what);
    assert.equal(result.text, 'Ann\nAnn\nLee Bo\nDee\n', what);
  }
});

test('the columns a header suggests', {timeout: 30000}, () => {
  const cases = [
    [['Name', 'Tickets'], 0, 1],
    [['Email', 'Full name', 'Number of tickets'], 1, 2],
    [['Tickets', 'Entrant'], 1, 0],
    // A ticket's number is a code, not a count; "Account" holds no word
    // "count".
    [['Ticket number', 'Account'], 0, null],
    [['Name'], 0, null],
  ];
  for (const [columns, nameColumn, ticketsColumn] of cases) {
    assert.deepEqual({...importer.guessColumns(columns)},
        {nameColumn, ticketsColumn}, columns.join());
  }
});

test('the fingerprint of an imported list is that of the list typed by ' +
    'hand', {timeout: 30000}, () => {
  const result = imported('Name,Tickets\n"Lee, Ann",2\n"Mary\nJane",1\n');
  const typed = 'Lee, Ann\nLee, Ann\nMary Jane\n';
  const sha256 = createHash('sha256').update(typed).digest('hex');
  assert.equal(result.fingerprint, sha256);
  assert.equal(Numora.publicDraw.sha256Hex(result.text), sha256);
  assert.equal(Numora.publicDraw.normaliseEntrants(
      '  Lee, Ann\r\nLee, Ann \r\n\r\nMary Jane').fingerprint, sha256);
});

test('rows that give no entrant are skipped by their row number, and said ' +
    'why', {timeout: 30000}, () => {
  // Each row's tickets, and what is said of it. The first row's name holds
  // a line break, so each later row's number is one less than its line's.
  const rows = [
    ['2', null],
    ['0', /^the tickets "0" are not a whole number from 1 up$/],
    ['-1', /"-1" are not a whole number/],
    ['1.5', /"1.5" are not a whole number/],
    ['two', /"two" are not a whole number/],
    ['2e3', /"2e3" are not a whole number/],
    ['', /^the tickets are blank$/],
    [String(MOST + 1), /^the tickets "65537" are more than 65536/],
    ['99999999999999999999', /are more than 65536/],
    // With the 3 others, as many tickets as a draw takes.
    [String(MOST - 3), null],
  ];
  const lines = rows.map(([tickets], index) =>
    (index === 0 ? '"Ann\nLee"' : 'Bob' + index) + ',' + tickets);
  const text = 'Name,Tickets\n' + lines.join('\n') + '\n,3\n\nCy,1\n';
  const result = imported(text);
  const expected = rows.map(([, why], index) => ({row: index + 2, why}))
      .filter(({why}) => why !== null)
      .concat([{row: rows.length + 2, why: /^the name is blank$/},
        {row: rows.length + 3, why: /^the row is empty$/}]);
  assert.deepEqual(Array.from(result.skipped, ({row}) => row),
      expected.map(({row}) => row));
  const summary = importer.describe(result);
  result.skipped.forEach(({row, why}, index) => {
    assert.match(why, expected[index].why, 'row ' + row);
    assert.ok(summary.includes('Skipped row ' + row + ': ' + why + '.'),
        summary);
  });
  assert.equal(result.rows, rows.length + 3);
  assert.equal(result.tickets, MOST);
  assert.match(summary, /^Read 13 rows: 3 entrants, 65536 tickets\./);
});

test('entrants in more than one row are kept with their rows, and summed ' +
    'up in one sentence',
    {timeout: 30000}, () => {
  const result = imported('Name,Tickets\nAnn,1\n"Lee, Bo",2\n' +
      '" Ann",3\nCy,1\nAnn  ,1\n"Lee,\nBo",1\n');
  assert.deepEqual(JSON.parse(JSON.stringify(result.repeated)), [
    {name: 'Ann', rows: [2, 4, 6]},
    {name: 'Lee, Bo', rows: [3, 7]},
  ]);
  // One sentence sums them up, whatever their number, with the first as
  // an example and no more than its first five rows.
  const cases = [
    [result, 'Read 6 rows: 3 entrants, 9 tickets. 2 names are in more ' +
      'than one row, such as "Ann" (rows 2, 4, 6): each name\'s tickets ' +
      'are added together.'],
    [imported('Name,Tickets\nAnn,2\n'), 'Read 1 row: 1 entrant, 2 tickets.'],
    [imported('Name\nBo\nAnn\nBo\n'), 'Read 3 rows: 2 entrants, 3 ' +
      'tickets. "Bo" is in more than one row (rows 2, 4): its rows\' ' +
      'tickets are added together.'],
    [imported('Name\n' + 'Bo\nAnn\n'.repeat(400)), 'Read 800 rows: 2 ' +
      'entrants, 800 tickets. 2 names are in more than one row, such as ' +
      '"Bo" (rows 2, 4, 6, 8, 10 and 395 more): each name\'s tickets are ' +
      'added together.'],
  ];
  for (const [imports, summary] of cases) {
    assert.equal(importer.describe(imports), summary);
  }
});

test('names a spreadsheet may run as a formula are imported, and warned ' +
    'of by their rows', {timeout: 30000}, () => {
  // Each name, and whether it is warned of.
  const names = [
    ['=HYPERLINK("http://x","y")', true],
    ['+cmd|\' /C calc\'!A0', true],
    ['@SUM(A1)', true],
    ['-2+3', true],
    ['+A1', true],
    ['-(1)', true],
    ['=', true],
    ['=Ann', true],
    // Its white space is no part of the name imported.
    ['  =1+1', true],
    ['Anne-Marie', false],
    ['Jo-Ann', false],
    ['- Jo', false],
    ['-Anna-', false],
    ['@jo', false],
    ['+ Ann', false],
    ['-', false],
    ['Ann = Bo', false],
    ['O\'Brien (Jr.)', false],
  ];
  const quoted = (name) => '"' + name.replace(/"/g, '""') + '"';
  // A formula in a row skipped is not imported, and not warned of.
  const text = 'Name,Tickets\n' + names.map(([name]) => quoted(name) + ',1')
      .join('\n') + '\n"=2+2",0\n';
  const result = imported(text);
  const shown = names.map(([name]) => name.trim());
  assert.deepEqual([...result.list.names], shown);
  const warned = names.flatMap(([, formula], index) =>
    formula ? [{row: index + 2, name: shown[index]}] : []);
  assert.deepEqual(JSON.parse(JSON.stringify(result.formulaLike)), warned);
  const summary = importer.describe(result);
  for (const {row, name} of warned) {
    assert.ok(summary.includes('Warning, row ' + row + ': "' + name +
        '" is imported as it is, but a spreadsheet may run this as a ' +
        'formula.'), summary);
  }
  assert.equal(summary.match(/a spreadsheet may run this/g).length,
      warned.length, summary);
  assert.equal(importer.describe(imported('Name\n"=1+1"\nAnn\n')),
      'Read 2 rows: 2 entrants, 2 tickets. Warning, row 2: "=1+1" is ' +
      'imported as it is, but a spreadsheet may run this as a formula.');
});

test('an import is refused, saying why, when its list could not be drawn ' +
    'or the table not read', {timeout: 30000}, () => {
  const cases = [
    ['Name,Tickets\nAnn,40000\nBob,25536\nCy,1\n',
      /^The rows give 65537 tickets in all, and a draw takes at most 65536 /],
    ['Name,Tickets\nAnn,1\nBob,1\n"Cy\n,1\nDee,1\n', /^Row 4: a quoted field opens there and is never closed/],
    ['Name\r\nAnn\rBob\n"Cy\r\nDee\n', /^Row 4: a quoted field opens/],
    ['sep=;\nName\n"Ann" Lee\n', /^Row 2: .* comes the semicolon /],
    ['sep=;\r\n', /^The table is empty/],
    ['Name\n"Ann" Lee\n', /^Row 2: a quoted field goes on after its closing quote: after the closing " comes the comma /],
    ['', /^The table is empty/],
    ['\n\n', /^The table is empty/],
    [',,\nAnn,,\n', /^Row 1 is empty: the first row is the header/],
    ['Name,Tickets\n', /^The table has a header and no rows/],
    // The list's own rules, which refuse a name that shows nothing or
    // holds a character standing for bytes that were not UTF-8.
    ['Name\n"Ann\nLee"\n\u200B\n', /^The name in row 3 has no visible character \(only U\+200B\)/],
    ['Name\nAnn\nB\uFFFDb\n', /^The name in row 3 holds the character U\+FFFD/],
  ];
  for (const [text, message] of cases) {
    throwsWith(() => imported(text), message, JSON.stringify(text));
  }
  const table = importer.readTable('Name,Tickets\nAnn,1\n');
  for (const [columns, message] of [
    [{nameColumn: 1, ticketsColumn: 1}, /tickets is the column of names/],
    [{nameColumn: 2}, /^Choose the column of names/],
    [{nameColumn: 0, ticketsColumn: -1}, /^Choose the column of tickets/],
  ]) {
    throwsWith(() => importer.expand(table, columns), message);
  }
});

test('a table whose rows all fall gives no list, and says so',
    {timeout: 30000}, () => {
  const result = imported('Name,Tickets\nAnn,0\n,2\n');
  assert.equal(result.list, null);
  assert.equal(result.text, '');
  assert.equal(importer.describe(result), 'Read 2 rows: 0 entrants, ' +
      '0 tickets. Skipped row 2: the tickets "0" are not a whole number ' +
      'from 1 up. Skipped row 3: the name is blank. No row gives an ' +
      'entrant: there is nothing to import.');
});

// The English table of the public draw as written, read without running
// the page's texts.js: key -> text.
function englishTable() {
  let table;
  const texts = {add: (language, added) => {
    table = added;
  }};
  vm.runInNewContext(fs.readFileSync(
      new URL('texts_en_public.js', import.meta.url), 'utf8'),
  {Numora: {texts}});
  return table;
}

test('an import says all it says from the table of texts', {timeout: 30000},
    () => {
      // A language that is English in capitals: whatever the import says
      // in it is the English in capitals, unless some of its words come
      // from the code rather than the table. The names are in capitals.
      const upper = (text) => text.split(/(\{[A-Za-z0-9]+\})/)
          .map((piece, i) => i % 2 === 1 ? piece : piece.toUpperCase())
          .join('');
      const capitals = Object.fromEntries(Object.entries(englishTable())
          .map(([key, text]) => [key, typeof text === 'string' ?
            upper(text) : Object.fromEntries(Object.entries(text)
                .map(([form, words]) => [form, upper(words)]))]));
      const {Numora: page} = loadScripts(['entrants_import.js']);
      page.texts.add('en-x-caps', capitals);
      // What a case says: its text, or the message it throws.
      const said = (run) => {
        try {
          return {text: run()};
        } catch (error) {
          return {thrown: error.message};
        }
      };
      const importer = page.entrantsImport;
      const read = (text, columns) => {
        const table = importer.readTable(text);
        return importer.expand(table,
            columns ?? importer.guessColumns(table.columns));
      };
      const cases = [
        () => importer.describe(read('sep=|\nNAME|TICKETS\nANN|2\n|1\n' +
            'BO|X\nCY|99999\n"=1+1"|1\nANN|1\n\n,\nDEE|1\n')),
        () => importer.describe(read('NAME,TICKETS\nANN,0\n')),
        () => importer.describe(read('NAME\nANN\n')),
        () => importer.readTable(',X\n').columns.join(),
        () => importer.readTable('NAME\n"ANN\n'),
        () => importer.readTable('NAME\n"ANN" LEE\n'),
        () => importer.readTable(',\n'),
        () => importer.readTable('\n'),
        () => read('NAME,TICKETS\n'),
        () => read('NAME,TICKETS\nANN,40000\nBO,40000\n'),
        () => read('NAME,TICKETS\nANN,1\n', {nameColumn: 2}),
        () => read('NAME,TICKETS\nANN,1\n', {nameColumn: 0, ticketsColumn: 5}),
        () => read('NAME,TICKETS\nANN,1\n', {nameColumn: 0, ticketsColumn: 0}),
      ];
      for (const run of cases) {
        page.texts.showIn('en');
        const english = said(run);
        page.texts.showIn('en-x-caps');
        const inCapitals = said(run);
        const [what, text] = Object.entries(english)[0];
        assert.deepEqual(inCapitals, {[what]: text.toUpperCase()}, text);
      }
    });
