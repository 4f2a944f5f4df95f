// The page's frame and the Numbers mode: the title, header and footer, the
// words both modes share (copies, whole-number fields, the core's worker),
// and the Numbers mode's settings and result. The console program's own
// text (its help, notice and messages) comes from the core, not from here.
// Spanish.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('es', {
  // The frame around both modes.
  'page.document.title':
      'Numora – números de sorteo que cualquiera puede comprobar',
  'page.header.tagline': 'Números al azar para loterías, rifas y sorteos. ' +
      'Cada sorteo sale de una semilla: cualquiera puede repetirlo, aquí o ' +
      'con el programa de consola, y obtener los mismos números.',
  'page.modes.label': 'Qué sortear',
  'page.modes.numbers': 'Números',
  'page.modes.public': 'Un sorteo público',
  'page.footer.about': 'Los sorteos se hacen en esta página, con el mismo ' +
      'código C++ que el programa de consola. No se envía nada a ningún ' +
      'sitio y no se guarda nada.',
  'page.footer.licence': 'Licencia (MIT)',

  // A field of either mode that takes a whole number within a range.
  'page.field.whole-number': 'Escriba un número entero de {min} a {max}.',
  'page.field.whole-number-or-blank':
      'Escriba un número entero de {min} a {max}, o déjelo en blanco.',

  // What a copy button says beside it: done, or how to copy by hand.
  'page.copy.link-copied': 'Enlace copiado.',
  'page.copy.link-not-copied':
      'No se pudo copiar: seleccione el enlace y cópielo.',
  'page.copy.command-line-copied': 'Línea de comandos copiada.',
  'page.copy.command-line-not-copied':
      'No se pudo copiar: seleccione la línea de comandos y cópiela.',
  'page.copy.text-copied': 'Texto copiado.',
  'page.copy.text-not-copied':
      'No se pudo copiar: seleccione el texto y cópielo.',
  'page.copy.announcement-copied': 'Anuncio copiado.',
  'page.copy.announcement-not-copied':
      'No se pudo copiar: seleccione el anuncio y cópielo.',

  // A draw run once in a worker of its own, for the public draw.
  'page.worker.too-long':
      'El sorteo escribió {bytes} bytes, más de los {most} permitidos.',
  'page.worker.stopped': 'El sorteo se detuvo: {reason}',

  // The settings.
  'numbers.settings.title': 'Ajustes del sorteo',
  'numbers.settings.rounds': 'Rondas',
  'numbers.settings.num-draw': 'Números en cada ronda',
  'numbers.settings.low': 'Número más bajo',
  'numbers.settings.high': 'Número más alto',
  'numbers.settings.seed': 'Semilla',
  'numbers.settings.seed-hint': 'Un número entero, o en blanco para tomar ' +
      'uno del reloj. La misma semilla con los mismos ajustes da siempre ' +
      'los mismos números.',
  'numbers.options.legend': 'Opciones',
  'numbers.options.unique': 'Sin repetir números en una ronda',
  'numbers.options.sorted': 'Ordenados, de menor a mayor',
  'numbers.options.pause': 'Una ronda cada vez',
  'numbers.command.label': 'Línea de comandos',
  'numbers.command.hint': 'Los mismos argumentos que el programa de ' +
      'consola, separados por espacios; edítelos o péguelos aquí y se leen ' +
      'exactamente como los lee la consola. `/h` muestra la ayuda, `/c` el ' +
      'aviso legal.',
  'numbers.actions.draw': 'Sortear',
  'numbers.actions.help': 'Ayuda',

  // The result: its title and the summary under it, by the run's phase.
  'numbers.result.title': 'Resultado',
  'numbers.summary.idle': 'Elija los ajustes y pulse Sortear.',
  'numbers.summary.cancelled':
      'Cancelado. No se guarda nada de esa ejecución.',
  'numbers.summary.running': 'Sorteando…',
  'numbers.summary.paused':
      'Ronda {round} de {rounds} sorteada. ¿Siguiente ronda?',
  'numbers.summary.failed': 'La ejecución terminó con el código de salida ' +
      '{status}; vea los mensajes.',
  'numbers.summary.done': 'Hecho.',
  'numbers.summary.no-rounds': 'Hecho. No se sorteó nada: la línea de ' +
      'comandos pide 0 rondas.',
  'numbers.summary.no-numbers': 'Hecho. No se sorteó nada: la línea de ' +
      'comandos pide 0 números en cada ronda.',
  'numbers.summary.drawn': 'Hecho. La semilla {seed} da estos números.',

  // A run under way: its progress, the pause and Cancel.
  'numbers.progress.label': 'Sorteando',
  'numbers.progress.rounds': '{written} de {rounds} rondas',
  'numbers.pause.next': 'Siguiente ronda',
  'numbers.pause.hint': 'o pulse una tecla (fuera de los campos)',
  'numbers.run.cancel': 'Cancelar',

  // Notes on the result.
  'numbers.result.changed': 'Los ajustes han cambiado desde este sorteo. ' +
      'Los números, la línea de comandos y el enlace de abajo siguen siendo ' +
      'los de este sorteo; pulse Sortear para sortear con los ajustes ' +
      'nuevos.',
  'numbers.result.clock-seed': 'La semilla salió del reloj. Sirve para ' +
      'jugar, pero se puede adivinar, y un sorteo se puede repetir hasta ' +
      'que salga a gusto de alguien. Para un sorteo público, anuncie antes ' +
      'de dónde saldrá la semilla, un valor que nadie pueda conocer ni ' +
      'elegir hasta el sorteo, y sortee con él.',

  // The balls: each round's, and the note above them when not all are
  // shown, which names what was cut and then where all the numbers are.
  'numbers.round.label': 'Ronda {round}',
  'numbers.round.unnumbered': 'Números sorteados',
  'numbers.round.cut':
      '{name}: bolas de los primeros {shown} de sus {total} números',
  'numbers.balls.note': '{cut} {where}',
  'numbers.balls.rounds-cut':
      'Se muestran bolas de las primeras {shown} de las {rounds} rondas.',
  'numbers.balls.numbers-cut':
      'Algunas rondas tienen más números que bolas mostradas.',
  'numbers.balls.all-in-text': 'El texto de consola de abajo los tiene ' +
      'todos.',
  'numbers.balls.all-in-download': 'La descarga los tiene todos.',
  'numbers.balls.all-in-console': 'El programa de consola los escribe ' +
      'todos.',

  // The facts of the run, and how to repeat it.
  'numbers.result.seed-used': 'Semilla usada',
  'numbers.result.no-seed': '–',
  'numbers.result.status': 'Código de salida',
  'numbers.share.command': 'Línea de comandos de este sorteo (lo repite en ' +
      'el programa de consola o en esta página)',
  'numbers.share.copy-command': 'Copiar',
  'numbers.share.link': 'Enlace (vuelve a sortear los mismos números)',
  'numbers.share.copy-link': 'Copiar enlace',
  'numbers.share.link-note': 'Esta página se abrió desde un archivo, así ' +
      'que el enlace solo funciona en este dispositivo. Comparta la línea de ' +
      'comandos, o ponga la página en un servidor web (su README explica ' +
      'cómo).',

  // The messages (standard error) and the console text (standard output).
  'numbers.messages.title': 'Mensajes',
  'numbers.messages.none': 'Ninguno',
  'numbers.messages.draw-stopped': 'numora: el sorteo se detuvo: {reason}',
  'numbers.console.title': 'Texto de consola',
  'numbers.console.copy': 'Copiar texto',
  'numbers.console.download': 'Descargar .txt',
  'numbers.console.preparing': 'Preparando el archivo…',
  'numbers.console.not-prepared': 'No se pudo preparar el archivo: {reason}',
  'numbers.console.size': '{size} MiB',
  'numbers.console.beyond-page': 'El texto de consola ocupa {size}, más de ' +
      'los {shown} que muestra esta página. Descárguelo abajo: la página lo ' +
      'vuelve a sortear para el archivo.',
  'numbers.console.beyond-download': 'El texto de consola ocupa {size}, ' +
      'más de los {shown} que muestra esta página, y también más de los ' +
      '{most} que esta página puede descargar: el programa de consola lo ' +
      'escribe entero con la línea de comandos de este sorteo.',

  // ---- Languages: the header's chooser -------------------------------------
  'page.language.name': 'Español',
  'page.language.label': 'Idioma',
});
