// The announcement's and the record's sentences: what a public draw
// publishes, word for word, and what the page says of them when they
// cannot be written or read. Spanish.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('es', {
  // ---- What both texts write --------------------------------------------

  // Every line that names what it gives: "Winners: 2". The readers find a
  // line by its name as this puts it.
  'texts.line.field': '{name}: {value}',
  'texts.line.made-with': 'Hecho con Numora {version}.',
  // What stands for a value not given: "Reason: ...".
  'texts.value.elided': '...',
  'texts.field.title': 'Título',
  'texts.field.organiser': 'Organizador',
  'texts.field.permit': 'Permiso o licencia',
  'texts.field.entries-close': 'Cierre de la participación',
  'texts.field.winners-told': 'Aviso a los ganadores',
  'texts.field.claim-deadline': 'Plazo para reclamar el premio',
  'texts.field.result-published': 'Publicación del resultado',
  'texts.field.prize': 'Premio {number}',
  // A list's size where names repeat, each line an entry (a ticket):
  // "1850 tickets from 612 entrants". A list of one line a name gives its
  // count alone.
  'texts.list.size': {one: '{count} boleto de {entrants}',
    many: '{count} de boletos de {entrants}',
    other: '{count} boletos de {entrants}'},
  'texts.list.entrants': {one: '{count} participante',
    many: '{count} de participantes', other: '{count} participantes'},
  'texts.seed.round': 'drand quicknet, ronda {round}, publicada el {time}',

  // The method, a paragraph each, in the order the texts give them.
  'method.seed.drand': 'Cómo se obtiene la semilla: el valor es la ' +
      'aleatoriedad de la ronda, el SHA-256 de su firma en 64 dígitos ' +
      'hexadecimales en minúsculas; se calcula su SHA-256; sus 8 primeros ' +
      'bytes se leen como un número sin signo u en orden big-endian; la ' +
      'semilla es u mod 2147483646 + 1 (el programa de consola numora-seed ' +
      'lo hace). La ronda solo vale si su firma se verifica con la clave ' +
      'pública de drand quicknet.',
  'method.seed.value': 'Cómo se obtiene la semilla: el valor tal como se ' +
      'publica, escrito con el formato anunciado, cada # como un número ' +
      'entero en cifras, sin ceros a la izquierda; se quitan los espacios ' +
      'en blanco de los dos extremos y cada tramo de ellos en el interior ' +
      'queda en un solo espacio; se calcula su SHA-256; sus 8 primeros ' +
      'bytes se leen como un número sin signo u en orden big-endian; la ' +
      'semilla es u mod 2147483646 + 1 (el programa de consola numora-seed ' +
      'lo hace).',
  // The list's size here is its lines, the entries (tickets), whatever
  // the names on them.
  'method.numbers': 'Cómo se sortean los ganadores: numora -s<semilla> ' +
      '-n<ganadores + suplentes> -h<participaciones> /u, siendo las ' +
      'participaciones las líneas de {file}; de los números en el orden ' +
      'sorteado, los primeros son los ganadores (el primero sorteado gana ' +
      'el premio 1, el siguiente el premio 2, y así sucesivamente) y después ' +
      'vienen los suplentes; el número i es la línea i de {file}.',
  'method.large-list': 'Para una lista de más de {most} participaciones: ' +
      'numora -s<semilla> -n<ganadores + suplentes> -l{low} ' +
      '-h<participaciones - {offset}> /u, y el número x es la línea ' +
      'x + {offset} de {file}.',
  'method.substitution': 'Un ganador que no reclama su premio se sustituye ' +
      'por el siguiente suplente aún no usado, en el orden sorteado; cada ' +
      'sustitución se añade al final del acta, bajo "{heading}", y las ' +
      'líneas sorteadas quedan como estaban.',

  // ---- The announcement ---------------------------------------------------

  'announcement.line.title': 'Anuncio de sorteo Numora',
  'announcement.line.prizes': 'Premios',
  'announcement.line.entrants': 'Participantes',
  'announcement.line.seed': 'Semilla',
  'announcement.prizes.with-reserves':
      '{winners} y después {reserves}, en el orden sorteado.',
  'announcement.prizes.without-reserves':
      '{winners}, en el orden sorteado; sin suplentes.',
  'announcement.prizes.winners': {one: '{count} ganador',
    many: '{count} de ganadores', other: '{count} ganadores'},
  'announcement.prizes.reserves': {one: '{count} suplente',
    many: '{count} de suplentes', other: '{count} suplentes'},
  'announcement.entrants.listed': '{size}; la huella de la lista ' +
      '(SHA-256 de {file}) es {fingerprint}.',
  'announcement.entrants.to-come': 'la lista se publicará antes del ' +
      'sorteo, con su huella (SHA-256 de {file}).',
  'announcement.seed.drand': 'de {source}. Nadie puede conocerla antes; ' +
      'cualquiera puede leerla entonces en {address}.',
  'announcement.seed.value': 'de un valor que se publicará más tarde, ' +
      'escrito con este formato, con {places} por completar, cada # en ' +
      'lugar de un número entero: {form}. Nadie puede conocerlo ni ' +
      'elegirlo antes.',
  'announcement.seed.value-with-sign': 'de un valor que se publicará más ' +
      'tarde, escrito con este formato, con {places} por completar, cada # ' +
      'en lugar de un número entero y ## en lugar del signo # mismo: ' +
      '{form}. Nadie puede conocerlo ni elegirlo antes.',
  'announcement.seed.places': {one: '{count} número',
    many: '{count} de números', other: '{count} números'},

  // What the page says of an announcement it cannot read.
  'announcement.subject.announcement': 'el anuncio',
  'announcement.error.not-announcement': 'Esto no es un anuncio de sorteo ' +
      'de Numora: no empieza por "{title}" y una línea en blanco.',
  'announcement.error.line-wanted':
      'La línea {line} del anuncio debería ser {what}.',
  'announcement.error.prizes-not-winners': {
    one: 'El anuncio nombra {prizes} premios para {count} ganador: cada ' +
        'ganador gana un premio.',
    many: 'El anuncio nombra {prizes} premios para {count} de ganadores: ' +
        'cada ganador gana un premio.',
    other: 'El anuncio nombra {prizes} premios para {count} ganadores: ' +
        'cada ganador gana un premio.',
  },
  'announcement.error.made-with':
      'El anuncio debería terminar con la línea "{line}"',
  // What a line that cannot be read should be.
  'announcement.wanted.prizes': 'los premios, "{example}"',
  'announcement.wanted.entrants': 'los participantes, "{name}: 6; la ' +
      'huella de la lista (SHA-256 de {file}) es ..."',
  'announcement.wanted.seed': 'el origen de la semilla, "{name}: de drand ' +
      'quicknet, ronda ..." o "{name}: de un valor que se publicará más ' +
      'tarde, ..."',
  'announcement.wanted.seed-source': 'el origen de la semilla',
  'announcement.wanted.version': '<versión>',

  // ---- The record ---------------------------------------------------------

  'record.line.title': 'Acta de sorteo Numora',
  'record.field.version': 'Versión de Numora',
  'record.field.announcement-fingerprint': 'Huella del anuncio',
  'record.field.winners': 'Ganadores',
  'record.field.reserves': 'Suplentes',
  'record.field.entrants': 'Participantes',
  'record.field.entrants-fingerprint': 'Huella de la lista',
  'record.field.seed-source': 'Origen de la semilla',
  'record.field.round-address': 'Dirección de la ronda',
  'record.field.round-signature': 'Firma de la ronda',
  'record.field.value-used': 'Valor usado',
  'record.field.numbers-filled-in': 'Números leídos del valor',
  'record.field.seed': 'Semilla',
  'record.field.command-line': 'Línea de comandos',
  'record.field.drawn-at': 'Fecha y hora del sorteo',
  'record.seed-source.value':
      'un valor publicado más tarde, con el formato anunciado: {form}',
  // Between the numbers filled in: "3, 7, 19".
  'record.numbers.between': ', ',
  'record.heading.winners': 'Ganadores',
  'record.heading.reserves': 'Suplentes',
  'record.heading.substitutions': 'Sustituciones',
  'record.reserves.none': 'Ninguno.',
  'record.drawn.place': '{place}. {drawn}',
  'record.drawn.prize-winner': '{prize} — {entry}',
  'record.entry.single': '{name} (participación {entry})',
  'record.entry.ticket':
      '{name} (participación {entry}, boleto {ticket} de {tickets})',
  'record.substitution.line': 'Sustitución {number}, premio {prize}, el ' +
      '{time}: de {from} al suplente {reserve}, {to}.',
  'record.substitution.line-named': 'Sustitución {number}, premio {prize} ' +
      '({name}), el {time}: de {from} al suplente {reserve}, {to}.',
  'record.substitution.reason': 'Motivo',

  // What the page says of a record it cannot make or read.
  'record.subject.record': 'el acta',
  'record.subject.reason': 'El motivo',
  'record.subject.substitution-reason':
      'El motivo de la sustitución {number}',
  'record.error.not-record': 'Esto no es un acta de sorteo de Numora: no ' +
      'empieza por "{title}" y una línea en blanco.',
  'record.error.field-missing': 'El acta no tiene ninguna línea "{line}" ' +
      'entre sus campos, antes de la primera línea en blanco.',
  'record.error.announcement-fingerprint': 'La huella del anuncio debe ' +
      'tener 64 dígitos hexadecimales en minúsculas.',
  'record.error.prizes-not-winners': {
    one: 'El acta nombra {prizes} premios para {count} ganador: cada ' +
        'ganador gana un premio.',
    many: 'El acta nombra {prizes} premios para {count} de ganadores: cada ' +
        'ganador gana un premio.',
    other: 'El acta nombra {prizes} premios para {count} ganadores: cada ' +
        'ganador gana un premio.',
  },
  'record.error.seed-source': 'El origen de la semilla debe ser "{drand}" ' +
      'o "{value}", escrito exactamente así.',
  'record.error.drawn-at':
      '"{name}" debe ser una fecha y hora escrita como {example}.',
  'record.error.substitution-start': 'La línea {line} del acta debería ' +
      'empezar la sustitución {number}: "{start}".',
  'record.error.substitution-time': 'La línea {line} del acta debería ' +
      'decir "{start}" y una fecha y hora como {example}.',
  'record.error.substitution-reason': 'La línea {line} del acta debería ' +
      'dar el motivo de la sustitución {number}: "{reason}".',
  'record.error.no-prize': {
    one: 'No hay premio {prize}: el sorteo tiene {count} premio.',
    many: 'No hay premio {prize}: el sorteo tiene {count} de premios.',
    other: 'No hay premio {prize}: el sorteo tiene {count} premios.',
  },
  'record.error.no-reserve': {
    one: 'No queda ningún suplente para el premio {prize}: ya se usó el ' +
        'único suplente del sorteo ({count}). Para ese premio hace falta un ' +
        'sorteo nuevo, anunciado igual que este.',
    many: 'No queda ningún suplente para el premio {prize}: ya se usaron ' +
        'los {count} de suplentes del sorteo. Para ese premio hace falta un ' +
        'sorteo nuevo, anunciado igual que este.',
    other: 'No queda ningún suplente para el premio {prize}: ya se usaron ' +
        'los {count} suplentes del sorteo. Para ese premio hace falta un ' +
        'sorteo nuevo, anunciado igual que este.',
  },
  'record.error.before-draw': 'La sustitución {number} tiene fecha ' +
      '{time}, anterior al sorteo, del {before}.',
  'record.error.before-substitution': 'La sustitución {number} tiene fecha ' +
      '{time}, anterior a la sustitución previa, del {before}.',
  'record.error.no-reason': 'Indique el motivo de la sustitución.',
  // What a line that cannot be read should be.
  'record.wanted.whole-number': 'un número entero',
  'record.wanted.hex': '64 dígitos hexadecimales',
  'record.wanted.lowercase-hex': '64 dígitos hexadecimales en minúsculas',
  'record.wanted.signature': '96 dígitos hexadecimales',
  'record.wanted.value': 'el valor',
  'record.wanted.round': 'N',
  'record.wanted.seed-source': 'drand quicknet, ronda ... o un valor ' +
      'publicado más tarde, con el formato anunciado: ...',
  'record.wanted.either-source': '{drand}, o bien: {value}',
  'record.wanted.time': 'una fecha y hora como {example}',
  'record.wanted.drawn-at': 'una fecha y hora escrita como {example}',
  'record.wanted.substitution': 'Sustitución {number}, premio N, el ' +
      '{example}: de ... al suplente R, ...',

  // ---- What the page says of either text ---------------------------------

  'texts.subject.title': 'El título',
  'texts.subject.stated': '"{name}"',
  'texts.subject.prize': 'El premio {number}',
  'texts.subject.prize-names-line': 'La línea {line} de los premios',
  'texts.error.prizes-not-winners': 'Hay {prizes} premios nombrados y ' +
      '{winners} ganadores: cada ganador gana un premio.',
  'texts.count.winners': 'Los ganadores deben ser un número entero de ' +
      '{least} a {most}, escrito en cifras, no "{text}".',
  'texts.count.reserves': 'Los suplentes deben ser un número entero de ' +
      '{least} a {most}, escrito en cifras, no "{text}".',
  'texts.count.entrants': 'Los participantes deben ser un número entero de ' +
      '{least} a {most}, escrito en cifras, no "{text}".',
  'texts.count.prize': 'El premio debe ser un número entero de {least} a ' +
      '{most}, escrito en cifras, no "{text}".',
  'texts.wanted.winners': 'un número entero de ganadores a partir de ' +
      '{least}, en cifras',
  'texts.wanted.reserves': 'un número entero de suplentes a partir de ' +
      '{least}, en cifras',
  'texts.wanted.entrants': 'un número entero de participantes a partir de ' +
      '{least}, en cifras',
  'texts.wanted.prize': 'un número entero de premio a partir de {least}, ' +
      'en cifras',
  'texts.wanted.prizes-as-winners': 'tantos premios como ganadores',

  // ---- Languages -----------------------------------------------------------
  'texts.field.language': 'Idioma',
  'announcement.error.no-language': 'Esto no es un anuncio de sorteo Numora ' +
      'en un idioma que esta página lea: debería empezar con el encabezado ' +
      'de su idioma, como "{title}".',
  'record.error.no-language': 'Esto no es un acta de sorteo Numora en un ' +
      'idioma que esta página lea: debería empezar con el encabezado de su ' +
      'idioma, como "{title}".',
  'announcement.error.other-language': 'El anuncio empieza con el ' +
      'encabezado de un anuncio en "{heading}", pero su línea de idioma ' +
      'indica "{named}", con las palabras de ese idioma: un anuncio se ' +
      'escribe en un solo idioma.',
  'record.error.other-language': 'El acta empieza con el encabezado de un ' +
      'acta en "{heading}", pero su línea de idioma indica "{named}", con ' +
      'las palabras de ese idioma: un acta se escribe en un solo idioma.',
});
