// The announcement's and the record's sentences: what a public draw
// publishes, word for word, and what the page says of them when they
// cannot be written or read. Italian.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('it', {
  // ---- What both texts write --------------------------------------------

  // Every line that names what it gives: "Winners: 2". The readers find a
  // line by its name as this puts it.
  'texts.line.field': '{name}: {value}',
  'texts.line.made-with': 'Fatto con Numora {version}.',
  // What stands for a value not given: "Reason: ...".
  'texts.value.elided': '...',
  'texts.field.title': 'Titolo',
  'texts.field.organiser': 'Organizzatore',
  'texts.field.permit': 'Autorizzazione o licenza',
  'texts.field.entries-close': 'Chiusura delle partecipazioni',
  'texts.field.winners-told': 'Avviso ai vincitori',
  'texts.field.claim-deadline': 'Termine per il ritiro dei premi',
  'texts.field.result-published': 'Pubblicazione dei risultati',
  'texts.field.prize': 'Premio {number}',
  // A list's size where names repeat, each line an entry (a ticket):
  // "1850 tickets from 612 entrants". A list of one line a name gives its
  // count alone.
  'texts.list.size': {one: '{count} biglietto per {entrants}',
    many: '{count} biglietti per {entrants}',
    other: '{count} biglietti per {entrants}'},
  'texts.list.entrants': {one: '{count} partecipante',
    many: '{count} partecipanti',
    other: '{count} partecipanti'},
  'texts.seed.round': 'round {round} di drand quicknet, pubblicato il {time}',

  // The method, a paragraph each, in the order the texts give them.
  'method.seed.drand': 'Come si ottiene il seme: il valore è la casualità ' +
      '(randomness) del round, lo SHA-256 della sua firma in 64 cifre ' +
      'esadecimali minuscole; il suo SHA-256; i primi 8 byte di questo, ' +
      'letti come un numero senza segno big-endian u; il seme è u mod ' +
      '2147483646 + 1 (il programma da riga di comando numora-seed fa ' +
      'questo calcolo). Il round vale solo se la sua firma risulta valida ' +
      'con la chiave pubblica di drand quicknet.',
  'method.seed.value': 'Come si ottiene il seme: il valore così come è ' +
      'pubblicato, scritto nella forma annunciata con ogni # un numero ' +
      'intero in cifre, senza zeri iniziali; tolti gli spazi bianchi alle ' +
      'due estremità e ridotta a un solo spazio ogni sequenza di spazi ' +
      'bianchi all\'interno; il suo SHA-256; i primi 8 byte di questo, letti ' +
      'come un numero senza segno big-endian u; il seme è u mod 2147483646 ' +
      '+ 1 (il programma da riga di comando numora-seed fa questo calcolo).',
  // The list's size here is its lines, the entries (tickets), whatever
  // the names on them.
  'method.numbers': 'Come si estraggono i vincitori: numora -s<seme> ' +
      '-n<vincitori + riserve> -h<partecipazioni> /u, dove le ' +
      'partecipazioni sono le righe di {file}; i numeri, nell\'ordine di ' +
      'estrazione, sono prima i vincitori, il primo estratto vince il premio ' +
      '1, il successivo il premio 2, e così via, poi le riserve; il numero i ' +
      'è la riga i di {file}.',
  'method.large-list': 'Per un elenco di più di {most} partecipazioni: ' +
      'numora -s<seme> -n<vincitori + riserve> -l{low} ' +
      '-h<partecipazioni - {offset}> /u, e il numero x è la riga ' +
      'x + {offset} di {file}.',
  'method.substitution': 'Un vincitore che non ritira il premio è ' +
      'sostituito dalla prossima riserva non ancora usata, nell\'ordine di ' +
      'estrazione; ogni sostituzione è aggiunta in fondo al verbale, sotto ' +
      '"{heading}", e le righe estratte restano come sono.',

  // ---- The announcement ---------------------------------------------------

  'announcement.line.title': 'Annuncio di estrazione Numora',
  'announcement.line.prizes': 'Premi',
  'announcement.line.entrants': 'Partecipanti',
  'announcement.line.seed': 'Seme',
  'announcement.prizes.with-reserves':
      '{winners}, poi {reserves}, nell\'ordine di estrazione.',
  'announcement.prizes.without-reserves':
      '{winners}, nell\'ordine di estrazione; nessuna riserva.',
  'announcement.prizes.winners': {one: '{count} vincitore',
    many: '{count} vincitori',
    other: '{count} vincitori'},
  'announcement.prizes.reserves': {one: '{count} riserva',
    many: '{count} riserve',
    other: '{count} riserve'},
  'announcement.entrants.listed': '{size}; l\'impronta dell\'elenco ' +
      '(SHA-256 del file {file}) è {fingerprint}.',
  'announcement.entrants.to-come': 'l\'elenco sarà pubblicato prima ' +
      'dell\'estrazione, con la sua impronta (SHA-256 del file {file}).',
  'announcement.seed.drand': 'dal {source}. Nessuno può conoscerlo prima; ' +
      'chiunque potrà leggerlo allora all\'indirizzo {address}.',
  'announcement.seed.value': 'da un valore pubblicato in seguito, scritto ' +
      'in questa forma, con {places} da completare, dove ogni # sta per un ' +
      'numero intero: {form}. Nessuno può conoscerlo o sceglierlo prima.',
  'announcement.seed.value-with-sign': 'da un valore pubblicato in ' +
      'seguito, scritto in questa forma, con {places} da completare, dove ' +
      'ogni # sta per un numero intero e ## per il segno # stesso: {form}. ' +
      'Nessuno può conoscerlo o sceglierlo prima.',
  'announcement.seed.places': {one: '{count} numero',
    many: '{count} numeri',
    other: '{count} numeri'},

  // What the page says of an announcement it cannot read.
  'announcement.subject.announcement': 'l\'annuncio',
  'announcement.error.not-announcement': 'Questo non è un annuncio di ' +
      'estrazione Numora: non inizia con "{title}" seguito da una riga ' +
      'vuota.',
  'announcement.error.line-wanted':
      'La riga {line} dell\'annuncio dovrebbe indicare {what}.',
  'announcement.error.prizes-not-winners': {
    one: 'L\'annuncio indica {prizes} premi per {count} vincitore: ogni ' +
        'vincitore vince un premio.',
    many: 'L\'annuncio indica {prizes} premi per {count} vincitori: ogni ' +
        'vincitore vince un premio.',
    other: 'L\'annuncio indica {prizes} premi per {count} vincitori: ogni ' +
        'vincitore vince un premio.',
  },
  'announcement.error.made-with':
      'L\'annuncio dovrebbe finire con la riga "{line}"',
  // What a line that cannot be read should be.
  'announcement.wanted.prizes': 'i premi, "{example}"',
  'announcement.wanted.entrants': 'i partecipanti, "{name}: 6; l\'impronta ' +
      'dell\'elenco (SHA-256 del file {file}) è ..."',
  'announcement.wanted.seed': 'l\'origine del seme, "{name}: dal round ... ' +
      'di drand quicknet" oppure "{name}: da un valore pubblicato in ' +
      'seguito, ..."',
  'announcement.wanted.seed-source': 'l\'origine del seme',
  'announcement.wanted.version': '<versione>',

  // ---- The record ---------------------------------------------------------

  'record.line.title': 'Verbale di estrazione Numora',
  'record.field.version': 'Versione di Numora',
  'record.field.announcement-fingerprint': 'Impronta dell\'annuncio',
  'record.field.winners': 'Vincitori',
  'record.field.reserves': 'Riserve',
  'record.field.entrants': 'Partecipanti',
  'record.field.entrants-fingerprint': 'Impronta dell\'elenco',
  'record.field.seed-source': 'Origine del seme',
  'record.field.round-address': 'Indirizzo del round',
  'record.field.round-signature': 'Firma del round',
  'record.field.value-used': 'Valore usato',
  'record.field.numbers-filled-in': 'Numeri ricavati',
  'record.field.seed': 'Seme',
  'record.field.command-line': 'Riga di comando',
  'record.field.drawn-at': 'Data dell\'estrazione',
  'record.seed-source.value':
      'un valore pubblicato in seguito, nella forma annunciata: {form}',
  // Between the numbers filled in: "3, 7, 19".
  'record.numbers.between': ', ',
  'record.heading.winners': 'Vincitori',
  'record.heading.reserves': 'Riserve',
  'record.heading.substitutions': 'Sostituzioni',
  'record.reserves.none': 'Nessuna.',
  'record.drawn.place': '{place}. {drawn}',
  'record.drawn.prize-winner': '{prize} — {entry}',
  'record.entry.single': '{name} (partecipazione {entry})',
  'record.entry.ticket':
      '{name} (partecipazione {entry}, biglietto {ticket} di {tickets})',
  'record.substitution.line': 'Sostituzione {number}, premio {prize}, il ' +
      '{time}: da {from} alla riserva {reserve}, {to}.',
  'record.substitution.line-named': 'Sostituzione {number}, premio ' +
      '{prize} ({name}), il {time}: da {from} alla riserva {reserve}, {to}.',
  'record.substitution.reason': 'Motivo',

  // What the page says of a record it cannot make or read.
  'record.subject.record': 'il verbale',
  'record.subject.reason': 'Il motivo',
  'record.subject.substitution-reason':
      'Il motivo della sostituzione {number}',
  'record.error.not-record': 'Questo non è un verbale di estrazione ' +
      'Numora: non inizia con "{title}" seguito da una riga vuota.',
  'record.error.field-missing': 'Il verbale non ha una riga "{line}" tra i ' +
      'suoi campi, prima della prima riga vuota.',
  'record.error.announcement-fingerprint': 'L\'impronta dell\'annuncio ' +
      'deve essere di 64 cifre esadecimali minuscole.',
  'record.error.prizes-not-winners': {
    one: 'Il verbale indica {prizes} premi per {count} vincitore: ogni ' +
        'vincitore vince un premio.',
    many: 'Il verbale indica {prizes} premi per {count} vincitori: ogni ' +
        'vincitore vince un premio.',
    other: 'Il verbale indica {prizes} premi per {count} vincitori: ogni ' +
        'vincitore vince un premio.',
  },
  'record.error.seed-source': 'L\'origine del seme deve essere "{drand}" ' +
      'oppure "{value}", scritta esattamente così.',
  'record.error.drawn-at':
      '"{name}" deve essere una data scritta come {example}.',
  'record.error.substitution-start': 'La riga {line} del verbale dovrebbe ' +
      'iniziare la sostituzione {number}: "{start}".',
  'record.error.substitution-time': 'La riga {line} del verbale dovrebbe ' +
      'riportare "{start}" e una data come {example}.',
  'record.error.substitution-reason': 'La riga {line} del verbale dovrebbe ' +
      'indicare il motivo della sostituzione {number}: "{reason}".',
  'record.error.no-prize': {
    one: 'Non esiste il premio {prize}: l\'estrazione ha {count} premio.',
    many: 'Non esiste il premio {prize}: l\'estrazione ha {count} premi.',
    other: 'Non esiste il premio {prize}: l\'estrazione ha {count} premi.',
  },
  'record.error.no-reserve': {
    one: 'Non resta nessuna riserva per il premio {prize}: l\'estrazione ' +
        'aveva {count} riserva, già usata. Per quel premio serve una nuova ' +
        'estrazione, annunciata come questa.',
    many: 'Non resta nessuna riserva per il premio {prize}: le {count} ' +
        'riserve dell\'estrazione sono già state usate. Per quel premio ' +
        'serve una nuova estrazione, annunciata come questa.',
    other: 'Non resta nessuna riserva per il premio {prize}: le {count} ' +
        'riserve dell\'estrazione sono già state usate. Per quel premio ' +
        'serve una nuova estrazione, annunciata come questa.',
  },
  'record.error.before-draw': 'La sostituzione {number} ha la data ' +
      '{time}, prima dell\'estrazione, avvenuta il {before}.',
  'record.error.before-substitution': 'La sostituzione {number} ha la data ' +
      '{time}, prima della sostituzione precedente, del {before}.',
  'record.error.no-reason': 'Indica il motivo della sostituzione.',
  // What a line that cannot be read should be.
  'record.wanted.whole-number': 'un numero intero',
  'record.wanted.hex': '64 cifre esadecimali',
  'record.wanted.lowercase-hex': '64 cifre esadecimali minuscole',
  'record.wanted.signature': '96 cifre esadecimali',
  'record.wanted.value': 'il valore',
  'record.wanted.round': 'N',
  'record.wanted.seed-source': 'round ... di drand quicknet oppure un ' +
      'valore pubblicato in seguito, nella forma annunciata: ...',
  'record.wanted.either-source': '{drand}, oppure: {value}',
  'record.wanted.time': 'una data come {example}',
  'record.wanted.drawn-at': 'una data scritta come {example}',
  'record.wanted.substitution': 'Sostituzione {number}, premio N, il ' +
      '{example}: da ... alla riserva R, ...',

  // ---- What the page says of either text ---------------------------------

  'texts.subject.title': 'Il titolo',
  'texts.subject.stated': '"{name}"',
  'texts.subject.prize': 'Il premio {number}',
  'texts.subject.prize-names-line': 'La riga {line} dei premi',
  'texts.error.prizes-not-winners': 'Ci sono {prizes} premi indicati e ' +
      '{winners} vincitori: ogni vincitore vince un premio.',
  'texts.count.winners': 'Il numero dei vincitori deve essere un numero ' +
      'intero da {least} a {most}, scritto in cifre, non "{text}".',
  'texts.count.reserves': 'Il numero delle riserve deve essere un numero ' +
      'intero da {least} a {most}, scritto in cifre, non "{text}".',
  'texts.count.entrants': 'Il numero dei partecipanti deve essere un ' +
      'numero intero da {least} a {most}, scritto in cifre, non "{text}".',
  'texts.count.prize': 'Il premio deve essere un numero intero da {least} ' +
      'a {most}, scritto in cifre, non "{text}".',
  'texts.wanted.winners': 'un numero intero di vincitori da {least} in su, ' +
      'in cifre',
  'texts.wanted.reserves': 'un numero intero di riserve da {least} in su, ' +
      'in cifre',
  'texts.wanted.entrants': 'un numero intero di partecipanti da {least} in ' +
      'su, in cifre',
  'texts.wanted.prize': 'un numero di premio intero da {least} in su, in ' +
      'cifre',
  'texts.wanted.prizes-as-winners': 'tanti premi quanti vincitori',

  // ---- Languages -----------------------------------------------------------
  'texts.field.language': 'Lingua',
  'announcement.error.no-language': 'Questo non è un annuncio di estrazione ' +
      'Numora in una lingua che questa pagina legge: dovrebbe iniziare con ' +
      'l\'intestazione della sua lingua, come "{title}".',
  'record.error.no-language': 'Questo non è un verbale di estrazione Numora ' +
      'in una lingua che questa pagina legge: dovrebbe iniziare con ' +
      'l\'intestazione della sua lingua, come "{title}".',
  'announcement.error.other-language': 'L\'annuncio inizia con ' +
      'l\'intestazione di un annuncio in "{heading}", ma la sua riga della ' +
      'lingua indica "{named}", con le parole di quella lingua: un annuncio ' +
      'è scritto in una sola lingua.',
  'record.error.other-language': 'Il verbale inizia con l\'intestazione di ' +
      'un verbale in "{heading}", ma la sua riga della lingua indica ' +
      '"{named}", con le parole di quella lingua: un verbale è scritto in ' +
      'una sola lingua.',
});
