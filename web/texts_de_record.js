// The announcement's and the record's sentences: what a public draw
// publishes, word for word, and what the page says of them when they
// cannot be written or read. German.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('de', {
  // ---- What both texts write --------------------------------------------

  // Every line that names what it gives: "Winners: 2". The readers find a
  // line by its name as this puts it.
  'texts.line.field': '{name}: {value}',
  'texts.line.made-with': 'Erstellt mit Numora {version}.',
  // What stands for a value not given: "Reason: ...".
  'texts.value.elided': '...',
  'texts.field.title': 'Titel',
  'texts.field.organiser': 'Veranstalter',
  'texts.field.permit': 'Genehmigung oder Erlaubnis',
  'texts.field.entries-close': 'Teilnahmeschluss',
  'texts.field.winners-told': 'Benachrichtigung der Gewinner',
  'texts.field.claim-deadline': 'Abholfrist',
  'texts.field.result-published': 'Veröffentlichung des Ergebnisses',
  'texts.field.prize': 'Preis {number}',
  // A list's size where names repeat, each line an entry (a ticket):
  // "1850 tickets from 612 entrants". A list of one line a name gives its
  // count alone.
  'texts.list.size': {one: '{count} Los von {entrants}',
    other: '{count} Lose von {entrants}'},
  'texts.list.entrants': {one: '{count} Teilnehmer',
    other: '{count} Teilnehmern'},
  'texts.seed.round': 'Runde {round} von drand quicknet, veröffentlicht am ' +
      '{time}',

  // The method, a paragraph each, in the order the texts give them.
  'method.seed.drand': 'So entsteht der Startwert: Der Wert ist die ' +
      'Zufallszahl der Runde (randomness), der SHA-256 ihrer Signatur als ' +
      '64 kleingeschriebene Hex-Ziffern; davon der SHA-256; dessen erste 8 ' +
      'Bytes, gelesen als vorzeichenlose Big-Endian-Zahl u; der Startwert ' +
      'ist u mod 2147483646 + 1 (das Konsolenprogramm numora-seed macht ' +
      'das). Die Runde zählt nur, wenn ihre Signatur mit dem öffentlichen ' +
      'Schlüssel von drand quicknet übereinstimmt.',
  'method.seed.value': 'So entsteht der Startwert: der Wert, wie er ' +
      'veröffentlicht wurde, in der angekündigten Form geschrieben, jedes # ' +
      'eine ganze Zahl in Ziffern, ohne führende Nullen; Leerraum an beiden ' +
      'Enden entfernt und jede Folge davon im Inneren zu einem Leerzeichen ' +
      'gemacht; davon der SHA-256; dessen erste 8 Bytes, gelesen als ' +
      'vorzeichenlose Big-Endian-Zahl u; der Startwert ist u mod ' +
      '2147483646 + 1 (das Konsolenprogramm numora-seed macht das).',
  // The list's size here is its lines, the entries (tickets), whatever
  // the names on them.
  'method.numbers': 'So werden die Gewinner gezogen: numora ' +
      '-s<Startwert> -n<Gewinner + Nachrücker> -h<Einträge> /u, wobei die ' +
      'Einträge die Zeilen von {file} sind; die Zahlen in der gezogenen ' +
      'Reihenfolge sind zuerst die Gewinner, die erste gezogene gewinnt ' +
      'Preis 1, die nächste Preis 2 und so weiter, dann die Nachrücker; ' +
      'Zahl i ist Zeile i von {file}.',
  'method.large-list': 'Für eine Liste mit mehr als {most} Einträgen: ' +
      'numora -s<Startwert> -n<Gewinner + Nachrücker> -l{low} ' +
      '-h<Einträge - {offset}> /u, und Zahl x ist Zeile x + {offset} von ' +
      '{file}.',
  'method.substitution': 'Holt ein Gewinner seinen Preis nicht ab, tritt ' +
      'an seine Stelle der nächste noch nicht eingesetzte Nachrücker, in ' +
      'der gezogenen Reihenfolge; jede Weitergabe wird am Ende des ' +
      'Protokolls unter "{heading}" angefügt, und die gezogenen Zeilen ' +
      'bleiben, wie sie sind.',

  // ---- The announcement ---------------------------------------------------

  'announcement.line.title': 'Numora-Ankündigung einer Ziehung',
  'announcement.line.prizes': 'Preise',
  'announcement.line.entrants': 'Teilnehmer',
  'announcement.line.seed': 'Startwert',
  'announcement.prizes.with-reserves':
      '{winners}, dann {reserves}, in der gezogenen Reihenfolge.',
  'announcement.prizes.without-reserves':
      '{winners}, in der gezogenen Reihenfolge; keine Nachrücker.',
  'announcement.prizes.winners': {one: '{count} Gewinner',
    other: '{count} Gewinner'},
  'announcement.prizes.reserves': {one: '{count} Nachrücker',
    other: '{count} Nachrücker'},
  'announcement.entrants.listed': '{size}; der Fingerabdruck der Liste ' +
      '(SHA-256 von {file}) ist {fingerprint}.',
  'announcement.entrants.to-come': 'Die Liste wird vor der Ziehung ' +
      'veröffentlicht, mit ihrem Fingerabdruck (SHA-256 von {file}).',
  'announcement.seed.drand': 'aus {source}. Niemand kann ihn vorher ' +
      'kennen; jeder kann ihn dann unter {address} lesen.',
  'announcement.seed.value': 'aus einem später veröffentlichten Wert, in ' +
      'dieser Form geschrieben, mit {places} offen, wobei jedes # für eine ' +
      'ganze Zahl steht: {form}. Niemand kann ihn vorher kennen oder wählen.',
  'announcement.seed.value-with-sign': 'aus einem später veröffentlichten ' +
      'Wert, in dieser Form geschrieben, mit {places} offen, wobei jedes # ' +
      'für eine ganze Zahl steht und ## für das Zeichen # selbst: {form}. ' +
      'Niemand kann ihn vorher kennen oder wählen.',
  'announcement.seed.places': {one: '{count} Zahl',
    other: '{count} Zahlen'},

  // What the page says of an announcement it cannot read.
  'announcement.subject.announcement': 'die Ankündigung',
  'announcement.error.not-announcement': 'Das ist keine Numora-Ankündigung ' +
      'einer Ziehung: Sie beginnt nicht mit "{title}" und einer Leerzeile.',
  'announcement.error.line-wanted':
      'Zeile {line} der Ankündigung sollte {what} sein.',
  'announcement.error.prizes-not-winners': {
    one: 'Die Ankündigung nennt {prizes} Preise für {count} Gewinner: ' +
        'Jeder Gewinner gewinnt einen Preis.',
    other: 'Die Ankündigung nennt {prizes} Preise für {count} Gewinner: ' +
        'Jeder Gewinner gewinnt einen Preis.',
  },
  'announcement.error.made-with':
      'Die Ankündigung sollte mit der Zeile "{line}" enden.',
  // What a line that cannot be read should be.
  'announcement.wanted.prizes': 'die Preise, "{example}"',
  'announcement.wanted.entrants': 'die Teilnehmer, "{name}: 6; der ' +
      'Fingerabdruck der Liste (SHA-256 von {file}) ist ..."',
  'announcement.wanted.seed': 'die Quelle des Startwerts, "{name}: aus ' +
      'Runde ... von drand quicknet" oder "{name}: aus einem später ' +
      'veröffentlichten Wert, ..."',
  'announcement.wanted.seed-source': 'die Quelle des Startwerts',
  'announcement.wanted.version': '<Version>',

  // ---- The record ---------------------------------------------------------

  'record.line.title': 'Numora-Ziehungsprotokoll',
  'record.field.version': 'Numora-Version',
  'record.field.announcement-fingerprint': 'Fingerabdruck der Ankündigung',
  'record.field.winners': 'Gewinner',
  'record.field.reserves': 'Nachrücker',
  'record.field.entrants': 'Teilnehmer',
  'record.field.entrants-fingerprint': 'Fingerabdruck der Teilnehmerliste',
  'record.field.seed-source': 'Quelle des Startwerts',
  'record.field.round-address': 'Adresse der Runde',
  'record.field.round-signature': 'Signatur der Runde',
  'record.field.value-used': 'Verwendeter Wert',
  'record.field.numbers-filled-in': 'Eingesetzte Zahlen',
  'record.field.seed': 'Startwert',
  'record.field.command-line': 'Befehlszeile',
  'record.field.drawn-at': 'Gezogen am',
  'record.seed-source.value':
      'ein später veröffentlichter Wert, in der angekündigten Form: {form}',
  // Between the numbers filled in: "3, 7, 19".
  'record.numbers.between': ', ',
  'record.heading.winners': 'Gewinner',
  'record.heading.reserves': 'Nachrücker',
  'record.heading.substitutions': 'Weitergaben',
  'record.reserves.none': 'Keine.',
  'record.drawn.place': '{place}. {drawn}',
  'record.drawn.prize-winner': '{prize} — {entry}',
  'record.entry.single': '{name} (Eintrag {entry})',
  'record.entry.ticket':
      '{name} (Eintrag {entry}, Los {ticket} von {tickets})',
  'record.substitution.line': 'Weitergabe {number}, Preis {prize}, am ' +
      '{time}: von {from} an Nachrücker {reserve}, {to}.',
  'record.substitution.line-named': 'Weitergabe {number}, Preis {prize} ' +
      '({name}), am {time}: von {from} an Nachrücker {reserve}, {to}.',
  'record.substitution.reason': 'Grund',

  // What the page says of a record it cannot make or read.
  'record.subject.record': 'das Protokoll',
  'record.subject.reason': 'Der Grund',
  'record.subject.substitution-reason':
      'Der Grund für Weitergabe {number}',
  'record.error.not-record': 'Das ist kein Numora-Ziehungsprotokoll: Es ' +
      'beginnt nicht mit "{title}" und einer Leerzeile.',
  'record.error.field-missing': 'Dem Protokoll fehlt unter seinen Feldern, ' +
      'vor der ersten Leerzeile, die Zeile "{line}".',
  'record.error.announcement-fingerprint': 'Der Fingerabdruck der ' +
      'Ankündigung muss aus 64 kleingeschriebenen Hex-Ziffern bestehen.',
  'record.error.prizes-not-winners': {
    one: 'Das Protokoll nennt {prizes} Preise für {count} Gewinner: Jeder ' +
        'Gewinner gewinnt einen Preis.',
    other: 'Das Protokoll nennt {prizes} Preise für {count} Gewinner: ' +
        'Jeder Gewinner gewinnt einen Preis.',
  },
  'record.error.seed-source': 'Die Quelle des Startwerts muss "{drand}" ' +
      'oder "{value}" sein, genau so geschrieben.',
  'record.error.drawn-at':
      '"{name}" muss eine Zeit sein, geschrieben wie {example}.',
  'record.error.substitution-start': 'Zeile {line} des Protokolls sollte ' +
      'Weitergabe {number} beginnen: "{start}".',
  'record.error.substitution-time': 'Zeile {line} des Protokolls sollte ' +
      '"{start}" und eine Zeit wie {example} enthalten.',
  'record.error.substitution-reason': 'Zeile {line} des Protokolls sollte ' +
      'den Grund für Weitergabe {number} nennen: "{reason}".',
  'record.error.no-prize': {
    one: 'Es gibt keinen Preis {prize}: Die Ziehung hat {count} Preis.',
    other: 'Es gibt keinen Preis {prize}: Die Ziehung hat {count} Preise.',
  },
  'record.error.no-reserve': {
    one: 'Für Preis {prize} ist kein Nachrücker mehr übrig: Die Ziehung ' +
        'hat {count} Nachrücker, und der ist schon eingesetzt. Für diesen ' +
        'Preis braucht es eine neue Ziehung, angekündigt wie diese.',
    other: 'Für Preis {prize} ist kein Nachrücker mehr übrig: Alle {count} ' +
        'Nachrücker der Ziehung sind schon eingesetzt. Für diesen Preis ' +
        'braucht es eine neue Ziehung, angekündigt wie diese.',
  },
  'record.error.before-draw': 'Weitergabe {number} ist auf {time} ' +
      'datiert, vor der Ziehung am {before}.',
  'record.error.before-substitution': 'Weitergabe {number} ist auf {time} ' +
      'datiert, vor der Weitergabe davor am {before}.',
  'record.error.no-reason': 'Geben Sie den Grund für die Weitergabe an.',
  // What a line that cannot be read should be.
  'record.wanted.whole-number': 'eine ganze Zahl',
  'record.wanted.hex': '64 Hex-Ziffern',
  'record.wanted.lowercase-hex': '64 kleingeschriebene Hex-Ziffern',
  'record.wanted.signature': '96 Hex-Ziffern',
  'record.wanted.value': 'der Wert',
  'record.wanted.round': 'N',
  'record.wanted.seed-source': 'Runde ... von drand quicknet oder ein ' +
      'später veröffentlichter Wert, in der angekündigten Form: ...',
  'record.wanted.either-source': '{drand}, oder: {value}',
  'record.wanted.time': 'eine Zeit wie {example}',
  'record.wanted.drawn-at': 'eine Zeit, geschrieben wie {example}',
  'record.wanted.substitution': 'Weitergabe {number}, Preis N, am ' +
      '{example}: von ... an Nachrücker R, ...',

  // ---- What the page says of either text ---------------------------------

  'texts.subject.title': 'Der Titel',
  'texts.subject.stated': '"{name}"',
  'texts.subject.prize': 'Preis {number}',
  'texts.subject.prize-names-line': 'Zeile {line} der Preise',
  'texts.error.prizes-not-winners': 'Es sind {prizes} Preise genannt und ' +
      '{winners} Gewinner: Jeder Gewinner gewinnt einen Preis.',
  'texts.count.winners': 'Die Zahl der Gewinner muss eine ganze Zahl von ' +
      '{least} bis {most} sein, in Ziffern geschrieben, nicht "{text}".',
  'texts.count.reserves': 'Die Zahl der Nachrücker muss eine ganze Zahl ' +
      'von {least} bis {most} sein, in Ziffern geschrieben, nicht "{text}".',
  'texts.count.entrants': 'Die Zahl der Teilnehmer muss eine ganze Zahl ' +
      'von {least} bis {most} sein, in Ziffern geschrieben, nicht "{text}".',
  'texts.count.prize': 'Der Preis muss eine ganze Zahl von {least} bis ' +
      '{most} sein, in Ziffern geschrieben, nicht "{text}".',
  'texts.wanted.winners': 'eine ganze Zahl von Gewinnern ab {least}, in ' +
      'Ziffern',
  'texts.wanted.reserves': 'eine ganze Zahl von Nachrückern ab {least}, in ' +
      'Ziffern',
  'texts.wanted.entrants': 'eine ganze Zahl von Teilnehmern ab {least}, in ' +
      'Ziffern',
  'texts.wanted.prize': 'eine ganze Zahl als Preis ab {least}, in Ziffern',
  'texts.wanted.prizes-as-winners': 'so viele Preise wie Gewinner',

  // ---- Languages -----------------------------------------------------------
  'texts.field.language': 'Sprache',
  'announcement.error.no-language': 'Dies ist keine Numora-Ankündigung ' +
      'einer Ziehung in einer Sprache, die diese Seite liest: Sie sollte ' +
      'mit der Überschrift ihrer Sprache beginnen, etwa "{title}".',
  'record.error.no-language': 'Dies ist kein Numora-Ziehungsprotokoll in ' +
      'einer Sprache, die diese Seite liest: Es sollte mit der Überschrift ' +
      'seiner Sprache beginnen, etwa "{title}".',
  'announcement.error.other-language': 'Die Ankündigung beginnt mit der ' +
      'Überschrift einer Ankündigung in "{heading}", aber ihre Sprachzeile ' +
      'nennt "{named}", in den Worten dieser Sprache: Eine Ankündigung ist ' +
      'in einer einzigen Sprache geschrieben.',
  'record.error.other-language': 'Das Protokoll beginnt mit der Überschrift ' +
      'eines Protokolls in "{heading}", aber seine Sprachzeile nennt ' +
      '"{named}", in den Worten dieser Sprache: Ein Protokoll ist in einer ' +
      'einzigen Sprache geschrieben.',
});
