// The public draw's page: its steps' labels, hints, field messages and
// what each step says, and the import of a list. French.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('fr', {
  // What the steps' sentences put between the items of a list and between
  // sentences said as one.
  'public.list.separator': ', ',
  'public.sentence.separator': ' ',

  // ---- 1. Announce ---------------------------------------------------------
  'public.announce.heading': '1. Annoncer',
  'public.announce.intro': 'Avant la clôture des participations, publiez ' +
      'comment les gagnants seront tirés au sort : les lots, la liste des ' +
      'participants (ou le fait qu’elle sera publiée avant le tirage) et ' +
      'l’origine de la graine, une valeur que personne, vous compris, ne ' +
      'peut connaître ni choisir avant le tirage.',
  'public.announce.draw-title.label': 'Titre (facultatif)',
  'public.announce.draw-title.hint': 'Le nom de la tombola, pour l’annonce ' +
      'et le procès-verbal.',
  'public.announce.winners-count.label': 'Gagnants',
  'public.announce.reserves-count.label': 'Suppléants',
  'public.announce.prize-names.label': 'Lots, un par ligne, dans l’ordre ' +
      'où ils sont gagnés (facultatif)',
  'public.announce.prize-names.hint': 'Par exemple `First prize: a ' +
      'bicycle`. Le premier numéro tiré gagne le premier lot, et ainsi de ' +
      'suite ; les suppléants viennent ensuite. Des lots nommés fixent le ' +
      'nombre de gagnants ; sans noms, les lots sont numérotés.',
  'public.announce.paperwork.legend': 'Le règlement de la tombola, repris ' +
      'mot pour mot dans l’annonce et le procès-verbal (facultatif)',
  'public.announce.organiser.label': 'Organisateur',
  'public.announce.permit.label': 'Numéro d’autorisation ou de licence',
  'public.announce.entries-close.label': 'Clôture des participations',
  'public.announce.entries-close.placeholder': '2027-03-01 18:00 UTC',
  'public.announce.winners-told.label':
      'Comment et quand les gagnants sont prévenus',
  'public.announce.claim-deadline.label': 'Date limite de retrait des lots',
  'public.announce.result-published.label': 'Où les résultats sont publiés',
  'public.announce.seed-source.legend': 'D’où viendra la graine',
  'public.announce.seed-source.drand': 'Un tour de drand, une balise ' +
      'publique de hasard',
  'public.announce.seed-source.value': 'Une valeur publiée plus tard par ' +
      'quelqu’un d’autre',
  'public.announce.drand-time.label': 'Heure du tirage, dans le fuseau ' +
      'horaire de cet appareil ({zone})',
  'public.announce.value-form.label': 'La valeur, écrite comme elle sera ' +
      'publiée, avec # pour chaque nombre',
  'public.announce.value-form.hint': 'Par exemple `Lotto 6 aus 49 on ' +
      '2027-01-09: # # # # # #, Superzahl #`. Au tirage, la valeur doit ' +
      'être écrite exactement ainsi, chaque # remplacé par un nombre ' +
      'entier : la formulation ne peut plus être choisie une fois les ' +
      'numéros connus. Dites en toutes lettres ce qui est publié et par ' +
      'qui, et écrivez `##` pour le signe # lui-même, comme dans ' +
      '`Draw ##1234`.',
  'public.announce.entrants.label': 'Participants, un par ligne',
  'public.announce.entrants.hint': 'Si les noms ne peuvent pas être ' +
      'publiés, une liste de numéros de billets ou de codes, chacun connu ' +
      'de son participant, fonctionne de la même façon.',
  'public.announce.button': 'Rédiger l’annonce',
  'public.announce.changed': 'Les champs ci-dessus ont changé depuis la ' +
      'rédaction de cette annonce. Le tirage suit l’annonce ci-dessous : ' +
      'rédigez-la à nouveau pour prendre en compte les nouveaux champs.',
  'public.announce.announcement.label': 'Annonce',
  'public.announce.announcement.hint': 'Le tirage prend ses réglages dans ' +
      'ce texte. Pour faire le tirage plus tard, collez ici l’annonce que ' +
      'vous avez publiée.',
  'public.announce.download.button': 'Télécharger announcement.txt',
  'public.announce.copy.button': 'Copier',
  'public.announce.download-entrants.button': 'Télécharger entrants.txt',
  'public.announce.list-note': 'L’empreinte de la liste dans l’annonce ' +
      'est celle du fichier entrants.txt que cette page écrit (un ' +
      'participant par ligne, comme ci-dessus, sans lignes vides ni espaces ' +
      'aux extrémités) : publiez ce fichier avec l’annonce, et non une ' +
      'autre copie de la liste.',

  // The fields as the status names those that do not pass.
  'public.announce.draw-title.in-status': 'le titre',
  'public.announce.winners-count.in-status': 'Gagnants',
  'public.announce.reserves-count.in-status': 'Suppléants',
  'public.announce.prize-names.in-status': 'les lots',
  'public.announce.organiser.in-status': 'l’organisateur',
  'public.announce.permit.in-status': 'l’autorisation',
  'public.announce.entries-close.in-status': 'la clôture des participations',
  'public.announce.winners-told.in-status': 'l’information des gagnants',
  'public.announce.claim-deadline.in-status': 'la date limite de retrait',
  'public.announce.result-published.in-status':
      'la publication des résultats',
  'public.announce.drand-time.in-status': 'l’heure du tirage',
  'public.announce.value-form.in-status': 'la forme de la valeur',
  'public.announce.entrants.in-status': 'les participants',

  'public.announce.drand-time.missing': 'Indiquez l’heure du tirage.',
  'public.announce.drand-time.passed': 'Cette heure est passée : le tour ' +
      '{round} de drand quicknet a été publié le {local} ({zone}), soit ' +
      '{time}, et chacun peut donc connaître sa valeur. Choisissez une ' +
      'heure encore à venir, après la clôture des participations.',
  'public.announce.round.to-come': 'tour {round} de drand quicknet, ' +
      'publié le {local} ({zone}), soit {time} : {address}',
  'public.announce.round.published': 'tour {round} de drand quicknet, ' +
      'publié le {local} ({zone}), soit {time} : déjà publié, il ne peut ' +
      'donc pas être annoncé.',
  // The same three, on a device whose clock is on UTC.
  'public.announce.drand-time.passed-utc': 'Cette heure est passée : le ' +
      'tour {round} de drand quicknet a été publié le {time}, et chacun ' +
      'peut donc connaître sa valeur. Choisissez une heure encore à venir, ' +
      'après la clôture des participations.',
  'public.announce.round.to-come-utc': 'tour {round} de drand quicknet, ' +
      'publié le {time} : {address}',
  'public.announce.round.published-utc': 'tour {round} de drand quicknet, ' +
      'publié le {time} : déjà publié, il ne peut donc pas être annoncé.',
  // What a statement's message calls it: its name as the announcement
  // gives it.
  'public.announce.statement.what': '« {name} »',
  'public.announce.failed': 'Rien n’a été rédigé : voir les messages ' +
      'pour {fields}.',
  'public.announce.written': 'Publiez cette annonce avant la clôture des ' +
      'participations.',
  'public.announce.written-with-list': 'Publiez cette annonce, et {file} ' +
      'à côté, avant la clôture des participations.',
  'public.announce.entrants.size': {
    one: '{count} participant ; l’empreinte du fichier {file} est ' +
        '{fingerprint}.',
    many: '{count} de participants ; l’empreinte du fichier {file} est ' +
        '{fingerprint}.',
    other: '{count} participants ; l’empreinte du fichier {file} est ' +
        '{fingerprint}.',
  },
  'public.announce.entrants.size-tickets': '{size} ; l’empreinte du ' +
      'fichier {file} est {fingerprint}.',
  'public.announce.entrants.repeated': {
    one: '{count} participant a plusieurs billets, chacun sur sa propre ' +
        'ligne.',
    many: '{count} de participants ont plusieurs billets, chacun sur sa ' +
        'propre ligne.',
    other: '{count} participants ont plusieurs billets, chacun sur sa ' +
        'propre ligne.',
  },

  // ---- The time of the draw where the organiser is -------------------------
  'public.local.skipped': 'L’heure {time} n’existe pas dans le fuseau ' +
      '{zone} : on avance les horloges à ce moment-là. Indiquez une heure ' +
      'avant ou après le changement d’heure.',
  'public.local.twice-first': 'L’heure {time} existe deux fois dans le ' +
      'fuseau {zone}, car on recule les horloges : la première, {utc}, est ' +
      'retenue.',
  'public.local.twice-second': 'L’heure {time} existe deux fois dans le ' +
      'fuseau {zone}, car on recule les horloges : la seconde, {utc}, est ' +
      'retenue, comme le dit l’annonce ci-dessous.',

  // ---- An announcement pasted back into Announce's fields -----------------
  'public.pasted.note': 'Ces réglages viennent de l’annonce collée ' +
      'ci-dessous, que le tirage suit.',
  'public.pasted.note-with-list': {
    one: 'Ces réglages viennent de l’annonce collée ci-dessous, que le ' +
        'tirage suit. Elle désigne une liste de {count} participation dont ' +
        'le fichier {file} a l’empreinte {fingerprint} : pour tirer, la ' +
        'liste des participants doit être celle-là.',
    many: 'Ces réglages viennent de l’annonce collée ci-dessous, que le ' +
        'tirage suit. Elle désigne une liste de {count} de participations ' +
        'dont le fichier {file} a l’empreinte {fingerprint} : pour tirer, ' +
        'la liste des participants doit être celle-là.',
    other: 'Ces réglages viennent de l’annonce collée ci-dessous, que le ' +
        'tirage suit. Elle désigne une liste de {count} participations dont ' +
        'le fichier {file} a l’empreinte {fingerprint} : pour tirer, la ' +
        'liste des participants doit être celle-là.',
  },

  // ---- 2. Draw -------------------------------------------------------------
  'public.draw.heading': '2. Tirer au sort',
  'public.draw.intro': 'Quand la valeur est publiée, collez-la ici : le ' +
      'tour de drand tel que publié (son JSON, ou son numéro de tour et sa ' +
      'signature), que la page vérifie avec la clé publique de drand, ou le ' +
      'texte de la valeur, qui doit suivre la forme annoncée. La page en ' +
      'tire la graine et tire au sort les gagnants dans la liste ci-dessus, ' +
      'comme le dit l’annonce.',
  'public.draw.published-value.label': 'Valeur publiée',
  'public.draw.button': 'Tirer les gagnants',
  'public.draw.changed': 'L’annonce, la liste ou la valeur publiée a ' +
      'changé depuis ce tirage. Les gagnants et le procès-verbal ci-dessous ' +
      'sont toujours ceux de ce tirage ; appuyez sur Tirer les gagnants ' +
      'pour refaire le tirage.',
  'public.draw.winners.heading': 'Gagnants',
  'public.draw.reserves.heading': 'Suppléants',
  'public.draw.record.label': 'Procès-verbal du tirage',
  'public.draw.download-record.button': 'Télécharger record.txt',
  'public.draw.download-entrants.button': 'Télécharger entrants.txt',
  'public.draw.print.button': 'Imprimer le procès-verbal',

  'public.draw.announcement.in-status': 'l’annonce',
  'public.draw.entrants.in-status': 'les participants',
  'public.draw.published-value.in-status': 'la valeur publiée',

  'public.draw.announcement.missing': 'Faites d’abord l’annonce, ou collez ' +
      'celle que vous avez publiée.',
  'public.draw.entrants.missing':
      'Donnez la liste des participants, un par ligne.',
  'public.draw.entrants.not-announced': 'L’empreinte de cette liste est ' +
      '{fingerprint}, et non {announced} comme annoncé : ce n’est pas la ' +
      'liste pour laquelle l’annonce a été faite.',
  'public.draw.published-value.missing': 'Collez la valeur publiée.',
  'public.draw.clock-behind': 'L’horloge de cet appareil indique {now}, ' +
      'avant la publication du tour {round} le {time} : remettez l’horloge ' +
      'à l’heure, car le procès-verbal donne l’heure du tirage.',
  'public.draw.drawing': 'Tirage en cours…',
  'public.draw.failed': 'Rien n’a été tiré : voir les messages pour ' +
      '{fields}.',
  'public.draw.done': 'Terminé. La graine {seed} donne ces gagnants. ' +
      'Publiez le procès-verbal et {file}.',
  'public.draw.checked': 'C’est le tirage vérifié ci-dessous, avec son ' +
      'procès-verbal. Enregistrez un lot non retiré, puis publiez à nouveau ' +
      'le procès-verbal.',

  // ---- A prize not claimed -------------------------------------------------
  'public.substitute.heading': 'Un lot non retiré',
  'public.substitute.intro': 'Quand un gagnant ne retire pas son lot, ou ' +
      'reste injoignable, le lot revient au prochain suppléant pas encore ' +
      'appelé, dans l’ordre du tirage. Le procès-verbal garde toutes ses ' +
      'lignes et ajoute le remplacement à la fin ; publiez-le à nouveau.',
  'public.substitute.prize.label': 'Lot',
  'public.substitute.reason.label': 'Motif',
  'public.substitute.reason.placeholder': 'lot non retiré avant la date ' +
      'limite',
  'public.substitute.button': 'Le donner au suppléant suivant',

  'public.substitute.reason.in-status': 'le motif',
  // What the reason's message calls it, as a sentence begins.
  'public.substitute.reason.what': 'Le motif',
  'public.substitute.reason.missing': 'Dites pourquoi le lot revient à un ' +
      'suppléant : le procès-verbal garde le motif.',
  'public.substitute.failed': 'Rien n’a été enregistré : voir le message ' +
      'au motif.',
  'public.substitute.done': 'Le lot {prize} revient désormais au suppléant ' +
      '{reserve}, {name}. Le procès-verbal ci-dessus a le remplacement à la ' +
      'fin : publiez-le à nouveau.',
  'public.substitute.prize.numbered': 'Lot {number} — {holder}',
  'public.substitute.prize.named': 'Lot {number}, {prize} — {holder}',
  'public.substitute.no-reserves': 'Ce tirage n’a pas de suppléant : un ' +
      'lot non retiré demande un nouveau tirage, annoncé comme celui-ci.',
  'public.substitute.reserves-used': 'Tous les suppléants ont déjà reçu ' +
      'un lot : un lot non retiré demande désormais un nouveau tirage, ' +
      'annoncé comme celui-ci.',
  'public.substitute.reserves-left': {one: 'Il reste {count} suppléant.',
    many: 'Il reste {count} de suppléants.',
    other: 'Il reste {count} suppléants.'},

  // ---- The winners as the record has them now ------------------------------
  // A named prize and whom it goes to now.
  'public.holder.named': '{prize} — {holder}',
  'public.holder.passed-on': 'Retiré à {from} et donné au suppléant ' +
      '{reserve} le {time}, remplacement {number}. Motif : {reason}',
  'public.holder.took': 'A reçu le lot {prize} au remplacement {number}.',
  'public.holder.took-named': 'A reçu le lot {prize}, {name}, au ' +
      'remplacement {number}.',
  'public.holder.passed-it-on': 'L’a cédé au remplacement {number}.',

  // ---- 3. Check a draw -----------------------------------------------------
  'public.check.heading': '3. Vérifier un tirage',
  'public.check.guide': 'Comment vérifier un tirage, pas à pas',
  'public.check.guide-file': 'how_to_check_fr.html',
  'public.check.intro': 'Collez un procès-verbal de tirage et sa liste de ' +
      'participants (entrants.txt), et l’annonce si vous l’avez, ou ' +
      'choisissez leurs fichiers ou déposez-les sur les cases. La page ' +
      'vérifie le tour de drand ou que la valeur suit la forme annoncée, ' +
      'refait le tirage, réécrit le procès-verbal à partir de ce qu’elle a ' +
      'lu, et compare les deux ligne par ligne ; avec l’annonce, elle ' +
      'vérifie aussi que le tirage la suit.',
  'public.check.record.label': 'Procès-verbal du tirage',
  'public.check.entrants.label': 'Participants (entrants.txt)',
  'public.check.announcement.label': 'Annonce (facultatif)',
  'public.check.button': 'Vérifier',
  'public.check.continue.button':
      'Enregistrer un lot non retiré dans ce tirage',

  'public.check.record.in-status': 'le procès-verbal',
  'public.check.entrants.in-status': 'les participants',
  'public.check.announcement.in-status': 'l’annonce',

  'public.check.record.missing':
      'Collez ou choisissez le procès-verbal à vérifier.',
  'public.check.entrants.missing': 'Collez ou choisissez la liste des ' +
      'participants ({file}) dans laquelle le tirage a été fait.',
  'public.check.failed': 'Rien n’a été vérifié : voir les messages pour ' +
      '{fields}.',
  'public.check.checking': 'Vérification…',

  // ---- Find my entry -------------------------------------------------------
  'public.find.heading': 'Retrouver ma participation',
  'public.find.intro': 'Avec la liste ci-dessus, retrouvez les ' +
      'participations d’un nom, sans tenir compte des majuscules ni des ' +
      'accents, ou par un mot entier du nom, ou celles d’un code de billet, ' +
      'écrit exactement comme dans la liste ; après une vérification ' +
      'correcte, voyez aussi si l’une d’elles a gagné.',
  'public.find.entry.label': 'Nom ou code de billet',
  'public.find.button': 'Rechercher',
  'public.find.no-list':
      'Collez d’abord la liste des participants ({file}) ci-dessus.',
  'public.find.no-entry': 'Écrivez un nom, ou un code de billet tel ' +
      'qu’il figure dans la liste.',
  'public.find.unreadable': 'La liste ne peut pas être lue : {why}',

  // ---- The check link and the files chosen ---------------------------------
  'public.link.label': 'Lien de vérification',
  'public.link.copy.button': 'Copier le lien de vérification',
  'public.link.publish': 'Publiez {record}, {entrants} et {announcement}, ' +
      'nommés comme cette page les enregistre, dans le dossier de cette page ' +
      '({folder}). Quiconque ouvre le lien voit alors le tirage vérifié, ' +
      'sans rien à copier ni à coller.',
  'public.link.publish-unknown': 'Cette page est ouverte depuis un ' +
      'fichier, elle ne connaît donc pas l’adresse qu’elle aura : le lien ' +
      'fonctionne une fois cette page et {record}, {entrants} et ' +
      '{announcement}, nommés comme elle les enregistre, publiés ensemble ' +
      'dans un même dossier, avec l’adresse de ce dossier placée devant le ' +
      'lien.',
  'public.link.fetching': 'Récupération des fichiers que nomme le lien…',
  'public.link.missing': 'Le lien de vérification ne nomme aucun fichier ' +
      'pour cette case : ajoutez-y {part}, ou choisissez le fichier.',
  'public.link.from-disk': 'Cette page est ouverte depuis un fichier de ' +
      'cet appareil, et un navigateur ne récupère rien pour une telle page : ' +
      'choisissez les fichiers avec les boutons au-dessus des cases, ou ' +
      'déposez-les sur les cases.',
  'public.link.not-served': 'Cette page n’est pas servie par un site web ' +
      '(son adresse commence par {scheme}), elle ne récupère donc aucun ' +
      'fichier : choisissez les fichiers avec les boutons au-dessus des ' +
      'cases, ou déposez-les sur les cases.',
  'public.link.empty': 'Le lien de vérification donne ici un nom vide : un ' +
      'fichier à côté de la page se nomme comme {example}.',
  'public.link.unreadable': 'Le lien de vérification donne ici ' +
      '« {address} », qui n’est pas une adresse : rien n’a été récupéré.',
  'public.link.credentials': 'Le lien de vérification donne ' +
      '« {address} », une adresse avec un nom d’utilisateur ou un mot de ' +
      'passe : rien n’a été récupéré. La page ne récupère que des fichiers ' +
      'placés à côté d’elle, nommés comme {example}.',
  'public.link.other-scheme': 'Le lien de vérification donne ' +
      '« {address} », dont le protocole, {scheme}, n’est pas celui de cette ' +
      'page : rien n’a été récupéré. La page ne récupère que des fichiers ' +
      'placés à côté d’elle sur son propre site, nommés comme {example}.',
  'public.link.other-site': 'Le lien de vérification donne « {address} », ' +
      'sur un autre site ({site}) : rien n’a été récupéré. La page ne ' +
      'récupère que des fichiers placés à côté d’elle sur son propre site, ' +
      'nommés comme {example}.',
  'public.link.absolute': 'Le lien de vérification donne « {address} », ' +
      'une adresse complète : rien n’a été récupéré. La page ne récupère ' +
      'que des fichiers placés à côté d’elle, nommés comme {example}.',
  'public.link.unreachable': '{file} n’a pas pu être récupéré : la ' +
      'connexion a échoué ou le site l’a refusée. Rouvrez le lien, ou ' +
      'choisissez le fichier.',
  'public.link.not-found': '{file} n’est pas à côté de cette page sur son ' +
      'site (HTTP 404) : publiez-le là, ou choisissez le fichier.',
  'public.link.http-error': '{file} n’a pas pu être récupéré : le site a ' +
      'répondu HTTP {status}.',
  'public.file.record.button': 'Choisir le fichier du procès-verbal',
  'public.file.entrants.button': 'Choisir le fichier des participants',
  'public.file.announcement.button': 'Choisir le fichier de l’annonce',
  'public.file.not-utf8': '{file} n’est pas du texte UTF-8, comme la page ' +
      'enregistre ses fichiers : il n’a pas été lu.',
  'public.file.too-large': '{file} fait {size} Mo ; les fichiers d’un ' +
      'tirage font quelques Mo au plus, et un fichier de plus de {most} Mo ' +
      'n’est pas lu.',

  // ---- The results as a spreadsheet (results_csv.js) ----------------------
  'public.results.download.button': 'Télécharger results.csv',
  // The header row of results.csv.
  'public.results.column.prize-number': 'Numéro du lot',
  'public.results.column.prize': 'Lot',
  'public.results.column.name': 'Nom',
  'public.results.column.entry': 'Participation',
  'public.results.column.ticket': 'Billet',
  'public.results.column.drawn-as': 'Tiré comme',
  'public.results.column.place': 'Rang',
  'public.results.column.substitutions': 'Remplacements',
  // A place's cells: how it was drawn, and which of its name's tickets it
  // is ({tickets}: how many the name has).
  'public.results.winner': 'Gagnant',
  'public.results.reserve': 'Suppléant',
  'public.results.ticket': '{ticket} sur {tickets}',
  // A substitution, in the row of the entry it took a prize from (from)
  // and in the row of the reserve it gave it to (to); {name}: the prize's
  // name, where the prizes have names; {from}, {to}: the entries as the
  // record names them.
  'public.results.substitution.from': 'Remplacement {number}, le {time} : ' +
      'le lot {prize} est passé de cette participation au suppléant ' +
      '{reserve}, {to}. Motif : {reason}',
  'public.results.substitution.from-named': 'Remplacement {number}, le ' +
      '{time} : le lot {prize} ({name}) est passé de cette participation au ' +
      'suppléant {reserve}, {to}. Motif : {reason}',
  'public.results.substitution.to': 'Remplacement {number}, le {time} : ' +
      'le lot {prize}, retiré à {from}, est revenu à cette participation, ' +
      'suppléant {reserve}. Motif : {reason}',
  'public.results.substitution.to-named': 'Remplacement {number}, le ' +
      '{time} : le lot {prize} ({name}), retiré à {from}, est revenu à cette ' +
      'participation, suppléant {reserve}. Motif : {reason}',

  // ---- The winners sheet for a noticeboard (winners_sheet.js) -------------
  'public.sheet.print.button': 'Imprimer la liste des gagnants',
  // The sheet's title when the draw has none.
  'public.sheet.title.untitled': 'Les gagnants de notre tirage',
  'public.sheet.organiser': 'Organisé par {organiser}.',
  'public.sheet.drawn': 'Tiré le {time}.',
  'public.sheet.winners.heading': 'Gagnants',
  'public.sheet.reserves.heading': 'Suppléants',
  'public.sheet.prize.numbered': 'Lot {number}',
  'public.sheet.entry': 'Participation {entry}',
  'public.sheet.entry-ticket':
      'Participation {entry}, billet {ticket} sur {tickets}',
  // Under a prize's holder now, once for each time the prize was passed
  // on; {from}: whom it was drawn for, as the record names them.
  'public.sheet.passed-on': 'Retiré à {from} et donné au suppléant ' +
      '{reserve}. Motif : {reason}',
  'public.sheet.reserve.holds': 'A désormais {prize}.',
  'public.sheet.reserve.passed-on': 'A reçu {prize}, puis l’a cédé.',
  'public.sheet.check.heading': 'Vérifier ce tirage',
  'public.sheet.check.link': 'Scannez le code, ou tapez ce lien, pour ' +
      'vérifier vous-même le tirage avec ses fichiers publiés, {record} et ' +
      '{entrants} :',
  'public.sheet.check.no-link': 'Pour vérifier vous-même le tirage, ' +
      'ouvrez la page du tirage, allez à Vérifier un tirage et donnez-lui ' +
      'les fichiers publiés, {record} et {entrants}.',
  'public.sheet.fingerprint': 'Empreinte du fichier {file} (SHA-256) : ' +
      '{fingerprint}',
  'public.sheet.qr.label': 'QR code du lien qui vérifie ce tirage',

  // ---- The import of a list ------------------------------------------------
  'import.heading': 'Importer depuis un tableur (CSV ou TSV)',
  'import.intro': 'Enregistrez le tableau en CSV ou TSV, en UTF-8 : sa ' +
      'première ligne nomme les colonnes, et chaque ligne en dessous est un ' +
      'participant, qui aura autant de lignes dans la liste que de billets, ' +
      'dans l’ordre du fichier.',
  'import.file.label': 'Fichier du tableur',
  'import.table.label': 'Ou collez le tableau',
  'import.name-column.label': 'Colonne des noms',
  'import.tickets-column.label': 'Colonne des billets',
  'import.button': 'Mettre ces participants dans la liste',
  'import.tickets-column.none': 'Pas de colonne de billets : un billet ' +
      'chacun',

  'import.file.too-large': '{file} fait {size} Mo ; une liste de ' +
      'participants se lit dans un fichier de {most} Mo au plus.',
  'import.file.not-utf8': '{file} n’est pas du texte UTF-8. Enregistrez le ' +
      'tableau au format « CSV UTF-8 » (ou en CSV ou TSV avec l’encodage ' +
      'UTF-8) et choisissez ce fichier.',
  'import.table.missing': 'Choisissez un fichier, ou collez un tableau ' +
      'dont la première ligne nomme les colonnes.',
  'import.table.no-entrant': 'Aucune ligne du tableau ne donne de ' +
      'participant : voir pourquoi ci-dessous.',
  'import.put-in-list': {
    one: 'La liste des participants ci-dessus contient maintenant cette ' +
        'ligne.',
    many: 'La liste des participants ci-dessus contient maintenant ces ' +
        '{count} de lignes.',
    other: 'La liste des participants ci-dessus contient maintenant ces ' +
        '{count} lignes.',
  },

  // A delimiter as the messages name it.
  'import.delimiter.comma': 'virgule',
  'import.delimiter.tab': 'tabulation',
  'import.delimiter.semicolon': 'point-virgule',
  'import.delimiter.other': '« {delimiter} »',

  'import.table.no-csv': '{csv} n’est pas chargé : la page en a besoin à ' +
      'côté du script {script} pour lire un tableur.',
  'import.table.line-ends': '{csv} n’a pas lu les fins de ligne du tableau ' +
      'comme cette page l’attend, le tableau n’est donc pas importé.',
  'import.table.quote-not-closed': 'Ligne {row} : un champ entre ' +
      'guillemets s’ouvre là et n’est jamais fermé, et tout ce qui suit ne ' +
      'serait qu’un seul champ. Fermez-le avec ", ou retirez le guillemet.',
  'import.table.quote-goes-on': 'Ligne {row} : un champ entre guillemets ' +
      'continue après son guillemet fermant : après le " fermant vient le ' +
      'séparateur ({delimiter}) ou la fin de la ligne. Un guillemet dans un ' +
      'champ entre guillemets s’écrit deux fois ("").',
  // Papa Parse's own words for what it could not read.
  'import.table.unreadable': 'Ligne {row} : {why}.',
  'import.table.empty': 'Le tableau est vide : donnez un tableau ' +
      'enregistré en CSV ou TSV, dont la première ligne nomme les colonnes.',
  'import.table.no-header': 'La ligne 1 est vide : la première ligne est ' +
      'l’en-tête, qui nomme les colonnes, par exemple « Nom,Billets ».',
  'import.table.no-rows': 'Le tableau a un en-tête et aucune ligne en ' +
      'dessous : les participants sont dans les lignes à partir de la ' +
      'ligne 2.',
  'import.table.too-many': 'Les lignes donnent {total} billets en tout, et ' +
      'un tirage prend au plus {most} participations : la liste serait trop ' +
      'longue pour le tirage.',
  // A column without a name in the header, by its letter.
  'import.column.unnamed': 'Colonne {letter}',
  'import.column.choose-names': 'Choisissez la colonne des noms.',
  'import.column.choose-tickets': 'Choisissez la colonne des billets.',
  'import.column.same': 'La colonne des billets est celle des noms : ' +
      'choisissez-en une autre, ou aucune colonne de billets.',
  // What a message of the list's own rules begins with in place of the
  // line of the list: the row that gave that line.
  'import.row.name': 'Le nom de la ligne {row}',

  // Why a row gives no entrant, as "Skipped row 3: ..." goes on.
  'import.skipped.empty': 'la ligne est vide',
  'import.skipped.no-name': 'le nom est vide',
  'import.skipped.no-tickets': 'les billets sont vides',
  'import.skipped.not-whole': 'les billets « {tickets} » ne sont pas un ' +
      'nombre entier à partir de 1',
  'import.skipped.too-many': 'les billets « {tickets} » dépassent {most}, ' +
      'le plus grand nombre de participations d’un tirage',

  // What an import read and left out.
  'import.summary.read': 'Lu : {rows}, {entrants}, {tickets}.',
  'import.summary.rows': {one: '{count} ligne',
    many: '{count} de lignes', other: '{count} lignes'},
  'import.summary.entrants': {one: '{count} participant',
    many: '{count} de participants', other: '{count} participants'},
  'import.summary.tickets': {one: '{count} billet',
    many: '{count} de billets', other: '{count} billets'},
  'import.summary.delimiter-line': 'La première ligne du fichier fixait ' +
      'le séparateur ({delimiter}) et n’est pas une ligne du tableau : ' +
      'l’en-tête qui la suit est la ligne 1.',
  'import.summary.skipped': 'Ligne {row} ignorée : {why}.',
  'import.summary.formula': 'Attention, ligne {row} : « {name} » est ' +
      'importé tel quel, mais un tableur pourrait l’exécuter comme une ' +
      'formule.',
  'import.summary.repeated': {
    one: '« {name} » figure sur plusieurs lignes (lignes {rows}) : les ' +
        'billets de ces lignes sont additionnés.',
    many: '{count} de noms figurent sur plusieurs lignes, comme « {name} » ' +
        '(lignes {rows}) : les billets de chaque nom sont additionnés.',
    other: '{count} noms figurent sur plusieurs lignes, comme « {name} » ' +
        '(lignes {rows}) : les billets de chaque nom sont additionnés.',
  },
  'import.summary.more-rows': {one: '{rows} et {count} autres',
    many: '{rows} et {count} autres',
    other: '{rows} et {count} autres'},
  'import.summary.nothing': 'Aucune ligne ne donne de participant : il ' +
      'n’y a rien à importer.',

  // ---- The show (show_boards.js, show_view.js) ----------------------------
  'public.show.button': 'Montrer le tirage à la salle',
  'public.show.order.label': 'Montrer les lots',
  'public.show.order.first': 'Premier lot d’abord',
  'public.show.order.last': 'Dernier lot d’abord',
  'public.show.view.label': 'Le tirage, montré lot par lot',
  'public.show.back': 'Précédent',
  'public.show.next': 'Suivant',
  'public.show.close': 'Fermer la présentation',
  'public.show.keys': 'Suivant : Espace, → ou Page suivante. Précédent : ← ' +
      'ou Page précédente. Fermer : Échap.',
  'public.show.step': 'Écran {step} sur {count}',
  'public.show.title.order-first': {
    one: 'Un lot à dévoiler.',
    many: '{count} de lots, dévoilés du premier au dernier.',
    other: '{count} lots, dévoilés du premier au dernier.',
  },
  'public.show.title.order-last': {
    one: 'Un lot à dévoiler.',
    many: '{count} de lots, dévoilés du dernier au premier.',
    other: '{count} lots, dévoilés du dernier au premier.',
  },
  'public.show.title.made': 'Les gagnants sont déjà tirés et consignés au ' +
      'procès-verbal : cette présentation ne fait que les dévoiler, lot par ' +
      'lot, tels que le procès-verbal les donne.',
  'public.show.end.heading': 'Tous les lots sont dévoilés',
  'public.show.end.no-reserves': 'Ce tirage n’a pas de suppléants.',
  'public.show.check.link': 'Chacun peut vérifier ce tirage avec ses ' +
      'fichiers publiés, {record} et {entrants}, à ce lien :',
  'public.show.needs-record': 'La présentation était ouverte quand cette ' +
      'page a été rechargée, mais un tirage fait sur la page disparaît au ' +
      'rechargement, et la présentation ne montre qu’un procès-verbal que ' +
      'la page détient. Pour la montrer à nouveau, refaites le tirage ici, ' +
      'ou ouvrez le lien de vérification de ses fichiers publiés et ' +
      'montrez-la depuis la vérification.',

  // ---- The prize chooser ----------------------------------------------------
  'public.substitute.prize.holder': 'Il revient maintenant à {holder}.',
});
