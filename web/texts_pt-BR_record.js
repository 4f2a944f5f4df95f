// The announcement's and the record's sentences: what a public draw
// publishes, word for word, and what the page says of them when they
// cannot be written or read. Brazilian Portuguese.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('pt-BR', {
  // ---- What both texts write --------------------------------------------

  // Every line that names what it gives: "Winners: 2". The readers find a
  // line by its name as this puts it.
  'texts.line.field': '{name}: {value}',
  'texts.line.made-with': 'Feito com Numora {version}.',
  // What stands for a value not given: "Reason: ...".
  'texts.value.elided': '...',
  'texts.field.title': 'Título',
  'texts.field.organiser': 'Organizador',
  'texts.field.permit': 'Autorização ou licença',
  'texts.field.entries-close': 'Fim das inscrições',
  'texts.field.winners-told': 'Aviso aos ganhadores',
  'texts.field.claim-deadline': 'Prazo para retirar o prêmio',
  'texts.field.result-published': 'Divulgação do resultado',
  'texts.field.prize': 'Prêmio {number}',
  // A list's size where names repeat, each line an entry (a ticket):
  // "1850 tickets from 612 entrants". A list of one line a name gives its
  // count alone.
  'texts.list.size': {one: '{count} bilhete de {entrants}',
    many: '{count} de bilhetes de {entrants}',
    other: '{count} bilhetes de {entrants}'},
  'texts.list.entrants': {one: '{count} participante',
    many: '{count} de participantes', other: '{count} participantes'},
  'texts.seed.round': 'drand quicknet, rodada {round}, publicada em {time}',

  // The method, a paragraph each, in the order the texts give them.
  'method.seed.drand': 'Como a semente é obtida: o valor é a ' +
      'aleatoriedade da rodada, o SHA-256 da sua assinatura em 64 dígitos ' +
      'hexadecimais minúsculos; calcula-se o SHA-256 desse valor; os ' +
      'primeiros 8 bytes dele são lidos como um número sem sinal u em ' +
      'ordem big-endian; a semente é u mod 2147483646 + 1 (o programa de ' +
      'console numora-seed faz isso). A rodada só vale se a sua assinatura ' +
      'for verificada com a chave pública do drand quicknet.',
  'method.seed.value': 'Como a semente é obtida: o valor tal como ' +
      'publicado, escrito no formato anunciado, cada # como um número ' +
      'inteiro em algarismos, sem zeros à esquerda; os espaços em branco ' +
      'das duas pontas são removidos e cada sequência deles no meio vira um ' +
      'só espaço; calcula-se o SHA-256 desse valor; os primeiros 8 bytes ' +
      'dele são lidos como um número sem sinal u em ordem big-endian; a ' +
      'semente é u mod 2147483646 + 1 (o programa de console numora-seed ' +
      'faz isso).',
  // The list's size here is its lines, the entries (tickets), whatever
  // the names on them.
  'method.numbers': 'Como os ganhadores são sorteados: numora ' +
      '-s<semente> -n<ganhadores + suplentes> -h<inscrições> /u, sendo as ' +
      'inscrições as linhas de {file}; dos números na ordem do sorteio, os ' +
      'primeiros são os ganhadores (o primeiro sorteado ganha o prêmio 1, o ' +
      'seguinte o prêmio 2, e assim por diante) e depois vêm os suplentes; ' +
      'o número i é a linha i de {file}.',
  'method.large-list': 'Para uma lista de mais de {most} inscrições: ' +
      'numora -s<semente> -n<ganhadores + suplentes> -l{low} ' +
      '-h<inscrições - {offset}> /u, e o número x é a linha x + {offset} ' +
      'de {file}.',
  'method.substitution': 'Um ganhador que não retira o seu prêmio é ' +
      'substituído pelo próximo suplente ainda não usado, na ordem do ' +
      'sorteio; cada substituição é acrescentada no fim da ata, sob ' +
      '"{heading}", e as linhas sorteadas ficam como estavam.',

  // ---- The announcement ---------------------------------------------------

  'announcement.line.title': 'Anúncio de sorteio Numora',
  'announcement.line.prizes': 'Prêmios',
  'announcement.line.entrants': 'Participantes',
  'announcement.line.seed': 'Semente',
  'announcement.prizes.with-reserves':
      '{winners} e depois {reserves}, na ordem do sorteio.',
  'announcement.prizes.without-reserves':
      '{winners}, na ordem do sorteio; sem suplentes.',
  'announcement.prizes.winners': {one: '{count} ganhador',
    many: '{count} de ganhadores', other: '{count} ganhadores'},
  'announcement.prizes.reserves': {one: '{count} suplente',
    many: '{count} de suplentes', other: '{count} suplentes'},
  'announcement.entrants.listed': '{size}; a impressão digital da lista ' +
      '(SHA-256 de {file}) é {fingerprint}.',
  'announcement.entrants.to-come': 'a lista será publicada antes do ' +
      'sorteio, com a sua impressão digital (SHA-256 de {file}).',
  'announcement.seed.drand': 'do {source}. Ninguém pode saber o valor ' +
      'antes disso; qualquer um pode lê-lo depois em {address}.',
  'announcement.seed.value': 'de um valor que será publicado depois, ' +
      'escrito neste formato, com {places} em aberto, cada # no lugar de um ' +
      'número inteiro: {form}. Ninguém pode saber nem escolher esse valor ' +
      'antes disso.',
  'announcement.seed.value-with-sign': 'de um valor que será publicado ' +
      'depois, escrito neste formato, com {places} em aberto, cada # no ' +
      'lugar de um número inteiro e ## no lugar do próprio sinal #: {form}. ' +
      'Ninguém pode saber nem escolher esse valor antes disso.',
  'announcement.seed.places': {one: '{count} número',
    many: '{count} de números', other: '{count} números'},

  // What the page says of an announcement it cannot read.
  'announcement.subject.announcement': 'O anúncio',
  'announcement.error.not-announcement': 'Isto não é um anúncio de sorteio ' +
      'do Numora: não começa com "{title}" e uma linha em branco.',
  'announcement.error.line-wanted':
      'A linha {line} do anúncio deveria ser {what}.',
  'announcement.error.prizes-not-winners': {
    one: 'O anúncio cita {prizes} prêmios para {count} ganhador: cada ' +
        'ganhador ganha um prêmio.',
    many: 'O anúncio cita {prizes} prêmios para {count} de ganhadores: ' +
        'cada ganhador ganha um prêmio.',
    other: 'O anúncio cita {prizes} prêmios para {count} ganhadores: cada ' +
        'ganhador ganha um prêmio.',
  },
  'announcement.error.made-with':
      'O anúncio deveria terminar com a linha "{line}"',
  // What a line that cannot be read should be.
  'announcement.wanted.prizes': 'os prêmios, "{example}"',
  'announcement.wanted.entrants': 'os participantes, "{name}: 6; a ' +
      'impressão digital da lista (SHA-256 de {file}) é ..."',
  'announcement.wanted.seed': 'a origem da semente, "{name}: do drand ' +
      'quicknet, rodada ..." ou "{name}: de um valor que será publicado ' +
      'depois, ..."',
  'announcement.wanted.seed-source': 'a origem da semente',
  'announcement.wanted.version': '<versão>',

  // ---- The record ---------------------------------------------------------

  'record.line.title': 'Ata de sorteio Numora',
  'record.field.version': 'Versão do Numora',
  'record.field.announcement-fingerprint': 'Impressão digital do anúncio',
  'record.field.winners': 'Ganhadores',
  'record.field.reserves': 'Suplentes',
  'record.field.entrants': 'Participantes',
  'record.field.entrants-fingerprint': 'Impressão digital da lista',
  'record.field.seed-source': 'Origem da semente',
  'record.field.round-address': 'Endereço da rodada',
  'record.field.round-signature': 'Assinatura da rodada',
  'record.field.value-used': 'Valor usado',
  'record.field.numbers-filled-in': 'Números lidos do valor',
  'record.field.seed': 'Semente',
  'record.field.command-line': 'Linha de comando',
  'record.field.drawn-at': 'Data e hora do sorteio',
  'record.seed-source.value':
      'um valor publicado depois, no formato anunciado: {form}',
  // Between the numbers filled in: "3, 7, 19".
  'record.numbers.between': ', ',
  'record.heading.winners': 'Ganhadores',
  'record.heading.reserves': 'Suplentes',
  'record.heading.substitutions': 'Substituições',
  'record.reserves.none': 'Nenhum.',
  'record.drawn.place': '{place}. {drawn}',
  'record.drawn.prize-winner': '{prize} — {entry}',
  'record.entry.single': '{name} (inscrição {entry})',
  'record.entry.ticket':
      '{name} (inscrição {entry}, bilhete {ticket} de {tickets})',
  'record.substitution.line': 'Substituição {number}, prêmio {prize}, em ' +
      '{time}: de {from} para o suplente {reserve}, {to}.',
  'record.substitution.line-named': 'Substituição {number}, prêmio ' +
      '{prize} ({name}), em {time}: de {from} para o suplente {reserve}, ' +
      '{to}.',
  'record.substitution.reason': 'Motivo',

  // What the page says of a record it cannot make or read.
  'record.subject.record': 'A ata',
  'record.subject.reason': 'O motivo',
  'record.subject.substitution-reason':
      'O motivo da substituição {number}',
  'record.error.not-record': 'Isto não é uma ata de sorteio do Numora: não ' +
      'começa com "{title}" e uma linha em branco.',
  'record.error.field-missing': 'A ata não tem nenhuma linha "{line}" entre ' +
      'os seus campos, antes da primeira linha em branco.',
  'record.error.announcement-fingerprint': 'A impressão digital do anúncio ' +
      'deve ter 64 dígitos hexadecimais minúsculos.',
  'record.error.prizes-not-winners': {
    one: 'A ata cita {prizes} prêmios para {count} ganhador: cada ganhador ' +
        'ganha um prêmio.',
    many: 'A ata cita {prizes} prêmios para {count} de ganhadores: cada ' +
        'ganhador ganha um prêmio.',
    other: 'A ata cita {prizes} prêmios para {count} ganhadores: cada ' +
        'ganhador ganha um prêmio.',
  },
  'record.error.seed-source': 'A origem da semente deve ser "{drand}" ou ' +
      '"{value}", escrita exatamente assim.',
  'record.error.drawn-at':
      '"{name}" deve ser uma data e hora escrita como {example}.',
  'record.error.substitution-start': 'A linha {line} da ata deveria ' +
      'começar a substituição {number}: "{start}".',
  'record.error.substitution-time': 'A linha {line} da ata deveria dizer ' +
      '"{start}" e uma data e hora como {example}.',
  'record.error.substitution-reason': 'A linha {line} da ata deveria dar ' +
      'o motivo da substituição {number}: "{reason}".',
  'record.error.no-prize': {
    one: 'Não existe o prêmio {prize}: o sorteio tem {count} prêmio.',
    many: 'Não existe o prêmio {prize}: o sorteio tem {count} de prêmios.',
    other: 'Não existe o prêmio {prize}: o sorteio tem {count} prêmios.',
  },
  'record.error.no-reserve': {
    one: 'Não sobrou nenhum suplente para o prêmio {prize}: o sorteio tinha ' +
        '{count} suplente, e ele já foi usado. Esse prêmio precisa de um ' +
        'novo sorteio, anunciado como este.',
    many: 'Não sobrou nenhum suplente para o prêmio {prize}: os {count} de ' +
        'suplentes do sorteio já foram usados. Esse prêmio precisa de um ' +
        'novo sorteio, anunciado como este.',
    other: 'Não sobrou nenhum suplente para o prêmio {prize}: os {count} ' +
        'suplentes do sorteio já foram usados. Esse prêmio precisa de um ' +
        'novo sorteio, anunciado como este.',
  },
  'record.error.before-draw': 'A substituição {number} tem a data {time}, ' +
      'anterior ao sorteio, feito em {before}.',
  'record.error.before-substitution': 'A substituição {number} tem a data ' +
      '{time}, anterior à substituição que vem antes dela, feita em ' +
      '{before}.',
  'record.error.no-reason': 'Informe o motivo da substituição.',
  // What a line that cannot be read should be.
  'record.wanted.whole-number': 'um número inteiro',
  'record.wanted.hex': '64 dígitos hexadecimais',
  'record.wanted.lowercase-hex': '64 dígitos hexadecimais minúsculos',
  'record.wanted.signature': '96 dígitos hexadecimais',
  'record.wanted.value': 'o valor',
  'record.wanted.round': 'N',
  'record.wanted.seed-source': 'drand quicknet, rodada ... ou um valor ' +
      'publicado depois, no formato anunciado: ...',
  'record.wanted.either-source': '{drand}, ou então: {value}',
  'record.wanted.time': 'uma data e hora como {example}',
  'record.wanted.drawn-at': 'uma data e hora escrita como {example}',
  'record.wanted.substitution': 'Substituição {number}, prêmio N, em ' +
      '{example}: de ... para o suplente R, ...',

  // ---- What the page says of either text ---------------------------------

  'texts.subject.title': 'O título',
  'texts.subject.stated': '"{name}"',
  'texts.subject.prize': 'O prêmio {number}',
  'texts.subject.prize-names-line': 'A linha {line} dos prêmios',
  'texts.error.prizes-not-winners': 'Há {prizes} prêmios citados e ' +
      '{winners} ganhadores: cada ganhador ganha um prêmio.',
  'texts.count.winners': 'Os ganhadores devem ser um número inteiro de ' +
      '{least} a {most}, escrito em algarismos, e não "{text}".',
  'texts.count.reserves': 'Os suplentes devem ser um número inteiro de ' +
      '{least} a {most}, escrito em algarismos, e não "{text}".',
  'texts.count.entrants': 'Os participantes devem ser um número inteiro de ' +
      '{least} a {most}, escrito em algarismos, e não "{text}".',
  'texts.count.prize': 'O prêmio deve ser um número inteiro de {least} a ' +
      '{most}, escrito em algarismos, e não "{text}".',
  'texts.wanted.winners': 'um número inteiro de ganhadores a partir de ' +
      '{least}, em algarismos',
  'texts.wanted.reserves': 'um número inteiro de suplentes a partir de ' +
      '{least}, em algarismos',
  'texts.wanted.entrants': 'um número inteiro de participantes a partir ' +
      'de {least}, em algarismos',
  'texts.wanted.prize': 'um número inteiro de prêmio a partir de {least}, ' +
      'em algarismos',
  'texts.wanted.prizes-as-winners': 'tantos prêmios quanto ganhadores',

  // ---- Languages -----------------------------------------------------------
  'texts.field.language': 'Idioma',
  'announcement.error.no-language': 'Isto não é um anúncio de sorteio ' +
      'Numora em um idioma que esta página lê: ele deveria começar com o ' +
      'título do seu idioma, como "{title}".',
  'record.error.no-language': 'Isto não é uma ata de sorteio Numora em um ' +
      'idioma que esta página lê: ela deveria começar com o título do seu ' +
      'idioma, como "{title}".',
  'announcement.error.other-language': 'O anúncio começa com o título de um ' +
      'anúncio em "{heading}", mas a sua linha de idioma indica "{named}", ' +
      'com as palavras desse idioma: um anúncio é escrito em um só idioma.',
  'record.error.other-language': 'A ata começa com o título de uma ata em ' +
      '"{heading}", mas a sua linha de idioma indica "{named}", com as ' +
      'palavras desse idioma: uma ata é escrita em um só idioma.',
});
