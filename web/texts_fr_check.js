// A check's answers and the draw's rules: what the page and numora-check.js
// say of a record, an announcement, a list, a value's form and a drand
// round. French.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('fr', {
  // ---- How the rules' messages are put together (plain_text.js) --------
  // Between items of a list, and before its last where it reads "A, B and
  // C"; between the sentences of one answer.
  'rules.join.comma': ', ',
  'rules.join.and': ' et ',
  'rules.join.sentences': ' ',
  // A quoted stretch of text that was cut short, at its end or its start.
  'rules.quote.cut-end': '{text}…',
  'rules.quote.cut-start': '…{text}',
  // The files whose lines are read, as a message names them, and a line of
  // one ({file}: rules.file.*).
  'rules.file.list': 'la liste',
  'rules.file.record': 'le procès-verbal',
  'rules.file.announcement': 'l’annonce',
  'rules.file.line': 'La ligne {line} dans {file}',

  // ---- Reading text (plain_text.js) ------------------------------------
  // {what}: what holds the character, "The title", "Line 3 of the list".
  'rules.characters.broken': '{what} contient un caractère cassé (une ' +
      'moitié de paire UTF-16), qui n’a pas de forme UTF-8.',
  'rules.characters.replaced': '{what} contient le caractère U+FFFD ' +
      '(\uFFFD), qui remplace un texte qui n’était pas de l’UTF-8 valide : ' +
      'ses octets ne sont pas connus. Donnez le texte tel que publié, en ' +
      'UTF-8.',
  // The characters that end a line for some programs only.
  'rules.line-end.cr': 'un retour chariot (CR) sans saut de ligne après lui',
  'rules.line-end.line-separator': 'un séparateur de ligne',
  'rules.line-end.paragraph-separator': 'un séparateur de paragraphe',
  'rules.line-end.nel': 'un caractère de ligne suivante (NEL)',
  'rules.line-end.vertical-tab': 'une tabulation verticale',
  'rules.line-end.form-feed': 'un saut de page',
  // {what}: the line, rules.file.line; {character}: as shown, <U+2028>;
  // {name}: the character's rules.line-end.* name.
  'rules.line-end.lone-cr': '{what} contient {character}, {name}, que ' +
      'certains programmes prennent pour une fin de ligne et d’autres non : ' +
      'ils ne liraient pas tous les lignes que cette vérification lit. ' +
      'Enregistrez le fichier avec des fins de ligne LF ou CR-LF.',
  'rules.line-end.odd': '{what} contient {character}, {name}, que ' +
      'certains programmes prennent pour une fin de ligne et d’autres non : ' +
      'ils ne liraient pas tous les lignes que cette vérification lit. ' +
      'Retirez-le.',
  // count: how many characters are named in {characters}.
  'rules.shown.unshown': {
    one: '{what} contient {characters}, un caractère qui n’affiche rien ou ' +
        'change la lecture du texte autour de lui : retirez-le.',
    many: '{what} contient {characters}, des caractères qui n’affichent ' +
        'rien ou changent la lecture du texte autour d’eux : retirez-les.',
    other: '{what} contient {characters}, des caractères qui n’affichent ' +
        'rien ou changent la lecture du texte autour d’eux : retirez-les.',
  },
  'rules.sha256.no-curves': '{curves} n’est pas chargé : la page en a ' +
      'besoin à côté du script {script} pour calculer le SHA-256.',

  // ---- The console's draw (console_draw.js) ----------------------------
  // count: the list's entries, its lines (a name on several lines has
  // several tickets, and may win on each).
  'rules.places.too-few-entrants': {
    one: 'Il y a {places} gagnants et suppléants, mais seulement {count} ' +
        'participation dans la liste : chaque participation est tirée une ' +
        'fois au plus.',
    many: 'Il y a {places} gagnants et suppléants, mais seulement {count} ' +
        'de participations dans la liste : chaque participation est tirée ' +
        'une fois au plus.',
    other: 'Il y a {places} gagnants et suppléants, mais seulement {count} ' +
        'participations dans la liste : chaque participation est tirée une ' +
        'fois au plus.',
  },
  'rules.places.too-many': 'Il y a {count} gagnants et suppléants ; un ' +
      'tirage en donne au plus {most}.',
  'rules.prizes.too-many': 'Il y a {count} lots ; un tirage en donne au ' +
      'plus {most}.',
  'rules.draw.wrong-count':
      'Le tirage a donné {given} numéros, et non {count}.',
  'rules.draw.outside-list':
      'Le tirage a donné un numéro en dehors de la liste.',

  // ---- A published value and its form (value_form.js) ------------------
  'rules.seed.empty-value': 'La valeur publiée est vide : donnez la ' +
      'valeur d’où vient la graine.',
  'form.subject.value': 'La valeur publiée',
  'form.subject.form': 'La forme de la valeur',
  'form.parse.example': 'Lotto 6 aus 49 on 2027-01-09: # # # # # #, ' +
      'Superzahl #',
  'form.parse.empty': 'Écrivez la forme sous laquelle la valeur sera ' +
      'publiée, avec # pour chacun de ses nombres, par exemple ' +
      '« {example} ».',
  'form.parse.no-place': 'La forme n’a pas de # : écrivez # là où ' +
      'chaque nombre de la valeur se placera, par exemple « {example} » ' +
      '(## écrit le signe # lui-même).',
  'form.parse.no-words': 'La forme n’a pas de mots : dites-y ce qui est ' +
      'publié et par qui, par exemple « {example} ». Des nombres seuls ne ' +
      'disent pas de quels nombres il s’agit.',
  // {pair}: the place and the digit beside it, "#5".
  'form.parse.beside-number': 'Dans la forme, « {pair} » colle une place ' +
      'de nombre (#) à un autre nombre : mettez une espace ou un signe ' +
      'entre eux, pour que les nombres se distinguent.',
  'form.fit.empty': 'Collez la valeur publiée.',
  // Where in a value a message points ({where}), and what stands there
  // ({rest}, {form}).
  'form.fit.at-start': 'au début',
  'form.fit.after': 'après « {text} »',
  'form.fit.stretch': '« {text} »',
  'form.fit.nothing-more': 'rien de plus',
  'form.fit.needs-number': 'La valeur ne suit pas la forme annoncée : ' +
      '{where}, la forme a un nombre (#), et la valeur a {rest}.',
  'form.fit.differs': 'La valeur ne suit pas la forme annoncée : {where}, ' +
      'la forme continue par {form}, et la valeur par {rest}.',
  'form.fit.leading-zero': 'La valeur écrit le nombre {number} avec un ' +
      'zéro en tête : écrivez {bare}, car chaque nombre ne s’écrit que ' +
      'd’une seule façon.',
  'form.fit.too-long': 'La valeur continue là où la forme annoncée se ' +
      'termine : {rest} dépasse ce que contient la forme.',

  // ---- The list of entrants (entrants_list.js) -------------------------
  'list.subject.list': 'La liste',
  // {what}: the line, rules.file.line; {characters}: U+200B, U+2060
  'list.read.blank-line': '{what} n’a aucun caractère visible (seulement ' +
      '{characters}) : écrivez-y un nom, ou retirez la ligne.',
  'list.read.empty': 'La liste n’a aucun participant.',
  'list.read.too-many': 'La liste compte {count} participations ; un ' +
      'tirage en prend au plus {most}, autant que de numéros qu’il peut ' +
      'tirer.',
  // The alphabets a name may mix; {scripts} joins them.
  'list.script.latin': 'latin',
  'list.script.cyrillic': 'cyrillique',
  'list.script.greek': 'grec',
  // An entry or a prize as a warning names it; {entries} and {prizes}
  // join them.
  'list.warning.entry': '« {name} » (participation {entry})',
  'list.warning.entry-scripts':
      '« {name} » (participation {entry}, {scripts})',
  'list.warning.prize': '« {name} » (lot {prize})',
  'list.warning.prize-scripts': '« {name} » (lot {prize}, {scripts})',
  'list.warning.look-alike': 'Des noms qui se ressemblent, chacun une ' +
      'participation à part : {entries}.',
  'list.warning.hidden': 'Des noms avec des caractères qui n’affichent ' +
      'rien : {entries}.',
  'list.warning.mixed': 'Des noms qui mêlent lettres latines et lettres ' +
      'cyrilliques ou grecques : {entries}.',
  'list.warning.record-words': 'Des noms qui se lisent comme les mots du ' +
      'procès-verbal : {entries}.',
  'list.warning.prizes-alike': 'Des lots aux noms qui se ressemblent, ' +
      'chacun un lot à part : {prizes}.',

  // ---- An entrant finding their entry (find_entry.js) ------------------
  'list.find.missing': '« {name} » n’est pas dans la liste, dans aucune ' +
      'orthographe, ni comme mot entier d’un nom de la liste.',
  // count: how many entries are the name's.
  'list.find.entries': {
    one: '« {name} » est la participation {entries} de la liste.',
    many: '« {name} » correspond aux participations {entries} de la liste.',
    other: '« {name} » correspond aux participations {entries} de la liste.',
  },
  'list.find.winner': 'La participation {entry} est le gagnant {place}.',
  // {name}: the prize's name, where the prizes have names.
  'list.find.winner-prize':
      'La participation {entry} est le gagnant {place} ({name}).',
  'list.find.reserve': 'La participation {entry} est le suppléant {place}.',
  'list.find.substitution-from': 'Le remplacement {number} a retiré le lot ' +
      '{prize} à la participation {entry} pour le donner au suppléant ' +
      '{reserve}.',
  'list.find.substitution-from-prize': 'Le remplacement {number} a retiré ' +
      'le lot {prize} ({name}) à la participation {entry} pour le donner au ' +
      'suppléant {reserve}.',
  'list.find.substitution-to': 'Le remplacement {number} a donné le lot ' +
      '{prize} à la participation {entry}, suppléant {reserve}.',
  'list.find.substitution-to-prize': 'Le remplacement {number} a donné le ' +
      'lot {prize} ({name}) à la participation {entry}, suppléant {reserve}.',
  'list.find.not-drawn': {
    one: 'Elle n’est ni gagnante ni suppléante.',
    many: 'Aucune n’est gagnante ni suppléante.',
    other: 'Aucune n’est gagnante ni suppléante.',
  },
  'list.find.not-checked': {
    one: 'Vérifiez le tirage avec son procès-verbal pour savoir si elle a ' +
        'gagné.',
    many: 'Vérifiez le tirage avec son procès-verbal pour savoir si l’une ' +
        'd’elles a gagné.',
    other: 'Vérifiez le tirage avec son procès-verbal pour savoir si l’une ' +
        'd’elles a gagné.',
  },
  'list.find.look-alike': 'Des noms qui se ressemblent mais sont d’autres ' +
      'participations : {entries}.',

  // ---- Find my entry, in any spelling (find_entry.js) ------------------
  // Between the paragraphs of an answer that gives several names.
  'list.find.between-paragraphs': '\n',
  'list.find.missing-code': '« {name} » n’est pas dans la liste : un code ' +
      'de billet doit être écrit exactement comme dans la liste.',
  // count: how many names of the list match, none of them written as
  // {name} is.
  'list.find.spelled-otherwise': {
    one: 'Aucune participation n’est écrite exactement « {name} », mais un ' +
        'nom de la liste y correspond, dans une autre orthographe ou par ' +
        'certains de ses mots.',
    many: 'Aucune participation n’est écrite exactement « {name} », mais ' +
        '{count} de noms de la liste y correspondent, dans d’autres ' +
        'orthographes ou par certains de leurs mots.',
    other: 'Aucune participation n’est écrite exactement « {name} », mais ' +
        '{count} noms de la liste y correspondent, dans d’autres ' +
        'orthographes ou par certains de leurs mots.',
  },
  // count: how many other names match besides the one written as {name}.
  'list.find.also': {
    one: 'Un autre nom de la liste correspond à « {name} », dans une autre ' +
        'orthographe ou par certains de ses mots ; c’est un participant ' +
        'distinct.',
    many: '{count} d’autres noms de la liste correspondent à « {name} », ' +
        'dans d’autres orthographes ou par certains de leurs mots ; chacun ' +
        'est un participant distinct.',
    other: '{count} autres noms de la liste correspondent à « {name} », ' +
        'dans d’autres orthographes ou par certains de leurs mots ; chacun ' +
        'est un participant distinct.',
  },
  // count: the names that match and are not given; {shown}: those given.
  'list.find.more': {
    one: 'Les {shown} premiers sont donnés ici, et un de plus ne l’est ' +
        'pas : écrivez davantage du nom pour le trouver.',
    many: 'Les {shown} premiers sont donnés ici, et {count} de plus ne le ' +
        'sont pas : écrivez davantage du nom pour affiner la recherche.',
    other: 'Les {shown} premiers sont donnés ici, et {count} de plus ne le ' +
        'sont pas : écrivez davantage du nom pour affiner la recherche.',
  },

  // ---- A drand round (drand.js) ----------------------------------------
  'drand.round.no-curves': '{curves} n’est pas chargé : la page en a ' +
      'besoin à côté du script {script} pour vérifier la signature d’un ' +
      'tour.',
  'drand.round.not-genuine': 'La signature n’est pas valide pour la clé ' +
      'publique de drand quicknet : ce n’est pas un vrai tour de quicknet, ' +
      'ou il a été modifié.',
  // {json}: the shape of drand's JSON.
  'drand.paste.shape': 'Collez le tour tel que drand le publie, {json}, ou ' +
      'son numéro de tour et sa signature séparés par une espace ou un ' +
      'retour à la ligne.',
  'drand.round.not-whole': 'Un tour est un nombre entier à partir de 1, ' +
      'et non {round}.',
  'drand.time.invalid': 'Ce n’est pas une heure valide.',
  'drand.time.before-first': 'drand quicknet a publié son premier tour le ' +
      '{time} ; il n’y a aucun tour avant.',
  'drand.round.beyond-calendar':
      'Le tour {round} tombe au-delà des dates d’un calendrier.',
  'drand.chain.other-hash': 'Le hash de chaîne {hash} est celui d’une ' +
      'autre chaîne drand, pas de quicknet : un tour d’une autre chaîne ' +
      'n’est pas valide pour la clé publique de drand quicknet.',
  'drand.chain.other-address': 'L’adresse {address} est celle d’une autre ' +
      'chaîne drand, pas de quicknet : un tour d’une autre chaîne n’est pas ' +
      'valide pour la clé publique de drand quicknet.',
  // {value}: as pasted, in JSON.
  'drand.paste.round-not-whole': 'Le tour doit être un nombre entier à ' +
      'partir de 1, et non {value}.',
  'drand.paste.round-beyond': 'Le tour doit être un nombre entier à partir ' +
      'de 1, et non un nombre au-delà de tout tour.',
  'drand.paste.signature-not-text': 'La signature doit être un texte de ' +
      '{digits} chiffres hexadécimaux, et non {value}.',
  'drand.paste.signature-not-hex': 'La signature doit compter {digits} ' +
      'chiffres hexadécimaux (0-9, a-f) ; elle contient {character}.',
  'drand.paste.signature-length': 'La signature doit compter {digits} ' +
      'chiffres hexadécimaux ; elle en a {length}.',
  'drand.paste.default-chain': 'Les signatures de 192 chiffres sont celles ' +
      'de la chaîne par défaut de drand, qui n’est pas quicknet.',
  'drand.paste.randomness-not-text': 'L’aléa (randomness) doit être un ' +
      'texte de {digits} chiffres hexadécimaux, et non {value}.',
  'drand.paste.randomness-not-hex': 'L’aléa (randomness) doit compter ' +
      '{digits} chiffres hexadécimaux (0-9, a-f) ; il contient {character}.',
  'drand.paste.randomness-length': 'L’aléa (randomness) doit compter ' +
      '{digits} chiffres hexadécimaux ; il en a {length}.',
  // {error}: what JSON.parse says.
  'drand.paste.not-json':
      'Le tour collé n’est pas du JSON valide ({error}).',
  'drand.paste.not-round': 'Le JSON collé n’est pas un tour.',
  'drand.paste.no-field': 'Le tour collé n’a pas de champ « {field} ».',
  'drand.paste.address-only': 'C’est l’adresse du tour, pas le tour : ' +
      'ouvrez-la et collez ce qu’elle affiche.',
  'drand.paste.other-round': 'L’adresse est celle du tour {address}, mais ' +
      'le tour collé est le {round}.',
  'drand.signature.bytes': 'Une signature fait 48 octets (96 chiffres ' +
      'hexadécimaux), et non {count}.',
  'drand.signature.not-compressed': 'La signature n’est pas écrite comme ' +
      'un point compressé (son premier chiffre doit aller de 8 à f) : ce ' +
      'n’est pas une signature de quicknet.',
  'drand.signature.infinity': 'La signature est le point à l’infini, qui ' +
      'n’est pas une signature valide.',
  'drand.signature.not-standard': 'La signature n’est pas l’encodage ' +
      'standard de son point : sa coordonnée x y est écrite plus le nombre ' +
      'premier du corps. drand publie chaque signature dans son unique ' +
      'encodage standard ; un second encodage donnerait un second aléa pour ' +
      'le même tour.',
  'drand.round.not-announced': 'C’est le tour {round}, mais le tirage a ' +
      'été annoncé pour le tour {announced}.',
  'drand.round.other-randomness': 'La signature est valide, mais l’aléa ' +
      'donné n’est pas le SHA-256 de la signature ({randomness}) : le tour ' +
      'a été modifié.',

  // ---- The check of a record (record_check.js) -------------------------
  'check.answer.correct': 'Correct.',
  'check.answer.not-correct': 'Incorrect.',
  // count: the lines that differ, always more than one.
  'check.answer.lines-differ': {
    one: 'En tout, {count} ligne diffère.',
    many: 'En tout, {count} de lignes diffèrent.',
    other: 'En tout, {count} lignes diffèrent.',
  },
  // Where a text differs from the one made again. {recorded} and
  // {expected} are its lines as they stand, in the record's language.
  'check.record.ended': 'Le procès-verbal s’arrête après la ligne ' +
      '{last} ; la ligne {line} devrait être « {expected} ».',
  'check.record.reads': 'La ligne {line} du procès-verbal est ' +
      '« {recorded} ».',
  'check.record.extra': 'La ligne {line} du procès-verbal, « {recorded} », ' +
      'ne devrait pas y être : le procès-verbal s’arrête avant.',
  'check.record.differs': 'La ligne {line} du procès-verbal est ' +
      '« {recorded} » alors qu’elle devrait être « {expected} ».',
  'check.announcement.ended': 'L’annonce s’arrête après la ligne {last} ; ' +
      'la ligne {line} devrait être « {expected} ».',
  'check.announcement.reads': 'La ligne {line} de l’annonce est ' +
      '« {recorded} ».',
  'check.announcement.extra': 'La ligne {line} de l’annonce, ' +
      '« {recorded} », ne devrait pas y être : l’annonce s’arrête avant.',
  'check.announcement.differs': 'La ligne {line} de l’annonce est ' +
      '« {recorded} » alors qu’elle devrait être « {expected} ».',
  'check.announcement.empty': 'L’annonce donnée est vide : donnez ' +
      'l’annonce telle qu’elle a été publiée, ou aucune pour vérifier le ' +
      'procès-verbal seul.',
  'check.subject.announcement': 'L’annonce',
  // Why a differing field matters, when its line alone does not say.
  'check.hint.version': 'Cette vérification se fait avec une autre ' +
      'version de Numora : vérifiez le procès-verbal avec la version qui ' +
      'l’a établi.',
  'check.hint.list': 'La liste donnée n’est pas celle dans laquelle le ' +
      'tirage a été fait, ou le procès-verbal a été modifié.',
  // {why}: why the list cannot be read, in sentences.
  'check.list.refused': 'La liste des participants donnée ne peut pas être ' +
      'celle du tirage : {why}',
  'check.list.line-reads': 'La ligne est « {line} ».',
  'check.time.ahead': 'Cette date tombe plus d’un jour après l’horloge de ' +
      'cet appareil, {now} : elle n’est pas encore arrivée. (Un jour est ' +
      'toléré pour les horloges mal réglées.)',
  'check.time.before-round': 'C’est avant la publication du tour {round}, ' +
      'le {time} : aucun tirage ne pouvait l’utiliser à ce moment-là.',
  'check.follows.other-announcement': 'L’annonce donnée n’est pas celle ' +
      'que nomme le procès-verbal.',
  // {line}: the announcement's line as the record should have it; {field}:
  // the name of a field it lacks.
  'check.follows.says': 'Le tirage ne suit pas l’annonce donnée, qui dit ' +
      '« {line} ».',
  // {field}: the field's name as the record writes it.
  'check.follows.lacks': 'Le tirage ne suit pas l’annonce donnée, qui n’a ' +
      'pas de ligne « {field} ».',
  // What copying may have done to a file ({changes} joins them), and how
  // the file fingerprinted was saved.
  'check.copy.bom': 'une marque d’ordre des octets (BOM) au début',
  'check.copy.crlf': 'des fins de ligne CR-LF',
  'check.copy.spaces': 'des blancs en début ou en fin de ligne',
  'check.copy.blank': 'des lignes vides',
  'check.copy.end': 'pas de fin de ligne après sa dernière ligne',
  'check.copy.other': 'd’autres blancs',
  'check.copy.list': 'Le fichier {file} donné n’est pas, octet pour octet, ' +
      'le fichier dont l’empreinte a été prise : il a {changes}. ' +
      'L’empreinte est celle des mêmes lignes telles que la page les ' +
      'enregistre, un nom par ligne, sans blanc autour et sans ligne vide, ' +
      'chaque ligne terminée par un LF seul, et sans marque d’ordre des ' +
      'octets ; sha256sum donne une autre empreinte pour le fichier tel ' +
      'qu’il est donné.',
  'check.copy.announcement': 'L’annonce donnée n’est pas, octet pour ' +
      'octet, le fichier dont l’empreinte a été prise : elle a {changes}. ' +
      'L’empreinte est celle des mêmes lignes telles que la page les ' +
      'enregistre, chaque ligne terminée par un LF seul, sans blanc en fin ' +
      'de ligne, sans ligne vide après la dernière et sans marque d’ordre ' +
      'des octets ; sha256sum donne une autre empreinte pour le fichier tel ' +
      'qu’il est donné.',
  // A correct check's sentences.
  'check.seed.drand': 'La graine vient du tour {round} de drand quicknet, ' +
      'publié le {time}, dont la signature est valide pour la clé publique ' +
      'de quicknet.',
  'check.seed.value': 'La graine vient de la valeur « {value} », qui suit ' +
      'la forme annoncée, « {form} », avec ces nombres relevés, dans ' +
      'l’ordre :\nNombres relevés : {numbers}\nQue ce soit bien la valeur ' +
      'publiée, seul celui qui la publie peut le montrer : comparez ces ' +
      'nombres un par un avec les siens.',
  'check.answer.drawn-again': 'La liste, la graine, la ligne de commande ' +
      'et chaque gagnant et suppléant sont conformes au procès-verbal.',
  // count: the substitutions, one or more.
  'check.answer.substitutions': {
    one: 'Le remplacement a donné son lot au prochain suppléant pas encore ' +
        'appelé.',
    many: 'Chacun des {count} de remplacements a donné son lot au prochain ' +
        'suppléant pas encore appelé.',
    other: 'Chacun des {count} remplacements a donné son lot au prochain ' +
        'suppléant pas encore appelé.',
  },
  'check.follows.not-compared': 'L’annonce n’a pas été comparée : ' +
      'donnez-la pour confirmer que le tirage la suit.',
  // {same}: what of the announcement the draw kept, joined.
  'check.follows.same': 'L’annonce donnée est celle que nomme le ' +
      'procès-verbal (empreinte {fingerprint}), et le tirage la suit, à ' +
      'l’identique pour : {same}.',
  'check.follows.title': 'titre',
  'check.follows.statements': 'mentions du règlement',
  'check.follows.prizes': 'lots',
  'check.follows.list': 'liste',
  'check.follows.round': 'tour',
  'check.follows.value-form': 'forme de la valeur',
  'check.follows.no-list': 'Elle ne donnait pas l’empreinte de la liste : ' +
      'rien ne montre donc que la liste, et l’ordre de ses noms, était ' +
      'fixée avant que la graine soit connue ; la liste n’a été comparée ' +
      'qu’au procès-verbal.',

  // ---- numora-check.js (check_console.js) ------------------------------
  'check.console.usage':
      'usage : {command} PROCES-VERBAL PARTICIPANTS [ANNONCE]',
  'check.console.error': '{program} : {message}',
  'check.console.arguments': 'donnez le procès-verbal et la liste des ' +
      'participants, et l’annonce si vous l’avez.\n{usage}',
  'check.console.cannot-read': 'impossible de lire {file} : {reason}',
  'check.console.empty-announcement': '{file} est vide ou ne contient que ' +
      'des blancs : donnez l’annonce telle qu’elle a été publiée, ou ' +
      'omettez-la pour vérifier le procès-verbal seul.\n{usage}',
  'check.console.draw-failed': 'échec de {command} : {reason}',
  'check.console.cannot-write': 'impossible d’écrire la réponse : {reason}',

  // ---- Languages -----------------------------------------------------------
  'check.follows.language': 'Le procès-verbal est écrit en « {record} » et ' +
      'l’annonce donnée en « {announcement} » : un procès-verbal est écrit ' +
      'dans la langue de son annonce.',
});
