// A check's answers and the draw's rules: what the page and numora-check.js
// say of a record, an announcement, a list, a value's form and a drand
// round. English.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('en', {
  // ---- How the rules' messages are put together (plain_text.js) --------
  // Between items of a list, and before its last where it reads "A, B and
  // C"; between the sentences of one answer.
  'rules.join.comma': ', ',
  'rules.join.and': ' and ',
  'rules.join.sentences': ' ',
  // A quoted stretch of text that was cut short, at its end or its start.
  'rules.quote.cut-end': '{text}…',
  'rules.quote.cut-start': '…{text}',
  // The files whose lines are read, as a message names them, and a line of
  // one ({file}: rules.file.*).
  'rules.file.list': 'the list',
  'rules.file.record': 'the record',
  'rules.file.announcement': 'the announcement',
  'rules.file.line': 'Line {line} of {file}',

  // ---- Reading text (plain_text.js) ------------------------------------
  // {what}: what holds the character, "The title", "Line 3 of the list".
  'rules.characters.broken': '{what} holds a broken character (half of a ' +
      'UTF-16 pair), which has no UTF-8 form.',
  'rules.characters.replaced': '{what} holds the character U+FFFD ' +
      '(\uFFFD), which stands where text was not valid UTF-8: its bytes ' +
      'are not known. Give the text as published, in UTF-8.',
  // The characters that end a line for some programs only.
  'rules.line-end.cr': 'a carriage return (CR) without a line feed after it',
  'rules.line-end.line-separator': 'a line separator',
  'rules.line-end.paragraph-separator': 'a paragraph separator',
  'rules.line-end.nel': 'a next-line character (NEL)',
  'rules.line-end.vertical-tab': 'a vertical tab',
  'rules.line-end.form-feed': 'a form feed',
  // {what}: the line, rules.file.line; {character}: as shown, <U+2028>;
  // {name}: the character's rules.line-end.* name.
  'rules.line-end.lone-cr': '{what} holds {character}, {name}, which some ' +
      'programs take for the end of a line and others do not: they would ' +
      'not all read the lines that this check reads. Save the file with LF ' +
      'or CR-LF line ends.',
  'rules.line-end.odd': '{what} holds {character}, {name}, which some ' +
      'programs take for the end of a line and others do not: they would ' +
      'not all read the lines that this check reads. Remove it.',
  // count: how many characters are named in {characters}.
  'rules.shown.unshown': {
    one: '{what} holds {characters}, a character that shows nothing or ' +
        'changes how the text around it reads: remove it.',
    other: '{what} holds {characters}, characters that show nothing or ' +
        'change how the text around them reads: remove them.',
  },
  'rules.sha256.no-curves': '{curves} is not loaded: the page needs it ' +
      'beside {script} to compute SHA-256.',

  // ---- The console's draw (console_draw.js) ----------------------------
  // count: the list's entries, its lines (a name on several lines has
  // several tickets, and may win on each).
  'rules.places.too-few-entrants': {
    one: 'There are {places} winners and reserves but only {count} ' +
        'entry in the list: each entry is drawn at most once.',
    other: 'There are {places} winners and reserves but only {count} ' +
        'entries in the list: each entry is drawn at most once.',
  },
  'rules.places.too-many': 'There are {count} winners and reserves; a draw ' +
      'gives at most {most}.',
  'rules.prizes.too-many': 'There are {count} prizes; a draw gives at most ' +
      '{most}.',
  'rules.draw.wrong-count': 'The draw gave {given} numbers, not {count}.',
  'rules.draw.outside-list': 'The draw gave a number outside the list.',

  // ---- A published value and its form (value_form.js) ------------------
  'rules.seed.empty-value': 'The published value is empty: give the value ' +
      'the seed comes from.',
  'form.subject.value': 'The published value',
  'form.subject.form': 'The value\'s form',
  'form.parse.example': 'Lotto 6 aus 49 on 2027-01-09: # # # # # #, ' +
      'Superzahl #',
  'form.parse.empty': 'Write the form in which the value will be ' +
      'published, with # for each number in it, such as "{example}".',
  'form.parse.no-place': 'The form has no #: write # where each number of ' +
      'the value will stand, such as "{example}" (## writes the sign # ' +
      'itself).',
  'form.parse.no-words': 'The form has no words: say in it what is ' +
      'published and by whom, such as "{example}". Numbers alone do not ' +
      'say which numbers they are.',
  // {pair}: the place and the digit beside it, "#5".
  'form.parse.beside-number': 'In the form, "{pair}" puts a number place ' +
      '(#) right beside another number: put a space or a sign between ' +
      'them, so that the numbers can be told apart.',
  'form.fit.empty': 'Paste the published value.',
  // Where in a value a message points ({where}), and what stands there
  // ({rest}, {form}).
  'form.fit.at-start': 'at its start',
  'form.fit.after': 'after "{text}"',
  'form.fit.stretch': '"{text}"',
  'form.fit.nothing-more': 'nothing more',
  'form.fit.needs-number': 'The value does not fit the announced form: ' +
      '{where} the form has a number (#), and the value has {rest}.',
  'form.fit.differs': 'The value does not fit the announced form: {where} ' +
      'the form goes on with {form}, and the value with {rest}.',
  'form.fit.leading-zero': 'The value writes the number {number} with a ' +
      'leading zero: write {bare}, since each number has one way of being ' +
      'written.',
  'form.fit.too-long': 'The value goes on where the announced form ends: ' +
      '{rest} is more than the form holds.',

  // ---- The list of entrants (entrants_list.js) -------------------------
  'list.subject.list': 'The list',
  // {what}: the line, rules.file.line; {characters}: U+200B, U+2060
  'list.read.blank-line': '{what} has no visible character (only ' +
      '{characters}): write a name there, or remove the line.',
  'list.read.empty': 'The list has no entrants.',
  'list.read.too-many': 'The list has {count} entries; a draw takes at ' +
      'most {most}, as many as the numbers it can draw from.',
  // The alphabets a name may mix; {scripts} joins them.
  'list.script.latin': 'Latin',
  'list.script.cyrillic': 'Cyrillic',
  'list.script.greek': 'Greek',
  // An entry or a prize as a warning names it; {entries} and {prizes}
  // join them.
  'list.warning.entry': '"{name}" (entry {entry})',
  'list.warning.entry-scripts': '"{name}" (entry {entry}, {scripts})',
  'list.warning.prize': '"{name}" (prize {prize})',
  'list.warning.prize-scripts': '"{name}" (prize {prize}, {scripts})',
  'list.warning.look-alike': 'Names that look alike, each an entry of its ' +
      'own: {entries}.',
  'list.warning.hidden': 'Names with characters that show nothing: ' +
      '{entries}.',
  'list.warning.mixed': 'Names that mix Latin letters with Cyrillic or ' +
      'Greek ones: {entries}.',
  'list.warning.record-words': 'Names that read like the record\'s own ' +
      'words: {entries}.',
  'list.warning.prizes-alike': 'Prizes whose names look alike, each a ' +
      'prize of its own: {prizes}.',

  // ---- An entrant finding their entry (find_entry.js) ------------------
  'list.find.missing': '"{name}" is not in the list, in any spelling, nor ' +
      'a whole word of a name in it.',
  // count: how many entries are the name's.
  'list.find.entries': {
    one: '"{name}" is entry {entries} of the list.',
    other: '"{name}" is entries {entries} of the list.',
  },
  'list.find.winner': 'Entry {entry} is winner {place}.',
  // {name}: the prize's name, where the prizes have names.
  'list.find.winner-prize': 'Entry {entry} is winner {place} ({name}).',
  'list.find.reserve': 'Entry {entry} is reserve {place}.',
  'list.find.substitution-from': 'Substitution {number} took prize ' +
      '{prize} from entry {entry} and gave it to reserve {reserve}.',
  'list.find.substitution-from-prize': 'Substitution {number} took prize ' +
      '{prize} ({name}) from entry {entry} and gave it to reserve {reserve}.',
  'list.find.substitution-to': 'Substitution {number} gave prize {prize} ' +
      'to entry {entry}, reserve {reserve}.',
  'list.find.substitution-to-prize': 'Substitution {number} gave prize ' +
      '{prize} ({name}) to entry {entry}, reserve {reserve}.',
  'list.find.not-drawn': {
    one: 'It is neither a winner nor a reserve.',
    other: 'None of them is a winner or a reserve.',
  },
  'list.find.not-checked': {
    one: 'Check the draw with its record to see whether it won.',
    other: 'Check the draw with its record to see whether any of them won.',
  },
  'list.find.look-alike': 'Names that look alike but are other entries: ' +
      '{entries}.',

  // ---- Find my entry, in any spelling (find_entry.js) ------------------
  // Between the paragraphs of an answer that gives several names.
  'list.find.between-paragraphs': '\n',
  'list.find.missing-code': '"{name}" is not in the list: a ticket code ' +
      'must be written exactly as the list has it.',
  // count: how many names of the list match, none of them written as
  // {name} is.
  'list.find.spelled-otherwise': {
    one: 'No entry is written exactly "{name}", but one name in the list ' +
        'matches it, in another spelling or by some of its words.',
    other: 'No entry is written exactly "{name}", but {count} names in the ' +
        'list match it, in other spellings or by some of their words.',
  },
  // count: how many other names match besides the one written as {name}.
  'list.find.also': {
    one: 'One other name in the list matches "{name}", in another spelling ' +
        'or by some of its words; it is an entrant of its own.',
    other: '{count} other names in the list match "{name}", in other ' +
        'spellings or by some of their words; each is an entrant of its own.',
  },
  // count: the names that match and are not given; {shown}: those given.
  'list.find.more': {
    one: 'The first {shown} are given here and one more is not: write more ' +
        'of the name to find it.',
    other: 'The first {shown} are given here and {count} more are not: ' +
        'write more of the name to narrow them down.',
  },

  // ---- A drand round (drand.js) ----------------------------------------
  'drand.round.no-curves': '{curves} is not loaded: the page needs it ' +
      'beside {script} to check a round\'s signature.',
  'drand.round.not-genuine': 'The signature does not verify against drand ' +
      'quicknet\'s public key: this is not a genuine quicknet round, or it ' +
      'was changed.',
  // {json}: the shape of drand's JSON.
  'drand.paste.shape': 'Paste the round as drand publishes it, {json}, or ' +
      'its round number and signature separated by a space or a line break.',
  'drand.round.not-whole': 'A round is a whole number from 1 up, not ' +
      '{round}.',
  'drand.time.invalid': 'That is not a valid time.',
  'drand.time.before-first': 'drand quicknet published its first round at ' +
      '{time}; there is no round before then.',
  'drand.round.beyond-calendar': 'Round {round} lies beyond the dates of a ' +
      'calendar.',
  'drand.chain.other-hash': 'The chain hash {hash} is another drand ' +
      'chain\'s, not quicknet\'s: a round of another chain does not verify ' +
      'against drand quicknet\'s public key.',
  'drand.chain.other-address': 'The address {address} is another drand ' +
      'chain\'s, not quicknet\'s: a round of another chain does not verify ' +
      'against drand quicknet\'s public key.',
  // {value}: as pasted, in JSON.
  'drand.paste.round-not-whole': 'The round must be a whole number from 1 ' +
      'up, not {value}.',
  'drand.paste.round-beyond': 'The round must be a whole number from 1 up, ' +
      'not a number beyond any round.',
  'drand.paste.signature-not-text': 'The signature must be text of ' +
      '{digits} hexadecimal digits, not {value}.',
  'drand.paste.signature-not-hex': 'The signature must be {digits} ' +
      'hexadecimal digits (0-9, a-f); it holds {character}.',
  'drand.paste.signature-length': 'The signature must be {digits} ' +
      'hexadecimal digits; it has {length}.',
  'drand.paste.default-chain': 'Signatures of 192 digits are those of ' +
      'drand\'s default chain, which is not quicknet.',
  'drand.paste.randomness-not-text': 'The randomness must be text of ' +
      '{digits} hexadecimal digits, not {value}.',
  'drand.paste.randomness-not-hex': 'The randomness must be {digits} ' +
      'hexadecimal digits (0-9, a-f); it holds {character}.',
  'drand.paste.randomness-length': 'The randomness must be {digits} ' +
      'hexadecimal digits; it has {length}.',
  // {error}: what JSON.parse says.
  'drand.paste.not-json': 'The pasted round is not valid JSON ({error}).',
  'drand.paste.not-round': 'The pasted JSON is not a round.',
  'drand.paste.no-field': 'The pasted round has no "{field}" field.',
  'drand.paste.address-only': 'That is the round\'s address, not the ' +
      'round: open it and paste what it shows.',
  'drand.paste.other-round': 'The address is that of round {address}, but ' +
      'the round pasted is {round}.',
  'drand.signature.bytes': 'A signature is 48 bytes (96 hexadecimal ' +
      'digits), not {count}.',
  'drand.signature.not-compressed': 'The signature is not written as a ' +
      'compressed point (its first digit must be 8 to f): it is no quicknet ' +
      'signature.',
  'drand.signature.infinity': 'The signature is the point at infinity, ' +
      'which is no valid signature.',
  'drand.signature.not-standard': 'The signature is not the standard ' +
      'encoding of its point: its x coordinate is written plus the ' +
      'field\'s prime. drand publishes each signature in its one standard ' +
      'encoding; a second encoding would give a second randomness from the ' +
      'same round.',
  'drand.round.not-announced': 'This is round {round}, but the draw was ' +
      'announced for round {announced}.',
  'drand.round.other-randomness': 'The signature verifies, but the ' +
      'randomness given is not the SHA-256 of the signature ({randomness}): ' +
      'the round was changed.',

  // ---- The check of a record (record_check.js) -------------------------
  'check.answer.correct': 'Correct.',
  'check.answer.not-correct': 'Not correct.',
  // count: the lines that differ, always more than one.
  'check.answer.lines-differ': {
    one: 'In all, {count} line differs.',
    other: 'In all, {count} lines differ.',
  },
  // Where a text differs from the one made again. {recorded} and
  // {expected} are its lines as they stand, in the record's language.
  'check.record.ended': 'The record ends after line {last}; line {line} ' +
      'should read "{expected}".',
  'check.record.reads': 'Line {line} of the record reads "{recorded}".',
  'check.record.extra': 'Line {line} of the record, "{recorded}", should ' +
      'not be there: the record ends before it.',
  'check.record.differs': 'Line {line} of the record reads "{recorded}" ' +
      'where it should read "{expected}".',
  'check.announcement.ended': 'The announcement ends after line {last}; ' +
      'line {line} should read "{expected}".',
  'check.announcement.reads': 'Line {line} of the announcement reads ' +
      '"{recorded}".',
  'check.announcement.extra': 'Line {line} of the announcement, ' +
      '"{recorded}", should not be there: the announcement ends before it.',
  'check.announcement.differs': 'Line {line} of the announcement reads ' +
      '"{recorded}" where it should read "{expected}".',
  'check.announcement.empty': 'The announcement given is empty: give the ' +
      'announcement as it was published, or none to check the record alone.',
  'check.subject.announcement': 'The announcement',
  // Why a differing field matters, when its line alone does not say.
  'check.hint.version': 'This check is another version of Numora: check ' +
      'the record with the version that made it.',
  'check.hint.list': 'The list given is not the one the record was drawn ' +
      'from, or the record was changed.',
  // {why}: why the list cannot be read, in sentences.
  'check.list.refused': 'The list of entrants given cannot be the one ' +
      'drawn from: {why}',
  'check.list.line-reads': 'The line reads "{line}".',
  'check.time.ahead': 'That time is more than a day after this device\'s ' +
      'clock, {now}: it has not come yet. (A day is allowed for clocks that ' +
      'are set wrong.)',
  'check.time.before-round': 'That is before round {round} was published, ' +
      'at {time}: no draw could use it then.',
  'check.follows.other-announcement': 'The announcement given is not the ' +
      'one the record names.',
  // {line}: the announcement's line as the record should have it; {field}:
  // the name of a field it lacks.
  'check.follows.says': 'The draw does not follow the announcement given, ' +
      'which says "{line}".',
  // {field}: the field's name as the record writes it.
  'check.follows.lacks': 'The draw does not follow the announcement given, ' +
      'which has no "{field}" line.',
  // What copying may have done to a file ({changes} joins them), and how
  // the file fingerprinted was saved.
  'check.copy.bom': 'a byte order mark at its start',
  'check.copy.crlf': 'CR-LF line ends',
  'check.copy.spaces': 'white space at the start or end of lines',
  'check.copy.blank': 'blank lines',
  'check.copy.end': 'no line end after its last line',
  'check.copy.other': 'other white space',
  'check.copy.list': 'The {file} given is not byte for byte the file ' +
      'fingerprinted: it has {changes}. The fingerprint is that of the same ' +
      'lines as the page saves them, one name a line, with no white space ' +
      'around it and no blank lines, each line ended by LF alone, and no ' +
      'byte order mark; sha256sum gives the file as given another.',
  'check.copy.announcement': 'The announcement given is not byte for byte ' +
      'the file fingerprinted: it has {changes}. The fingerprint is that of ' +
      'the same lines as the page saves them, each line ended by LF alone, ' +
      'with no white space at line ends, no blank lines after the last, and ' +
      'no byte order mark; sha256sum gives the file as given another.',
  // A correct check's sentences.
  'check.seed.drand': 'The seed comes from drand quicknet round {round}, ' +
      'published {time}, whose signature verifies against quicknet\'s ' +
      'public key.',
  'check.seed.value': 'The seed comes from the value "{value}", which fits ' +
      'the form announced, "{form}", with these numbers filled in, in ' +
      'order:\nNumbers filled in: {numbers}\nThat it is the value ' +
      'published, only its publisher shows: compare these numbers one by ' +
      'one with theirs.',
  'check.answer.drawn-again': 'The list, the seed, the command line and ' +
      'every winner and reserve are as the record says.',
  // count: the substitutions, one or more.
  'check.answer.substitutions': {
    one: 'The substitution gave its prize to the next reserve not yet used.',
    other: 'Each of the {count} substitutions gave its prize to the next ' +
        'reserve not yet used.',
  },
  'check.follows.not-compared': 'The announcement was not compared: give ' +
      'it to confirm that the draw follows it.',
  // {same}: what of the announcement the draw kept, joined.
  'check.follows.same': 'The announcement given is the one the record ' +
      'names (fingerprint {fingerprint}), and the draw follows it: the same ' +
      '{same}.',
  'check.follows.title': 'title',
  'check.follows.statements': 'statements',
  'check.follows.prizes': 'prizes',
  'check.follows.list': 'list',
  'check.follows.round': 'round',
  'check.follows.value-form': 'form of the value',
  'check.follows.no-list': 'It gave no list\'s fingerprint, so nothing ' +
      'shows that the list, and the order of its names, was fixed before the ' +
      'seed was known: the list was compared with the record alone.',

  // ---- Languages -----------------------------------------------------------
  // {record}, {announcement}: the languages' codes, as their texts give
  // them.
  'check.follows.language': 'The record is written in "{record}" and the ' +
      'announcement given in "{announcement}": a record is written in its ' +
      'announcement\'s language.',

  // ---- numora-check.js (check_console.js) ------------------------------
  'check.console.usage': 'usage: {command} RECORD ENTRANTS [ANNOUNCEMENT]',
  'check.console.error': '{program}: {message}',
  'check.console.arguments': 'give the record and the list of entrants, ' +
      'and the announcement if you have it.\n{usage}',
  'check.console.cannot-read': 'cannot read {file}: {reason}',
  'check.console.empty-announcement': '{file} is empty or only white ' +
      'space: give the announcement as it was published, or leave it out to ' +
      'check the record alone.\n{usage}',
  'check.console.draw-failed': '{command} failed: {reason}',
  'check.console.cannot-write': 'cannot write the answer: {reason}',
});
