// The page's frame and the Numbers mode: the title, header and footer, the
// words both modes share (copies, whole-number fields, the core's worker),
// and the Numbers mode's settings and result. The console program's own
// text (its help, notice and messages) comes from the core, not from here.
// Dutch.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('nl', {
  // The frame around both modes.
  'page.document.title': 'Numora – lotnummers die iedereen kan controleren',
  'page.header.tagline': 'Willekeurige getallen voor loterijen en ' +
      'verlotingen. Elke trekking komt voort uit een startwaarde: iedereen ' +
      'kan haar herhalen, hier of met het consoleprogramma, en krijgt ' +
      'dezelfde getallen.',
  'page.modes.label': 'Wat je trekt',
  'page.modes.numbers': 'Getallen',
  'page.modes.public': 'Een openbare trekking',
  'page.footer.about': 'De trekkingen draaien op deze pagina, met dezelfde ' +
      'C++-code als het consoleprogramma. Er wordt niets verstuurd en niets ' +
      'bewaard.',
  'page.footer.licence': 'Licentie (MIT)',

  // A field of either mode that takes a whole number within a range.
  'page.field.whole-number': 'Vul een geheel getal van {min} tot en met ' +
      '{max} in.',
  'page.field.whole-number-or-blank': 'Vul een geheel getal van {min} tot ' +
      'en met {max} in, of laat het leeg.',

  // What a copy button says beside it: done, or how to copy by hand.
  'page.copy.link-copied': 'Link gekopieerd.',
  'page.copy.link-not-copied':
      'Kopiëren lukte niet: selecteer de link en kopieer hem.',
  'page.copy.command-line-copied': 'Opdrachtregel gekopieerd.',
  'page.copy.command-line-not-copied':
      'Kopiëren lukte niet: selecteer de opdrachtregel en kopieer hem.',
  'page.copy.text-copied': 'Tekst gekopieerd.',
  'page.copy.text-not-copied':
      'Kopiëren lukte niet: selecteer de tekst en kopieer hem.',
  'page.copy.announcement-copied': 'Aankondiging gekopieerd.',
  'page.copy.announcement-not-copied':
      'Kopiëren lukte niet: selecteer de aankondiging en kopieer haar.',

  // A draw run once in a worker of its own, for the public draw.
  'page.worker.too-long': 'De trekking schreef {bytes} bytes, meer dan de ' +
      '{most} die mogen.',
  'page.worker.stopped': 'De trekking is gestopt: {reason}',

  // The settings.
  'numbers.settings.title': 'Instellingen van de trekking',
  'numbers.settings.rounds': 'Rondes',
  'numbers.settings.num-draw': 'Getallen per ronde',
  'numbers.settings.low': 'Laagste getal',
  'numbers.settings.high': 'Hoogste getal',
  'numbers.settings.seed': 'Startwaarde',
  'numbers.settings.seed-hint': 'Een geheel getal, of leeg om er een van ' +
      'de klok te nemen. Dezelfde startwaarde en instellingen geven altijd ' +
      'dezelfde getallen.',
  'numbers.options.legend': 'Opties',
  'numbers.options.unique': 'Geen herhalingen binnen een ronde',
  'numbers.options.sorted': 'Gesorteerd, kleinste eerst',
  'numbers.options.pause': 'Eén ronde tegelijk',
  'numbers.command.label': 'Opdrachtregel',
  'numbers.command.hint': 'Dezelfde argumenten als bij het ' +
      'consoleprogramma, gescheiden door spaties; bewerk of plak ze hier, ' +
      'ze worden precies zo gelezen als de console ze leest. `/h` toont de ' +
      'hulp, `/c` de mededeling.',
  'numbers.actions.draw': 'Trekken',
  'numbers.actions.help': 'Hulp',

  // The result: its title and the summary under it, by the run's phase.
  'numbers.result.title': 'Uitslag',
  'numbers.summary.idle': 'Kies de instellingen en druk op Trekken.',
  'numbers.summary.cancelled':
      'Geannuleerd. Van die run wordt niets bewaard.',
  'numbers.summary.running': 'Bezig met trekken…',
  'numbers.summary.paused':
      'Ronde {round} van {rounds} getrokken. Volgende ronde?',
  'numbers.summary.failed':
      'De run eindigde met exitstatus {status}; zie de meldingen.',
  'numbers.summary.done': 'Klaar.',
  'numbers.summary.no-rounds': 'Klaar. Er is niets getrokken: de ' +
      'opdrachtregel vraagt om 0 rondes.',
  'numbers.summary.no-numbers': 'Klaar. Er is niets getrokken: de ' +
      'opdrachtregel vraagt om 0 getallen per ronde.',
  'numbers.summary.drawn':
      'Klaar. Startwaarde {seed} geeft deze getallen.',

  // A run under way: its progress, the pause and Cancel.
  'numbers.progress.label': 'Bezig met trekken',
  'numbers.progress.rounds': '{written} van {rounds} rondes',
  'numbers.pause.next': 'Volgende ronde',
  'numbers.pause.hint': 'of druk op een toets (buiten de velden)',
  'numbers.run.cancel': 'Annuleren',

  // Notes on the result.
  'numbers.result.changed': 'De instellingen zijn gewijzigd sinds deze ' +
      'trekking. De getallen, de opdrachtregel en de link hieronder horen ' +
      'nog bij deze trekking; druk op Trekken om met de nieuwe instellingen ' +
      'te trekken.',
  'numbers.result.clock-seed': 'De startwaarde kwam van de klok. Voor de ' +
      'lol is dat prima, maar hij is te raden, en een trekking kan opnieuw ' +
      'worden gedaan tot de uitslag bevalt. Maak bij een openbare trekking ' +
      'vooraf bekend waar de startwaarde vandaan komt, een waarde die ' +
      'niemand vóór de trekking kan kennen of kiezen, en trek daarmee.',

  // The balls: each round's, and the note above them when not all are
  // shown, which names what was cut and then where all the numbers are.
  'numbers.round.label': 'Ronde {round}',
  'numbers.round.unnumbered': 'Getrokken getallen',
  'numbers.round.cut':
      '{name}: ballen voor de eerste {shown} van de {total} getallen',
  'numbers.balls.note': '{cut} {where}',
  'numbers.balls.rounds-cut':
      'Er worden ballen getoond voor de eerste {shown} van de {rounds} rondes.',
  'numbers.balls.numbers-cut':
      'Sommige rondes hebben meer getallen dan er ballen worden getoond.',
  'numbers.balls.all-in-text': 'De consoletekst hieronder bevat ze allemaal.',
  'numbers.balls.all-in-download': 'De download bevat ze allemaal.',
  'numbers.balls.all-in-console': 'Het consoleprogramma schrijft ze allemaal.',

  // The facts of the run, and how to repeat it.
  'numbers.result.seed-used': 'Gebruikte startwaarde',
  'numbers.result.no-seed': '–',
  'numbers.result.status': 'Exitstatus',
  'numbers.share.command': 'Opdrachtregel van deze trekking (herhaalt haar ' +
      'in het consoleprogramma of op deze pagina)',
  'numbers.share.copy-command': 'Kopiëren',
  'numbers.share.link': 'Link (trekt dezelfde getallen opnieuw)',
  'numbers.share.copy-link': 'Link kopiëren',
  'numbers.share.link-note': 'Deze pagina is vanuit een bestand geopend, ' +
      'dus de link werkt alleen op deze computer. Deel in plaats daarvan ' +
      'de opdrachtregel, of zet de pagina op een webserver (de README legt ' +
      'uit hoe).',

  // The messages (standard error) and the console text (standard output).
  'numbers.messages.title': 'Meldingen',
  'numbers.messages.none': 'Geen',
  'numbers.messages.draw-stopped': 'numora: de trekking is gestopt: {reason}',
  'numbers.console.title': 'Consoletekst',
  'numbers.console.copy': 'Tekst kopiëren',
  'numbers.console.download': '.txt downloaden',
  'numbers.console.preparing': 'Bestand wordt voorbereid…',
  'numbers.console.not-prepared':
      'Het bestand kon niet worden voorbereid: {reason}',
  'numbers.console.size': '{size} MiB',
  'numbers.console.beyond-page': 'De consoletekst is {size}, meer dan de ' +
      '{shown} die deze pagina toont. Download hem hieronder: de pagina ' +
      'trekt opnieuw voor het bestand.',
  'numbers.console.beyond-download': 'De consoletekst is {size}, meer dan ' +
      'de {shown} die deze pagina toont. Het is ook meer dan de {most} die ' +
      'deze pagina kan downloaden: het consoleprogramma schrijft alles met ' +
      'de opdrachtregel van deze trekking.',

  // ---- Languages: the header's chooser -------------------------------------
  'page.language.name': 'Nederlands',
  'page.language.label': 'Taal',
});
