// The public draw's import of entrants from a spreadsheet (index.html,
// beside the Entrants field): a file or a pasted table, read by
// Numora.entrantsImport as soon as it is given, its columns chosen, and
// the list it gives put into the Entrants field, whose own view then
// shows the list's size and fingerprint as for a list typed there. A
// chosen file's text goes into the paste field, so that there is one
// table to read, and what was read can be seen.
// Needs: texts_en_public.js, field_error.js, entrants_import.js.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const importer = Numora.entrantsImport;
  const say = (key, values) => Numora.texts.say(key, values);

  // A file larger than this is not read: the largest list a draw takes,
  // 65536 rows with a few columns, is a few megabytes, and a file many
  // times that would hold the page while it is read into the field.
  const MOST_FILE_BYTES = 16 * 1024 * 1024;

  const FIELDS = ['entrants-file', 'entrants-table', 'name-column',
    'tickets-column'];

  // table: the table read (null while none is); result: what the columns
  // chosen give (null while they give nothing); errors: field id -> a
  // function that says its message in the language the page is in;
  // imported: whether the Entrants field holds result's list.
  const state = {table: null, result: null, errors: {}, imported: false};

  // The message of `error`, which `read` threw, as a function that says it
  // in the language the page is in, by reading again: the import is
  // DOM-free and says its messages as it reads.
  function sayAgain(error, read) {
    return Numora.texts.once(() => {
      try {
        read();
      } catch (again) {
        return again.message;
      }
      return error.message;
    });
  }

  function option(value, text) {
    const element = document.createElement('option');
    element.value = value;
    element.textContent = text;
    return element;
  }

  // The selects hold the header's columns; a table with other columns
  // takes the columns its header suggests.
  function fillColumns(columns) {
    const names = $('name-column');
    const tickets = $('tickets-column');
    const same = names.options.length === columns.length &&
        columns.every((name, index) => names.options[index].text === name);
    if (same) return;
    const guess = importer.guessColumns(columns);
    names.replaceChildren(...columns.map((name, index) =>
      option(String(index), name)));
    tickets.replaceChildren(option('', say('import.tickets-column.none')),
        ...columns.map((name, index) => option(String(index), name)));
    names.value = String(guess.nameColumn);
    tickets.value = guess.ticketsColumn === null ? '' :
      String(guess.ticketsColumn);
  }

  function chosenColumns() {
    const tickets = $('tickets-column').value;
    return {nameColumn: Number($('name-column').value),
      ticketsColumn: tickets === '' ? null : Number(tickets)};
  }

  // What the table and the columns give, with any message at the field
  // at fault.
  function expand() {
    delete state.errors['entrants-table'];
    delete state.errors['tickets-column'];
    state.result = null;
    state.imported = false;
    if (!state.table) return;
    const columns = chosenColumns();
    const table = state.table;
    try {
      state.result = importer.expand(table, columns);
    } catch (error) {
      const field = columns.ticketsColumn === columns.nameColumn ?
        'tickets-column' : 'entrants-table';
      state.errors[field] = sayAgain(error,
          () => importer.expand(table, columns));
    }
  }

  function readTable() {
    const text = $('entrants-table').value;
    state.table = null;
    if (text.trim() !== '') {
      try {
        state.table = importer.readTable(text);
        fillColumns(state.table.columns);
      } catch (error) {
        expand();
        state.errors['entrants-table'] = sayAgain(error,
            () => importer.readTable(text));
        return;
      }
    }
    expand();
  }

  // A file's text, refused unless it is UTF-8: a decoder that is not
  // fatal would put U+FFFD in place of each byte it cannot read, and the
  // names would not be those of the spreadsheet.
  async function readFile() {
    const file = $('entrants-file').files[0];
    delete state.errors['entrants-file'];
    if (!file) return;
    if (file.size > MOST_FILE_BYTES) {
      state.errors['entrants-file'] = () => say('import.file.too-large', {
        file: file.name, size: Math.ceil(file.size / 1048576),
        most: MOST_FILE_BYTES / 1048576,
      });
      render();
      return;
    }
    let text;
    try {
      text = new TextDecoder('utf-8', {fatal: true})
          .decode(await file.arrayBuffer());
    } catch (error) {
      state.errors['entrants-file'] =
          () => say('import.file.not-utf8', {file: file.name});
      render();
      return;
    }
    $('entrants-table').value = text;
    readTable();
    render();
  }

  function putIntoList() {
    if (!state.table && !state.errors['entrants-table']) {
      state.errors['entrants-table'] = () => say('import.table.missing');
    } else if (state.result && state.result.list === null) {
      state.errors['entrants-table'] = () => say('import.table.no-entrant');
    }
    const marked = FIELDS.find((id) => id in state.errors);
    if (marked) {
      render();
      $(marked).focus();
      return;
    }
    const entrants = $('entrants');
    entrants.value = state.result.text;
    // The Entrants field's own view reads it as typed text.
    entrants.dispatchEvent(new Event('input', {bubbles: true}));
    state.imported = true;
    render();
  }

  function render() {
    for (const id of FIELDS) Numora.markField($(id), state.errors[id] || null);
    $('import-columns').hidden = !state.table;
    const result = state.result;
    const inList = state.imported && $('entrants').value === result.text;
    const said = result ? [importer.describe(result)] : [];
    if (inList) said.push(say('import.put-in-list', {count: result.tickets}));
    $('import-summary').textContent =
        said.join(say('public.sentence.separator'));
  }

  $('entrants-file').addEventListener('change', readFile);
  $('entrants-table').addEventListener('input', () => {
    // What the field holds now is the table, whatever file was refused.
    delete state.errors['entrants-file'];
    readTable();
    render();
  });
  for (const id of ['name-column', 'tickets-column']) {
    $(id).addEventListener('change', () => {
      expand();
      render();
    });
  }
  $('import-entrants').addEventListener('click', putIntoList);
  Numora.texts.whenShown(() => {
    const none = $('tickets-column').options[0];
    if (none && none.value === '') {
      none.text = say('import.tickets-column.none');
    }
    render();
  });
  $('entrants').addEventListener('input', render);
  // A table left in the field when the page is reloaded is read again.
  readTable();
  render();
})();
