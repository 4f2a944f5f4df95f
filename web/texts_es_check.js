// A check's answers and the draw's rules: what the page and numora-check.js
// say of a record, an announcement, a list, a value's form and a drand
// round. Spanish.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('es', {
  // ---- How the rules' messages are put together (plain_text.js) --------
  // Between items of a list, and before its last where it reads "A, B and
  // C"; between the sentences of one answer.
  'rules.join.comma': ', ',
  'rules.join.and': ' y ',
  'rules.join.sentences': ' ',
  // A quoted stretch of text that was cut short, at its end or its start.
  'rules.quote.cut-end': '{text}…',
  'rules.quote.cut-start': '…{text}',
  // The files whose lines are read, as a message names them, and a line of
  // one ({file}: rules.file.*).
  'rules.file.list': 'la lista',
  'rules.file.record': 'el acta',
  'rules.file.announcement': 'el anuncio',
  'rules.file.line': 'En {file}, la línea {line}',

  // ---- Reading text (plain_text.js) ------------------------------------
  // {what}: what holds the character, "The title", "Line 3 of the list".
  'rules.characters.broken': '{what} contiene un carácter roto (la mitad ' +
      'de un par UTF-16), que no tiene forma en UTF-8.',
  'rules.characters.replaced': '{what} contiene el carácter U+FFFD ' +
      '(\uFFFD), que aparece donde el texto no era UTF-8 válido: no se ' +
      'sabe cuáles eran sus bytes. Dé el texto tal como se publicó, en ' +
      'UTF-8.',
  // The characters that end a line for some programs only.
  'rules.line-end.cr': 'un retorno de carro (CR) sin salto de línea detrás',
  'rules.line-end.line-separator': 'un separador de línea',
  'rules.line-end.paragraph-separator': 'un separador de párrafo',
  'rules.line-end.nel': 'un carácter de línea siguiente (NEL)',
  'rules.line-end.vertical-tab': 'un tabulador vertical',
  'rules.line-end.form-feed': 'un salto de página',
  // {what}: the line, rules.file.line; {character}: as shown, <U+2028>;
  // {name}: the character's rules.line-end.* name.
  'rules.line-end.lone-cr': '{what} contiene {character}, {name}, que ' +
      'algunos programas toman por un final de línea y otros no: no todos ' +
      'leerían las líneas que lee esta comprobación. Guarde el archivo con ' +
      'finales de línea LF o CR-LF.',
  'rules.line-end.odd': '{what} contiene {character}, {name}, que algunos ' +
      'programas toman por un final de línea y otros no: no todos leerían ' +
      'las líneas que lee esta comprobación. Quítelo.',
  // count: how many characters are named in {characters}.
  'rules.shown.unshown': {
    one: '{what} contiene {characters}, un carácter que no se ve o que ' +
        'cambia cómo se lee el texto de alrededor: quítelo.',
    many: '{what} contiene {characters}, caracteres que no se ven o que ' +
        'cambian cómo se lee el texto de alrededor: quítelos.',
    other: '{what} contiene {characters}, caracteres que no se ven o que ' +
        'cambian cómo se lee el texto de alrededor: quítelos.',
  },
  'rules.sha256.no-curves': '{curves} no está cargado: la página lo ' +
      'necesita junto a {script} para calcular el SHA-256.',

  // ---- The console's draw (console_draw.js) ----------------------------
  // count: the list's entries, its lines (a name on several lines has
  // several tickets, and may win on each).
  'rules.places.too-few-entrants': {
    one: 'Hay {places} ganadores y suplentes pero solo {count} ' +
        'participación en la lista: cada participación sale como mucho una ' +
        'vez.',
    many: 'Hay {places} ganadores y suplentes pero solo {count} de ' +
        'participaciones en la lista: cada participación sale como mucho ' +
        'una vez.',
    other: 'Hay {places} ganadores y suplentes pero solo {count} ' +
        'participaciones en la lista: cada participación sale como mucho ' +
        'una vez.',
  },
  'rules.places.too-many': 'Hay {count} ganadores y suplentes; un sorteo ' +
      'da como mucho {most}.',
  'rules.prizes.too-many': 'Hay {count} premios; un sorteo da como mucho ' +
      '{most}.',
  'rules.draw.wrong-count': 'El sorteo dio {given} números, no {count}.',
  'rules.draw.outside-list': 'El sorteo dio un número fuera de la lista.',

  // ---- A published value and its form (value_form.js) ------------------
  'rules.seed.empty-value': 'El valor publicado está vacío: dé el valor ' +
      'del que sale la semilla.',
  'form.subject.value': 'El valor publicado',
  'form.subject.form': 'El formato del valor',
  'form.parse.example': 'Lotto 6 aus 49 on 2027-01-09: # # # # # #, ' +
      'Superzahl #',
  'form.parse.empty': 'Escriba el formato con que se publicará el valor, ' +
      'con # en lugar de cada número, como «{example}».',
  'form.parse.no-place': 'El formato no tiene ningún #: escriba # donde irá ' +
      'cada número del valor, como «{example}» (## escribe el signo # ' +
      'mismo).',
  'form.parse.no-words': 'El formato no tiene palabras: diga en él qué se ' +
      'publica y quién lo publica, como «{example}». Los números solos no ' +
      'dicen qué números son.',
  // {pair}: the place and the digit beside it, "#5".
  'form.parse.beside-number': 'En el formato, «{pair}» pone el lugar de un ' +
      'número (#) pegado a otro número: ponga un espacio o un signo entre ' +
      'ellos, para que se puedan distinguir los números.',
  'form.fit.empty': 'Pegue el valor publicado.',
  // Where in a value a message points ({where}), and what stands there
  // ({rest}, {form}).
  'form.fit.at-start': 'al principio',
  'form.fit.after': 'después de «{text}»',
  'form.fit.stretch': '«{text}»',
  'form.fit.nothing-more': 'nada más',
  'form.fit.needs-number': 'El valor no se ajusta al formato anunciado: ' +
      '{where} el formato tiene un número (#), y el valor tiene {rest}.',
  'form.fit.differs': 'El valor no se ajusta al formato anunciado: {where} ' +
      'el formato sigue con {form}, y el valor con {rest}.',
  'form.fit.leading-zero': 'El valor escribe el número {number} con un ' +
      'cero a la izquierda: escriba {bare}, porque cada número tiene una ' +
      'sola forma de escribirse.',
  'form.fit.too-long': 'El valor sigue donde termina el formato anunciado: ' +
      '{rest} es más de lo que cabe en el formato.',

  // ---- The list of entrants (entrants_list.js) -------------------------
  'list.subject.list': 'La lista',
  // {what}: the line, rules.file.line; {characters}: U+200B, U+2060
  'list.read.blank-line': '{what} no tiene ningún carácter visible (solo ' +
      '{characters}): escriba ahí un nombre, o quite la línea.',
  'list.read.empty': 'La lista no tiene participantes.',
  'list.read.too-many': 'La lista tiene {count} participaciones; un sorteo ' +
      'admite como mucho {most}, tantas como números puede sortear.',
  // The alphabets a name may mix; {scripts} joins them.
  'list.script.latin': 'latino',
  'list.script.cyrillic': 'cirílico',
  'list.script.greek': 'griego',
  // An entry or a prize as a warning names it; {entries} and {prizes}
  // join them.
  'list.warning.entry': '«{name}» (participación {entry})',
  'list.warning.entry-scripts': '«{name}» (participación {entry}, {scripts})',
  'list.warning.prize': '«{name}» (premio {prize})',
  'list.warning.prize-scripts': '«{name}» (premio {prize}, {scripts})',
  'list.warning.look-alike': 'Nombres que se parecen, cada uno una ' +
      'participación distinta: {entries}.',
  'list.warning.hidden': 'Nombres con caracteres que no se ven: ' +
      '{entries}.',
  'list.warning.mixed': 'Nombres que mezclan letras latinas con cirílicas ' +
      'o griegas: {entries}.',
  'list.warning.record-words': 'Nombres que se leen como palabras de la ' +
      'propia acta: {entries}.',
  'list.warning.prizes-alike': 'Premios con nombres que se parecen, cada ' +
      'uno un premio distinto: {prizes}.',

  // ---- An entrant finding their entry (find_entry.js) ------------------
  'list.find.missing': '«{name}» no está en la lista, en ninguna grafía, ' +
      'ni es una palabra entera de un nombre de la lista.',
  // count: how many entries are the name's.
  'list.find.entries': {
    one: '«{name}» es la participación {entries} de la lista.',
    many: '«{name}» son las participaciones {entries} de la lista.',
    other: '«{name}» son las participaciones {entries} de la lista.',
  },
  'list.find.winner':
      'La participación {entry} es el ganador n.º {place}.',
  // {name}: the prize's name, where the prizes have names.
  'list.find.winner-prize':
      'La participación {entry} es el ganador n.º {place} ({name}).',
  'list.find.reserve':
      'La participación {entry} es el suplente n.º {place}.',
  'list.find.substitution-from': 'La sustitución {number} quitó el premio ' +
      '{prize} a la participación {entry} y se lo dio al suplente {reserve}.',
  'list.find.substitution-from-prize': 'La sustitución {number} quitó el ' +
      'premio {prize} ({name}) a la participación {entry} y se lo dio al ' +
      'suplente {reserve}.',
  'list.find.substitution-to': 'La sustitución {number} dio el premio ' +
      '{prize} a la participación {entry}, suplente {reserve}.',
  'list.find.substitution-to-prize': 'La sustitución {number} dio el ' +
      'premio {prize} ({name}) a la participación {entry}, suplente ' +
      '{reserve}.',
  'list.find.not-drawn': {
    one: 'No ha salido como ganadora ni como suplente.',
    many: 'Ninguna de ellas ha salido como ganadora ni como suplente.',
    other: 'Ninguna de ellas ha salido como ganadora ni como suplente.',
  },
  'list.find.not-checked': {
    one: 'Compruebe el sorteo con su acta para ver si ha ganado.',
    many: 'Compruebe el sorteo con su acta para ver si alguna ha ganado.',
    other: 'Compruebe el sorteo con su acta para ver si alguna ha ganado.',
  },
  'list.find.look-alike': 'Nombres que se parecen pero son otras ' +
      'participaciones: {entries}.',

  // ---- Find my entry, in any spelling (find_entry.js) ------------------
  // Between the paragraphs of an answer that gives several names.
  'list.find.between-paragraphs': '\n',
  'list.find.missing-code': '«{name}» no está en la lista: un código de ' +
      'boleto debe escribirse exactamente como en la lista.',
  // count: how many names of the list match, none of them written as
  // {name} is.
  'list.find.spelled-otherwise': {
    one: 'Ninguna participación está escrita exactamente «{name}», pero un ' +
        'nombre de la lista coincide, escrito de otra forma o por alguna de ' +
        'sus palabras.',
    many: 'Ninguna participación está escrita exactamente «{name}», pero ' +
        '{count} de nombres de la lista coinciden, escritos de otra forma o ' +
        'por alguna de sus palabras.',
    other: 'Ninguna participación está escrita exactamente «{name}», pero ' +
        '{count} nombres de la lista coinciden, escritos de otra forma o por ' +
        'alguna de sus palabras.',
  },
  // count: how many other names match besides the one written as {name}.
  'list.find.also': {
    one: 'Otro nombre de la lista coincide con «{name}», escrito de otra ' +
        'forma o por alguna de sus palabras; es un participante distinto.',
    many: 'Otros {count} de nombres de la lista coinciden con «{name}», ' +
        'escritos de otra forma o por alguna de sus palabras; cada uno es un ' +
        'participante distinto.',
    other: 'Otros {count} nombres de la lista coinciden con «{name}», ' +
        'escritos de otra forma o por alguna de sus palabras; cada uno es un ' +
        'participante distinto.',
  },
  // count: the names that match and are not given; {shown}: those given.
  'list.find.more': {
    one: 'Aquí se dan los {shown} primeros y falta uno más: escriba más ' +
        'del nombre para encontrarlo.',
    many: 'Aquí se dan los {shown} primeros y faltan {count} de nombres ' +
        'más: escriba más del nombre para acotarlos.',
    other: 'Aquí se dan los {shown} primeros y faltan {count} más: escriba ' +
        'más del nombre para acotarlos.',
  },

  // ---- A drand round (drand.js) ----------------------------------------
  'drand.round.no-curves': '{curves} no está cargado: la página lo ' +
      'necesita junto a {script} para comprobar la firma de una ronda.',
  'drand.round.not-genuine': 'La firma no se verifica con la clave pública ' +
      'de drand quicknet: esta no es una ronda auténtica de quicknet, o se ' +
      'ha modificado.',
  // {json}: the shape of drand's JSON.
  'drand.paste.shape': 'Pegue la ronda tal como la publica drand, {json}, ' +
      'o su número de ronda y su firma separados por un espacio o un salto ' +
      'de línea.',
  'drand.round.not-whole': 'Una ronda es un número entero a partir de 1, ' +
      'no {round}.',
  'drand.time.invalid': 'Esa no es una fecha y hora válida.',
  'drand.time.before-first': 'drand quicknet publicó su primera ronda el ' +
      '{time}; no hay ninguna ronda anterior.',
  'drand.round.beyond-calendar': 'La ronda {round} queda fuera de las ' +
      'fechas de un calendario.',
  'drand.chain.other-hash': 'El hash de cadena {hash} es de otra cadena ' +
      'de drand, no de quicknet: una ronda de otra cadena no se verifica con ' +
      'la clave pública de drand quicknet.',
  'drand.chain.other-address': 'La dirección {address} es de otra cadena ' +
      'de drand, no de quicknet: una ronda de otra cadena no se verifica con ' +
      'la clave pública de drand quicknet.',
  // {value}: as pasted, in JSON.
  'drand.paste.round-not-whole': 'La ronda debe ser un número entero a ' +
      'partir de 1, no {value}.',
  'drand.paste.round-beyond': 'La ronda debe ser un número entero a partir ' +
      'de 1, no un número mayor que cualquier ronda.',
  'drand.paste.signature-not-text': 'La firma debe ser un texto de ' +
      '{digits} dígitos hexadecimales, no {value}.',
  'drand.paste.signature-not-hex': 'La firma debe tener {digits} dígitos ' +
      'hexadecimales (0-9, a-f); contiene {character}.',
  'drand.paste.signature-length': 'La firma debe tener {digits} dígitos ' +
      'hexadecimales; tiene {length}.',
  'drand.paste.default-chain': 'Las firmas de 192 dígitos son las de la ' +
      'cadena por defecto de drand, que no es quicknet.',
  'drand.paste.randomness-not-text': 'La aleatoriedad debe ser un texto de ' +
      '{digits} dígitos hexadecimales, no {value}.',
  'drand.paste.randomness-not-hex': 'La aleatoriedad debe tener {digits} ' +
      'dígitos hexadecimales (0-9, a-f); contiene {character}.',
  'drand.paste.randomness-length': 'La aleatoriedad debe tener {digits} ' +
      'dígitos hexadecimales; tiene {length}.',
  // {error}: what JSON.parse says.
  'drand.paste.not-json': 'La ronda pegada no es JSON válido ({error}).',
  'drand.paste.not-round': 'El JSON pegado no es una ronda.',
  'drand.paste.no-field': 'La ronda pegada no tiene el campo "{field}".',
  'drand.paste.address-only': 'Esa es la dirección de la ronda, no la ' +
      'ronda: ábrala y pegue lo que muestra.',
  'drand.paste.other-round': 'La dirección es la de la ronda {address}, ' +
      'pero la ronda pegada es la {round}.',
  'drand.signature.bytes': 'Una firma tiene 48 bytes (96 dígitos ' +
      'hexadecimales), no {count}.',
  'drand.signature.not-compressed': 'La firma no está escrita como punto ' +
      'comprimido (su primer dígito debe ir de 8 a f): no es una firma de ' +
      'quicknet.',
  'drand.signature.infinity': 'La firma es el punto del infinito, que no ' +
      'es una firma válida.',
  'drand.signature.not-standard': 'La firma no es la codificación estándar ' +
      'de su punto: su coordenada x está escrita sumándole el primo del ' +
      'cuerpo. drand publica cada firma en su única codificación estándar; ' +
      'una segunda codificación daría una segunda aleatoriedad de la misma ' +
      'ronda.',
  'drand.round.not-announced': 'Esta es la ronda {round}, pero el sorteo ' +
      'se anunció para la ronda {announced}.',
  'drand.round.other-randomness': 'La firma se verifica, pero la ' +
      'aleatoriedad dada no es el SHA-256 de la firma ({randomness}): la ' +
      'ronda se ha modificado.',

  // ---- The check of a record (record_check.js) -------------------------
  'check.answer.correct': 'Correcto.',
  'check.answer.not-correct': 'No es correcto.',
  // count: the lines that differ, always more than one.
  'check.answer.lines-differ': {
    one: 'En total, difiere {count} línea.',
    many: 'En total, difieren {count} de líneas.',
    other: 'En total, difieren {count} líneas.',
  },
  // Where a text differs from the one made again. {recorded} and
  // {expected} are its lines as they stand, in the record's language.
  'check.record.ended': 'El acta termina después de la línea {last}; la ' +
      'línea {line} debería decir «{expected}».',
  'check.record.reads': 'La línea {line} del acta dice «{recorded}».',
  'check.record.extra': 'La línea {line} del acta, «{recorded}», no ' +
      'debería estar: el acta termina antes.',
  'check.record.differs': 'La línea {line} del acta dice «{recorded}» ' +
      'donde debería decir «{expected}».',
  'check.announcement.ended': 'El anuncio termina después de la línea ' +
      '{last}; la línea {line} debería decir «{expected}».',
  'check.announcement.reads': 'La línea {line} del anuncio dice ' +
      '«{recorded}».',
  'check.announcement.extra': 'La línea {line} del anuncio, «{recorded}», ' +
      'no debería estar: el anuncio termina antes.',
  'check.announcement.differs': 'La línea {line} del anuncio dice ' +
      '«{recorded}» donde debería decir «{expected}».',
  'check.announcement.empty': 'El anuncio dado está vacío: dé el anuncio ' +
      'tal como se publicó, o ninguno para comprobar solo el acta.',
  'check.subject.announcement': 'El anuncio',
  // Why a differing field matters, when its line alone does not say.
  'check.hint.version': 'Esta comprobación es de otra versión de Numora: ' +
      'compruebe el acta con la versión que la hizo.',
  'check.hint.list': 'La lista dada no es aquella con la que se hizo el ' +
      'sorteo del acta, o el acta se ha modificado.',
  // {why}: why the list cannot be read, in sentences.
  'check.list.refused': 'La lista de participantes dada no puede ser la ' +
      'del sorteo: {why}',
  'check.list.line-reads': 'La línea dice «{line}».',
  'check.time.ahead': 'Esa fecha y hora es más de un día posterior al ' +
      'reloj de este dispositivo, {now}: todavía no ha llegado. (Se admite ' +
      'un día por los relojes mal puestos.)',
  'check.time.before-round': 'Eso es antes de que se publicara la ronda ' +
      '{round}, el {time}: ningún sorteo podía usarla entonces.',
  'check.follows.other-announcement': 'El anuncio dado no es el que nombra ' +
      'el acta.',
  // {line}: the announcement's line as the record should have it; {field}:
  // the name of a field it lacks.
  'check.follows.says': 'El sorteo no sigue el anuncio dado, que dice ' +
      '«{line}».',
  // {field}: the field's name as the record writes it.
  'check.follows.lacks': 'El sorteo no sigue el anuncio dado, que no tiene ' +
      'ninguna línea «{field}».',
  // What copying may have done to a file ({changes} joins them), and how
  // the file fingerprinted was saved.
  'check.copy.bom': 'una marca de orden de bytes (BOM) al principio',
  'check.copy.crlf': 'finales de línea CR-LF',
  'check.copy.spaces': 'espacios en blanco al principio o al final de ' +
      'líneas',
  'check.copy.blank': 'líneas en blanco',
  'check.copy.end': 'ningún final de línea tras su última línea',
  'check.copy.other': 'otros espacios en blanco',
  'check.copy.list': 'El {file} dado no es, byte a byte, el archivo del ' +
      'que se tomó la huella: tiene {changes}. La huella es la de las ' +
      'mismas líneas tal como las guarda la página, un nombre por línea, ' +
      'sin espacios alrededor ni líneas en blanco, cada línea terminada ' +
      'solo con LF, y sin marca de orden de bytes; sha256sum da otra para ' +
      'el archivo tal como se dio.',
  'check.copy.announcement': 'El anuncio dado no es, byte a byte, el ' +
      'archivo del que se tomó la huella: tiene {changes}. La huella es la ' +
      'de las mismas líneas tal como las guarda la página, cada línea ' +
      'terminada solo con LF, sin espacios al final de las líneas, sin ' +
      'líneas en blanco tras la última, y sin marca de orden de bytes; ' +
      'sha256sum da otra para el archivo tal como se dio.',
  // A correct check's sentences.
  'check.seed.drand': 'La semilla sale de la ronda {round} de drand ' +
      'quicknet, publicada el {time}, cuya firma se verifica con la clave ' +
      'pública de quicknet.',
  'check.seed.value': 'La semilla sale del valor «{value}», que se ajusta ' +
      'al formato anunciado, «{form}», con estos números colocados, en ' +
      'orden:\nNúmeros leídos del valor: {numbers}\nQue sea el valor ' +
      'publicado solo lo muestra quien lo publica: compare estos números uno ' +
      'a uno con los suyos.',
  'check.answer.drawn-again': 'La lista, la semilla, la línea de comandos y ' +
      'cada ganador y suplente son como dice el acta.',
  // count: the substitutions, one or more.
  'check.answer.substitutions': {
    one: 'La sustitución dio su premio al siguiente suplente aún no usado.',
    many: 'Cada una de las {count} de sustituciones dio su premio al ' +
        'siguiente suplente aún no usado.',
    other: 'Cada una de las {count} sustituciones dio su premio al ' +
        'siguiente suplente aún no usado.',
  },
  'check.follows.not-compared': 'El anuncio no se comparó: añádalo para ' +
      'confirmar que el sorteo lo sigue.',
  // {same}: what of the announcement the draw kept, joined.
  'check.follows.same': 'El anuncio dado es el que nombra el acta (huella ' +
      '{fingerprint}), y el sorteo lo sigue: coinciden {same}.',
  'check.follows.title': 'el título',
  'check.follows.statements': 'las bases',
  'check.follows.prizes': 'los premios',
  'check.follows.list': 'la lista',
  'check.follows.round': 'la ronda',
  'check.follows.value-form': 'el formato del valor',
  'check.follows.no-list': 'No daba la huella de ninguna lista, así que ' +
      'nada muestra que la lista, y el orden de sus nombres, se fijara antes ' +
      'de conocerse la semilla: la lista se comparó solo con el acta.',

  // ---- numora-check.js (check_console.js) ------------------------------
  'check.console.usage': 'uso: {command} ACTA PARTICIPANTES [ANUNCIO]',
  'check.console.error': '{program}: {message}',
  'check.console.arguments': 'dé el acta y la lista de participantes, y el ' +
      'anuncio si lo tiene.\n{usage}',
  'check.console.cannot-read': 'no se puede leer {file}: {reason}',
  'check.console.empty-announcement': '{file} está vacío o solo tiene ' +
      'espacios en blanco: dé el anuncio tal como se publicó, o no lo dé ' +
      'para comprobar solo el acta.\n{usage}',
  'check.console.draw-failed': '{command} falló: {reason}',
  'check.console.cannot-write': 'no se puede escribir la respuesta: {reason}',

  // ---- Languages -----------------------------------------------------------
  'check.follows.language': 'El acta está escrita en «{record}» y el ' +
      'anuncio dado en «{announcement}»: un acta se escribe en el idioma de ' +
      'su anuncio.',
});
