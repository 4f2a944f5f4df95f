// The public draw's page: its steps' labels, hints, field messages and
// what each step says, and the import of a list. Spanish.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('es', {
  // What the steps' sentences put between the items of a list and between
  // sentences said as one.
  'public.list.separator': ', ',
  'public.sentence.separator': ' ',

  // ---- 1. Announce ---------------------------------------------------------
  'public.announce.heading': '1. Anunciar',
  'public.announce.intro': 'Antes del cierre de la participación, ' +
      'publique cómo se sortearán los ganadores: los premios, la lista de ' +
      'participantes (o que se publicará antes del sorteo) y de dónde ' +
      'saldrá la semilla, un valor que nadie, tampoco usted, puede conocer ' +
      'ni elegir hasta el sorteo.',
  'public.announce.draw-title.label': 'Título (opcional)',
  'public.announce.draw-title.hint': 'El nombre de la rifa o sorteo, para ' +
      'el anuncio y el acta.',
  'public.announce.winners-count.label': 'Ganadores',
  'public.announce.reserves-count.label': 'Suplentes',
  'public.announce.prize-names.label': 'Premios, uno por línea, en el ' +
      'orden en que se ganan (opcional)',
  'public.announce.prize-names.hint': 'Por ejemplo `First prize: a ' +
      'bicycle`. El primer número sorteado gana el primer premio, y así ' +
      'sucesivamente; después vienen los suplentes. Si nombra los premios, ' +
      'su número fija el de ganadores; si no, los premios se numeran.',
  'public.announce.paperwork.legend': 'Las bases del sorteo, citadas ' +
      'palabra por palabra en el anuncio y en el acta (opcional)',
  'public.announce.organiser.label': 'Organizador',
  'public.announce.permit.label': 'Número de permiso o licencia',
  'public.announce.entries-close.label': 'Cierre de la participación',
  'public.announce.entries-close.placeholder': '2027-03-01 18:00 UTC',
  'public.announce.winners-told.label': 'Cómo y cuándo se avisa a los ' +
      'ganadores',
  'public.announce.claim-deadline.label': 'Plazo para reclamar el premio',
  'public.announce.result-published.label': 'Dónde se publica el resultado',
  'public.announce.seed-source.legend': 'De dónde saldrá la semilla',
  'public.announce.seed-source.drand': 'Una ronda de drand, una fuente ' +
      'pública de aleatoriedad',
  'public.announce.seed-source.value': 'Un valor que otra persona o ' +
      'entidad publica más tarde',
  'public.announce.drand-time.label': 'Hora del sorteo, en la zona ' +
      'horaria de este dispositivo ({zone})',
  'public.announce.value-form.label': 'El valor, escrito tal como se ' +
      'publicará, con # en lugar de cada número',
  'public.announce.value-form.hint': 'Por ejemplo `Lotto 6 aus 49 on ' +
      '2027-01-09: # # # # # #, Superzahl #`. En el sorteo, el valor debe ' +
      'escribirse exactamente así, cada # sustituido por un número entero: ' +
      'la redacción no se puede elegir cuando ya se conocen los números. ' +
      'Diga con palabras qué se publica y quién lo publica, y escriba `##` ' +
      'para el signo # mismo, como en `Draw ##1234`.',
  'public.announce.entrants.label': 'Participantes, uno por línea',
  'public.announce.entrants.hint': 'Si no se pueden publicar nombres, ' +
      'sirve igual una lista de números de boleto o de códigos que cada ' +
      'participante conozca.',
  'public.announce.button': 'Redactar el anuncio',
  'public.announce.changed': 'Los campos de arriba han cambiado desde que ' +
      'se redactó este anuncio. El sorteo sigue el anuncio de abajo: ' +
      'redáctelo de nuevo para tomar los campos nuevos.',
  'public.announce.announcement.label': 'Anuncio',
  'public.announce.announcement.hint': 'El sorteo toma sus ajustes de este ' +
      'texto. Para sortear en otra sesión, pegue aquí el anuncio que ' +
      'publicó.',
  'public.announce.download.button': 'Descargar announcement.txt',
  'public.announce.copy.button': 'Copiar',
  'public.announce.download-entrants.button': 'Descargar entrants.txt',
  'public.announce.list-note': 'La huella de la lista que figura en el ' +
      'anuncio es la del entrants.txt que escribe esta página (un ' +
      'participante por línea, como arriba, sin líneas en blanco ni ' +
      'espacios en los extremos): publique ese archivo con el anuncio, no ' +
      'otra copia de la lista.',

  // The fields as the status names those that do not pass.
  'public.announce.draw-title.in-status': 'el título',
  'public.announce.winners-count.in-status': 'Ganadores',
  'public.announce.reserves-count.in-status': 'Suplentes',
  'public.announce.prize-names.in-status': 'los premios',
  'public.announce.organiser.in-status': 'el organizador',
  'public.announce.permit.in-status': 'el permiso',
  'public.announce.entries-close.in-status': 'el cierre de la participación',
  'public.announce.winners-told.in-status': 'cómo se avisa a los ganadores',
  'public.announce.claim-deadline.in-status': 'el plazo para reclamar',
  'public.announce.result-published.in-status':
      'dónde se publica el resultado',
  'public.announce.drand-time.in-status': 'la hora del sorteo',
  'public.announce.value-form.in-status': 'el formato del valor',
  'public.announce.entrants.in-status': 'los participantes',

  'public.announce.drand-time.missing': 'Indique la hora del sorteo.',
  'public.announce.drand-time.passed': 'Esa hora ya pasó: la ronda ' +
      '{round} de drand quicknet se publicó el {local} en {zone}, ' +
      '{time}, así que cualquiera puede conocer su valor. Elija una hora ' +
      'futura, posterior al cierre de la participación.',
  'public.announce.round.to-come': 'drand quicknet, ronda {round}, ' +
      'publicada el {local} en {zone}, {time}: {address}',
  'public.announce.round.published': 'drand quicknet, ronda {round}, ' +
      'publicada el {local} en {zone}, {time}: ya está publicada, así ' +
      'que no se puede anunciar.',
  // The same three, on a device whose clock is on UTC.
  'public.announce.drand-time.passed-utc': 'Esa hora ya pasó: la ronda ' +
      '{round} de drand quicknet se publicó el {time}, así que cualquiera ' +
      'puede conocer su valor. Elija una hora futura, posterior al cierre ' +
      'de la participación.',
  'public.announce.round.to-come-utc': 'drand quicknet, ronda {round}, ' +
      'publicada el {time}: {address}',
  'public.announce.round.published-utc': 'drand quicknet, ronda {round}, ' +
      'publicada el {time}: ya está publicada, así que no se puede anunciar.',
  // What a statement's message calls it: its name as the announcement
  // gives it.
  'public.announce.statement.what': '«{name}»',
  'public.announce.failed': 'No se redactó nada: vea los mensajes en ' +
      '{fields}.',
  'public.announce.written': 'Publique este anuncio antes del cierre de ' +
      'la participación.',
  'public.announce.written-with-list': 'Publique este anuncio, y {file} ' +
      'junto a él, antes del cierre de la participación.',
  'public.announce.entrants.size': {
    one: '{count} participante; la huella de {file} es {fingerprint}.',
    many: '{count} de participantes; la huella de {file} es {fingerprint}.',
    other: '{count} participantes; la huella de {file} es {fingerprint}.',
  },
  'public.announce.entrants.size-tickets': '{size}; la huella de {file} es ' +
      '{fingerprint}.',
  'public.announce.entrants.repeated': {
    one: '{count} participante tiene varios boletos, cada uno en su propia ' +
        'línea.',
    many: '{count} de participantes tienen varios boletos, cada uno en su ' +
        'propia línea.',
    other: '{count} participantes tienen varios boletos, cada uno en su ' +
        'propia línea.',
  },

  // ---- The time of the draw where the organiser is -------------------------
  'public.local.skipped': 'La hora {time} no existe en {zone}: a esa hora ' +
      'se adelantan los relojes. Indique una hora anterior o posterior al ' +
      'cambio.',
  'public.local.twice-first': 'La hora {time} se da dos veces en {zone}, ' +
      'porque se atrasan los relojes: se toma la primera, {utc}.',
  'public.local.twice-second': 'La hora {time} se da dos veces en {zone}, ' +
      'porque se atrasan los relojes: se toma la segunda, {utc}, como dice ' +
      'el anuncio de abajo.',

  // ---- An announcement pasted back into Announce's fields -----------------
  'public.pasted.note': 'Estos ajustes vienen del anuncio pegado abajo, ' +
      'que es el que sigue el sorteo.',
  'public.pasted.note-with-list': {
    one: 'Estos ajustes vienen del anuncio pegado abajo, que es el que ' +
        'sigue el sorteo. Nombra una lista de {count} participación cuyo ' +
        '{file} tiene la huella {fingerprint}: para sortear, la lista de ' +
        'participantes debe ser esa.',
    many: 'Estos ajustes vienen del anuncio pegado abajo, que es el que ' +
        'sigue el sorteo. Nombra una lista de {count} de participaciones ' +
        'cuyo {file} tiene la huella {fingerprint}: para sortear, la lista ' +
        'de participantes debe ser esa.',
    other: 'Estos ajustes vienen del anuncio pegado abajo, que es el que ' +
        'sigue el sorteo. Nombra una lista de {count} participaciones cuyo ' +
        '{file} tiene la huella {fingerprint}: para sortear, la lista de ' +
        'participantes debe ser esa.',
  },

  // ---- 2. Draw -------------------------------------------------------------
  'public.draw.heading': '2. Sortear',
  'public.draw.intro': 'Cuando se publique el valor, péguelo aquí: la ' +
      'ronda de drand tal como se publica (su JSON, o su número de ronda y ' +
      'su firma), que la página verifica con la clave pública de drand, o ' +
      'el texto del valor, que debe ajustarse al formato anunciado. La ' +
      'página obtiene de él la semilla y sortea los ganadores de la lista ' +
      'de arriba, como dice el anuncio.',
  'public.draw.published-value.label': 'Valor publicado',
  'public.draw.button': 'Sortear los ganadores',
  'public.draw.changed': 'El anuncio, la lista o el valor publicado han ' +
      'cambiado desde este sorteo. Los ganadores y el acta de abajo siguen ' +
      'siendo los de este sorteo; pulse Sortear los ganadores para volver a ' +
      'sortear.',
  'public.draw.winners.heading': 'Ganadores',
  'public.draw.reserves.heading': 'Suplentes',
  'public.draw.record.label': 'Acta del sorteo',
  'public.draw.download-record.button': 'Descargar record.txt',
  'public.draw.download-entrants.button': 'Descargar entrants.txt',
  'public.draw.print.button': 'Imprimir el acta',

  'public.draw.announcement.in-status': 'el anuncio',
  'public.draw.entrants.in-status': 'los participantes',
  'public.draw.published-value.in-status': 'el valor publicado',

  'public.draw.announcement.missing': 'Primero anuncie el sorteo, o pegue ' +
      'el anuncio que publicó.',
  'public.draw.entrants.missing': 'Indique la lista de participantes, uno ' +
      'por línea.',
  'public.draw.entrants.not-announced': 'La huella de esta lista es ' +
      '{fingerprint}, no la anunciada, {announced}: no es la lista para la ' +
      'que se hizo el anuncio.',
  'public.draw.published-value.missing': 'Pegue el valor publicado.',
  'public.draw.clock-behind': 'El reloj de este dispositivo marca {now}, ' +
      'antes de que se publicara la ronda {round}, el {time}: ponga el ' +
      'reloj en hora, porque el acta da la hora del sorteo.',
  'public.draw.drawing': 'Sorteando…',
  'public.draw.failed': 'No se sorteó nada: vea los mensajes en {fields}.',
  'public.draw.done': 'Hecho. La semilla {seed} da estos ganadores. ' +
      'Publique el acta y {file}.',
  'public.draw.checked': 'Este es el sorteo comprobado abajo, con su acta. ' +
      'Registre un premio no reclamado y después vuelva a publicar el acta.',

  // ---- A prize not claimed -------------------------------------------------
  'public.substitute.heading': 'Un premio no reclamado',
  'public.substitute.intro': 'Cuando un ganador no reclama su premio, o no ' +
      'se le puede localizar, el premio pasa al siguiente suplente aún no ' +
      'usado, en el orden sorteado. El acta conserva todas sus líneas y ' +
      'añade la sustitución al final; vuelva a publicarla.',
  'public.substitute.prize.label': 'Premio',
  'public.substitute.reason.label': 'Motivo',
  'public.substitute.reason.placeholder': 'no lo reclamó dentro del plazo',
  'public.substitute.button': 'Dárselo al siguiente suplente',

  'public.substitute.reason.in-status': 'el motivo',
  // What the reason's message calls it, as a sentence begins.
  'public.substitute.reason.what': 'El motivo',
  'public.substitute.reason.missing': 'Indique por qué el premio pasa a un ' +
      'suplente: el acta guarda el motivo.',
  'public.substitute.failed': 'No se registró nada: vea el mensaje en el ' +
      'motivo.',
  'public.substitute.done': 'El premio {prize} pasa ahora al suplente ' +
      '{reserve}, {name}. El acta de arriba tiene la sustitución al final: ' +
      'vuelva a publicarla.',
  'public.substitute.prize.numbered': 'Premio {number} — {holder}',
  'public.substitute.prize.named': 'Premio {number}, {prize} — {holder}',
  'public.substitute.no-reserves': 'Este sorteo no tiene suplentes: un ' +
      'premio no reclamado necesita un sorteo nuevo, anunciado igual que ' +
      'este.',
  'public.substitute.reserves-used': 'Todos los suplentes han recibido un ' +
      'premio: un premio no reclamado necesita ahora un sorteo nuevo, ' +
      'anunciado igual que este.',
  'public.substitute.reserves-left': {one: 'Queda {count} suplente.',
    many: 'Quedan {count} de suplentes.', other: 'Quedan {count} suplentes.'},

  // ---- The winners as the record has them now ------------------------------
  // A named prize and whom it goes to now.
  'public.holder.named': '{prize} — {holder}',
  'public.holder.passed-on': 'Pasó de {from} al suplente {reserve} el ' +
      '{time}, sustitución {number}. Motivo: {reason}',
  'public.holder.took': 'Recibió el premio {prize} en la sustitución ' +
      '{number}.',
  'public.holder.took-named': 'Recibió el premio {prize}, {name}, en la ' +
      'sustitución {number}.',
  'public.holder.passed-it-on': 'Lo cedió en la sustitución {number}.',

  // ---- 3. Check a draw -----------------------------------------------------
  'public.check.heading': '3. Comprobar un sorteo',
  'public.check.guide': 'Cómo comprobar un sorteo, paso a paso',
  'public.check.guide-file': 'how_to_check_es.html',
  'public.check.intro': 'Pegue el acta de un sorteo y su lista de ' +
      'participantes (entrants.txt), y el anuncio si lo tiene, o elija sus ' +
      'archivos o suéltelos sobre los recuadros. La página verifica la ' +
      'ronda de drand o que el valor se ajusta al formato anunciado, vuelve ' +
      'a sortear, vuelve a redactar el acta a partir de lo que leyó y ' +
      'compara las dos línea por línea; con el anuncio, comprueba también ' +
      'que el sorteo lo sigue.',
  'public.check.record.label': 'Acta del sorteo',
  'public.check.entrants.label': 'Participantes (entrants.txt)',
  'public.check.announcement.label': 'Anuncio (opcional)',
  'public.check.button': 'Comprobar',
  'public.check.continue.button': 'Registrar un premio no reclamado en ' +
      'este sorteo',

  'public.check.record.in-status': 'el acta',
  'public.check.entrants.in-status': 'los participantes',
  'public.check.announcement.in-status': 'el anuncio',

  'public.check.record.missing': 'Pegue o elija el acta del sorteo que ' +
      'quiere comprobar.',
  'public.check.entrants.missing': 'Pegue o elija la lista de ' +
      'participantes ({file}) con la que se hizo el sorteo del acta.',
  'public.check.failed': 'No se comprobó nada: vea los mensajes en ' +
      '{fields}.',
  'public.check.checking': 'Comprobando…',

  // ---- Find my entry -------------------------------------------------------
  'public.find.heading': 'Buscar mi participación',
  'public.find.intro': 'Con la lista de arriba, busque las participaciones ' +
      'de un nombre, sin importar mayúsculas ni tildes o por una palabra ' +
      'entera del nombre, o de un código de boleto, escrito exactamente ' +
      'como en la lista; tras una comprobación correcta, verá también si ' +
      'alguna ganó.',
  'public.find.entry.label': 'Nombre o código de boleto',
  'public.find.button': 'Buscar',
  'public.find.no-list': 'Primero pegue arriba la lista de participantes ' +
      '({file}).',
  'public.find.no-entry': 'Escriba un nombre, o un código de boleto tal ' +
      'como aparece en la lista.',
  'public.find.unreadable': 'No se puede leer la lista: {why}',

  // ---- The check link and the files chosen ---------------------------------
  'public.link.label': 'Enlace de comprobación',
  'public.link.copy.button': 'Copiar el enlace de comprobación',
  'public.link.publish': 'Publique {record}, {entrants} y {announcement}, ' +
      'con los nombres con que los guarda esta página, en la carpeta de esta ' +
      'página ({folder}). Quien abra el enlace verá el sorteo comprobado, ' +
      'sin copiar ni pegar nada.',
  'public.link.publish-unknown': 'Esta página está abierta desde un ' +
      'archivo, así que no sabe qué dirección tendrá: el enlace funciona ' +
      'cuando esta página y {record}, {entrants} y {announcement}, con los ' +
      'nombres con que los guarda, se publican juntos en una carpeta, con la ' +
      'dirección de esa carpeta delante del enlace.',
  'public.link.fetching': 'Descargando los archivos que nombra el enlace…',
  'public.link.missing': 'El enlace de comprobación no nombra ningún ' +
      'archivo para este recuadro: añádale {part}, o elija el archivo.',
  'public.link.from-disk': 'Esta página está abierta desde un archivo de ' +
      'este dispositivo, y el navegador no descarga nada para una página ' +
      'así: elija los archivos con los botones que hay encima de los ' +
      'recuadros, o suéltelos sobre ellos.',
  'public.link.not-served': 'Esta página no se sirve desde un sitio web ' +
      '(su dirección empieza por {scheme}), así que no descarga ningún ' +
      'archivo: elija los archivos con los botones que hay encima de los ' +
      'recuadros, o suéltelos sobre ellos.',
  'public.link.empty': 'El enlace de comprobación da aquí un nombre vacío: ' +
      'un archivo junto a la página se nombra como {example}.',
  'public.link.unreadable': 'El enlace de comprobación da aquí ' +
      '«{address}», que no es una dirección: no se descargó nada.',
  'public.link.credentials': 'El enlace de comprobación da «{address}», ' +
      'una dirección con usuario o contraseña: no se descargó nada. La ' +
      'página solo descarga archivos que están junto a ella, nombrados como ' +
      '{example}.',
  'public.link.other-scheme': 'El enlace de comprobación da «{address}», ' +
      'cuyo esquema, {scheme}, no es el de esta página: no se descargó ' +
      'nada. La página solo descarga archivos que están junto a ella en su ' +
      'propio sitio, nombrados como {example}.',
  'public.link.other-site': 'El enlace de comprobación da «{address}», en ' +
      'otro sitio ({site}): no se descargó nada. La página solo descarga ' +
      'archivos que están junto a ella en su propio sitio, nombrados como ' +
      '{example}.',
  'public.link.absolute': 'El enlace de comprobación da «{address}», una ' +
      'dirección completa: no se descargó nada. La página solo descarga ' +
      'archivos que están junto a ella, nombrados como {example}.',
  'public.link.unreachable': 'No se pudo descargar {file}: falló la ' +
      'conexión o el sitio la rechazó. Vuelva a abrir el enlace, o elija el ' +
      'archivo.',
  'public.link.not-found': '{file} no está junto a esta página en su ' +
      'sitio (HTTP 404): publíquelo ahí, o elija el archivo.',
  'public.link.http-error': 'No se pudo descargar {file}: el sitio ' +
      'respondió HTTP {status}.',
  'public.file.record.button': 'Elegir el archivo del acta',
  'public.file.entrants.button': 'Elegir el archivo de participantes',
  'public.file.announcement.button': 'Elegir el archivo del anuncio',
  'public.file.not-utf8': '{file} no es texto UTF-8, como guarda la página ' +
      'sus archivos: no se leyó.',
  'public.file.too-large': '{file} ocupa {size} MB; los archivos de un ' +
      'sorteo ocupan unos pocos MB como mucho, y no se lee ninguno de más ' +
      'de {most} MB.',

  // ---- The results as a spreadsheet (results_csv.js) ----------------------
  'public.results.download.button': 'Descargar results.csv',
  // The header row of results.csv.
  'public.results.column.prize-number': 'Número de premio',
  'public.results.column.prize': 'Premio',
  'public.results.column.name': 'Nombre',
  'public.results.column.entry': 'Participación',
  'public.results.column.ticket': 'Boleto',
  'public.results.column.drawn-as': 'Sorteado como',
  'public.results.column.place': 'Puesto',
  'public.results.column.substitutions': 'Sustituciones',
  // A place's cells: how it was drawn, and which of its name's tickets it
  // is ({tickets}: how many the name has).
  'public.results.winner': 'Ganador',
  'public.results.reserve': 'Suplente',
  'public.results.ticket': '{ticket} de {tickets}',
  // A substitution, in the row of the entry it took a prize from (from)
  // and in the row of the reserve it gave it to (to); {name}: the prize's
  // name, where the prizes have names; {from}, {to}: the entries as the
  // record names them.
  'public.results.substitution.from': 'Sustitución {number}, el {time}: ' +
      'el premio {prize} pasó de esta participación al suplente {reserve}, ' +
      '{to}. Motivo: {reason}',
  'public.results.substitution.from-named': 'Sustitución {number}, el ' +
      '{time}: el premio {prize} ({name}) pasó de esta participación al ' +
      'suplente {reserve}, {to}. Motivo: {reason}',
  'public.results.substitution.to': 'Sustitución {number}, el {time}: ' +
      'el premio {prize} pasó a esta participación, suplente {reserve}, ' +
      'desde {from}. Motivo: {reason}',
  'public.results.substitution.to-named': 'Sustitución {number}, el ' +
      '{time}: el premio {prize} ({name}) pasó a esta participación, ' +
      'suplente {reserve}, desde {from}. Motivo: {reason}',

  // ---- The winners sheet for a noticeboard (winners_sheet.js) -------------
  'public.sheet.print.button': 'Imprimir la hoja de ganadores',
  // The sheet's title when the draw has none.
  'public.sheet.title.untitled': 'Los ganadores de nuestro sorteo',
  'public.sheet.organiser': 'Organiza: {organiser}.',
  'public.sheet.drawn': 'Sorteado el {time}.',
  'public.sheet.winners.heading': 'Ganadores',
  'public.sheet.reserves.heading': 'Suplentes',
  'public.sheet.prize.numbered': 'Premio {number}',
  'public.sheet.entry': 'Participación {entry}',
  'public.sheet.entry-ticket':
      'Participación {entry}, boleto {ticket} de {tickets}',
  // Under a prize's holder now, once for each time the prize was passed
  // on; {from}: whom it was drawn for, as the record names them.
  'public.sheet.passed-on': 'Pasó de {from} al suplente {reserve}. ' +
      'Motivo: {reason}',
  'public.sheet.reserve.holds': 'Ahora tiene {prize}.',
  'public.sheet.reserve.passed-on': 'Recibió {prize} y después lo cedió.',
  'public.sheet.check.heading': 'Compruebe este sorteo',
  'public.sheet.check.link': 'Escanee el código, o escriba este enlace, ' +
      'para comprobar el sorteo usted mismo con sus archivos publicados, ' +
      '{record} y {entrants}:',
  'public.sheet.check.no-link': 'Para comprobar el sorteo usted mismo, ' +
      'abra la página del sorteo, vaya a Comprobar un sorteo y dele los ' +
      'archivos publicados, {record} y {entrants}.',
  'public.sheet.fingerprint': 'Huella de {file} (SHA-256): {fingerprint}',
  'public.sheet.qr.label': 'Código QR del enlace que comprueba este sorteo',

  // ---- The import of a list ------------------------------------------------
  'import.heading': 'Importar desde una hoja de cálculo (CSV o TSV)',
  'import.intro': 'Guarde la hoja de cálculo como CSV o TSV en UTF-8: su ' +
      'primera fila nombra las columnas, y cada fila de debajo es un ' +
      'participante, con tantas líneas en la lista como boletos tenga, en el ' +
      'orden del archivo.',
  'import.file.label': 'Archivo de hoja de cálculo',
  'import.table.label': 'O pegue la tabla',
  'import.name-column.label': 'Columna de nombres',
  'import.tickets-column.label': 'Columna de boletos',
  'import.button': 'Poner estos participantes en la lista',
  'import.tickets-column.none': 'Sin columna de boletos: un boleto cada uno',

  'import.file.too-large': '{file} ocupa {size} MB; una lista de ' +
      'participantes se lee de un archivo de {most} MB como mucho.',
  'import.file.not-utf8': '{file} no es texto UTF-8. Guarde la hoja de ' +
      'cálculo como «CSV UTF-8» (o como CSV o TSV con la codificación ' +
      'UTF-8) y elija ese archivo.',
  'import.table.missing': 'Elija un archivo, o pegue una tabla cuya ' +
      'primera fila nombre las columnas.',
  'import.table.no-entrant': 'Ninguna fila de la tabla da un participante: ' +
      'vea el motivo abajo.',
  'import.put-in-list': {
    one: 'La lista de participantes de arriba tiene ahora esta línea.',
    many: 'La lista de participantes de arriba tiene ahora estas {count} de ' +
        'líneas.',
    other: 'La lista de participantes de arriba tiene ahora estas {count} ' +
        'líneas.',
  },

  // A delimiter as the messages name it.
  'import.delimiter.comma': 'coma',
  'import.delimiter.tab': 'tabulador',
  'import.delimiter.semicolon': 'punto y coma',
  'import.delimiter.other': '«{delimiter}»',

  'import.table.no-csv': '{csv} no está cargado: la página lo necesita ' +
      'junto a {script} para leer una hoja de cálculo.',
  'import.table.line-ends': '{csv} no leyó los finales de línea de la ' +
      'tabla como espera esta página, así que la tabla no se importa.',
  'import.table.quote-not-closed': 'Fila {row}: ahí se abre un campo entre ' +
      'comillas que nunca se cierra, así que todo lo que sigue sería un ' +
      'solo campo. Ciérrelo con ", o quite las comillas.',
  'import.table.quote-goes-on': 'Fila {row}: un campo entre comillas ' +
      'continúa después de sus comillas de cierre: tras las " de cierre va ' +
      'el separador ({delimiter}) o el final de la línea. Unas comillas ' +
      'dentro de un campo entre comillas se escriben dos veces ("").',
  // Papa Parse's own words for what it could not read.
  'import.table.unreadable': 'Fila {row}: {why}.',
  'import.table.empty': 'La tabla está vacía: dé una hoja de cálculo ' +
      'guardada como CSV o TSV, con la primera fila que nombre las columnas.',
  'import.table.no-header': 'La fila 1 está vacía: la primera fila es el ' +
      'encabezado, que nombra las columnas, como «Nombre,Boletos».',
  'import.table.no-rows': 'La tabla tiene encabezado y ninguna fila debajo: ' +
      'los participantes están en las filas a partir de la 2.',
  'import.table.too-many': 'Las filas dan {total} boletos en total, y un ' +
      'sorteo admite como mucho {most} participaciones: la lista sería ' +
      'demasiado larga para sortear.',
  // A column without a name in the header, by its letter.
  'import.column.unnamed': 'Columna {letter}',
  'import.column.choose-names': 'Elija la columna de nombres.',
  'import.column.choose-tickets': 'Elija la columna de boletos.',
  'import.column.same': 'La columna de boletos es la misma que la de ' +
      'nombres: elija otra, o ninguna columna de boletos.',
  // What a message of the list's own rules begins with in place of the
  // line of the list: the row that gave that line.
  'import.row.name': 'El nombre de la fila {row}',

  // Why a row gives no entrant, as "Skipped row 3: ..." goes on.
  'import.skipped.empty': 'la fila está vacía',
  'import.skipped.no-name': 'el nombre está en blanco',
  'import.skipped.no-tickets': 'los boletos están en blanco',
  'import.skipped.not-whole': 'los boletos «{tickets}» no son un número ' +
      'entero a partir de 1',
  'import.skipped.too-many': 'los boletos «{tickets}» son más de {most}, ' +
      'el máximo de participaciones de un sorteo',

  // What an import read and left out.
  'import.summary.read': 'Leído: {rows}; {entrants}, {tickets}.',
  'import.summary.rows': {one: '{count} fila', many: '{count} de filas',
    other: '{count} filas'},
  'import.summary.entrants': {one: '{count} participante',
    many: '{count} de participantes', other: '{count} participantes'},
  'import.summary.tickets': {one: '{count} boleto',
    many: '{count} de boletos', other: '{count} boletos'},
  'import.summary.delimiter-line': 'La primera línea del archivo fijó el ' +
      'separador ({delimiter}) y no es una fila: el encabezado que la sigue ' +
      'es la fila 1.',
  'import.summary.skipped': 'Fila {row} omitida: {why}.',
  'import.summary.formula': 'Atención, fila {row}: «{name}» se importa tal ' +
      'cual, pero una hoja de cálculo podría ejecutarlo como fórmula.',
  'import.summary.repeated': {
    one: '«{name}» está en más de una fila (filas {rows}): se suman los ' +
        'boletos de sus filas.',
    many: '{count} de nombres están en más de una fila, como «{name}» ' +
        '(filas {rows}): se suman los boletos de cada nombre.',
    other: '{count} nombres están en más de una fila, como «{name}» (filas ' +
        '{rows}): se suman los boletos de cada nombre.',
  },
  'import.summary.more-rows': {one: '{rows} y {count} más',
    many: '{rows} y {count} más',
    other: '{rows} y {count} más'},
  'import.summary.nothing': 'Ninguna fila da un participante: no hay nada ' +
      'que importar.',

  // ---- The show (show_boards.js, show_view.js) ----------------------------
  'public.show.button': 'Mostrar el sorteo en la sala',
  'public.show.order.label': 'Mostrar los premios',
  'public.show.order.first': 'Primer premio primero',
  'public.show.order.last': 'Último premio primero',
  'public.show.view.label': 'El sorteo, mostrado premio a premio',
  'public.show.back': 'Atrás',
  'public.show.next': 'Siguiente',
  'public.show.close': 'Cerrar la presentación',
  'public.show.keys': 'Siguiente: Espacio, → o Av Pág. Atrás: ← o Re Pág. ' +
      'Cerrar: Esc.',
  'public.show.step': 'Pantalla {step} de {count}',
  'public.show.title.order-first': {
    one: 'Un premio por revelar.',
    many: '{count} de premios, revelados del primero al último.',
    other: '{count} premios, revelados del primero al último.',
  },
  'public.show.title.order-last': {
    one: 'Un premio por revelar.',
    many: '{count} de premios, revelados del último al primero.',
    other: '{count} premios, revelados del último al primero.',
  },
  'public.show.title.made': 'Los ganadores ya están sorteados y constan en ' +
      'el acta: esta presentación solo los revela, un premio cada vez, tal ' +
      'como los recoge el acta.',
  'public.show.end.heading': 'Todos los premios están revelados',
  'public.show.end.no-reserves': 'Este sorteo no tiene suplentes.',
  'public.show.check.link': 'Cualquiera puede comprobar este sorteo con sus ' +
      'archivos publicados, {record} y {entrants}, en este enlace:',
  'public.show.needs-record': 'La presentación estaba abierta cuando se ' +
      'recargó esta página, pero un sorteo hecho en la página se pierde al ' +
      'recargarla, y la presentación solo muestra un acta que la página ' +
      'tiene. Para mostrarla de nuevo, repita aquí el sorteo, o abra el ' +
      'enlace de comprobación de sus archivos publicados y muéstrela desde ' +
      'la comprobación.',

  // ---- The prize chooser ----------------------------------------------------
  'public.substitute.prize.holder': 'Ahora es para {holder}.',
});
