// The public draw's page: its steps' labels, hints, field messages and
// what each step says, and the import of a list. Italian.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('it', {
  // What the steps' sentences put between the items of a list and between
  // sentences said as one.
  'public.list.separator': ', ',
  'public.sentence.separator': ' ',

  // ---- 1. Announce ---------------------------------------------------------
  'public.announce.heading': '1. Annuncia',
  'public.announce.intro': 'Prima della chiusura delle partecipazioni, ' +
      'pubblica come saranno estratti i vincitori: i premi, l’elenco dei ' +
      'partecipanti (o che sarà pubblicato prima dell’estrazione) e da dove ' +
      'verrà il seme, un valore che nessuno, nemmeno tu, può conoscere o ' +
      'scegliere fino all’estrazione.',
  'public.announce.draw-title.label': 'Titolo (facoltativo)',
  'public.announce.draw-title.hint': 'Il nome della lotteria, per ' +
      'l’annuncio e il verbale.',
  'public.announce.winners-count.label': 'Vincitori',
  'public.announce.reserves-count.label': 'Riserve',
  'public.announce.prize-names.label': 'Premi, uno per riga, nell’ordine ' +
      'in cui si vincono (facoltativo)',
  'public.announce.prize-names.hint': 'Per esempio `First prize: a ' +
      'bicycle`. Il primo numero estratto vince il primo premio, e così ' +
      'via; seguono le riserve. I premi con un nome fissano il numero dei ' +
      'vincitori; senza nomi, i premi sono numerati.',
  'public.announce.paperwork.legend': 'Il regolamento della lotteria, ' +
      'riportato parola per parola nell’annuncio e nel verbale (facoltativo)',
  'public.announce.organiser.label': 'Organizzatore',
  'public.announce.permit.label': 'Numero di autorizzazione o licenza',
  'public.announce.entries-close.label': 'Chiusura delle partecipazioni',
  'public.announce.entries-close.placeholder': '2027-03-01 18:00 UTC',
  'public.announce.winners-told.label':
      'Come e quando vengono avvisati i vincitori',
  'public.announce.claim-deadline.label': 'Termine per il ritiro dei premi',
  'public.announce.result-published.label': 'Dove vengono pubblicati i ' +
      'risultati',
  'public.announce.seed-source.legend': 'Da dove verrà il seme',
  'public.announce.seed-source.drand': 'Un round di drand, un generatore ' +
      'pubblico di casualità',
  'public.announce.seed-source.value': 'Un valore che qualcun altro ' +
      'pubblicherà in seguito',
  'public.announce.drand-time.label': 'Ora dell’estrazione, nel fuso ' +
      'orario di questo dispositivo ({zone})',
  'public.announce.value-form.label': 'Il valore, scritto come sarà ' +
      'pubblicato, con # per ogni numero',
  'public.announce.value-form.hint': 'Per esempio `Lotto 6 aus 49 on ' +
      '2027-01-09: # # # # # #, Superzahl #`. All’estrazione, il valore ' +
      'deve essere scritto esattamente così, con ogni # sostituito da un ' +
      'numero intero: la formulazione non si può più scegliere una volta ' +
      'usciti i numeri. Di’ a parole che cosa viene pubblicato e da chi, e ' +
      'scrivi `##` per il segno # stesso, come in `Draw ##1234`.',
  'public.announce.entrants.label': 'Partecipanti, uno per riga',
  'public.announce.entrants.hint': 'Se i nomi non si possono pubblicare, ' +
      'funziona allo stesso modo un elenco di numeri di biglietto o di ' +
      'codici, ognuno noto al suo partecipante.',
  'public.announce.button': 'Scrivi l’annuncio',
  'public.announce.changed': 'I campi qui sopra sono cambiati da quando è ' +
      'stato scritto questo annuncio. L’estrazione segue l’annuncio qui ' +
      'sotto: scrivilo di nuovo per usare i nuovi campi.',
  'public.announce.announcement.label': 'Annuncio',
  'public.announce.announcement.hint': 'L’estrazione prende le sue ' +
      'impostazioni da questo testo. Per estrarre in un secondo momento, ' +
      'incolla qui l’annuncio che hai pubblicato.',
  'public.announce.download.button': 'Scarica announcement.txt',
  'public.announce.copy.button': 'Copia',
  'public.announce.download-entrants.button': 'Scarica entrants.txt',
  'public.announce.list-note': 'L’impronta dell’elenco nell’annuncio è ' +
      'quella del file entrants.txt che scrive questa pagina (un ' +
      'partecipante per riga, come sopra, senza righe vuote né spazi alle ' +
      'estremità): pubblica quel file insieme all’annuncio, non un’altra ' +
      'copia dell’elenco.',

  // The fields as the status names those that do not pass.
  'public.announce.draw-title.in-status': 'il titolo',
  'public.announce.winners-count.in-status': 'Vincitori',
  'public.announce.reserves-count.in-status': 'Riserve',
  'public.announce.prize-names.in-status': 'i premi',
  'public.announce.organiser.in-status': 'l’organizzatore',
  'public.announce.permit.in-status': 'l’autorizzazione',
  'public.announce.entries-close.in-status':
      'la chiusura delle partecipazioni',
  'public.announce.winners-told.in-status': 'l’avviso ai vincitori',
  'public.announce.claim-deadline.in-status': 'il termine per il ritiro',
  'public.announce.result-published.in-status':
      'la pubblicazione dei risultati',
  'public.announce.drand-time.in-status': 'l’ora dell’estrazione',
  'public.announce.value-form.in-status': 'la forma del valore',
  'public.announce.entrants.in-status': 'i partecipanti',

  'public.announce.drand-time.missing': 'Indica l’ora dell’estrazione.',
  'public.announce.drand-time.passed': 'Quell’ora è passata: il round ' +
      '{round} di drand quicknet è stato pubblicato il {local} ({zone}), ' +
      'cioè {time}, quindi chiunque può conoscerne il valore. Scegli un’ora ' +
      'ancora a venire, dopo la chiusura delle partecipazioni.',
  'public.announce.round.to-come': 'round {round} di drand quicknet, ' +
      'pubblicato il {local} ({zone}), cioè {time}: {address}',
  'public.announce.round.published': 'round {round} di drand quicknet, ' +
      'pubblicato il {local} ({zone}), cioè {time}: già pubblicato, ' +
      'quindi non si può annunciare.',
  // The same three, on a device whose clock is on UTC.
  'public.announce.drand-time.passed-utc': 'Quell’ora è passata: il round ' +
      '{round} di drand quicknet è stato pubblicato il {time}, quindi ' +
      'chiunque può conoscerne il valore. Scegli un’ora ancora a venire, ' +
      'dopo la chiusura delle partecipazioni.',
  'public.announce.round.to-come-utc': 'round {round} di drand quicknet, ' +
      'pubblicato il {time}: {address}',
  'public.announce.round.published-utc': 'round {round} di drand ' +
      'quicknet, pubblicato il {time}: già pubblicato, quindi non si può ' +
      'annunciare.',
  // What a statement's message calls it: its name as the announcement
  // gives it.
  'public.announce.statement.what': '«{name}»',
  'public.announce.failed': 'Non è stato scritto nulla: vedi i messaggi ' +
      'per {fields}.',
  'public.announce.written': 'Pubblica questo annuncio prima della ' +
      'chiusura delle partecipazioni.',
  'public.announce.written-with-list': 'Pubblica questo annuncio, con ' +
      '{file} accanto, prima della chiusura delle partecipazioni.',
  'public.announce.entrants.size': {
    one: '{count} partecipante; l’impronta di {file} è {fingerprint}.',
    many: '{count} di partecipanti; l’impronta di {file} è {fingerprint}.',
    other: '{count} partecipanti; l’impronta di {file} è {fingerprint}.',
  },
  'public.announce.entrants.size-tickets': '{size}; l’impronta di {file} ' +
      'è {fingerprint}.',
  'public.announce.entrants.repeated': {
    one: '{count} partecipante ha più biglietti, ognuno su una riga a sé.',
    many: '{count} di partecipanti hanno più biglietti, ognuno su una riga ' +
        'a sé.',
    other: '{count} partecipanti hanno più biglietti, ognuno su una riga ' +
        'a sé.',
  },

  // ---- The time of the draw where the organiser is -------------------------
  'public.local.skipped': 'L’ora {time} non esiste nel fuso {zone}: gli ' +
      'orologi vengono spostati in avanti in quel momento. Indica un’ora ' +
      'prima o dopo il cambio dell’ora.',
  'public.local.twice-first': 'L’ora {time} c’è due volte nel fuso ' +
      '{zone}, perché gli orologi vengono spostati indietro: si prende la ' +
      'prima, {utc}.',
  'public.local.twice-second': 'L’ora {time} c’è due volte nel fuso ' +
      '{zone}, perché gli orologi vengono spostati indietro: si prende la ' +
      'seconda, {utc}, come dice l’annuncio qui sotto.',

  // ---- An announcement pasted back into Announce's fields -----------------
  'public.pasted.note': 'Queste impostazioni vengono dall’annuncio ' +
      'incollato qui sotto, che l’estrazione segue.',
  'public.pasted.note-with-list': {
    one: 'Queste impostazioni vengono dall’annuncio incollato qui sotto, ' +
        'che l’estrazione segue. Indica un elenco di {count} ' +
        'partecipazione, il cui file {file} ha l’impronta {fingerprint}: ' +
        'per estrarre, l’elenco dei partecipanti deve essere quello.',
    many: 'Queste impostazioni vengono dall’annuncio incollato qui sotto, ' +
        'che l’estrazione segue. Indica un elenco di {count} di ' +
        'partecipazioni, il cui file {file} ha l’impronta {fingerprint}: ' +
        'per estrarre, l’elenco dei partecipanti deve essere quello.',
    other: 'Queste impostazioni vengono dall’annuncio incollato qui sotto, ' +
        'che l’estrazione segue. Indica un elenco di {count} ' +
        'partecipazioni, il cui file {file} ha l’impronta {fingerprint}: ' +
        'per estrarre, l’elenco dei partecipanti deve essere quello.',
  },

  // ---- 2. Draw -------------------------------------------------------------
  'public.draw.heading': '2. Estrai',
  'public.draw.intro': 'Quando il valore è pubblicato, incollalo qui: il ' +
      'round di drand così come è pubblicato (il suo JSON, oppure il numero ' +
      'del round e la firma), che la pagina verifica con la chiave pubblica ' +
      'di drand, oppure il testo del valore, che deve seguire la forma ' +
      'annunciata. La pagina ne ricava il seme ed estrae i vincitori ' +
      'dall’elenco qui sopra, come dice l’annuncio.',
  'public.draw.published-value.label': 'Valore pubblicato',
  'public.draw.button': 'Estrai i vincitori',
  'public.draw.changed': 'L’annuncio, l’elenco o il valore pubblicato sono ' +
      'cambiati dopo questa estrazione. I vincitori e il verbale qui sotto ' +
      'sono ancora quelli di questa estrazione; premi Estrai i vincitori ' +
      'per estrarre di nuovo.',
  'public.draw.winners.heading': 'Vincitori',
  'public.draw.reserves.heading': 'Riserve',
  'public.draw.record.label': 'Verbale di estrazione',
  'public.draw.download-record.button': 'Scarica record.txt',
  'public.draw.download-entrants.button': 'Scarica entrants.txt',
  'public.draw.print.button': 'Stampa il verbale',

  'public.draw.announcement.in-status': 'l’annuncio',
  'public.draw.entrants.in-status': 'i partecipanti',
  'public.draw.published-value.in-status': 'il valore pubblicato',

  'public.draw.announcement.missing': 'Prima fai l’annuncio, oppure ' +
      'incolla l’annuncio che hai pubblicato.',
  'public.draw.entrants.missing':
      'Inserisci l’elenco dei partecipanti, uno per riga.',
  'public.draw.entrants.not-announced': 'L’impronta di questo elenco è ' +
      '{fingerprint}, non {announced} come annunciato: non è l’elenco per ' +
      'cui è stato fatto l’annuncio.',
  'public.draw.published-value.missing': 'Incolla il valore pubblicato.',
  'public.draw.clock-behind': 'L’orologio di questo dispositivo segna ' +
      '{now}, prima della pubblicazione del round {round} il {time}: ' +
      'rimetti l’orologio all’ora giusta, perché il verbale riporta l’ora ' +
      'dell’estrazione.',
  'public.draw.drawing': 'Estrazione in corso…',
  'public.draw.failed': 'Non è stato estratto nulla: vedi i messaggi per ' +
      '{fields}.',
  'public.draw.done': 'Fatto. Il seme {seed} dà questi vincitori. Pubblica ' +
      'il verbale e {file}.',
  'public.draw.checked': 'Questa è l’estrazione verificata qui sotto, con ' +
      'il suo verbale. Registra un premio non ritirato, poi pubblica di ' +
      'nuovo il verbale.',

  // ---- A prize not claimed -------------------------------------------------
  'public.substitute.heading': 'Un premio non ritirato',
  'public.substitute.intro': 'Quando un vincitore non ritira il premio, o ' +
      'non è reperibile, il premio va alla prossima riserva non ancora ' +
      'usata, nell’ordine di estrazione. Il verbale conserva tutte le sue ' +
      'righe e aggiunge la sostituzione in fondo; pubblicalo di nuovo.',
  'public.substitute.prize.label': 'Premio',
  'public.substitute.reason.label': 'Motivo',
  'public.substitute.reason.placeholder': 'non ritirato entro il termine',
  'public.substitute.button': 'Assegnalo alla prossima riserva',

  'public.substitute.reason.in-status': 'il motivo',
  // What the reason's message calls it, as a sentence begins.
  'public.substitute.reason.what': 'Il motivo',
  'public.substitute.reason.missing': 'Di’ perché il premio va a una ' +
      'riserva: il verbale ne conserva il motivo.',
  'public.substitute.failed': 'Non è stato registrato nulla: vedi il ' +
      'messaggio sul motivo.',
  'public.substitute.done': 'Il premio {prize} va ora alla riserva ' +
      '{reserve}, {name}. Il verbale qui sopra ha la sostituzione in fondo: ' +
      'pubblicalo di nuovo.',
  'public.substitute.prize.numbered': 'Premio {number} — {holder}',
  'public.substitute.prize.named': 'Premio {number}, {prize} — {holder}',
  'public.substitute.no-reserves': 'Questa estrazione non ha riserve: un ' +
      'premio non ritirato richiede una nuova estrazione, annunciata come ' +
      'questa.',
  'public.substitute.reserves-used': 'Tutte le riserve hanno già ricevuto ' +
      'un premio: un premio non ritirato richiede ora una nuova estrazione, ' +
      'annunciata come questa.',
  'public.substitute.reserves-left': {one: 'Resta {count} riserva.',
    many: 'Restano {count} di riserve.',
    other: 'Restano {count} riserve.'},

  // ---- The winners as the record has them now ------------------------------
  // A named prize and whom it goes to now.
  'public.holder.named': '{prize} — {holder}',
  'public.holder.passed-on': 'Passato da {from} alla riserva {reserve} il ' +
      '{time}, sostituzione {number}. Motivo: {reason}',
  'public.holder.took': 'Ha ricevuto il premio {prize} con la sostituzione ' +
      '{number}.',
  'public.holder.took-named': 'Ha ricevuto il premio {prize}, {name}, con ' +
      'la sostituzione {number}.',
  'public.holder.passed-it-on': 'L’ha ceduto con la sostituzione {number}.',

  // ---- 3. Check a draw -----------------------------------------------------
  'public.check.heading': '3. Verifica un’estrazione',
  'public.check.guide': 'Come controllare un\'estrazione, passo per passo',
  'public.check.guide-file': 'how_to_check_it.html',
  'public.check.intro': 'Incolla un verbale di estrazione e il suo elenco ' +
      'dei partecipanti (entrants.txt), e l’annuncio se lo hai, oppure ' +
      'scegli i loro file o trascinali sui riquadri. La pagina verifica il ' +
      'round di drand o che il valore segua la forma annunciata, rifà ' +
      'l’estrazione, riscrive il verbale da ciò che ha letto e confronta i ' +
      'due riga per riga; con l’annuncio, verifica anche che l’estrazione ' +
      'lo segua.',
  'public.check.record.label': 'Verbale di estrazione',
  'public.check.entrants.label': 'Partecipanti (entrants.txt)',
  'public.check.announcement.label': 'Annuncio (facoltativo)',
  'public.check.button': 'Verifica',
  'public.check.continue.button':
      'Registra un premio non ritirato in questa estrazione',

  'public.check.record.in-status': 'il verbale',
  'public.check.entrants.in-status': 'i partecipanti',
  'public.check.announcement.in-status': 'l’annuncio',

  'public.check.record.missing':
      'Incolla o scegli il verbale di estrazione da verificare.',
  'public.check.entrants.missing': 'Incolla o scegli l’elenco dei ' +
      'partecipanti ({file}) da cui è stato estratto il verbale.',
  'public.check.failed': 'Non è stato verificato nulla: vedi i messaggi ' +
      'per {fields}.',
  'public.check.checking': 'Verifica in corso…',

  // ---- Find my entry -------------------------------------------------------
  'public.find.heading': 'Trova la mia partecipazione',
  'public.find.intro': 'Con l’elenco qui sopra, trova le partecipazioni di ' +
      'un nome, senza badare a maiuscole o accenti oppure con una parola ' +
      'intera del nome, o quelle di un codice di biglietto, scritto ' +
      'esattamente come nell’elenco; dopo una verifica con esito corretto, ' +
      'vedi anche se una di esse ha vinto.',
  'public.find.entry.label': 'Nome o codice del biglietto',
  'public.find.button': 'Trova',
  'public.find.no-list':
      'Prima incolla l’elenco dei partecipanti ({file}) qui sopra.',
  'public.find.no-entry': 'Scrivi un nome, oppure un codice di biglietto ' +
      'come compare nell’elenco.',
  'public.find.unreadable': 'Non si riesce a leggere l’elenco: {why}',

  // ---- The check link and the files chosen ---------------------------------
  'public.link.label': 'Link di verifica',
  'public.link.copy.button': 'Copia il link di verifica',
  'public.link.publish': 'Pubblica {record}, {entrants} e {announcement}, ' +
      'con i nomi con cui li salva questa pagina, nella cartella di questa ' +
      'pagina ({folder}). Chi apre il link vede allora l’estrazione ' +
      'verificata, senza nulla da copiare o incollare.',
  'public.link.publish-unknown': 'Questa pagina è aperta da un file, ' +
      'quindi non conosce l’indirizzo che avrà: il link funziona quando ' +
      'questa pagina e {record}, {entrants} e {announcement}, con i nomi con ' +
      'cui li salva, sono pubblicati insieme in una stessa cartella, con ' +
      'l’indirizzo di quella cartella messo davanti al link.',
  'public.link.fetching': 'Recupero dei file indicati dal link…',
  'public.link.missing': 'Il link di verifica non indica nessun file per ' +
      'questo riquadro: aggiungi {part}, oppure scegli il file.',
  'public.link.from-disk': 'Questa pagina è aperta da un file su questo ' +
      'dispositivo, e per una pagina così il browser non recupera nulla: ' +
      'scegli i file con i pulsanti sopra i riquadri, oppure trascinali sui ' +
      'riquadri.',
  'public.link.not-served': 'Questa pagina non è servita da un sito web ' +
      '(il suo indirizzo inizia con {scheme}), quindi non recupera nessun ' +
      'file: scegli i file con i pulsanti sopra i riquadri, oppure ' +
      'trascinali sui riquadri.',
  'public.link.empty': 'Qui il link di verifica dà un nome vuoto: un file ' +
      'accanto alla pagina ha un nome come {example}.',
  'public.link.unreadable': 'Qui il link di verifica dà «{address}», che ' +
      'non è un indirizzo: non è stato recuperato nulla.',
  'public.link.credentials': 'Il link di verifica dà «{address}», un ' +
      'indirizzo con un nome utente o una password: non è stato recuperato ' +
      'nulla. La pagina recupera solo file che le stanno accanto, con un ' +
      'nome come {example}.',
  'public.link.other-scheme': 'Il link di verifica dà «{address}», il cui ' +
      'protocollo, {scheme}, non è quello di questa pagina: non è stato ' +
      'recuperato nulla. La pagina recupera solo file che le stanno ' +
      'accanto sul suo stesso sito, con un nome come {example}.',
  'public.link.other-site': 'Il link di verifica dà «{address}», su un ' +
      'altro sito ({site}): non è stato recuperato nulla. La pagina ' +
      'recupera solo file che le stanno accanto sul suo stesso sito, con un ' +
      'nome come {example}.',
  'public.link.absolute': 'Il link di verifica dà «{address}», un ' +
      'indirizzo completo: non è stato recuperato nulla. La pagina recupera ' +
      'solo file che le stanno accanto, con un nome come {example}.',
  'public.link.unreachable': 'Impossibile recuperare {file}: la ' +
      'connessione non è riuscita o il sito l’ha rifiutata. Apri di nuovo ' +
      'il link, oppure scegli il file.',
  'public.link.not-found': '{file} non si trova accanto a questa pagina ' +
      'sul suo sito (HTTP 404): pubblicalo lì, oppure scegli il file.',
  'public.link.http-error': 'Impossibile recuperare {file}: il sito ha ' +
      'risposto HTTP {status}.',
  'public.file.record.button': 'Scegli il file del verbale',
  'public.file.entrants.button': 'Scegli il file dei partecipanti',
  'public.file.announcement.button': 'Scegli il file dell’annuncio',
  'public.file.not-utf8': '{file} non è testo UTF-8, come la pagina salva ' +
      'i suoi file: non è stato letto.',
  'public.file.too-large': '{file} è di {size} MB; i file di ' +
      'un’estrazione sono di pochi MB al massimo, e un file di oltre {most} ' +
      'MB non viene letto.',

  // ---- The results as a spreadsheet (results_csv.js) ----------------------
  'public.results.download.button': 'Scarica results.csv',
  // The header row of results.csv.
  'public.results.column.prize-number': 'Numero del premio',
  'public.results.column.prize': 'Premio',
  'public.results.column.name': 'Nome',
  'public.results.column.entry': 'Partecipazione',
  'public.results.column.ticket': 'Biglietto',
  'public.results.column.drawn-as': 'Estratto come',
  'public.results.column.place': 'Posizione',
  'public.results.column.substitutions': 'Sostituzioni',
  // A place's cells: how it was drawn, and which of its name's tickets it
  // is ({tickets}: how many the name has).
  'public.results.winner': 'Vincitore',
  'public.results.reserve': 'Riserva',
  'public.results.ticket': '{ticket} di {tickets}',
  // A substitution, in the row of the entry it took a prize from (from)
  // and in the row of the reserve it gave it to (to); {name}: the prize's
  // name, where the prizes have names; {from}, {to}: the entries as the
  // record names them.
  'public.results.substitution.from': 'Sostituzione {number}, il {time}: ' +
      'il premio {prize} è passato da questa partecipazione alla riserva ' +
      '{reserve}, {to}. Motivo: {reason}',
  'public.results.substitution.from-named': 'Sostituzione {number}, il ' +
      '{time}: il premio {prize} ({name}) è passato da questa partecipazione ' +
      'alla riserva {reserve}, {to}. Motivo: {reason}',
  'public.results.substitution.to': 'Sostituzione {number}, il {time}: il ' +
      'premio {prize} è andato a questa partecipazione, riserva {reserve}, ' +
      'al posto di {from}. Motivo: {reason}',
  'public.results.substitution.to-named': 'Sostituzione {number}, il ' +
      '{time}: il premio {prize} ({name}) è andato a questa partecipazione, ' +
      'riserva {reserve}, al posto di {from}. Motivo: {reason}',

  // ---- The winners sheet for a noticeboard (winners_sheet.js) -------------
  'public.sheet.print.button': 'Stampa l’elenco dei vincitori',
  // The sheet's title when the draw has none.
  'public.sheet.title.untitled': 'I vincitori della nostra estrazione',
  'public.sheet.organiser': 'Organizzata da {organiser}.',
  'public.sheet.drawn': 'Estrazione del {time}.',
  'public.sheet.winners.heading': 'Vincitori',
  'public.sheet.reserves.heading': 'Riserve',
  'public.sheet.prize.numbered': 'Premio {number}',
  'public.sheet.entry': 'Partecipazione {entry}',
  'public.sheet.entry-ticket':
      'Partecipazione {entry}, biglietto {ticket} di {tickets}',
  // Under a prize's holder now, once for each time the prize was passed
  // on; {from}: whom it was drawn for, as the record names them.
  'public.sheet.passed-on': 'Passato da {from} alla riserva {reserve}. ' +
      'Motivo: {reason}',
  'public.sheet.reserve.holds': 'Ora ha {prize}.',
  'public.sheet.reserve.passed-on': 'Ha ricevuto {prize}, poi l’ha ceduto.',
  'public.sheet.check.heading': 'Verifica questa estrazione',
  'public.sheet.check.link': 'Inquadra il codice, o digita questo link, ' +
      'per verificare tu stesso l’estrazione con i suoi file pubblicati, ' +
      '{record} e {entrants}:',
  'public.sheet.check.no-link': 'Per verificare tu stesso l’estrazione, ' +
      'apri la pagina dell’estrazione, vai a Verifica un’estrazione e ' +
      'dalle i file pubblicati, {record} e {entrants}.',
  'public.sheet.fingerprint': 'Impronta di {file} (SHA-256): {fingerprint}',
  'public.sheet.qr.label': 'Codice QR del link che verifica questa ' +
      'estrazione',

  // ---- The import of a list ------------------------------------------------
  'import.heading': 'Importa da un foglio di calcolo (CSV o TSV)',
  'import.intro': 'Salva il foglio di calcolo come CSV o TSV in UTF-8: la ' +
      'prima riga indica i nomi delle colonne, e ogni riga sotto è un ' +
      'partecipante, con tante righe nell’elenco quanti sono i suoi ' +
      'biglietti, nell’ordine del file.',
  'import.file.label': 'File del foglio di calcolo',
  'import.table.label': 'Oppure incolla la tabella',
  'import.name-column.label': 'Colonna dei nomi',
  'import.tickets-column.label': 'Colonna dei biglietti',
  'import.button': 'Metti questi partecipanti nell’elenco',
  'import.tickets-column.none': 'Nessuna colonna dei biglietti: un ' +
      'biglietto a testa',

  'import.file.too-large': '{file} è di {size} MB; un elenco di ' +
      'partecipanti si legge da un file di {most} MB al massimo.',
  'import.file.not-utf8': '{file} non è testo UTF-8. Salva il foglio di ' +
      'calcolo come «CSV UTF-8» (oppure come CSV o TSV con codifica UTF-8) ' +
      'e scegli quel file.',
  'import.table.missing': 'Scegli un file, oppure incolla una tabella la ' +
      'cui prima riga indica i nomi delle colonne.',
  'import.table.no-entrant': 'Nessuna riga della tabella dà un ' +
      'partecipante: vedi il perché qui sotto.',
  'import.put-in-list': {
    one: 'L’elenco dei partecipanti qui sopra ora contiene questa riga.',
    many: 'L’elenco dei partecipanti qui sopra ora contiene queste {count} ' +
        'di righe.',
    other: 'L’elenco dei partecipanti qui sopra ora contiene queste ' +
        '{count} righe.',
  },

  // A delimiter as the messages name it.
  'import.delimiter.comma': 'virgola',
  'import.delimiter.tab': 'tabulazione',
  'import.delimiter.semicolon': 'punto e virgola',
  'import.delimiter.other': '«{delimiter}»',

  'import.table.no-csv': '{csv} non è caricato: alla pagina serve accanto ' +
      'a {script} per leggere un foglio di calcolo.',
  'import.table.line-ends': '{csv} non ha letto i fine riga della tabella ' +
      'come si aspetta questa pagina, quindi la tabella non viene importata.',
  'import.table.quote-not-closed': 'Riga {row}: lì si apre un campo tra ' +
      'virgolette che non viene mai chiuso, quindi tutto ciò che segue ' +
      'sarebbe un unico campo. Chiudilo con ", oppure togli le virgolette.',
  'import.table.quote-goes-on': 'Riga {row}: un campo tra virgolette ' +
      'continua dopo le virgolette di chiusura: dopo il " di chiusura viene ' +
      'il separatore ({delimiter}) o la fine della riga. Le virgolette ' +
      'dentro un campo tra virgolette si scrivono doppie ("").',
  // Papa Parse's own words for what it could not read.
  'import.table.unreadable': 'Riga {row}: {why}.',
  'import.table.empty': 'La tabella è vuota: inserisci un foglio di ' +
      'calcolo salvato come CSV o TSV, con la prima riga che indica i nomi ' +
      'delle colonne.',
  'import.table.no-header': 'La riga 1 è vuota: la prima riga è ' +
      'l’intestazione, che indica i nomi delle colonne, per esempio ' +
      '«Nome,Biglietti».',
  'import.table.no-rows': 'La tabella ha un’intestazione e nessuna riga ' +
      'sotto: i partecipanti sono nelle righe a partire dalla riga 2.',
  'import.table.too-many': 'Le righe danno {total} biglietti in tutto, e ' +
      'un’estrazione accetta al massimo {most} partecipazioni: l’elenco ' +
      'sarebbe troppo lungo per estrarre.',
  // A column without a name in the header, by its letter.
  'import.column.unnamed': 'Colonna {letter}',
  'import.column.choose-names': 'Scegli la colonna dei nomi.',
  'import.column.choose-tickets': 'Scegli la colonna dei biglietti.',
  'import.column.same': 'La colonna dei biglietti è la stessa dei nomi: ' +
      'scegline un’altra, oppure nessuna colonna dei biglietti.',
  // What a message of the list's own rules begins with in place of the
  // line of the list: the row that gave that line.
  'import.row.name': 'Il nome nella riga {row}',

  // Why a row gives no entrant, as "Skipped row 3: ..." goes on.
  'import.skipped.empty': 'la riga è vuota',
  'import.skipped.no-name': 'il nome è vuoto',
  'import.skipped.no-tickets': 'i biglietti sono vuoti',
  'import.skipped.not-whole': 'i biglietti «{tickets}» non sono un numero ' +
      'intero da 1 in su',
  'import.skipped.too-many': 'i biglietti «{tickets}» sono più di {most}, ' +
      'il massimo di partecipazioni che un’estrazione accetta',

  // What an import read and left out.
  'import.summary.read': 'Dati letti: {rows}, {entrants}, {tickets}.',
  'import.summary.rows': {one: '{count} riga',
    many: '{count} di righe', other: '{count} righe'},
  'import.summary.entrants': {one: '{count} partecipante',
    many: '{count} di partecipanti', other: '{count} partecipanti'},
  'import.summary.tickets': {one: '{count} biglietto',
    many: '{count} di biglietti', other: '{count} biglietti'},
  'import.summary.delimiter-line': 'La prima riga del file indicava il ' +
      'separatore ({delimiter}) e non è una riga della tabella: ' +
      'l’intestazione che la segue è la riga 1.',
  'import.summary.skipped': 'Riga {row} saltata: {why}.',
  'import.summary.formula': 'Attenzione, riga {row}: «{name}» viene ' +
      'importato così com’è, ma un foglio di calcolo potrebbe eseguirlo ' +
      'come formula.',
  'import.summary.repeated': {
    one: '«{name}» compare in più di una riga (righe {rows}): i biglietti ' +
        'di queste righe vengono sommati.',
    many: '{count} di nomi compaiono in più di una riga, come «{name}» ' +
        '(righe {rows}): i biglietti di ogni nome vengono sommati.',
    other: '{count} nomi compaiono in più di una riga, come «{name}» ' +
        '(righe {rows}): i biglietti di ogni nome vengono sommati.',
  },
  'import.summary.more-rows': {one: '{rows} e altre {count}',
    many: '{rows} e altre {count}',
    other: '{rows} e altre {count}'},
  'import.summary.nothing': 'Nessuna riga dà un partecipante: non c’è ' +
      'nulla da importare.',

  // ---- The show (show_boards.js, show_view.js) ----------------------------
  'public.show.button': 'Mostra l’estrazione in sala',
  'public.show.order.label': 'Mostra i premi',
  'public.show.order.first': 'Prima il primo premio',
  'public.show.order.last': 'Prima l’ultimo premio',
  'public.show.view.label': 'L’estrazione, mostrata premio per premio',
  'public.show.back': 'Indietro',
  'public.show.next': 'Avanti',
  'public.show.close': 'Chiudi la presentazione',
  'public.show.keys': 'Avanti: Spazio, → o Pag giù. Indietro: ← o Pag su. ' +
      'Chiudi: Esc.',
  'public.show.step': 'Schermata {step} di {count}',
  'public.show.title.order-first': {
    one: 'Un premio da svelare.',
    many: '{count} di premi, svelati dal primo all’ultimo.',
    other: '{count} premi, svelati dal primo all’ultimo.',
  },
  'public.show.title.order-last': {
    one: 'Un premio da svelare.',
    many: '{count} di premi, svelati dall’ultimo al primo.',
    other: '{count} premi, svelati dall’ultimo al primo.',
  },
  'public.show.title.made': 'I vincitori sono già estratti e messi a ' +
      'verbale: questa presentazione li svela soltanto, un premio alla ' +
      'volta, come li riporta il verbale.',
  'public.show.end.heading': 'Tutti i premi sono stati svelati',
  'public.show.end.no-reserves': 'Questa estrazione non ha riserve.',
  'public.show.check.link': 'Chiunque può controllare questa estrazione con ' +
      'i suoi file pubblicati, {record} ed {entrants}, a questo link:',
  'public.show.needs-record': 'La presentazione era aperta quando questa ' +
      'pagina è stata ricaricata, ma un’estrazione fatta sulla pagina si ' +
      'perde quando la pagina si ricarica, e la presentazione mostra solo ' +
      'un verbale che la pagina ha. Per mostrarla di nuovo, rifai qui ' +
      'l’estrazione, oppure apri il link di controllo dei suoi file ' +
      'pubblicati e mostrala dal controllo.',

  // ---- The prize chooser ----------------------------------------------------
  'public.substitute.prize.holder': 'Ora va a {holder}.',
});
