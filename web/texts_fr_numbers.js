// The page's frame and the Numbers mode: the title, header and footer, the
// words both modes share (copies, whole-number fields, the core's worker),
// and the Numbers mode's settings and result. The console program's own
// text (its help, notice and messages) comes from the core, not from here.
// French.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('fr', {
  // The frame around both modes.
  'page.document.title':
      'Numora – des numéros de loterie que chacun peut vérifier',
  'page.header.tagline': 'Des numéros au hasard pour les loteries et les ' +
      'tombolas. Chaque tirage part d’une graine : chacun peut le refaire, ' +
      'ici ou avec le programme en ligne de commande, et retrouver les ' +
      'mêmes numéros.',
  'page.modes.label': 'Que tirer ?',
  'page.modes.numbers': 'Des numéros',
  'page.modes.public': 'Un tirage public',
  'page.footer.about': 'Les tirages se font sur cette page, avec le même ' +
      'code C++ que le programme en ligne de commande. Rien n’est envoyé ' +
      'nulle part et rien n’est conservé.',
  'page.footer.licence': 'Licence (MIT)',

  // A field of either mode that takes a whole number within a range.
  'page.field.whole-number': 'Saisissez un nombre entier de {min} à {max}.',
  'page.field.whole-number-or-blank':
      'Saisissez un nombre entier de {min} à {max}, ou laissez vide.',

  // What a copy button says beside it: done, or how to copy by hand.
  'page.copy.link-copied': 'Lien copié.',
  'page.copy.link-not-copied':
      'Copie impossible : sélectionnez le lien et copiez-le.',
  'page.copy.command-line-copied': 'Ligne de commande copiée.',
  'page.copy.command-line-not-copied':
      'Copie impossible : sélectionnez la ligne de commande et copiez-la.',
  'page.copy.text-copied': 'Texte copié.',
  'page.copy.text-not-copied':
      'Copie impossible : sélectionnez le texte et copiez-le.',
  'page.copy.announcement-copied': 'Annonce copiée.',
  'page.copy.announcement-not-copied':
      'Copie impossible : sélectionnez l’annonce et copiez-la.',

  // A draw run once in a worker of its own, for the public draw.
  'page.worker.too-long': 'Le tirage a écrit {bytes} octets, plus que les ' +
      '{most} permis.',
  'page.worker.stopped': 'Le tirage s’est arrêté : {reason}',

  // The settings.
  'numbers.settings.title': 'Réglages du tirage',
  'numbers.settings.rounds': 'Séries',
  'numbers.settings.num-draw': 'Numéros par série',
  'numbers.settings.low': 'Plus petit numéro',
  'numbers.settings.high': 'Plus grand numéro',
  'numbers.settings.seed': 'Graine',
  'numbers.settings.seed-hint': 'Un nombre entier, ou vide pour en prendre ' +
      'un à l’horloge. La même graine et les mêmes réglages donnent ' +
      'toujours les mêmes numéros.',
  'numbers.options.legend': 'Options',
  'numbers.options.unique': 'Pas de doublon dans une série',
  'numbers.options.sorted': 'Triés, du plus petit au plus grand',
  'numbers.options.pause': 'Une série à la fois',
  'numbers.command.label': 'Ligne de commande',
  'numbers.command.hint': 'Les mêmes arguments que le programme en ligne ' +
      'de commande, séparés par des espaces ; modifiez-les ou collez-les ' +
      'ici, ils sont lus exactement comme la console les lit. `/h` affiche ' +
      'l’aide, `/c` la notice.',
  'numbers.actions.draw': 'Tirer',
  'numbers.actions.help': 'Aide',

  // The result: its title and the summary under it, by the run's phase.
  'numbers.result.title': 'Résultat',
  'numbers.summary.idle': 'Choisissez les réglages et appuyez sur Tirer.',
  'numbers.summary.cancelled': 'Annulé. Rien de ce tirage n’est gardé.',
  'numbers.summary.running': 'Tirage en cours…',
  'numbers.summary.paused': 'Série {round} sur {rounds} tirée. Série ' +
      'suivante ?',
  'numbers.summary.failed': 'Le programme s’est terminé avec le code de ' +
      'sortie {status} ; voir les messages.',
  'numbers.summary.done': 'Terminé.',
  'numbers.summary.no-rounds': 'Terminé. Rien n’a été tiré : la ligne de ' +
      'commande demande 0 série.',
  'numbers.summary.no-numbers': 'Terminé. Rien n’a été tiré : la ligne de ' +
      'commande demande 0 numéro par série.',
  'numbers.summary.drawn': 'Terminé. La graine {seed} donne ces numéros.',

  // A run under way: its progress, the pause and Cancel.
  'numbers.progress.label': 'Tirage',
  'numbers.progress.rounds': '{written} sur {rounds} séries',
  'numbers.pause.next': 'Série suivante',
  'numbers.pause.hint': 'ou appuyez sur une touche (hors des champs)',
  'numbers.run.cancel': 'Annuler',

  // Notes on the result.
  'numbers.result.changed': 'Les réglages ont changé depuis ce tirage. Les ' +
      'numéros, la ligne de commande et le lien ci-dessous sont toujours ' +
      'ceux de ce tirage ; appuyez sur Tirer pour tirer avec les nouveaux ' +
      'réglages.',
  'numbers.result.clock-seed': 'La graine vient de l’horloge. C’est ' +
      'très bien pour jouer, mais elle peut se deviner, et on pourrait ' +
      'refaire le tirage jusqu’à ce qu’il convienne. Pour un tirage public, ' +
      'annoncez à l’avance d’où viendra la graine, une valeur que personne ' +
      'ne peut connaître ni choisir avant le tirage, et tirez avec elle.',

  // The balls: each round's, and the note above them when not all are
  // shown, which names what was cut and then where all the numbers are.
  'numbers.round.label': 'Série {round}',
  'numbers.round.unnumbered': 'Numéros tirés',
  'numbers.round.cut':
      '{name} : boules pour les {shown} premiers de ses {total} numéros',
  'numbers.balls.note': '{cut} {where}',
  'numbers.balls.rounds-cut':
      'Les boules sont affichées pour les {shown} premières des {rounds} ' +
      'séries.',
  'numbers.balls.numbers-cut':
      'Certaines séries ont plus de numéros que de boules affichées.',
  'numbers.balls.all-in-text': 'Le texte de la console ci-dessous les a ' +
      'tous.',
  'numbers.balls.all-in-download': 'Le téléchargement les a tous.',
  'numbers.balls.all-in-console':
      'Le programme en ligne de commande les écrit tous.',

  // The facts of the run, and how to repeat it.
  'numbers.result.seed-used': 'Graine utilisée',
  'numbers.result.no-seed': '–',
  'numbers.result.status': 'Code de sortie',
  'numbers.share.command': 'Ligne de commande de ce tirage (pour le refaire ' +
      'avec le programme en ligne de commande ou sur cette page)',
  'numbers.share.copy-command': 'Copier',
  'numbers.share.link': 'Lien (refait le même tirage)',
  'numbers.share.copy-link': 'Copier le lien',
  'numbers.share.link-note': 'Cette page a été ouverte depuis un fichier : ' +
      'le lien ne marche donc que sur cet ordinateur. Partagez plutôt la ' +
      'ligne de commande, ou mettez la page sur un hébergeur web (son README ' +
      'explique comment).',

  // The messages (standard error) and the console text (standard output).
  'numbers.messages.title': 'Messages',
  'numbers.messages.none': 'Aucun',
  'numbers.messages.draw-stopped': 'numora : le tirage s’est arrêté : ' +
      '{reason}',
  'numbers.console.title': 'Texte de la console',
  'numbers.console.copy': 'Copier le texte',
  'numbers.console.download': 'Télécharger le .txt',
  'numbers.console.preparing': 'Préparation du fichier…',
  'numbers.console.not-prepared':
      'Impossible de préparer le fichier : {reason}',
  'numbers.console.size': '{size} Mio',
  'numbers.console.beyond-page': 'Le texte de la console fait {size}, plus ' +
      'que les {shown} que cette page affiche. Téléchargez-le ci-dessous : ' +
      'la page refait le tirage pour le fichier.',
  'numbers.console.beyond-download': 'Le texte de la console fait {size}, ' +
      'plus que les {shown} que cette page affiche, et plus que les {most} ' +
      'qu’elle peut télécharger : le programme en ligne de commande l’écrit ' +
      'en entier avec la ligne de commande de ce tirage.',

  // ---- Languages: the header's chooser -------------------------------------
  'page.language.name': 'Français',
  'page.language.label': 'Langue',
});
