// The announcement's and the record's sentences: what a public draw
// publishes, word for word, and what the page says of them when they
// cannot be written or read. English.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('en', {
  // ---- What both texts write --------------------------------------------

  // Every line that names what it gives: "Winners: 2". The readers find a
  // line by its name as this puts it.
  'texts.line.field': '{name}: {value}',
  'texts.line.made-with': 'Made with Numora {version}.',
  // What stands for a value not given: "Reason: ...".
  'texts.value.elided': '...',
  'texts.field.title': 'Title',
  'texts.field.organiser': 'Organiser',
  'texts.field.permit': 'Permit or licence',
  'texts.field.entries-close': 'Entries close',
  'texts.field.winners-told': 'Winners told',
  'texts.field.claim-deadline': 'Claim deadline',
  'texts.field.result-published': 'Result published',
  'texts.field.prize': 'Prize {number}',
  // A list's size where names repeat, each line an entry (a ticket):
  // "1850 tickets from 612 entrants". A list of one line a name gives its
  // count alone.
  'texts.list.size': {one: '{count} ticket from {entrants}',
    other: '{count} tickets from {entrants}'},
  'texts.list.entrants': {one: '{count} entrant', other: '{count} entrants'},
  'texts.seed.round': 'drand quicknet round {round}, published at {time}',

  // The method, a paragraph each, in the order the texts give them.
  'method.seed.drand': 'How the seed is made: the value is the round\'s ' +
      'randomness, the SHA-256 of its signature as 64 lowercase hex ' +
      'digits; its SHA-256; the first 8 bytes of that, read as a ' +
      'big-endian unsigned number u; the seed is u mod 2147483646 + 1 (the ' +
      'console program numora-seed does this). The round counts only if ' +
      'its signature verifies against drand quicknet\'s public key.',
  'method.seed.value': 'How the seed is made: the value as published, ' +
      'written in the announced form with each # a whole number in digits, ' +
      'without leading zeros; white space removed at both ends and each ' +
      'run of it inside made one space; its SHA-256; the first 8 bytes of ' +
      'that, read as a big-endian unsigned number u; the seed is u mod ' +
      '2147483646 + 1 (the console program numora-seed does this).',
  // The list's size here is its lines, the entries (tickets), whatever
  // the names on them.
  'method.numbers': 'How the winners are drawn: numora -s<seed> ' +
      '-n<winners + reserves> -h<entries> /u, entries being the lines of ' +
      '{file}; the numbers in the order drawn are first the winners, the ' +
      'first drawn winning prize 1, the next prize 2, and so on, then the ' +
      'reserves; number i is line i of {file}.',
  'method.large-list': 'For a list of more than {most} entries: numora ' +
      '-s<seed> -n<winners + reserves> -l{low} -h<entries - {offset}> /u, ' +
      'and number x is line x + {offset} of {file}.',
  'method.substitution': 'A winner who does not claim their prize is ' +
      'replaced by the next reserve not yet used, in the order drawn; each ' +
      'substitution is added at the end of the record, under "{heading}", ' +
      'and the lines drawn stay as they are.',

  // ---- The announcement ---------------------------------------------------

  'announcement.line.title': 'Numora draw announcement',
  'announcement.line.prizes': 'Prizes',
  'announcement.line.entrants': 'Entrants',
  'announcement.line.seed': 'Seed',
  'announcement.prizes.with-reserves':
      '{winners}, then {reserves}, in the order drawn.',
  'announcement.prizes.without-reserves':
      '{winners}, in the order drawn; no reserves.',
  'announcement.prizes.winners': {one: '{count} winner',
    other: '{count} winners'},
  'announcement.prizes.reserves': {one: '{count} reserve',
    other: '{count} reserves'},
  'announcement.entrants.listed': '{size}; the list\'s fingerprint ' +
      '(SHA-256 of {file}) is {fingerprint}.',
  'announcement.entrants.to-come': 'the list will be published before the ' +
      'draw, with its fingerprint (SHA-256 of {file}).',
  'announcement.seed.drand': 'from {source}. Nobody can know it before ' +
      'then; anyone can read it then at {address}.',
  'announcement.seed.value': 'from a value published later, written in ' +
      'this form, with {places} left open, each # standing for a whole ' +
      'number: {form}. Nobody can know or choose it before then.',
  'announcement.seed.value-with-sign': 'from a value published later, ' +
      'written in this form, with {places} left open, each # standing for ' +
      'a whole number and ## for the sign # itself: {form}. Nobody can know ' +
      'or choose it before then.',
  'announcement.seed.places': {one: '{count} number',
    other: '{count} numbers'},

  // What the page says of an announcement it cannot read.
  'announcement.subject.announcement': 'the announcement',
  'announcement.error.not-announcement': 'This is not a Numora draw ' +
      'announcement: it does not begin with "{title}" and a blank line.',
  'announcement.error.line-wanted':
      'Line {line} of the announcement should be {what}.',
  'announcement.error.prizes-not-winners': {
    one: 'The announcement names {prizes} prizes for {count} winner: each ' +
        'winner wins one prize.',
    other: 'The announcement names {prizes} prizes for {count} winners: ' +
        'each winner wins one prize.',
  },
  'announcement.error.made-with':
      'The announcement should end with the line "{line}"',
  // What a line that cannot be read should be.
  'announcement.wanted.prizes': 'the prizes, "{example}"',
  'announcement.wanted.entrants': 'the entrants, "{name}: 6; the list\'s ' +
      'fingerprint (SHA-256 of {file}) is ..."',
  'announcement.wanted.seed': 'the seed\'s source, "{name}: from drand ' +
      'quicknet round ..." or "{name}: from a value published later, ..."',
  'announcement.wanted.seed-source': 'the seed\'s source',
  'announcement.wanted.version': '<version>',

  // ---- The record ---------------------------------------------------------

  'record.line.title': 'Numora draw record',
  'record.field.version': 'Numora version',
  'record.field.announcement-fingerprint': 'Announcement\'s fingerprint',
  'record.field.winners': 'Winners',
  'record.field.reserves': 'Reserves',
  'record.field.entrants': 'Entrants',
  'record.field.entrants-fingerprint': 'Entrants\' fingerprint',
  'record.field.seed-source': 'Seed source',
  'record.field.round-address': 'Round\'s address',
  'record.field.round-signature': 'Round\'s signature',
  'record.field.value-used': 'Value used',
  'record.field.numbers-filled-in': 'Numbers filled in',
  'record.field.seed': 'Seed',
  'record.field.command-line': 'Command line',
  'record.field.drawn-at': 'Drawn at',
  'record.seed-source.value':
      'a value published later, in the announced form: {form}',
  // Between the numbers filled in: "3, 7, 19".
  'record.numbers.between': ', ',
  'record.heading.winners': 'Winners',
  'record.heading.reserves': 'Reserves',
  'record.heading.substitutions': 'Substitutions',
  'record.reserves.none': 'None.',
  'record.drawn.place': '{place}. {drawn}',
  'record.drawn.prize-winner': '{prize} — {entry}',
  'record.entry.single': '{name} (entry {entry})',
  'record.entry.ticket':
      '{name} (entry {entry}, ticket {ticket} of {tickets})',
  'record.substitution.line': 'Substitution {number}, prize {prize}, at ' +
      '{time}: from {from} to reserve {reserve}, {to}.',
  'record.substitution.line-named': 'Substitution {number}, prize {prize} ' +
      '({name}), at {time}: from {from} to reserve {reserve}, {to}.',
  'record.substitution.reason': 'Reason',

  // What the page says of a record it cannot make or read.
  'record.subject.record': 'the record',
  'record.subject.reason': 'The reason',
  'record.subject.substitution-reason':
      'The reason for substitution {number}',
  'record.error.not-record': 'This is not a Numora draw record: it does ' +
      'not begin with "{title}" and a blank line.',
  'record.error.field-missing': 'The record has no line "{line}" among its ' +
      'fields, before the first blank line.',
  'record.error.announcement-fingerprint': 'The announcement\'s ' +
      'fingerprint must be 64 lowercase hex digits.',
  'record.error.prizes-not-winners': {
    one: 'The record names {prizes} prizes for {count} winner: each winner ' +
        'wins one prize.',
    other: 'The record names {prizes} prizes for {count} winners: each ' +
        'winner wins one prize.',
  },
  'record.error.seed-source': 'The seed source must be "{drand}" or ' +
      '"{value}", written exactly so.',
  'record.error.drawn-at': '"{name}" must be a time written as {example}.',
  'record.error.substitution-start': 'Line {line} of the record should ' +
      'begin substitution {number}: "{start}".',
  'record.error.substitution-time': 'Line {line} of the record should read ' +
      '"{start}" and a time such as {example}.',
  'record.error.substitution-reason': 'Line {line} of the record should ' +
      'give the reason for substitution {number}: "{reason}".',
  'record.error.no-prize': {
    one: 'There is no prize {prize}: the draw has {count} prize.',
    other: 'There is no prize {prize}: the draw has {count} prizes.',
  },
  'record.error.no-reserve': {
    one: 'No reserve is left for prize {prize}: the draw\'s {count} reserve ' +
        'has been used. A new draw, announced as this one was, is needed ' +
        'for that prize.',
    other: 'No reserve is left for prize {prize}: the draw\'s {count} ' +
        'reserves have been used. A new draw, announced as this one was, ' +
        'is needed for that prize.',
  },
  'record.error.before-draw':
      'Substitution {number} is dated {time}, before the draw, at {before}.',
  'record.error.before-substitution': 'Substitution {number} is dated ' +
      '{time}, before the substitution before it, at {before}.',
  'record.error.no-reason': 'Give the reason for the substitution.',
  // What a line that cannot be read should be.
  'record.wanted.whole-number': 'a whole number',
  'record.wanted.hex': '64 hex digits',
  'record.wanted.lowercase-hex': '64 lowercase hex digits',
  'record.wanted.signature': '96 hex digits',
  'record.wanted.value': 'the value',
  'record.wanted.round': 'N',
  'record.wanted.seed-source': 'drand quicknet round ... or a value ' +
      'published later, in the announced form: ...',
  'record.wanted.either-source': '{drand}, or: {value}',
  'record.wanted.time': 'a time such as {example}',
  'record.wanted.drawn-at': 'a time written as {example}',
  'record.wanted.substitution': 'Substitution {number}, prize N, at ' +
      '{example}: from ... to reserve R, ...',

  // ---- Languages -----------------------------------------------------------

  // The line after each text's heading that names the language it is
  // written in, by its code as is: "Language: en". The heading itself
  // (announcement.line.title, record.line.title) is how a reader finds
  // the language, so no two languages may share one.
  'texts.field.language': 'Language',
  // What the page says of a text whose first line is no language's
  // heading; {title} is the heading in the page's language.
  'announcement.error.no-language': 'This is not a Numora draw ' +
      'announcement in any language this page reads: it should begin with ' +
      'its language\'s heading, such as "{title}".',
  'record.error.no-language': 'This is not a Numora draw record in any ' +
      'language this page reads: it should begin with its language\'s ' +
      'heading, such as "{title}".',
  // {heading}, {named}: the languages' codes.
  'announcement.error.other-language': 'The announcement begins with the ' +
      'heading of an announcement in "{heading}", but its language line ' +
      'names "{named}", in that language\'s words: an announcement is ' +
      'written in one language.',
  'record.error.other-language': 'The record begins with the heading of a ' +
      'record in "{heading}", but its language line names "{named}", in ' +
      'that language\'s words: a record is written in one language.',

  // ---- What the page says of either text ---------------------------------

  'texts.subject.title': 'The title',
  'texts.subject.stated': '"{name}"',
  'texts.subject.prize': 'Prize {number}',
  'texts.subject.prize-names-line': 'Line {line} of the prizes',
  'texts.error.prizes-not-winners': 'There are {prizes} prizes named and ' +
      '{winners} winners: each winner wins one prize.',
  'texts.count.winners': 'The winners must be a whole number from {least} ' +
      'to {most}, written in digits, not "{text}".',
  'texts.count.reserves': 'The reserves must be a whole number from ' +
      '{least} to {most}, written in digits, not "{text}".',
  'texts.count.entrants': 'The entrants must be a whole number from ' +
      '{least} to {most}, written in digits, not "{text}".',
  'texts.count.prize': 'The prize must be a whole number from {least} to ' +
      '{most}, written in digits, not "{text}".',
  'texts.wanted.winners': 'a whole number of winners from {least} up, in ' +
      'digits',
  'texts.wanted.reserves': 'a whole number of reserves from {least} up, in ' +
      'digits',
  'texts.wanted.entrants': 'a whole number of entrants from {least} up, in ' +
      'digits',
  'texts.wanted.prize': 'a whole number of prize from {least} up, in digits',
  'texts.wanted.prizes-as-winners': 'as many prizes as winners',
});
