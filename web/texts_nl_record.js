// The announcement's and the record's sentences: what a public draw
// publishes, word for word, and what the page says of them when they
// cannot be written or read. Dutch.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('nl', {
  // ---- What both texts write --------------------------------------------

  // Every line that names what it gives: "Winners: 2". The readers find a
  // line by its name as this puts it.
  'texts.line.field': '{name}: {value}',
  'texts.line.made-with': 'Gemaakt met Numora {version}.',
  // What stands for a value not given: "Reason: ...".
  'texts.value.elided': '...',
  'texts.field.title': 'Titel',
  'texts.field.organiser': 'Organisator',
  'texts.field.permit': 'Vergunning',
  'texts.field.entries-close': 'Inschrijving sluit',
  'texts.field.winners-told': 'Bericht aan winnaars',
  'texts.field.claim-deadline': 'Afhaaltermijn',
  'texts.field.result-published': 'Uitslag gepubliceerd',
  'texts.field.prize': 'Prijs {number}',
  // A list's size where names repeat, each line an entry (a ticket):
  // "1850 tickets from 612 entrants". A list of one line a name gives its
  // count alone.
  'texts.list.size': {one: '{count} lot van {entrants}',
    other: '{count} loten van {entrants}'},
  'texts.list.entrants': {one: '{count} deelnemer',
    other: '{count} deelnemers'},
  'texts.seed.round': 'ronde {round} van drand quicknet, gepubliceerd op ' +
      '{time}',

  // The method, a paragraph each, in the order the texts give them.
  'method.seed.drand': 'Zo wordt de startwaarde gemaakt: de waarde is de ' +
      'randomness van de ronde, de SHA-256 van haar handtekening als 64 ' +
      'hexadecimale cijfers in kleine letters; daarvan de SHA-256; de ' +
      'eerste 8 bytes daarvan, gelezen als big-endian getal zonder teken u; ' +
      'de startwaarde is u mod 2147483646 + 1 (het consoleprogramma ' +
      'numora-seed doet dit). De ronde telt alleen als haar handtekening ' +
      'klopt met de openbare sleutel van drand quicknet.',
  'method.seed.value': 'Zo wordt de startwaarde gemaakt: de waarde zoals ' +
      'gepubliceerd, geschreven in de aangekondigde vorm met elk # een ' +
      'geheel getal in cijfers, zonder voorloopnullen; witruimte aan beide ' +
      'kanten weggehaald en elke reeks witruimte daarbinnen één spatie ' +
      'gemaakt; daarvan de SHA-256; de eerste 8 bytes daarvan, gelezen als ' +
      'big-endian getal zonder teken u; de startwaarde is u mod ' +
      '2147483646 + 1 (het consoleprogramma numora-seed doet dit).',
  // The list's size here is its lines, the entries (tickets), whatever
  // the names on them.
  'method.numbers': 'Zo worden de winnaars getrokken: numora ' +
      '-s<startwaarde> -n<winnaars + reserves> -h<inschrijvingen> /u, ' +
      'waarbij de inschrijvingen de regels van {file} zijn; de getallen in ' +
      'de volgorde van trekking zijn eerst de winnaars, de eerste getrokken ' +
      'wint prijs 1, de volgende prijs 2, enzovoort, en dan de reserves; ' +
      'getal i is regel i van {file}.',
  'method.large-list': 'Voor een lijst van meer dan {most} inschrijvingen: ' +
      'numora -s<startwaarde> -n<winnaars + reserves> -l{low} ' +
      '-h<inschrijvingen - {offset}> /u, en getal x is regel x + {offset} ' +
      'van {file}.',
  'method.substitution': 'Een winnaar die zijn prijs niet afhaalt, wordt ' +
      'vervangen door de volgende reserve die nog niet aan de beurt was, in ' +
      'de volgorde van trekking; elke overdracht wordt aan het eind van het ' +
      'verslag toegevoegd, onder "{heading}", en de getrokken regels blijven ' +
      'zoals ze zijn.',

  // ---- The announcement ---------------------------------------------------

  'announcement.line.title': 'Numora-aankondiging van een trekking',
  'announcement.line.prizes': 'Prijzen',
  'announcement.line.entrants': 'Deelnemers',
  'announcement.line.seed': 'Startwaarde',
  'announcement.prizes.with-reserves':
      '{winners}, dan {reserves}, in de volgorde van trekking.',
  'announcement.prizes.without-reserves':
      '{winners}, in de volgorde van trekking; geen reserves.',
  'announcement.prizes.winners': {one: '{count} winnaar',
    other: '{count} winnaars'},
  'announcement.prizes.reserves': {one: '{count} reserve',
    other: '{count} reserves'},
  'announcement.entrants.listed': '{size}; de vingerafdruk van de lijst ' +
      '(SHA-256 van {file}) is {fingerprint}.',
  'announcement.entrants.to-come': 'de lijst wordt vóór de trekking ' +
      'gepubliceerd, met haar vingerafdruk (SHA-256 van {file}).',
  'announcement.seed.drand': 'uit {source}. Niemand kan hem vooraf ' +
      'kennen; dan kan iedereen hem lezen op {address}.',
  'announcement.seed.value': 'uit een waarde die later wordt ' +
      'gepubliceerd, geschreven in deze vorm, met {places} open, waarbij ' +
      'elk # staat voor een geheel getal: {form}. Niemand kan hem vooraf ' +
      'kennen of kiezen.',
  'announcement.seed.value-with-sign': 'uit een waarde die later wordt ' +
      'gepubliceerd, geschreven in deze vorm, met {places} open, waarbij ' +
      'elk # staat voor een geheel getal en ## voor het teken # zelf: ' +
      '{form}. Niemand kan hem vooraf kennen of kiezen.',
  'announcement.seed.places': {one: '{count} getal',
    other: '{count} getallen'},

  // What the page says of an announcement it cannot read.
  'announcement.subject.announcement': 'de aankondiging',
  'announcement.error.not-announcement': 'Dit is geen Numora-aankondiging ' +
      'van een trekking: ze begint niet met "{title}" en een lege regel.',
  'announcement.error.line-wanted':
      'Regel {line} van de aankondiging moet {what} zijn.',
  'announcement.error.prizes-not-winners': {
    one: 'De aankondiging noemt {prizes} prijzen voor {count} winnaar: ' +
        'elke winnaar wint één prijs.',
    other: 'De aankondiging noemt {prizes} prijzen voor {count} winnaars: ' +
        'elke winnaar wint één prijs.',
  },
  'announcement.error.made-with':
      'De aankondiging moet eindigen met de regel "{line}"',
  // What a line that cannot be read should be.
  'announcement.wanted.prizes': 'de prijzen, "{example}"',
  'announcement.wanted.entrants': 'de deelnemers, "{name}: 6; de ' +
      'vingerafdruk van de lijst (SHA-256 van {file}) is ..."',
  'announcement.wanted.seed': 'de bron van de startwaarde, "{name}: uit ' +
      'ronde ... van drand quicknet" of "{name}: uit een waarde die later ' +
      'wordt gepubliceerd, ..."',
  'announcement.wanted.seed-source': 'de bron van de startwaarde',
  'announcement.wanted.version': '<versie>',

  // ---- The record ---------------------------------------------------------

  'record.line.title': 'Numora-verslag van een trekking',
  'record.field.version': 'Numora-versie',
  'record.field.announcement-fingerprint': 'Vingerafdruk van de aankondiging',
  'record.field.winners': 'Winnaars',
  'record.field.reserves': 'Reserves',
  'record.field.entrants': 'Deelnemers',
  'record.field.entrants-fingerprint': 'Vingerafdruk van de deelnemerslijst',
  'record.field.seed-source': 'Bron van de startwaarde',
  'record.field.round-address': 'Adres van de ronde',
  'record.field.round-signature': 'Handtekening van de ronde',
  'record.field.value-used': 'Gebruikte waarde',
  'record.field.numbers-filled-in': 'Ingevulde getallen',
  'record.field.seed': 'Startwaarde',
  'record.field.command-line': 'Opdrachtregel',
  'record.field.drawn-at': 'Getrokken op',
  'record.seed-source.value':
      'een waarde die later is gepubliceerd, in de aangekondigde vorm: {form}',
  // Between the numbers filled in: "3, 7, 19".
  'record.numbers.between': ', ',
  'record.heading.winners': 'Winnaars',
  'record.heading.reserves': 'Reserves',
  'record.heading.substitutions': 'Overdrachten',
  'record.reserves.none': 'Geen.',
  'record.drawn.place': '{place}. {drawn}',
  'record.drawn.prize-winner': '{prize} — {entry}',
  'record.entry.single': '{name} (inschrijving {entry})',
  'record.entry.ticket':
      '{name} (inschrijving {entry}, lot {ticket} van {tickets})',
  'record.substitution.line': 'Overdracht {number}, prijs {prize}, op ' +
      '{time}: van {from} naar reserve {reserve}, {to}.',
  'record.substitution.line-named': 'Overdracht {number}, prijs {prize} ' +
      '({name}), op {time}: van {from} naar reserve {reserve}, {to}.',
  'record.substitution.reason': 'Reden',

  // What the page says of a record it cannot make or read.
  'record.subject.record': 'het verslag',
  'record.subject.reason': 'De reden',
  'record.subject.substitution-reason':
      'De reden voor overdracht {number}',
  'record.error.not-record': 'Dit is geen Numora-verslag van een trekking: ' +
      'het begint niet met "{title}" en een lege regel.',
  'record.error.field-missing': 'Het verslag heeft geen regel "{line}" ' +
      'tussen zijn velden, vóór de eerste lege regel.',
  'record.error.announcement-fingerprint': 'De vingerafdruk van de ' +
      'aankondiging moet 64 hexadecimale cijfers in kleine letters zijn.',
  'record.error.prizes-not-winners': {
    one: 'Het verslag noemt {prizes} prijzen voor {count} winnaar: elke ' +
        'winnaar wint één prijs.',
    other: 'Het verslag noemt {prizes} prijzen voor {count} winnaars: elke ' +
        'winnaar wint één prijs.',
  },
  'record.error.seed-source': 'De bron van de startwaarde moet "{drand}" ' +
      'of "{value}" zijn, precies zo geschreven.',
  'record.error.drawn-at':
      '"{name}" moet een tijd zijn, geschreven als {example}.',
  'record.error.substitution-start': 'Regel {line} van het verslag moet ' +
      'overdracht {number} beginnen: "{start}".',
  'record.error.substitution-time': 'Regel {line} van het verslag moet ' +
      '"{start}" en een tijd zoals {example} bevatten.',
  'record.error.substitution-reason': 'Regel {line} van het verslag moet ' +
      'de reden voor overdracht {number} geven: "{reason}".',
  'record.error.no-prize': {
    one: 'Er is geen prijs {prize}: de trekking heeft {count} prijs.',
    other: 'Er is geen prijs {prize}: de trekking heeft {count} prijzen.',
  },
  'record.error.no-reserve': {
    one: 'Er is geen reserve meer voor prijs {prize}: de trekking heeft ' +
        '{count} reserve en die is al aan de beurt geweest. Voor die prijs ' +
        'is een nieuwe trekking nodig, aangekondigd zoals deze.',
    other: 'Er is geen reserve meer voor prijs {prize}: alle {count} ' +
        'reserves van de trekking zijn al aan de beurt geweest. Voor die ' +
        'prijs is een nieuwe trekking nodig, aangekondigd zoals deze.',
  },
  'record.error.before-draw': 'Overdracht {number} is gedateerd {time}, ' +
      'vóór de trekking, op {before}.',
  'record.error.before-substitution': 'Overdracht {number} is gedateerd ' +
      '{time}, vóór de overdracht ervoor, op {before}.',
  'record.error.no-reason': 'Geef de reden voor de overdracht.',
  // What a line that cannot be read should be.
  'record.wanted.whole-number': 'een geheel getal',
  'record.wanted.hex': '64 hexadecimale cijfers',
  'record.wanted.lowercase-hex': '64 hexadecimale cijfers in kleine letters',
  'record.wanted.signature': '96 hexadecimale cijfers',
  'record.wanted.value': 'de waarde',
  'record.wanted.round': 'N',
  'record.wanted.seed-source': 'ronde ... van drand quicknet of een waarde ' +
      'die later is gepubliceerd, in de aangekondigde vorm: ...',
  'record.wanted.either-source': '{drand}, of: {value}',
  'record.wanted.time': 'een tijd zoals {example}',
  'record.wanted.drawn-at': 'een tijd geschreven als {example}',
  'record.wanted.substitution': 'Overdracht {number}, prijs N, op ' +
      '{example}: van ... naar reserve R, ...',

  // ---- What the page says of either text ---------------------------------

  'texts.subject.title': 'De titel',
  'texts.subject.stated': '"{name}"',
  'texts.subject.prize': 'Prijs {number}',
  'texts.subject.prize-names-line': 'Regel {line} van de prijzen',
  'texts.error.prizes-not-winners': 'Er zijn {prizes} prijzen genoemd en ' +
      '{winners} winnaars: elke winnaar wint één prijs.',
  'texts.count.winners': 'Het aantal winnaars moet een geheel getal van ' +
      '{least} tot en met {most} zijn, in cijfers, niet "{text}".',
  'texts.count.reserves': 'Het aantal reserves moet een geheel getal van ' +
      '{least} tot en met {most} zijn, in cijfers, niet "{text}".',
  'texts.count.entrants': 'Het aantal deelnemers moet een geheel getal van ' +
      '{least} tot en met {most} zijn, in cijfers, niet "{text}".',
  'texts.count.prize': 'De prijs moet een geheel getal van {least} tot en ' +
      'met {most} zijn, in cijfers, niet "{text}".',
  'texts.wanted.winners': 'een geheel aantal winnaars vanaf {least}, in ' +
      'cijfers',
  'texts.wanted.reserves': 'een geheel aantal reserves vanaf {least}, in ' +
      'cijfers',
  'texts.wanted.entrants': 'een geheel aantal deelnemers vanaf {least}, in ' +
      'cijfers',
  'texts.wanted.prize': 'een geheel prijsnummer vanaf {least}, in cijfers',
  'texts.wanted.prizes-as-winners': 'evenveel prijzen als winnaars',

  // ---- Languages -----------------------------------------------------------
  'texts.field.language': 'Taal',
  'announcement.error.no-language': 'Dit is geen Numora-aankondiging van ' +
      'een trekking in een taal die deze pagina leest: ze hoort te beginnen ' +
      'met de kop van haar taal, zoals "{title}".',
  'record.error.no-language': 'Dit is geen Numora-verslag van een trekking ' +
      'in een taal die deze pagina leest: het hoort te beginnen met de kop ' +
      'van zijn taal, zoals "{title}".',
  'announcement.error.other-language': 'De aankondiging begint met de kop ' +
      'van een aankondiging in "{heading}", maar haar taalregel noemt ' +
      '"{named}", in de woorden van die taal: een aankondiging is in één ' +
      'taal geschreven.',
  'record.error.other-language': 'Het verslag begint met de kop van een ' +
      'verslag in "{heading}", maar zijn taalregel noemt "{named}", in de ' +
      'woorden van die taal: een verslag is in één taal geschreven.',
});
