// The public draw's page: its steps' labels, hints, field messages and
// what each step says, and the import of a list. English.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('en', {
  // What the steps' sentences put between the items of a list and between
  // sentences said as one.
  'public.list.separator': ', ',
  'public.sentence.separator': ' ',

  // ---- 1. Announce ---------------------------------------------------------
  'public.announce.heading': '1. Announce',
  'public.announce.intro': 'Before entries close, publish how the winners ' +
      'will be drawn: the prizes, the list of entrants (or that it will be ' +
      'published before the draw) and where the seed will come from, a ' +
      'value that nobody, you included, can know or choose until the draw.',
  'public.announce.draw-title.label': 'Title (optional)',
  'public.announce.draw-title.hint': 'The raffle\'s name, for the ' +
      'announcement and the record.',
  'public.announce.winners-count.label': 'Winners',
  'public.announce.reserves-count.label': 'Reserves',
  'public.announce.prize-names.label': 'Prizes, one a line, in the order ' +
      'they are won (optional)',
  'public.announce.prize-names.hint': 'For example `First prize: a ' +
      'bicycle`. The first number drawn wins the first prize, and so on; ' +
      'the reserves follow. Named prizes set the number of winners; ' +
      'without them the prizes are numbered.',
  'public.announce.paperwork.legend': 'The raffle\'s rules, stated word ' +
      'for word in the announcement and the record (optional)',
  'public.announce.organiser.label': 'Organiser',
  'public.announce.permit.label': 'Permit or licence number',
  'public.announce.entries-close.label': 'Entries close',
  'public.announce.entries-close.placeholder': '2027-03-01 18:00 UTC',
  'public.announce.winners-told.label': 'How and when winners are told',
  'public.announce.claim-deadline.label': 'Claim deadline',
  'public.announce.result-published.label': 'Where the result is published',
  'public.announce.seed-source.legend': 'Where the seed will come from',
  'public.announce.seed-source.drand': 'A round of drand, a public ' +
      'randomness beacon',
  'public.announce.seed-source.value': 'A value that someone else ' +
      'publishes later',
  'public.announce.drand-time.label': 'Time of the draw, in this ' +
      'device\'s time zone ({zone})',
  'public.announce.value-form.label': 'The value, written as it will be ' +
      'published, with # for each number',
  'public.announce.value-form.hint': 'For example `Lotto 6 aus 49 on ' +
      '2027-01-09: # # # # # #, Superzahl #`. At the draw, the value must ' +
      'be written exactly so, each # replaced by a whole number: the ' +
      'wording cannot be chosen once the numbers are out. Say in words ' +
      'what is published and by whom, and write `##` for the sign # ' +
      'itself, as in `Draw ##1234`.',
  'public.announce.entrants.label': 'Entrants, one a line',
  'public.announce.entrants.hint': 'Where names may not be published, a ' +
      'list of ticket numbers or codes, each known to its entrant, works ' +
      'the same way.',
  'public.announce.button': 'Write the announcement',
  'public.announce.changed': 'The fields above have changed since this ' +
      'announcement was written. The draw follows the announcement below: ' +
      'write it again to take the new fields.',
  'public.announce.announcement.label': 'Announcement',
  'public.announce.announcement.hint': 'The draw takes its settings from ' +
      'this text. To draw in a later session, paste here the announcement ' +
      'you published.',
  'public.announce.download.button': 'Download announcement.txt',
  'public.announce.copy.button': 'Copy',
  'public.announce.download-entrants.button': 'Download entrants.txt',
  'public.announce.list-note': 'The list\'s fingerprint in the ' +
      'announcement is that of the entrants.txt this page writes (one ' +
      'entrant a line, as above, without blank lines or spaces at the ' +
      'ends): publish that file with the announcement, not another copy of ' +
      'the list.',

  // The fields as the status names those that do not pass.
  'public.announce.draw-title.in-status': 'the title',
  'public.announce.winners-count.in-status': 'Winners',
  'public.announce.reserves-count.in-status': 'Reserves',
  'public.announce.prize-names.in-status': 'the prizes',
  'public.announce.organiser.in-status': 'the organiser',
  'public.announce.permit.in-status': 'the permit',
  'public.announce.entries-close.in-status': 'when entries close',
  'public.announce.winners-told.in-status': 'how winners are told',
  'public.announce.claim-deadline.in-status': 'the claim deadline',
  'public.announce.result-published.in-status':
      'where the result is published',
  'public.announce.drand-time.in-status': 'the time of the draw',
  'public.announce.value-form.in-status': 'the value\'s form',
  'public.announce.entrants.in-status': 'the entrants',

  'public.announce.drand-time.missing': 'Give the time of the draw.',
  'public.announce.drand-time.passed': 'That time has passed: drand ' +
      'quicknet round {round} was published at {local} in {zone}, {time}, ' +
      'so anyone can know its value. Choose a time still to come, after ' +
      'entries close.',
  'public.announce.round.to-come': 'drand quicknet round {round}, ' +
      'published at {local} in {zone}, {time}: {address}',
  'public.announce.round.published': 'drand quicknet round {round}, ' +
      'published at {local} in {zone}, {time}: already published, so it ' +
      'cannot be announced.',
  // The same three, on a device whose clock is on UTC.
  'public.announce.drand-time.passed-utc': 'That time has passed: drand ' +
      'quicknet round {round} was published at {time}, so anyone can know ' +
      'its value. Choose a time still to come, after entries close.',
  'public.announce.round.to-come-utc': 'drand quicknet round {round}, ' +
      'published at {time}: {address}',
  'public.announce.round.published-utc': 'drand quicknet round {round}, ' +
      'published at {time}: already published, so it cannot be announced.',
  // What a statement's message calls it: its name as the announcement
  // gives it.
  'public.announce.statement.what': '"{name}"',
  'public.announce.failed': 'Nothing was written: see the messages at ' +
      '{fields}.',
  'public.announce.written': 'Publish this announcement before entries ' +
      'close.',
  'public.announce.written-with-list': 'Publish this announcement, and ' +
      '{file} beside it, before entries close.',
  'public.announce.entrants.size': {
    one: '{count} entrant; the fingerprint of {file} is {fingerprint}.',
    other: '{count} entrants; the fingerprint of {file} is {fingerprint}.',
  },
  'public.announce.entrants.size-tickets': '{size}; the fingerprint of ' +
      '{file} is {fingerprint}.',
  'public.announce.entrants.repeated': {
    one: '{count} entrant holds several tickets, each a line of its own.',
    other: '{count} entrants hold several tickets, each a line of its own.',
  },

  // ---- The time of the draw where the organiser is -------------------------
  'public.local.skipped': '{time} does not happen in {zone}: the clocks go ' +
      'forward over it. Give a time before or after the change.',
  'public.local.twice-first': '{time} happens twice in {zone}, as the ' +
      'clocks go back: the first, {utc}, is taken.',
  'public.local.twice-second': '{time} happens twice in {zone}, as the ' +
      'clocks go back: the second, {utc}, is taken, as the announcement ' +
      'below says.',

  // ---- An announcement pasted back into Announce's fields -----------------
  'public.pasted.note': 'These settings come from the announcement pasted ' +
      'below, which Draw follows.',
  'public.pasted.note-with-list': {
    one: 'These settings come from the announcement pasted below, which ' +
        'Draw follows. It names a list of {count} entry whose {file} has ' +
        'the fingerprint {fingerprint}: the list of entrants must be that ' +
        'one to draw.',
    other: 'These settings come from the announcement pasted below, which ' +
        'Draw follows. It names a list of {count} entries whose {file} has ' +
        'the fingerprint {fingerprint}: the list of entrants must be that ' +
        'one to draw.',
  },

  // ---- 2. Draw -------------------------------------------------------------
  'public.draw.heading': '2. Draw',
  'public.draw.intro': 'When the value is published, paste it here: the ' +
      'drand round as published (its JSON, or its round number and ' +
      'signature), which the page checks against drand\'s public key, or ' +
      'the value\'s text, which must fit the announced form. The page makes ' +
      'the seed from it and draws the winners from the list above, as the ' +
      'announcement says.',
  'public.draw.published-value.label': 'Published value',
  'public.draw.button': 'Draw the winners',
  'public.draw.changed': 'The announcement, the list or the published ' +
      'value has changed since this draw. The winners and the record below ' +
      'are still this draw\'s; press Draw the winners to draw again.',
  'public.draw.winners.heading': 'Winners',
  'public.draw.reserves.heading': 'Reserves',
  'public.draw.record.label': 'Draw record',
  'public.draw.download-record.button': 'Download record.txt',
  'public.draw.download-entrants.button': 'Download entrants.txt',
  'public.draw.print.button': 'Print the record',

  'public.draw.announcement.in-status': 'the announcement',
  'public.draw.entrants.in-status': 'the entrants',
  'public.draw.published-value.in-status': 'the published value',

  'public.draw.announcement.missing': 'Announce first, or paste the ' +
      'announcement you published.',
  'public.draw.entrants.missing': 'Give the list of entrants, one a line.',
  'public.draw.entrants.not-announced': 'This list\'s fingerprint is ' +
      '{fingerprint}, not the announced {announced}: it is not the list ' +
      'the announcement was made for.',
  'public.draw.published-value.missing': 'Paste the published value.',
  'public.draw.clock-behind': 'This device\'s clock says {now}, before ' +
      'round {round} was published at {time}: set the clock right, since ' +
      'the record gives the time of the draw.',
  'public.draw.drawing': 'Drawing…',
  'public.draw.failed': 'Nothing was drawn: see the messages at {fields}.',
  'public.draw.done': 'Done. Seed {seed} gives these winners. Publish the ' +
      'record and {file}.',
  'public.draw.checked': 'This is the draw checked below, with its record. ' +
      'Record a prize not claimed, then publish the record again.',

  // ---- A prize not claimed -------------------------------------------------
  'public.substitute.heading': 'A prize not claimed',
  'public.substitute.intro': 'When a winner does not claim their prize, ' +
      'or cannot be reached, the prize goes to the next reserve not yet ' +
      'used, in the order drawn. The record keeps every line it had and ' +
      'adds the substitution at its end; publish it again.',
  'public.substitute.prize.label': 'Prize',
  'public.substitute.reason.label': 'Reason',
  'public.substitute.reason.placeholder': 'did not claim by the claim ' +
      'deadline',
  'public.substitute.button': 'Give it to the next reserve',

  'public.substitute.reason.in-status': 'the reason',
  // What the reason's message calls it, as a sentence begins.
  'public.substitute.reason.what': 'The reason',
  'public.substitute.reason.missing': 'Say why the prize goes to a ' +
      'reserve: the record keeps the reason.',
  'public.substitute.failed': 'Nothing was recorded: see the message at ' +
      'the reason.',
  'public.substitute.done': 'Prize {prize} now goes to reserve {reserve}, ' +
      '{name}. The record above has the substitution at its end: publish ' +
      'it again.',
  'public.substitute.prize.numbered': 'Prize {number} — {holder}',
  'public.substitute.prize.named': 'Prize {number}, {prize} — {holder}',
  // Under the chooser: whom the prize chosen goes to now, in full.
  'public.substitute.prize.holder': 'It goes to {holder} now.',
  'public.substitute.no-reserves': 'This draw has no reserves: a prize not ' +
      'claimed needs a new draw, announced as this one was.',
  'public.substitute.reserves-used': 'Every reserve has been given a ' +
      'prize: a prize not claimed now needs a new draw, announced as this ' +
      'one was.',
  'public.substitute.reserves-left': {one: '{count} reserve is left.',
    other: '{count} reserves are left.'},

  // ---- The winners as the record has them now ------------------------------
  // A named prize and whom it goes to now.
  'public.holder.named': '{prize} — {holder}',
  'public.holder.passed-on': 'Passed on from {from} to reserve {reserve} ' +
      'at {time}, substitution {number}. Reason: {reason}',
  'public.holder.took': 'Took prize {prize} at substitution {number}.',
  'public.holder.took-named': 'Took prize {prize}, {name}, at substitution ' +
      '{number}.',
  'public.holder.passed-it-on': 'Passed it on at substitution {number}.',

  // ---- 3. Check a draw -----------------------------------------------------
  'public.check.heading': '3. Check a draw',
  // The entrants' guide to checking, a page of its own in each language.
  'public.check.guide': 'How to check a draw, step by step',
  'public.check.guide-file': 'how_to_check_en.html',
  'public.check.intro': 'Paste a draw record and its list of entrants ' +
      '(entrants.txt), and the announcement if you have it, or choose ' +
      'their files or drop them on the boxes. The page verifies the drand ' +
      'round or that the value fits its announced form, draws again, ' +
      'writes the record again from what it read, and compares the two ' +
      'line by line; with the announcement, it also checks that the draw ' +
      'follows it.',
  'public.check.record.label': 'Draw record',
  'public.check.entrants.label': 'Entrants (entrants.txt)',
  'public.check.announcement.label': 'Announcement (optional)',
  'public.check.button': 'Check',
  'public.check.continue.button': 'Record a prize not claimed in this draw',

  'public.check.record.in-status': 'the record',
  'public.check.entrants.in-status': 'the entrants',
  'public.check.announcement.in-status': 'the announcement',

  'public.check.record.missing': 'Paste or choose the draw record to check.',
  'public.check.entrants.missing': 'Paste or choose the list of entrants ' +
      '({file}) that the record was drawn from.',
  'public.check.failed': 'Nothing was checked: see the messages at ' +
      '{fields}.',
  'public.check.checking': 'Checking…',

  // ---- Find my entry -------------------------------------------------------
  'public.find.heading': 'Find my entry',
  'public.find.intro': 'With the list above, find the entries of a name, ' +
      'in any case or accents or by a whole word of it, or of a ticket ' +
      'code, written exactly as the list has it; after a check that is ' +
      'correct, whether any of them won.',
  'public.find.entry.label': 'Name or ticket code',
  'public.find.button': 'Find',
  'public.find.no-list': 'Paste the list of entrants ({file}) above first.',
  'public.find.no-entry': 'Write a name, or a ticket code as the list ' +
      'has it.',
  'public.find.unreadable': 'The list cannot be read: {why}',

  // ---- The check link and the files chosen ---------------------------------
  'public.link.label': 'Check link',
  'public.link.copy.button': 'Copy the check link',
  'public.link.publish': 'Publish {record}, {entrants} and {announcement}, ' +
      'named as this page saves them, in the folder of this page ' +
      '({folder}). Whoever opens the link then sees the draw checked, with ' +
      'nothing to copy or paste.',
  'public.link.publish-unknown': 'This page is open from a file, so it ' +
      'does not know the address it will have: the link works once this ' +
      'page and {record}, {entrants} and {announcement}, named as it saves ' +
      'them, are published together in one folder, with that folder\'s ' +
      'address put before the link.',
  'public.link.fetching': 'Fetching the files that the link names…',
  'public.link.missing': 'The check link names no file for this box: add ' +
      '{part} to it, or choose the file.',
  'public.link.from-disk': 'This page is open from a file on this device, ' +
      'and a browser fetches nothing for such a page: choose the files ' +
      'with the buttons above their boxes, or drop them on the boxes.',
  'public.link.not-served': 'This page is not served from a web site (its ' +
      'address begins {scheme}), so it fetches no file: choose the files ' +
      'with the buttons above their boxes, or drop them on the boxes.',
  'public.link.empty': 'The check link gives an empty name here: a file ' +
      'beside the page is named as {example} is.',
  'public.link.unreadable': 'The check link gives "{address}" here, which ' +
      'is no address: nothing was fetched.',
  'public.link.credentials': 'The check link gives "{address}", an address ' +
      'with a user name or password: nothing was fetched. The page fetches ' +
      'only files beside it, named as {example} is.',
  'public.link.other-scheme': 'The check link gives "{address}", whose ' +
      'scheme, {scheme}, is not this page\'s: nothing was fetched. The page ' +
      'fetches only files beside it on its own site, named as {example} is.',
  'public.link.other-site': 'The check link gives "{address}", on another ' +
      'site ({site}): nothing was fetched. The page fetches only files ' +
      'beside it on its own site, named as {example} is.',
  'public.link.absolute': 'The check link gives "{address}", a whole ' +
      'address: nothing was fetched. The page fetches only files beside ' +
      'it, named as {example} is.',
  'public.link.unreachable': '{file} could not be fetched: the connection ' +
      'failed or the site refused it. Open the link again, or choose the ' +
      'file.',
  'public.link.not-found': '{file} is not beside this page on its site ' +
      '(HTTP 404): publish it there, or choose the file.',
  'public.link.http-error': '{file} could not be fetched: the site ' +
      'answered HTTP {status}.',
  'public.file.record.button': 'Choose the record file',
  'public.file.entrants.button': 'Choose the entrants file',
  'public.file.announcement.button': 'Choose the announcement file',
  'public.file.not-utf8': '{file} is not UTF-8 text, as the page saves its ' +
      'files: it was not read.',
  'public.file.too-large': '{file} is {size} MB; a draw\'s files are a few ' +
      'MB at most, and one over {most} MB is not read.',

  // ---- The results as a spreadsheet (results_csv.js) ----------------------
  'public.results.download.button': 'Download results.csv',
  // The header row of results.csv.
  'public.results.column.prize-number': 'Prize number',
  'public.results.column.prize': 'Prize',
  'public.results.column.name': 'Name',
  'public.results.column.entry': 'Entry',
  'public.results.column.ticket': 'Ticket',
  'public.results.column.drawn-as': 'Drawn as',
  'public.results.column.place': 'Place',
  'public.results.column.substitutions': 'Substitutions',
  // A place's cells: how it was drawn, and which of its name's tickets it
  // is ({tickets}: how many the name has).
  'public.results.winner': 'Winner',
  'public.results.reserve': 'Reserve',
  'public.results.ticket': '{ticket} of {tickets}',
  // A substitution, in the row of the entry it took a prize from (from)
  // and in the row of the reserve it gave it to (to); {name}: the prize's
  // name, where the prizes have names; {from}, {to}: the entries as the
  // record names them.
  'public.results.substitution.from': 'Substitution {number}, at {time}: ' +
      'prize {prize} went from this entry to reserve {reserve}, {to}. ' +
      'Reason: {reason}',
  'public.results.substitution.from-named': 'Substitution {number}, at ' +
      '{time}: prize {prize} ({name}) went from this entry to reserve ' +
      '{reserve}, {to}. Reason: {reason}',
  'public.results.substitution.to': 'Substitution {number}, at {time}: ' +
      'prize {prize} came to this entry, reserve {reserve}, from {from}. ' +
      'Reason: {reason}',
  'public.results.substitution.to-named': 'Substitution {number}, at ' +
      '{time}: prize {prize} ({name}) came to this entry, reserve ' +
      '{reserve}, from {from}. Reason: {reason}',

  // ---- The winners sheet for a noticeboard (winners_sheet.js) -------------
  'public.sheet.print.button': 'Print the winners sheet',
  // The sheet's title when the draw has none.
  'public.sheet.title.untitled': 'The winners of our draw',
  'public.sheet.organiser': 'Organised by {organiser}.',
  'public.sheet.drawn': 'Drawn on {time}.',
  'public.sheet.winners.heading': 'Winners',
  'public.sheet.reserves.heading': 'Reserves',
  'public.sheet.prize.numbered': 'Prize {number}',
  'public.sheet.entry': 'Entry {entry}',
  'public.sheet.entry-ticket': 'Entry {entry}, ticket {ticket} of {tickets}',
  // Under a prize's holder now, once for each time the prize was passed
  // on; {from}: whom it was drawn for, as the record names them.
  'public.sheet.passed-on': 'Passed on from {from} to reserve ' +
      '{reserve}. Reason: {reason}',
  'public.sheet.reserve.holds': 'Now has {prize}.',
  'public.sheet.reserve.passed-on': 'Was given {prize}, then passed it on.',
  'public.sheet.check.heading': 'Check this draw',
  'public.sheet.check.link': 'Scan the code, or type this link, to check ' +
      'the draw yourself with its published files, {record} and ' +
      '{entrants}:',
  'public.sheet.check.no-link': 'To check the draw yourself, open the ' +
      'draw\'s page, go to Check a draw and give it the published files, ' +
      '{record} and {entrants}.',
  'public.sheet.fingerprint': 'Fingerprint of {file} (SHA-256): ' +
      '{fingerprint}',
  'public.sheet.qr.label': 'QR code of the link that checks this draw',

  // ---- The import of a list ------------------------------------------------
  'import.heading': 'Import from a spreadsheet (CSV or TSV)',
  'import.intro': 'Save the spreadsheet as CSV or TSV in UTF-8: its first ' +
      'row names the columns, and each row below it is an entrant, with as ' +
      'many lines in the list as their tickets, in the file\'s order.',
  'import.file.label': 'Spreadsheet file',
  'import.table.label': 'Or paste the table',
  'import.name-column.label': 'Column of names',
  'import.tickets-column.label': 'Column of tickets',
  'import.button': 'Put these entrants in the list',
  'import.tickets-column.none': 'No tickets column: one ticket each',

  'import.file.too-large': '{file} is {size} MB; a list of entrants is ' +
      'read from a file of at most {most} MB.',
  'import.file.not-utf8': '{file} is not UTF-8 text. Save the spreadsheet ' +
      'as "CSV UTF-8" (or as CSV or TSV in the encoding UTF-8) and choose ' +
      'that file.',
  'import.table.missing': 'Choose a file, or paste a table whose first row ' +
      'names the columns.',
  'import.table.no-entrant': 'No row of the table gives an entrant: see ' +
      'why below.',
  'import.put-in-list': {
    one: 'The list of entrants above now holds this line.',
    other: 'The list of entrants above now holds these {count} lines.',
  },

  // A delimiter as the messages name it.
  'import.delimiter.comma': 'comma',
  'import.delimiter.tab': 'tab',
  'import.delimiter.semicolon': 'semicolon',
  'import.delimiter.other': '"{delimiter}"',

  'import.table.no-csv': '{csv} is not loaded: the page needs it beside ' +
      '{script} to read a spreadsheet.',
  'import.table.line-ends': '{csv} did not read the line ends of the table ' +
      'as this page expects, so the table is not imported.',
  'import.table.quote-not-closed': 'Row {row}: a quoted field opens there ' +
      'and is never closed, so everything after it would be one field. ' +
      'Close it with ", or remove the quote.',
  'import.table.quote-goes-on': 'Row {row}: a quoted field goes on after ' +
      'its closing quote: after the closing " comes the {delimiter} or the ' +
      'end of the line. A quote inside a quoted field is written twice ' +
      '("").',
  // Papa Parse's own words for what it could not read.
  'import.table.unreadable': 'Row {row}: {why}.',
  'import.table.empty': 'The table is empty: give a spreadsheet saved as ' +
      'CSV or TSV, its first row naming the columns.',
  'import.table.no-header': 'Row 1 is empty: the first row is the header, ' +
      'which names the columns, such as "Name,Tickets".',
  'import.table.no-rows': 'The table has a header and no rows below it: ' +
      'the entrants are in the rows from row 2.',
  'import.table.too-many': 'The rows give {total} tickets in all, and a ' +
      'draw takes at most {most} entries: the list would be too long to ' +
      'draw from.',
  // A column without a name in the header, by its letter.
  'import.column.unnamed': 'Column {letter}',
  'import.column.choose-names': 'Choose the column of names.',
  'import.column.choose-tickets': 'Choose the column of tickets.',
  'import.column.same': 'The column of tickets is the column of names: ' +
      'choose another, or no column of tickets.',
  // What a message of the list's own rules begins with in place of the
  // line of the list: the row that gave that line.
  'import.row.name': 'The name in row {row}',

  // Why a row gives no entrant, as "Skipped row 3: ..." goes on.
  'import.skipped.empty': 'the row is empty',
  'import.skipped.no-name': 'the name is blank',
  'import.skipped.no-tickets': 'the tickets are blank',
  'import.skipped.not-whole': 'the tickets "{tickets}" are not a whole ' +
      'number from 1 up',
  'import.skipped.too-many': 'the tickets "{tickets}" are more than ' +
      '{most}, the most entries a draw takes',

  // What an import read and left out.
  'import.summary.read': 'Read {rows}: {entrants}, {tickets}.',
  'import.summary.rows': {one: '{count} row', other: '{count} rows'},
  'import.summary.entrants': {one: '{count} entrant',
    other: '{count} entrants'},
  'import.summary.tickets': {one: '{count} ticket', other: '{count} tickets'},
  'import.summary.delimiter-line': 'The file\'s first line set the ' +
      'delimiter ({delimiter}) and is not a row: the header after it is ' +
      'row 1.',
  'import.summary.skipped': 'Skipped row {row}: {why}.',
  'import.summary.formula': 'Warning, row {row}: "{name}" is imported as ' +
      'it is, but a spreadsheet may run this as a formula.',
  // Names in several rows are summed up in one sentence, with the first
  // as an example: a sheet of a row a ticket repeats most of its names,
  // and a list of them all would bury the rest of the summary.
  'import.summary.repeated': {
    one: '"{name}" is in more than one row (rows {rows}): its rows\' ' +
        'tickets are added together.',
    other: '{count} names are in more than one row, such as "{name}" ' +
        '(rows {rows}): each name\'s tickets are added together.',
  },
  // The first rows of a name in many, and how many more there are.
  'import.summary.more-rows': {one: '{rows} and {count} more',
    other: '{rows} and {count} more'},
  'import.summary.nothing': 'No row gives an entrant: there is nothing to ' +
      'import.',

  // ---- The show (show_boards.js, show_view.js) -----------------------------
  'public.show.button': 'Show the draw to the hall',
  'public.show.order.label': 'Show the prizes',
  'public.show.order.first': 'First prize first',
  'public.show.order.last': 'Last prize first',
  'public.show.view.label': 'The draw, shown prize by prize',
  'public.show.back': 'Back',
  'public.show.next': 'Next',
  'public.show.close': 'Close the show',
  'public.show.keys': 'Next: Space, → or Page Down. Back: ← or Page Up. ' +
      'Close: Esc.',
  'public.show.step': 'Board {step} of {count}',
  'public.show.title.order-first': {one: 'One prize to reveal.',
    other: '{count} prizes, revealed from the first to the last.'},
  'public.show.title.order-last': {one: 'One prize to reveal.',
    other: '{count} prizes, revealed from the last to the first.'},
  'public.show.title.made': 'The winners are already drawn and recorded: ' +
      'this show only reveals them, one prize at a time, as the record ' +
      'holds them.',
  'public.show.end.heading': 'All the prizes are revealed',
  'public.show.end.no-reserves': 'This draw has no reserves.',
  'public.show.check.link': 'Anyone can check this draw with its ' +
      'published files, {record} and {entrants}, at this link:',
  // At Draw, when a reload asks for the show of a draw that this page made
  // before it was reloaded, which it no longer holds.
  'public.show.needs-record': 'The show was open when this page was ' +
      'reloaded, but a draw made on the page is gone once it reloads, and ' +
      'the show shows only a record that the page holds. To show it again, ' +
      'draw it again here, or open the check link of its published files ' +
      'and show it from the check.',
});
