// The page's frame and the Numbers mode: the title, header and footer, the
// words both modes share (copies, whole-number fields, the core's worker),
// and the Numbers mode's settings and result. The console program's own
// text (its help, notice and messages) comes from the core, not from here.
// German.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('de', {
  // The frame around both modes.
  'page.document.title': 'Numora – Losnummern, die jeder nachprüfen kann',
  'page.header.tagline': 'Zufallszahlen für Lotterien, Tombolas und ' +
      'Verlosungen. Jede Ziehung geht von einem Startwert aus: Jeder kann ' +
      'sie wiederholen, hier oder mit dem Konsolenprogramm, und erhält ' +
      'dieselben Zahlen.',
  'page.modes.label': 'Was gezogen wird',
  'page.modes.numbers': 'Zahlen',
  'page.modes.public': 'Eine öffentliche Ziehung',
  'page.footer.about': 'Die Ziehungen laufen auf dieser Seite, mit ' +
      'demselben C++-Code wie das Konsolenprogramm. Nichts wird irgendwohin ' +
      'gesendet und nichts gespeichert.',
  'page.footer.licence': 'Lizenz (MIT)',

  // A field of either mode that takes a whole number within a range.
  'page.field.whole-number':
      'Geben Sie eine ganze Zahl von {min} bis {max} ein.',
  'page.field.whole-number-or-blank': 'Geben Sie eine ganze Zahl von ' +
      '{min} bis {max} ein, oder lassen Sie das Feld leer.',

  // What a copy button says beside it: done, or how to copy by hand.
  'page.copy.link-copied': 'Link kopiert.',
  'page.copy.link-not-copied': 'Kopieren nicht möglich: Markieren Sie den ' +
      'Link und kopieren Sie ihn.',
  'page.copy.command-line-copied': 'Befehlszeile kopiert.',
  'page.copy.command-line-not-copied': 'Kopieren nicht möglich: Markieren ' +
      'Sie die Befehlszeile und kopieren Sie sie.',
  'page.copy.text-copied': 'Text kopiert.',
  'page.copy.text-not-copied': 'Kopieren nicht möglich: Markieren Sie den ' +
      'Text und kopieren Sie ihn.',
  'page.copy.announcement-copied': 'Ankündigung kopiert.',
  'page.copy.announcement-not-copied': 'Kopieren nicht möglich: Markieren ' +
      'Sie die Ankündigung und kopieren Sie sie.',

  // A draw run once in a worker of its own, for the public draw.
  'page.worker.too-long': 'Die Ziehung hat {bytes} Bytes geschrieben, mehr ' +
      'als die erlaubten {most}.',
  'page.worker.stopped': 'Die Ziehung wurde abgebrochen: {reason}',

  // The settings.
  'numbers.settings.title': 'Einstellungen der Ziehung',
  'numbers.settings.rounds': 'Runden',
  'numbers.settings.num-draw': 'Zahlen je Runde',
  'numbers.settings.low': 'Kleinste Zahl',
  'numbers.settings.high': 'Größte Zahl',
  'numbers.settings.seed': 'Startwert',
  'numbers.settings.seed-hint': 'Eine ganze Zahl, oder leer, um einen ' +
      'Wert von der Uhr zu nehmen. Derselbe Startwert mit denselben ' +
      'Einstellungen ergibt immer dieselben Zahlen.',
  'numbers.options.legend': 'Optionen',
  'numbers.options.unique': 'Keine Wiederholungen innerhalb einer Runde',
  'numbers.options.sorted': 'Sortiert, kleinste zuerst',
  'numbers.options.pause': 'Eine Runde nach der anderen',
  'numbers.command.label': 'Befehlszeile',
  'numbers.command.hint': 'Dieselben Argumente wie beim Konsolenprogramm, ' +
      'durch Leerzeichen getrennt; Sie können sie hier bearbeiten oder ' +
      'einfügen, sie werden genau so gelesen wie von der Konsole. `/h` ' +
      'zeigt die Hilfe, `/c` den Hinweis.',
  'numbers.actions.draw': 'Ziehen',
  'numbers.actions.help': 'Hilfe',

  // The result: its title and the summary under it, by the run's phase.
  'numbers.result.title': 'Ergebnis',
  'numbers.summary.idle':
      'Wählen Sie die Einstellungen und klicken Sie auf Ziehen.',
  'numbers.summary.cancelled':
      'Abgebrochen. Von diesem Lauf wird nichts behalten.',
  'numbers.summary.running': 'Ziehung läuft…',
  'numbers.summary.paused':
      'Runde {round} von {rounds} gezogen. Nächste Runde?',
  'numbers.summary.failed': 'Der Lauf endete mit dem Exit-Status ' +
      '{status}; siehe die Meldungen.',
  'numbers.summary.done': 'Fertig.',
  'numbers.summary.no-rounds': 'Fertig. Nichts wurde gezogen: Die ' +
      'Befehlszeile verlangt 0 Runden.',
  'numbers.summary.no-numbers': 'Fertig. Nichts wurde gezogen: Die ' +
      'Befehlszeile verlangt 0 Zahlen je Runde.',
  'numbers.summary.drawn': 'Fertig. Der Startwert {seed} ergibt diese ' +
      'Zahlen.',

  // A run under way: its progress, the pause and Cancel.
  'numbers.progress.label': 'Ziehung',
  'numbers.progress.rounds': '{written} von {rounds} Runden',
  'numbers.pause.next': 'Nächste Runde',
  'numbers.pause.hint': 'oder eine Taste drücken (außerhalb der Felder)',
  'numbers.run.cancel': 'Abbrechen',

  // Notes on the result.
  'numbers.result.changed': 'Die Einstellungen wurden seit dieser Ziehung ' +
      'geändert. Die Zahlen, die Befehlszeile und der Link unten gehören ' +
      'noch zu dieser Ziehung; klicken Sie auf Ziehen, um mit den neuen ' +
      'Einstellungen zu ziehen.',
  'numbers.result.clock-seed': 'Der Startwert kam von der Uhr. Zum Spielen ' +
      'ist das in Ordnung, aber er lässt sich erraten, und eine Ziehung ' +
      'könnte so lange wiederholt werden, bis sie passt. Für eine ' +
      'öffentliche Ziehung kündigen Sie vorher an, woher der Startwert ' +
      'kommt, ein Wert, den niemand vor der Ziehung kennen oder wählen ' +
      'kann, und ziehen Sie damit.',

  // The balls: each round's, and the note above them when not all are
  // shown, which names what was cut and then where all the numbers are.
  'numbers.round.label': 'Runde {round}',
  'numbers.round.unnumbered': 'Gezogene Zahlen',
  'numbers.round.cut':
      '{name}: Kugeln für die ersten {shown} ihrer {total} Zahlen',
  'numbers.balls.note': '{cut} {where}',
  'numbers.balls.rounds-cut':
      'Kugeln werden für die ersten {shown} der {rounds} Runden gezeigt.',
  'numbers.balls.numbers-cut':
      'Manche Runden haben mehr Zahlen, als Kugeln gezeigt werden.',
  'numbers.balls.all-in-text': 'Der Konsolentext unten enthält alle.',
  'numbers.balls.all-in-download': 'Der Download enthält alle.',
  'numbers.balls.all-in-console': 'Das Konsolenprogramm schreibt alle.',

  // The facts of the run, and how to repeat it.
  'numbers.result.seed-used': 'Verwendeter Startwert',
  'numbers.result.no-seed': '–',
  'numbers.result.status': 'Exit-Status',
  'numbers.share.command': 'Befehlszeile dieser Ziehung (wiederholt sie im ' +
      'Konsolenprogramm oder auf dieser Seite)',
  'numbers.share.copy-command': 'Kopieren',
  'numbers.share.link': 'Link (zieht dieselben Zahlen noch einmal)',
  'numbers.share.copy-link': 'Link kopieren',
  'numbers.share.link-note': 'Diese Seite wurde aus einer Datei geöffnet, ' +
      'daher funktioniert der Link nur auf diesem Computer. Teilen Sie ' +
      'stattdessen die Befehlszeile, oder stellen Sie die Seite auf einen ' +
      'Webserver (wie, steht in ihrer README).',

  // The messages (standard error) and the console text (standard output).
  'numbers.messages.title': 'Meldungen',
  'numbers.messages.none': 'Keine',
  'numbers.messages.draw-stopped':
      'numora: Die Ziehung wurde abgebrochen: {reason}',
  'numbers.console.title': 'Konsolentext',
  'numbers.console.copy': 'Text kopieren',
  'numbers.console.download': '.txt herunterladen',
  'numbers.console.preparing': 'Datei wird vorbereitet…',
  'numbers.console.not-prepared':
      'Die Datei konnte nicht vorbereitet werden: {reason}',
  'numbers.console.size': '{size} MiB',
  'numbers.console.beyond-page': 'Der Konsolentext ist {size} groß, mehr ' +
      'als die {shown}, die diese Seite zeigt. Laden Sie ihn unten ' +
      'herunter: Die Seite zieht für die Datei noch einmal.',
  'numbers.console.beyond-download': 'Der Konsolentext ist {size} groß, ' +
      'mehr als die {shown}, die diese Seite zeigt. Er ist auch größer als ' +
      'die {most}, die diese Seite herunterladen kann: Das ' +
      'Konsolenprogramm schreibt ihn ganz mit der Befehlszeile dieser ' +
      'Ziehung.',

  // ---- Languages: the header's chooser -------------------------------------
  'page.language.name': 'Deutsch',
  'page.language.label': 'Sprache',
});
