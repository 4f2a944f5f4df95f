// The page's frame and the Numbers mode: the title, header and footer, the
// words both modes share (copies, whole-number fields, the core's worker),
// and the Numbers mode's settings and result. The console program's own
// text (its help, notice and messages) comes from the core, not from here.
// Brazilian Portuguese.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('pt-BR', {
  // The frame around both modes.
  'page.document.title':
      'Numora – números de sorteio que qualquer um pode conferir',
  'page.header.tagline': 'Números aleatórios para loterias, rifas e ' +
      'sorteios. Cada sorteio vem de uma semente: qualquer um pode ' +
      'repeti-lo, aqui ou com o programa de console, e obter os mesmos ' +
      'números.',
  'page.modes.label': 'O que sortear',
  'page.modes.numbers': 'Números',
  'page.modes.public': 'Um sorteio público',
  'page.footer.about': 'Os sorteios rodam nesta página, com o mesmo código ' +
      'C++ do programa de console. Nada é enviado a lugar nenhum e nada é ' +
      'guardado.',
  'page.footer.licence': 'Licença (MIT)',

  // A field of either mode that takes a whole number within a range.
  'page.field.whole-number': 'Digite um número inteiro de {min} a {max}.',
  'page.field.whole-number-or-blank':
      'Digite um número inteiro de {min} a {max}, ou deixe em branco.',

  // What a copy button says beside it: done, or how to copy by hand.
  'page.copy.link-copied': 'Link copiado.',
  'page.copy.link-not-copied':
      'Não foi possível copiar: selecione o link e copie.',
  'page.copy.command-line-copied': 'Linha de comando copiada.',
  'page.copy.command-line-not-copied':
      'Não foi possível copiar: selecione a linha de comando e copie.',
  'page.copy.text-copied': 'Texto copiado.',
  'page.copy.text-not-copied':
      'Não foi possível copiar: selecione o texto e copie.',
  'page.copy.announcement-copied': 'Anúncio copiado.',
  'page.copy.announcement-not-copied':
      'Não foi possível copiar: selecione o anúncio e copie.',

  // A draw run once in a worker of its own, for the public draw.
  'page.worker.too-long':
      'O sorteio escreveu {bytes} bytes, mais que os {most} permitidos.',
  'page.worker.stopped': 'O sorteio parou: {reason}',

  // The settings.
  'numbers.settings.title': 'Configurações do sorteio',
  'numbers.settings.rounds': 'Rodadas',
  'numbers.settings.num-draw': 'Números em cada rodada',
  'numbers.settings.low': 'Menor número',
  'numbers.settings.high': 'Maior número',
  'numbers.settings.seed': 'Semente',
  'numbers.settings.seed-hint': 'Um número inteiro, ou em branco para ' +
      'pegar um do relógio. A mesma semente com as mesmas configurações dá ' +
      'sempre os mesmos números.',
  'numbers.options.legend': 'Opções',
  'numbers.options.unique': 'Sem repetir números numa rodada',
  'numbers.options.sorted': 'Em ordem, do menor para o maior',
  'numbers.options.pause': 'Uma rodada de cada vez',
  'numbers.command.label': 'Linha de comando',
  'numbers.command.hint': 'Os mesmos argumentos do programa de console, ' +
      'separados por espaços; edite ou cole aqui, e eles são lidos ' +
      'exatamente como o console os lê. `/h` mostra a ajuda, `/c` o aviso ' +
      'legal.',
  'numbers.actions.draw': 'Sortear',
  'numbers.actions.help': 'Ajuda',

  // The result: its title and the summary under it, by the run's phase.
  'numbers.result.title': 'Resultado',
  'numbers.summary.idle': 'Escolha as configurações e clique em Sortear.',
  'numbers.summary.cancelled':
      'Cancelado. Nada dessa execução foi guardado.',
  'numbers.summary.running': 'Sorteando…',
  'numbers.summary.paused':
      'Rodada {round} de {rounds} sorteada. Próxima rodada?',
  'numbers.summary.failed': 'A execução terminou com o código de saída ' +
      '{status}; veja as mensagens.',
  'numbers.summary.done': 'Pronto.',
  'numbers.summary.no-rounds': 'Pronto. Nada foi sorteado: a linha de ' +
      'comando pede 0 rodadas.',
  'numbers.summary.no-numbers': 'Pronto. Nada foi sorteado: a linha de ' +
      'comando pede 0 números em cada rodada.',
  'numbers.summary.drawn': 'Pronto. A semente {seed} dá estes números.',

  // A run under way: its progress, the pause and Cancel.
  'numbers.progress.label': 'Sorteando',
  'numbers.progress.rounds': '{written} de {rounds} rodadas',
  'numbers.pause.next': 'Próxima rodada',
  'numbers.pause.hint': 'ou aperte uma tecla (fora dos campos)',
  'numbers.run.cancel': 'Cancelar',

  // Notes on the result.
  'numbers.result.changed': 'As configurações mudaram desde este sorteio. ' +
      'Os números, a linha de comando e o link abaixo continuam sendo os ' +
      'deste sorteio; clique em Sortear para sortear com as novas ' +
      'configurações.',
  'numbers.result.clock-seed': 'A semente veio do relógio. Isso serve ' +
      'para brincar, mas ela pode ser adivinhada, e um sorteio pode ser ' +
      'refeito até dar o resultado que alguém quer. Para um sorteio ' +
      'público, anuncie antes de onde virá a semente, um valor que ninguém ' +
      'possa saber nem escolher até o sorteio, e sorteie com ele.',

  // The balls: each round's, and the note above them when not all are
  // shown, which names what was cut and then where all the numbers are.
  'numbers.round.label': 'Rodada {round}',
  'numbers.round.unnumbered': 'Números sorteados',
  'numbers.round.cut':
      '{name}: bolas dos primeiros {shown} dos seus {total} números',
  'numbers.balls.note': '{cut} {where}',
  'numbers.balls.rounds-cut':
      'As bolas aparecem só nas primeiras {shown} das {rounds} rodadas.',
  'numbers.balls.numbers-cut':
      'Algumas rodadas têm mais números do que bolas mostradas.',
  'numbers.balls.all-in-text': 'O texto de console abaixo tem todos eles.',
  'numbers.balls.all-in-download': 'O download tem todos eles.',
  'numbers.balls.all-in-console': 'O programa de console escreve todos ' +
      'eles.',

  // The facts of the run, and how to repeat it.
  'numbers.result.seed-used': 'Semente usada',
  'numbers.result.no-seed': '–',
  'numbers.result.status': 'Código de saída',
  'numbers.share.command': 'Linha de comando deste sorteio (repete o ' +
      'sorteio no programa de console ou nesta página)',
  'numbers.share.copy-command': 'Copiar',
  'numbers.share.link': 'Link (sorteia de novo os mesmos números)',
  'numbers.share.copy-link': 'Copiar link',
  'numbers.share.link-note': 'Esta página foi aberta a partir de um ' +
      'arquivo, então o link só funciona neste dispositivo. Compartilhe a ' +
      'linha de comando, ou coloque a página num servidor web (o README ' +
      'dela explica como).',

  // The messages (standard error) and the console text (standard output).
  'numbers.messages.title': 'Mensagens',
  'numbers.messages.none': 'Nenhuma',
  'numbers.messages.draw-stopped': 'numora: o sorteio parou: {reason}',
  'numbers.console.title': 'Texto de console',
  'numbers.console.copy': 'Copiar texto',
  'numbers.console.download': 'Baixar .txt',
  'numbers.console.preparing': 'Preparando o arquivo…',
  'numbers.console.not-prepared':
      'Não foi possível preparar o arquivo: {reason}',
  'numbers.console.size': '{size} MiB',
  'numbers.console.beyond-page': 'O texto de console tem {size}, mais que ' +
      'os {shown} que esta página mostra. Baixe abaixo: a página sorteia ' +
      'de novo para gerar o arquivo.',
  'numbers.console.beyond-download': 'O texto de console tem {size}, mais ' +
      'que os {shown} que esta página mostra, e também mais que os {most} ' +
      'que esta página consegue baixar: o programa de console escreve tudo ' +
      'com a linha de comando deste sorteio.',

  // ---- Languages: the header's chooser -------------------------------------
  'page.language.name': 'Português (Brasil)',
  'page.language.label': 'Idioma',
});
