// The page's frame and the Numbers mode: the title, header and footer, the
// words both modes share (copies, whole-number fields, the core's worker),
// and the Numbers mode's settings and result. The console program's own
// text (its help, notice and messages) comes from the core, not from here.
// Italian.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('it', {
  // The frame around both modes.
  'page.document.title':
      'Numora – numeri per lotterie che chiunque può verificare',
  'page.header.tagline': 'Numeri casuali per lotterie e sottoscrizioni a ' +
      'premi. Ogni estrazione parte da un seme: chiunque può ripeterla, qui ' +
      'o con il programma da riga di comando, e ottenere gli stessi numeri.',
  'page.modes.label': 'Cosa estrarre',
  'page.modes.numbers': 'Numeri',
  'page.modes.public': 'Un’estrazione pubblica',
  'page.footer.about': 'Le estrazioni avvengono in questa pagina, con lo ' +
      'stesso codice C++ del programma da riga di comando. Non viene ' +
      'inviato nulla e non viene salvato nulla.',
  'page.footer.licence': 'Licenza (MIT)',

  // A field of either mode that takes a whole number within a range.
  'page.field.whole-number': 'Inserisci un numero intero da {min} a {max}.',
  'page.field.whole-number-or-blank':
      'Inserisci un numero intero da {min} a {max}, oppure lascia vuoto.',

  // What a copy button says beside it: done, or how to copy by hand.
  'page.copy.link-copied': 'Link copiato.',
  'page.copy.link-not-copied':
      'Impossibile copiare: seleziona il link e copialo.',
  'page.copy.command-line-copied': 'Riga di comando copiata.',
  'page.copy.command-line-not-copied':
      'Impossibile copiare: seleziona la riga di comando e copiala.',
  'page.copy.text-copied': 'Testo copiato.',
  'page.copy.text-not-copied':
      'Impossibile copiare: seleziona il testo e copialo.',
  'page.copy.announcement-copied': 'Annuncio copiato.',
  'page.copy.announcement-not-copied':
      'Impossibile copiare: seleziona l’annuncio e copialo.',

  // A draw run once in a worker of its own, for the public draw.
  'page.worker.too-long': 'L’estrazione ha scritto {bytes} byte, più dei ' +
      '{most} consentiti.',
  'page.worker.stopped': 'L’estrazione si è interrotta: {reason}',

  // The settings.
  'numbers.settings.title': 'Impostazioni dell’estrazione',
  'numbers.settings.rounds': 'Serie',
  'numbers.settings.num-draw': 'Numeri per serie',
  'numbers.settings.low': 'Numero più basso',
  'numbers.settings.high': 'Numero più alto',
  'numbers.settings.seed': 'Seme',
  'numbers.settings.seed-hint': 'Un numero intero, oppure vuoto per ' +
      'prenderne uno dall’orologio. Lo stesso seme e le stesse impostazioni ' +
      'danno sempre gli stessi numeri.',
  'numbers.options.legend': 'Opzioni',
  'numbers.options.unique': 'Nessuna ripetizione nella stessa serie',
  'numbers.options.sorted': 'In ordine, dal più piccolo',
  'numbers.options.pause': 'Una serie alla volta',
  'numbers.command.label': 'Riga di comando',
  'numbers.command.hint': 'Gli stessi argomenti del programma da riga di ' +
      'comando, separati da spazi; modificali o incollali qui, e vengono ' +
      'letti esattamente come li legge la console. `/h` mostra l’aiuto, ' +
      '`/c` le note legali.',
  'numbers.actions.draw': 'Estrai',
  'numbers.actions.help': 'Aiuto',

  // The result: its title and the summary under it, by the run's phase.
  'numbers.result.title': 'Risultato',
  'numbers.summary.idle': 'Scegli le impostazioni e premi Estrai.',
  'numbers.summary.cancelled':
      'Annullato. Di questa estrazione non resta nulla.',
  'numbers.summary.running': 'Estrazione in corso…',
  'numbers.summary.paused':
      'Estratta la serie {round} di {rounds}. Serie successiva?',
  'numbers.summary.failed': 'Il programma è terminato con codice di ' +
      'uscita {status}; vedi i messaggi.',
  'numbers.summary.done': 'Fatto.',
  'numbers.summary.no-rounds': 'Fatto. Non è stato estratto nulla: la riga ' +
      'di comando chiede 0 serie.',
  'numbers.summary.no-numbers': 'Fatto. Non è stato estratto nulla: la ' +
      'riga di comando chiede 0 numeri per serie.',
  'numbers.summary.drawn': 'Fatto. Il seme {seed} dà questi numeri.',

  // A run under way: its progress, the pause and Cancel.
  'numbers.progress.label': 'Estrazione',
  'numbers.progress.rounds': '{written} serie su {rounds}',
  'numbers.pause.next': 'Serie successiva',
  'numbers.pause.hint': 'oppure premi un tasto (fuori dai campi)',
  'numbers.run.cancel': 'Annulla',

  // Notes on the result.
  'numbers.result.changed': 'Le impostazioni sono cambiate dopo questa ' +
      'estrazione. I numeri, la riga di comando e il link qui sotto sono ' +
      'ancora quelli di questa estrazione; premi Estrai per estrarre con le ' +
      'nuove impostazioni.',
  'numbers.result.clock-seed': 'Il seme viene dall’orologio. Per giocare ' +
      'va bene, ma si può indovinare, e un’estrazione si potrebbe rifare ' +
      'finché il risultato non va a genio. Per un’estrazione pubblica, ' +
      'annuncia prima da dove verrà il seme, un valore che nessuno può ' +
      'conoscere né scegliere fino all’estrazione, ed estrai con quello.',

  // The balls: each round's, and the note above them when not all are
  // shown, which names what was cut and then where all the numbers are.
  'numbers.round.label': 'Serie {round}',
  'numbers.round.unnumbered': 'Numeri estratti',
  'numbers.round.cut':
      '{name}: palline per i primi {shown} dei suoi {total} numeri',
  'numbers.balls.note': '{cut} {where}',
  'numbers.balls.rounds-cut':
      'Le palline sono mostrate per le prime {shown} delle {rounds} serie.',
  'numbers.balls.numbers-cut':
      'Alcune serie hanno più numeri delle palline mostrate.',
  'numbers.balls.all-in-text': 'Il testo della console qui sotto li ha ' +
      'tutti.',
  'numbers.balls.all-in-download': 'Il file scaricato li ha tutti.',
  'numbers.balls.all-in-console':
      'Il programma da riga di comando li scrive tutti.',

  // The facts of the run, and how to repeat it.
  'numbers.result.seed-used': 'Seme usato',
  'numbers.result.no-seed': '–',
  'numbers.result.status': 'Codice di uscita',
  'numbers.share.command': 'Riga di comando di questa estrazione (la ' +
      'ripete nel programma da riga di comando o in questa pagina)',
  'numbers.share.copy-command': 'Copia',
  'numbers.share.link': 'Link (ripete la stessa estrazione)',
  'numbers.share.copy-link': 'Copia il link',
  'numbers.share.link-note': 'Questa pagina è stata aperta da un file, ' +
      'quindi il link funziona solo su questo computer. Condividi invece la ' +
      'riga di comando, oppure metti la pagina su un hosting web (il suo ' +
      'README spiega come).',

  // The messages (standard error) and the console text (standard output).
  'numbers.messages.title': 'Messaggi',
  'numbers.messages.none': 'Nessuno',
  'numbers.messages.draw-stopped':
      'numora: l’estrazione si è interrotta: {reason}',
  'numbers.console.title': 'Testo della console',
  'numbers.console.copy': 'Copia il testo',
  'numbers.console.download': 'Scarica il .txt',
  'numbers.console.preparing': 'Preparazione del file…',
  'numbers.console.not-prepared': 'Impossibile preparare il file: {reason}',
  'numbers.console.size': '{size} MiB',
  'numbers.console.beyond-page': 'Il testo della console è di {size}, più ' +
      'dei {shown} che questa pagina mostra. Scaricalo qui sotto: la pagina ' +
      'rifà l’estrazione per il file.',
  'numbers.console.beyond-download': 'Il testo della console è di {size}, ' +
      'più dei {shown} che questa pagina mostra, e anche più dei {most} che ' +
      'può scaricare: il programma da riga di comando lo scrive per intero ' +
      'con la riga di comando di questa estrazione.',

  // ---- Languages: the header's chooser -------------------------------------
  'page.language.name': 'Italiano',
  'page.language.label': 'Lingua',
});
