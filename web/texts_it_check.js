// A check's answers and the draw's rules: what the page and numora-check.js
// say of a record, an announcement, a list, a value's form and a drand
// round. Italian.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('it', {
  // ---- How the rules' messages are put together (plain_text.js) --------
  // Between items of a list, and before its last where it reads "A, B and
  // C"; between the sentences of one answer.
  'rules.join.comma': ', ',
  'rules.join.and': ' e ',
  'rules.join.sentences': ' ',
  // A quoted stretch of text that was cut short, at its end or its start.
  'rules.quote.cut-end': '{text}…',
  'rules.quote.cut-start': '…{text}',
  // The files whose lines are read, as a message names them, and a line of
  // one ({file}: rules.file.*).
  'rules.file.list': 'dell’elenco',
  'rules.file.record': 'del verbale',
  'rules.file.announcement': 'dell’annuncio',
  'rules.file.line': 'La riga {line} {file}',

  // ---- Reading text (plain_text.js) ------------------------------------
  // {what}: what holds the character, "The title", "Line 3 of the list".
  'rules.characters.broken': '{what} contiene un carattere spezzato (metà ' +
      'di una coppia UTF-16), che non ha una forma UTF-8.',
  'rules.characters.replaced': '{what} contiene il carattere U+FFFD ' +
      '(\uFFFD), che sta al posto di un testo che non era UTF-8 valido: i ' +
      'suoi byte non si conoscono. Inserisci il testo così come è stato ' +
      'pubblicato, in UTF-8.',
  // The characters that end a line for some programs only.
  'rules.line-end.cr':
      'un ritorno a capo (CR) non seguito da un avanzamento di riga',
  'rules.line-end.line-separator': 'un separatore di riga',
  'rules.line-end.paragraph-separator': 'un separatore di paragrafo',
  'rules.line-end.nel': 'un carattere di riga successiva (NEL)',
  'rules.line-end.vertical-tab': 'una tabulazione verticale',
  'rules.line-end.form-feed': 'un salto pagina',
  // {what}: the line, rules.file.line; {character}: as shown, <U+2028>;
  // {name}: the character's rules.line-end.* name.
  'rules.line-end.lone-cr': '{what} contiene {character}, {name}, che ' +
      'alcuni programmi prendono per una fine riga e altri no: non tutti ' +
      'leggerebbero le righe che legge questa verifica. Salva il file con ' +
      'fine riga LF o CR-LF.',
  'rules.line-end.odd': '{what} contiene {character}, {name}, che alcuni ' +
      'programmi prendono per una fine riga e altri no: non tutti ' +
      'leggerebbero le righe che legge questa verifica. Toglilo.',
  // count: how many characters are named in {characters}.
  'rules.shown.unshown': {
    one: '{what} contiene {characters}, un carattere che non mostra nulla ' +
        'o cambia il modo in cui si legge il testo intorno: toglilo.',
    many: '{what} contiene {characters}, caratteri che non mostrano nulla ' +
        'o cambiano il modo in cui si legge il testo intorno: toglili.',
    other: '{what} contiene {characters}, caratteri che non mostrano nulla ' +
        'o cambiano il modo in cui si legge il testo intorno: toglili.',
  },
  'rules.sha256.no-curves': '{curves} non è caricato: alla pagina serve ' +
      'accanto a {script} per calcolare lo SHA-256.',

  // ---- The console's draw (console_draw.js) ----------------------------
  // count: the list's entries, its lines (a name on several lines has
  // several tickets, and may win on each).
  'rules.places.too-few-entrants': {
    one: 'Ci sono {places} vincitori e riserve ma solo {count} ' +
        'partecipazione nell’elenco: ogni partecipazione si estrae al ' +
        'massimo una volta.',
    many: 'Ci sono {places} vincitori e riserve ma solo {count} di ' +
        'partecipazioni nell’elenco: ogni partecipazione si estrae al ' +
        'massimo una volta.',
    other: 'Ci sono {places} vincitori e riserve ma solo {count} ' +
        'partecipazioni nell’elenco: ogni partecipazione si estrae al ' +
        'massimo una volta.',
  },
  'rules.places.too-many': 'Ci sono {count} vincitori e riserve; ' +
      'un’estrazione ne dà al massimo {most}.',
  'rules.prizes.too-many': 'Ci sono {count} premi; un’estrazione ne dà al ' +
      'massimo {most}.',
  'rules.draw.wrong-count':
      'L’estrazione ha dato {given} numeri, non {count}.',
  'rules.draw.outside-list':
      'L’estrazione ha dato un numero fuori dall’elenco.',

  // ---- A published value and its form (value_form.js) ------------------
  'rules.seed.empty-value': 'Il valore pubblicato è vuoto: inserisci il ' +
      'valore da cui viene il seme.',
  'form.subject.value': 'Il valore pubblicato',
  'form.subject.form': 'La forma del valore',
  'form.parse.example': 'Lotto 6 aus 49 on 2027-01-09: # # # # # #, ' +
      'Superzahl #',
  'form.parse.empty': 'Scrivi la forma in cui sarà pubblicato il valore, ' +
      'con # per ciascuno dei suoi numeri, per esempio «{example}».',
  'form.parse.no-place': 'La forma non ha nessun #: scrivi # dove starà ' +
      'ciascun numero del valore, per esempio «{example}» (## scrive il ' +
      'segno # stesso).',
  'form.parse.no-words': 'La forma non ha parole: scrivici che cosa viene ' +
      'pubblicato e da chi, per esempio «{example}». I numeri da soli non ' +
      'dicono quali numeri sono.',
  // {pair}: the place and the digit beside it, "#5".
  'form.parse.beside-number': 'Nella forma, «{pair}» mette il posto di un ' +
      'numero (#) subito accanto a un altro numero: metti uno spazio o un ' +
      'segno tra i due, così che i numeri si possano distinguere.',
  'form.fit.empty': 'Incolla il valore pubblicato.',
  // Where in a value a message points ({where}), and what stands there
  // ({rest}, {form}).
  'form.fit.at-start': 'all’inizio',
  'form.fit.after': 'dopo «{text}»',
  'form.fit.stretch': '«{text}»',
  'form.fit.nothing-more': 'nient’altro',
  'form.fit.needs-number': 'Il valore non segue la forma annunciata: ' +
      '{where} la forma ha un numero (#), e il valore ha {rest}.',
  'form.fit.differs': 'Il valore non segue la forma annunciata: {where} la ' +
      'forma continua con {form}, e il valore con {rest}.',
  'form.fit.leading-zero': 'Il valore scrive il numero {number} con uno ' +
      'zero iniziale: scrivi {bare}, perché ogni numero si scrive in un solo ' +
      'modo.',
  'form.fit.too-long': 'Il valore continua dove la forma annunciata ' +
      'finisce: {rest} va oltre ciò che la forma contiene.',

  // ---- The list of entrants (entrants_list.js) -------------------------
  'list.subject.list': 'L’elenco',
  // {what}: the line, rules.file.line; {characters}: U+200B, U+2060
  'list.read.blank-line': '{what} non ha nessun carattere visibile (solo ' +
      '{characters}): scrivici un nome, oppure togli la riga.',
  'list.read.empty': 'L’elenco non ha partecipanti.',
  'list.read.too-many': 'L’elenco ha {count} partecipazioni; ' +
      'un’estrazione ne accetta al massimo {most}, tante quanti i numeri da ' +
      'cui può estrarre.',
  // The alphabets a name may mix; {scripts} joins them.
  'list.script.latin': 'latino',
  'list.script.cyrillic': 'cirillico',
  'list.script.greek': 'greco',
  // An entry or a prize as a warning names it; {entries} and {prizes}
  // join them.
  'list.warning.entry': '«{name}» (partecipazione {entry})',
  'list.warning.entry-scripts': '«{name}» (partecipazione {entry}, ' +
      '{scripts})',
  'list.warning.prize': '«{name}» (premio {prize})',
  'list.warning.prize-scripts': '«{name}» (premio {prize}, {scripts})',
  'list.warning.look-alike': 'Nomi che si somigliano, ciascuno una ' +
      'partecipazione a sé: {entries}.',
  'list.warning.hidden': 'Nomi con caratteri che non mostrano nulla: ' +
      '{entries}.',
  'list.warning.mixed': 'Nomi che mescolano lettere latine con lettere ' +
      'cirilliche o greche: {entries}.',
  'list.warning.record-words': 'Nomi che si leggono come le parole del ' +
      'verbale: {entries}.',
  'list.warning.prizes-alike': 'Premi con nomi che si somigliano, ciascuno ' +
      'un premio a sé: {prizes}.',

  // ---- An entrant finding their entry (find_entry.js) ------------------
  'list.find.missing': '«{name}» non è nell’elenco, in nessuna grafia, né ' +
      'come parola intera di un nome dell’elenco.',
  // count: how many entries are the name's.
  'list.find.entries': {
    one: '«{name}» è la partecipazione {entries} dell’elenco.',
    many: '«{name}» corrisponde alle partecipazioni {entries} ' +
        'dell’elenco.',
    other: '«{name}» corrisponde alle partecipazioni {entries} ' +
        'dell’elenco.',
  },
  'list.find.winner': 'La partecipazione {entry} è il vincitore {place}.',
  // {name}: the prize's name, where the prizes have names.
  'list.find.winner-prize':
      'La partecipazione {entry} è il vincitore {place} ({name}).',
  'list.find.reserve': 'La partecipazione {entry} è la riserva {place}.',
  'list.find.substitution-from': 'La sostituzione {number} ha tolto il ' +
      'premio {prize} alla partecipazione {entry} e l’ha dato alla riserva ' +
      '{reserve}.',
  'list.find.substitution-from-prize': 'La sostituzione {number} ha tolto ' +
      'il premio {prize} ({name}) alla partecipazione {entry} e l’ha dato ' +
      'alla riserva {reserve}.',
  'list.find.substitution-to': 'La sostituzione {number} ha dato il premio ' +
      '{prize} alla partecipazione {entry}, riserva {reserve}.',
  'list.find.substitution-to-prize': 'La sostituzione {number} ha dato il ' +
      'premio {prize} ({name}) alla partecipazione {entry}, riserva ' +
      '{reserve}.',
  'list.find.not-drawn': {
    one: 'Non è né un vincitore né una riserva.',
    many: 'Nessuna di esse è un vincitore o una riserva.',
    other: 'Nessuna di esse è un vincitore o una riserva.',
  },
  'list.find.not-checked': {
    one: 'Verifica l’estrazione con il suo verbale per sapere se ha vinto.',
    many: 'Verifica l’estrazione con il suo verbale per sapere se una di ' +
        'esse ha vinto.',
    other: 'Verifica l’estrazione con il suo verbale per sapere se una di ' +
        'esse ha vinto.',
  },
  'list.find.look-alike': 'Nomi che si somigliano ma sono altre ' +
      'partecipazioni: {entries}.',

  // ---- Find my entry, in any spelling (find_entry.js) ------------------
  // Between the paragraphs of an answer that gives several names.
  'list.find.between-paragraphs': '\n',
  'list.find.missing-code': '«{name}» non è nell’elenco: un codice di ' +
      'biglietto va scritto esattamente come nell’elenco.',
  // count: how many names of the list match, none of them written as
  // {name} is.
  'list.find.spelled-otherwise': {
    one: 'Nessuna partecipazione è scritta esattamente «{name}», ma un nome ' +
        'dell’elenco corrisponde, in un’altra grafia o per alcune delle sue ' +
        'parole.',
    many: 'Nessuna partecipazione è scritta esattamente «{name}», ma ' +
        '{count} di nomi dell’elenco corrispondono, in altre grafie o per ' +
        'alcune delle loro parole.',
    other: 'Nessuna partecipazione è scritta esattamente «{name}», ma ' +
        '{count} nomi dell’elenco corrispondono, in altre grafie o per ' +
        'alcune delle loro parole.',
  },
  // count: how many other names match besides the one written as {name}.
  'list.find.also': {
    one: 'Un altro nome dell’elenco corrisponde a «{name}», in un’altra ' +
        'grafia o per alcune delle sue parole; è un partecipante a sé.',
    many: 'Altri {count} di nomi dell’elenco corrispondono a «{name}», in ' +
        'altre grafie o per alcune delle loro parole; ognuno è un ' +
        'partecipante a sé.',
    other: 'Altri {count} nomi dell’elenco corrispondono a «{name}», in ' +
        'altre grafie o per alcune delle loro parole; ognuno è un ' +
        'partecipante a sé.',
  },
  // count: the names that match and are not given; {shown}: those given.
  'list.find.more': {
    one: 'Qui sono indicati i primi {shown} e uno in più no: scrivi una ' +
        'parte più lunga del nome per trovarlo.',
    many: 'Qui sono indicati i primi {shown} e altri {count} no: scrivi ' +
        'una parte più lunga del nome per restringere la ricerca.',
    other: 'Qui sono indicati i primi {shown} e altri {count} no: scrivi ' +
        'una parte più lunga del nome per restringere la ricerca.',
  },

  // ---- A drand round (drand.js) ----------------------------------------
  'drand.round.no-curves': '{curves} non è caricato: alla pagina serve ' +
      'accanto a {script} per verificare la firma di un round.',
  'drand.round.not-genuine': 'La firma non risulta valida con la chiave ' +
      'pubblica di drand quicknet: questo non è un vero round di quicknet, ' +
      'oppure è stato modificato.',
  // {json}: the shape of drand's JSON.
  'drand.paste.shape': 'Incolla il round così come lo pubblica drand, ' +
      '{json}, oppure il numero del round e la firma separati da uno spazio ' +
      'o da un a capo.',
  'drand.round.not-whole': 'Un round è un numero intero da 1 in su, non ' +
      '{round}.',
  'drand.time.invalid': 'Questa non è un’ora valida.',
  'drand.time.before-first': 'drand quicknet ha pubblicato il suo primo ' +
      'round il {time}; prima di allora non c’è nessun round.',
  'drand.round.beyond-calendar':
      'Il round {round} va oltre le date di un calendario.',
  'drand.chain.other-hash': 'L’hash di catena {hash} è di un’altra catena ' +
      'drand, non di quicknet: un round di un’altra catena non risulta ' +
      'valido con la chiave pubblica di drand quicknet.',
  'drand.chain.other-address': 'L’indirizzo {address} è di un’altra ' +
      'catena drand, non di quicknet: un round di un’altra catena non ' +
      'risulta valido con la chiave pubblica di drand quicknet.',
  // {value}: as pasted, in JSON.
  'drand.paste.round-not-whole': 'Il round deve essere un numero intero da ' +
      '1 in su, non {value}.',
  'drand.paste.round-beyond': 'Il round deve essere un numero intero da 1 ' +
      'in su, non un numero oltre ogni round.',
  'drand.paste.signature-not-text': 'La firma deve essere un testo di ' +
      '{digits} cifre esadecimali, non {value}.',
  'drand.paste.signature-not-hex': 'La firma deve essere di {digits} cifre ' +
      'esadecimali (0-9, a-f); contiene {character}.',
  'drand.paste.signature-length': 'La firma deve essere di {digits} cifre ' +
      'esadecimali; ne ha {length}.',
  'drand.paste.default-chain': 'Le firme di 192 cifre sono quelle della ' +
      'catena predefinita di drand, che non è quicknet.',
  'drand.paste.randomness-not-text': 'La casualità (randomness) deve ' +
      'essere un testo di {digits} cifre esadecimali, non {value}.',
  'drand.paste.randomness-not-hex': 'La casualità (randomness) deve essere ' +
      'di {digits} cifre esadecimali (0-9, a-f); contiene {character}.',
  'drand.paste.randomness-length': 'La casualità (randomness) deve essere ' +
      'di {digits} cifre esadecimali; ne ha {length}.',
  // {error}: what JSON.parse says.
  'drand.paste.not-json':
      'Il round incollato non è JSON valido ({error}).',
  'drand.paste.not-round': 'Il JSON incollato non è un round.',
  'drand.paste.no-field': 'Il round incollato non ha il campo «{field}».',
  'drand.paste.address-only': 'Questo è l’indirizzo del round, non il ' +
      'round: aprilo e incolla ciò che mostra.',
  'drand.paste.other-round': 'L’indirizzo è quello del round {address}, ma ' +
      'il round incollato è il {round}.',
  'drand.signature.bytes': 'Una firma è di 48 byte (96 cifre ' +
      'esadecimali), non {count}.',
  'drand.signature.not-compressed': 'La firma non è scritta come punto ' +
      'compresso (la sua prima cifra deve essere da 8 a f): non è una firma ' +
      'di quicknet.',
  'drand.signature.infinity': 'La firma è il punto all’infinito, che non ' +
      'è una firma valida.',
  'drand.signature.not-standard': 'La firma non è la codifica standard del ' +
      'suo punto: la sua coordinata x è scritta più il numero primo del ' +
      'campo. drand pubblica ogni firma nella sua unica codifica standard; ' +
      'una seconda codifica darebbe una seconda casualità dallo stesso ' +
      'round.',
  'drand.round.not-announced': 'Questo è il round {round}, ma ' +
      'l’estrazione è stata annunciata per il round {announced}.',
  'drand.round.other-randomness': 'La firma è valida, ma la casualità ' +
      'indicata non è lo SHA-256 della firma ({randomness}): il round è ' +
      'stato modificato.',

  // ---- The check of a record (record_check.js) -------------------------
  'check.answer.correct': 'Corretto.',
  'check.answer.not-correct': 'Non corretto.',
  // count: the lines that differ, always more than one.
  'check.answer.lines-differ': {
    one: 'In tutto, {count} riga è diversa.',
    many: 'In tutto, {count} di righe sono diverse.',
    other: 'In tutto, {count} righe sono diverse.',
  },
  // Where a text differs from the one made again. {recorded} and
  // {expected} are its lines as they stand, in the record's language.
  'check.record.ended': 'Il verbale finisce dopo la riga {last}; la riga ' +
      '{line} dovrebbe essere «{expected}».',
  'check.record.reads': 'La riga {line} del verbale è «{recorded}».',
  'check.record.extra': 'La riga {line} del verbale, «{recorded}», non ' +
      'dovrebbe esserci: il verbale finisce prima.',
  'check.record.differs': 'La riga {line} del verbale è «{recorded}» ' +
      'mentre dovrebbe essere «{expected}».',
  'check.announcement.ended': 'L’annuncio finisce dopo la riga {last}; la ' +
      'riga {line} dovrebbe essere «{expected}».',
  'check.announcement.reads': 'La riga {line} dell’annuncio è ' +
      '«{recorded}».',
  'check.announcement.extra': 'La riga {line} dell’annuncio, «{recorded}», ' +
      'non dovrebbe esserci: l’annuncio finisce prima.',
  'check.announcement.differs': 'La riga {line} dell’annuncio è ' +
      '«{recorded}» mentre dovrebbe essere «{expected}».',
  'check.announcement.empty': 'L’annuncio indicato è vuoto: inserisci ' +
      'l’annuncio così come è stato pubblicato, oppure nessuno per ' +
      'verificare solo il verbale.',
  'check.subject.announcement': 'L’annuncio',
  // Why a differing field matters, when its line alone does not say.
  'check.hint.version': 'Questa verifica usa un’altra versione di Numora: ' +
      'verifica il verbale con la versione che l’ha prodotto.',
  'check.hint.list': 'L’elenco indicato non è quello da cui è stato ' +
      'estratto il verbale, oppure il verbale è stato modificato.',
  // {why}: why the list cannot be read, in sentences.
  'check.list.refused': 'L’elenco dei partecipanti indicato non può essere ' +
      'quello dell’estrazione: {why}',
  'check.list.line-reads': 'La riga è «{line}».',
  'check.time.ahead': 'Quella data è più di un giorno dopo l’orologio di ' +
      'questo dispositivo, {now}: non è ancora arrivata. (Si tollera un ' +
      'giorno per gli orologi regolati male.)',
  'check.time.before-round': 'È prima della pubblicazione del round ' +
      '{round}, il {time}: in quel momento nessuna estrazione poteva usarlo.',
  'check.follows.other-announcement': 'L’annuncio indicato non è quello ' +
      'che cita il verbale.',
  // {line}: the announcement's line as the record should have it; {field}:
  // the name of a field it lacks.
  'check.follows.says': 'L’estrazione non segue l’annuncio indicato, che ' +
      'dice «{line}».',
  // {field}: the field's name as the record writes it.
  'check.follows.lacks': 'L’estrazione non segue l’annuncio indicato, che ' +
      'non ha una riga «{field}».',
  // What copying may have done to a file ({changes} joins them), and how
  // the file fingerprinted was saved.
  'check.copy.bom': 'un byte order mark (BOM) all’inizio',
  'check.copy.crlf': 'fine riga CR-LF',
  'check.copy.spaces': 'spazi bianchi all’inizio o alla fine delle righe',
  'check.copy.blank': 'righe vuote',
  'check.copy.end': 'nessun fine riga dopo l’ultima riga',
  'check.copy.other': 'altri spazi bianchi',
  'check.copy.list': 'Il file {file} indicato non è, byte per byte, il ' +
      'file di cui è stata presa l’impronta: ha {changes}. L’impronta è ' +
      'quella delle stesse righe come le salva la pagina, un nome per riga, ' +
      'senza spazi bianchi intorno e senza righe vuote, ogni riga chiusa da ' +
      'un solo LF, e senza byte order mark; sha256sum dà un’altra impronta ' +
      'per il file così come è stato indicato.',
  'check.copy.announcement': 'L’annuncio indicato non è, byte per byte, il ' +
      'file di cui è stata presa l’impronta: ha {changes}. L’impronta è ' +
      'quella delle stesse righe come le salva la pagina, ogni riga chiusa ' +
      'da un solo LF, senza spazi bianchi a fine riga, senza righe vuote ' +
      'dopo l’ultima e senza byte order mark; sha256sum dà un’altra impronta ' +
      'per il file così come è stato indicato.',
  // A correct check's sentences.
  'check.seed.drand': 'Il seme viene dal round {round} di drand quicknet, ' +
      'pubblicato il {time}, la cui firma risulta valida con la chiave ' +
      'pubblica di quicknet.',
  'check.seed.value': 'Il seme viene dal valore «{value}», che segue la ' +
      'forma annunciata, «{form}», con questi numeri ricavati, in ordine:' +
      '\nNumeri ricavati: {numbers}\nChe sia proprio il valore pubblicato ' +
      'può mostrarlo solo chi lo pubblica: confronta questi numeri uno per ' +
      'uno con i suoi.',
  'check.answer.drawn-again': 'L’elenco, il seme, la riga di comando e ' +
      'ogni vincitore e riserva corrispondono al verbale.',
  // count: the substitutions, one or more.
  'check.answer.substitutions': {
    one: 'La sostituzione ha dato il suo premio alla prossima riserva non ' +
        'ancora usata.',
    many: 'Ciascuna delle {count} di sostituzioni ha dato il suo premio ' +
        'alla prossima riserva non ancora usata.',
    other: 'Ciascuna delle {count} sostituzioni ha dato il suo premio alla ' +
        'prossima riserva non ancora usata.',
  },
  'check.follows.not-compared': 'L’annuncio non è stato confrontato: ' +
      'indicalo per confermare che l’estrazione lo segue.',
  // {same}: what of the announcement the draw kept, joined.
  'check.follows.same': 'L’annuncio indicato è quello che cita il verbale ' +
      '(impronta {fingerprint}), e l’estrazione lo segue, identica per: ' +
      '{same}.',
  'check.follows.title': 'titolo',
  'check.follows.statements': 'voci del regolamento',
  'check.follows.prizes': 'premi',
  'check.follows.list': 'elenco',
  'check.follows.round': 'round',
  'check.follows.value-form': 'forma del valore',
  'check.follows.no-list': 'Non indicava l’impronta dell’elenco, quindi ' +
      'nulla mostra che l’elenco, e l’ordine dei suoi nomi, fosse fissato ' +
      'prima che si conoscesse il seme: l’elenco è stato confrontato solo ' +
      'con il verbale.',

  // ---- numora-check.js (check_console.js) ------------------------------
  'check.console.usage':
      'uso: {command} VERBALE PARTECIPANTI [ANNUNCIO]',
  'check.console.error': '{program}: {message}',
  'check.console.arguments': 'indica il verbale e l’elenco dei ' +
      'partecipanti, e l’annuncio se lo hai.\n{usage}',
  'check.console.cannot-read': 'impossibile leggere {file}: {reason}',
  'check.console.empty-announcement': '{file} è vuoto o contiene solo ' +
      'spazi bianchi: indica l’annuncio così come è stato pubblicato, ' +
      'oppure omettilo per verificare solo il verbale.\n{usage}',
  'check.console.draw-failed': '{command} non riuscito: {reason}',
  'check.console.cannot-write': 'impossibile scrivere la risposta: {reason}',

  // ---- Languages -----------------------------------------------------------
  'check.follows.language': 'Il verbale è scritto in «{record}» e ' +
      'l’annuncio dato in «{announcement}»: un verbale è scritto nella ' +
      'lingua del suo annuncio.',
});
