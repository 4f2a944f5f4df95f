// The announcement's and the record's sentences: what a public draw
// publishes, word for word, and what the page says of them when they
// cannot be written or read. French.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('fr', {
  // ---- What both texts write --------------------------------------------

  // Every line that names what it gives: "Winners: 2". The readers find a
  // line by its name as this puts it.
  'texts.line.field': '{name} : {value}',
  'texts.line.made-with': 'Fait avec Numora {version}.',
  // What stands for a value not given: "Reason: ...".
  'texts.value.elided': '...',
  'texts.field.title': 'Titre',
  'texts.field.organiser': 'Organisateur',
  'texts.field.permit': 'Autorisation ou licence',
  'texts.field.entries-close': 'Clôture des participations',
  'texts.field.winners-told': 'Information des gagnants',
  'texts.field.claim-deadline': 'Date limite de retrait des lots',
  'texts.field.result-published': 'Publication des résultats',
  'texts.field.prize': 'Lot {number}',
  // A list's size where names repeat, each line an entry (a ticket):
  // "1850 tickets from 612 entrants". A list of one line a name gives its
  // count alone.
  'texts.list.size': {one: '{count} billet pour {entrants}',
    many: '{count} billets pour {entrants}',
    other: '{count} billets pour {entrants}'},
  'texts.list.entrants': {one: '{count} participant',
    many: '{count} participants',
    other: '{count} participants'},
  'texts.seed.round': 'tour {round} de drand quicknet, publié le {time}',

  // The method, a paragraph each, in the order the texts give them.
  'method.seed.drand': 'Calcul de la graine : la valeur est l\'aléa ' +
      '(randomness) du tour, le SHA-256 de sa signature en 64 chiffres ' +
      'hexadécimaux minuscules ; son SHA-256 ; les 8 premiers octets de ' +
      'celui-ci, lus comme un nombre non signé gros-boutiste (big-endian) ' +
      'u ; la graine est u mod 2147483646 + 1 (le programme en ligne de ' +
      'commande numora-seed fait ce calcul). Le tour ne compte que si sa ' +
      'signature est valide pour la clé publique de drand quicknet.',
  'method.seed.value': 'Calcul de la graine : la valeur telle que publiée, ' +
      'écrite sous la forme annoncée, chaque # étant un nombre entier en ' +
      'chiffres, sans zéro en tête ; les blancs retirés aux deux bouts et ' +
      'chaque suite de blancs à l\'intérieur réduite à une espace ; son ' +
      'SHA-256 ; les 8 premiers octets de celui-ci, lus comme un nombre non ' +
      'signé gros-boutiste (big-endian) u ; la graine est u mod 2147483646 ' +
      '+ 1 (le programme en ligne de commande numora-seed fait ce calcul).',
  // The list's size here is its lines, the entries (tickets), whatever
  // the names on them.
  'method.numbers': 'Tirage des gagnants : numora -s<graine> ' +
      '-n<gagnants + suppléants> -h<participations> /u, les participations ' +
      'étant les lignes du fichier {file} ; les numéros, dans l\'ordre du ' +
      'tirage, sont d\'abord les gagnants, le premier tiré gagnant le lot 1, ' +
      'le suivant le lot 2, et ainsi de suite, puis les suppléants ; le ' +
      'numéro i est la ligne i du fichier {file}.',
  'method.large-list': 'Pour une liste de plus de {most} participations : ' +
      'numora -s<graine> -n<gagnants + suppléants> -l{low} ' +
      '-h<participations - {offset}> /u, et le numéro x est la ligne ' +
      'x + {offset} du fichier {file}.',
  'method.substitution': 'Un gagnant qui ne retire pas son lot est ' +
      'remplacé par le prochain suppléant pas encore appelé, dans l\'ordre ' +
      'du tirage ; chaque remplacement est ajouté à la fin du procès-verbal, ' +
      'sous "{heading}", et les lignes tirées restent telles quelles.',

  // ---- The announcement ---------------------------------------------------

  'announcement.line.title': 'Annonce de tirage Numora',
  'announcement.line.prizes': 'Lots',
  'announcement.line.entrants': 'Participants',
  'announcement.line.seed': 'Graine',
  'announcement.prizes.with-reserves':
      '{winners}, puis {reserves}, dans l\'ordre du tirage.',
  'announcement.prizes.without-reserves':
      '{winners}, dans l\'ordre du tirage ; pas de suppléant.',
  'announcement.prizes.winners': {one: '{count} gagnant',
    many: '{count} gagnants',
    other: '{count} gagnants'},
  'announcement.prizes.reserves': {one: '{count} suppléant',
    many: '{count} suppléants',
    other: '{count} suppléants'},
  'announcement.entrants.listed': '{size} ; l\'empreinte de la liste ' +
      '(SHA-256 du fichier {file}) est {fingerprint}.',
  'announcement.entrants.to-come': 'la liste sera publiée avant le ' +
      'tirage, avec son empreinte (SHA-256 du fichier {file}).',
  'announcement.seed.drand': 'tirée du {source}. Personne ne peut la ' +
      'connaître avant ; chacun pourra alors la lire à l\'adresse {address}.',
  'announcement.seed.value': 'tirée d\'une valeur publiée plus tard, ' +
      'écrite sous cette forme, avec {places} à compléter, chaque # ' +
      'tenant la place d\'un nombre entier : {form}. Personne ne peut la ' +
      'connaître ni la choisir avant.',
  'announcement.seed.value-with-sign': 'tirée d\'une valeur publiée plus ' +
      'tard, écrite sous cette forme, avec {places} à compléter, chaque # ' +
      'tenant la place d\'un nombre entier et ## celle du signe # lui-même : ' +
      '{form}. Personne ne peut la connaître ni la choisir avant.',
  'announcement.seed.places': {one: '{count} nombre',
    many: '{count} nombres',
    other: '{count} nombres'},

  // What the page says of an announcement it cannot read.
  'announcement.subject.announcement': 'l\'annonce',
  'announcement.error.not-announcement': 'Ce n\'est pas une annonce de ' +
      'tirage Numora : elle ne commence pas par "{title}" suivi d\'une ligne ' +
      'vide.',
  'announcement.error.line-wanted':
      'La ligne {line} de l\'annonce devrait donner {what}.',
  'announcement.error.prizes-not-winners': {
    one: 'L\'annonce nomme {prizes} lots pour {count} gagnant : chaque ' +
        'gagnant gagne un lot.',
    many: 'L\'annonce nomme {prizes} lots pour {count} gagnants : chaque ' +
        'gagnant gagne un lot.',
    other: 'L\'annonce nomme {prizes} lots pour {count} gagnants : chaque ' +
        'gagnant gagne un lot.',
  },
  'announcement.error.made-with':
      'L\'annonce devrait se terminer par la ligne "{line}"',
  // What a line that cannot be read should be.
  'announcement.wanted.prizes': 'les lots, "{example}"',
  'announcement.wanted.entrants': 'les participants, "{name} : 6 ; ' +
      'l\'empreinte de la liste (SHA-256 du fichier {file}) est ..."',
  'announcement.wanted.seed': 'l\'origine de la graine, "{name} : tirée du ' +
      'tour ... de drand quicknet" ou "{name} : tirée d\'une valeur publiée ' +
      'plus tard, ..."',
  'announcement.wanted.seed-source': 'l\'origine de la graine',
  'announcement.wanted.version': '<version>',

  // ---- The record ---------------------------------------------------------

  'record.line.title': 'Procès-verbal de tirage Numora',
  'record.field.version': 'Version de Numora',
  'record.field.announcement-fingerprint': 'Empreinte de l\'annonce',
  'record.field.winners': 'Gagnants',
  'record.field.reserves': 'Suppléants',
  'record.field.entrants': 'Participants',
  'record.field.entrants-fingerprint': 'Empreinte de la liste',
  'record.field.seed-source': 'Origine de la graine',
  'record.field.round-address': 'Adresse du tour',
  'record.field.round-signature': 'Signature du tour',
  'record.field.value-used': 'Valeur utilisée',
  'record.field.numbers-filled-in': 'Nombres relevés',
  'record.field.seed': 'Graine',
  'record.field.command-line': 'Ligne de commande',
  'record.field.drawn-at': 'Date du tirage',
  'record.seed-source.value':
      'une valeur publiée plus tard, sous la forme annoncée : {form}',
  // Between the numbers filled in: "3, 7, 19".
  'record.numbers.between': ', ',
  'record.heading.winners': 'Gagnants',
  'record.heading.reserves': 'Suppléants',
  'record.heading.substitutions': 'Remplacements',
  'record.reserves.none': 'Aucun.',
  'record.drawn.place': '{place}. {drawn}',
  'record.drawn.prize-winner': '{prize} — {entry}',
  'record.entry.single': '{name} (participation {entry})',
  'record.entry.ticket':
      '{name} (participation {entry}, billet {ticket} sur {tickets})',
  'record.substitution.line': 'Remplacement {number}, lot {prize}, le ' +
      '{time} : retiré à {from}, donné au suppléant {reserve}, {to}.',
  'record.substitution.line-named': 'Remplacement {number}, lot {prize} ' +
      '({name}), le {time} : retiré à {from}, donné au suppléant ' +
      '{reserve}, {to}.',
  'record.substitution.reason': 'Motif',

  // What the page says of a record it cannot make or read.
  'record.subject.record': 'le procès-verbal',
  'record.subject.reason': 'Le motif',
  'record.subject.substitution-reason':
      'Le motif du remplacement {number}',
  'record.error.not-record': 'Ce n\'est pas un procès-verbal de tirage ' +
      'Numora : il ne commence pas par "{title}" suivi d\'une ligne vide.',
  'record.error.field-missing': 'Le procès-verbal n\'a pas de ligne ' +
      '"{line}" parmi ses champs, avant la première ligne vide.',
  'record.error.announcement-fingerprint': 'L\'empreinte de l\'annonce doit ' +
      'compter 64 chiffres hexadécimaux minuscules.',
  'record.error.prizes-not-winners': {
    one: 'Le procès-verbal nomme {prizes} lots pour {count} gagnant : ' +
        'chaque gagnant gagne un lot.',
    many: 'Le procès-verbal nomme {prizes} lots pour {count} gagnants : ' +
        'chaque gagnant gagne un lot.',
    other: 'Le procès-verbal nomme {prizes} lots pour {count} gagnants : ' +
        'chaque gagnant gagne un lot.',
  },
  'record.error.seed-source': 'L\'origine de la graine doit être ' +
      '"{drand}" ou "{value}", écrite exactement ainsi.',
  'record.error.drawn-at':
      '"{name}" doit être une date écrite comme {example}.',
  'record.error.substitution-start': 'La ligne {line} du procès-verbal ' +
      'devrait commencer le remplacement {number} : "{start}".',
  'record.error.substitution-time': 'La ligne {line} du procès-verbal ' +
      'devrait donner "{start}" puis une date comme {example}.',
  'record.error.substitution-reason': 'La ligne {line} du procès-verbal ' +
      'devrait donner le motif du remplacement {number} : "{reason}".',
  'record.error.no-prize': {
    one: 'Il n\'y a pas de lot {prize} : le tirage compte {count} lot.',
    many: 'Il n\'y a pas de lot {prize} : le tirage compte {count} lots.',
    other: 'Il n\'y a pas de lot {prize} : le tirage compte {count} lots.',
  },
  'record.error.no-reserve': {
    one: 'Il ne reste aucun suppléant pour le lot {prize} : le tirage ' +
        'n\'en avait que {count}, déjà appelé. Ce lot demande un nouveau ' +
        'tirage, annoncé comme celui-ci.',
    many: 'Il ne reste aucun suppléant pour le lot {prize} : les {count} ' +
        'suppléants du tirage ont déjà été appelés. Ce lot demande un ' +
        'nouveau tirage, annoncé comme celui-ci.',
    other: 'Il ne reste aucun suppléant pour le lot {prize} : les {count} ' +
        'suppléants du tirage ont déjà été appelés. Ce lot demande un ' +
        'nouveau tirage, annoncé comme celui-ci.',
  },
  'record.error.before-draw': 'Le remplacement {number} est daté du ' +
      '{time}, avant le tirage, fait le {before}.',
  'record.error.before-substitution': 'Le remplacement {number} est daté ' +
      'du {time}, avant le remplacement précédent, daté du {before}.',
  'record.error.no-reason': 'Indiquez le motif du remplacement.',
  // What a line that cannot be read should be.
  'record.wanted.whole-number': 'un nombre entier',
  'record.wanted.hex': '64 chiffres hexadécimaux',
  'record.wanted.lowercase-hex': '64 chiffres hexadécimaux minuscules',
  'record.wanted.signature': '96 chiffres hexadécimaux',
  'record.wanted.value': 'la valeur',
  'record.wanted.round': 'N',
  'record.wanted.seed-source': 'tour ... de drand quicknet ou une valeur ' +
      'publiée plus tard, sous la forme annoncée : ...',
  'record.wanted.either-source': '{drand}, ou : {value}',
  'record.wanted.time': 'une date comme {example}',
  'record.wanted.drawn-at': 'une date écrite comme {example}',
  'record.wanted.substitution': 'Remplacement {number}, lot N, le ' +
      '{example} : retiré à ..., donné au suppléant R, ...',

  // ---- What the page says of either text ---------------------------------

  'texts.subject.title': 'Le titre',
  'texts.subject.stated': '"{name}"',
  'texts.subject.prize': 'Le lot {number}',
  'texts.subject.prize-names-line': 'La ligne {line} des lots',
  'texts.error.prizes-not-winners': 'Il y a {prizes} lots nommés et ' +
      '{winners} gagnants : chaque gagnant gagne un lot.',
  'texts.count.winners': 'Le nombre de gagnants doit être un nombre ' +
      'entier de {least} à {most}, écrit en chiffres, et non "{text}".',
  'texts.count.reserves': 'Le nombre de suppléants doit être un nombre ' +
      'entier de {least} à {most}, écrit en chiffres, et non "{text}".',
  'texts.count.entrants': 'Le nombre de participants doit être un nombre ' +
      'entier de {least} à {most}, écrit en chiffres, et non "{text}".',
  'texts.count.prize': 'Le numéro du lot doit être un nombre entier de ' +
      '{least} à {most}, écrit en chiffres, et non "{text}".',
  'texts.wanted.winners': 'un nombre entier de gagnants, à partir de ' +
      '{least}, en chiffres',
  'texts.wanted.reserves': 'un nombre entier de suppléants, à partir de ' +
      '{least}, en chiffres',
  'texts.wanted.entrants': 'un nombre entier de participants, à partir de ' +
      '{least}, en chiffres',
  'texts.wanted.prize': 'un numéro de lot entier, à partir de {least}, en ' +
      'chiffres',
  'texts.wanted.prizes-as-winners': 'autant de lots que de gagnants',

  // ---- Languages -----------------------------------------------------------
  'texts.field.language': 'Langue',
  'announcement.error.no-language': 'Ce n\'est pas une annonce de tirage ' +
      'Numora dans une langue que cette page lit : elle devrait commencer ' +
      'par le titre de sa langue, comme "{title}".',
  'record.error.no-language': 'Ce n\'est pas un procès-verbal de tirage ' +
      'Numora dans une langue que cette page lit : il devrait commencer par ' +
      'le titre de sa langue, comme "{title}".',
  'announcement.error.other-language': 'L\'annonce commence par le titre ' +
      'd\'une annonce en "{heading}", mais sa ligne de langue nomme ' +
      '"{named}", dans les mots de cette langue : une annonce est écrite ' +
      'dans une seule langue.',
  'record.error.other-language': 'Le procès-verbal commence par le titre ' +
      'd\'un procès-verbal en "{heading}", mais sa ligne de langue nomme ' +
      '"{named}", dans les mots de cette langue : un procès-verbal est ' +
      'écrit dans une seule langue.',
});
