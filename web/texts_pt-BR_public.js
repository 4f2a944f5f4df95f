// The public draw's page: its steps' labels, hints, field messages and
// what each step says, and the import of a list. Brazilian Portuguese.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('pt-BR', {
  // What the steps' sentences put between the items of a list and between
  // sentences said as one.
  'public.list.separator': ', ',
  'public.sentence.separator': ' ',

  // ---- 1. Announce ---------------------------------------------------------
  'public.announce.heading': '1. Anunciar',
  'public.announce.intro': 'Antes do fim das inscrições, publique como os ' +
      'ganhadores serão sorteados: os prêmios, a lista de participantes (ou ' +
      'que ela será publicada antes do sorteio) e de onde virá a semente, ' +
      'um valor que ninguém, nem você, pode saber ou escolher até o sorteio.',
  'public.announce.draw-title.label': 'Título (opcional)',
  'public.announce.draw-title.hint': 'O nome da rifa ou do sorteio, para o ' +
      'anúncio e a ata.',
  'public.announce.winners-count.label': 'Ganhadores',
  'public.announce.reserves-count.label': 'Suplentes',
  'public.announce.prize-names.label': 'Prêmios, um por linha, na ordem ' +
      'em que são ganhos (opcional)',
  'public.announce.prize-names.hint': 'Por exemplo `First prize: a ' +
      'bicycle`. O primeiro número sorteado ganha o primeiro prêmio, e ' +
      'assim por diante; depois vêm os suplentes. Se você der nome aos ' +
      'prêmios, a quantidade deles define a de ganhadores; sem nomes, os ' +
      'prêmios são numerados.',
  'public.announce.paperwork.legend': 'O regulamento do sorteio, citado ' +
      'palavra por palavra no anúncio e na ata (opcional)',
  'public.announce.organiser.label': 'Organizador',
  'public.announce.permit.label': 'Número da autorização ou licença',
  'public.announce.entries-close.label': 'Fim das inscrições',
  'public.announce.entries-close.placeholder': '2027-03-01 18:00 UTC',
  'public.announce.winners-told.label': 'Como e quando os ganhadores são ' +
      'avisados',
  'public.announce.claim-deadline.label': 'Prazo para retirar o prêmio',
  'public.announce.result-published.label': 'Onde o resultado é divulgado',
  'public.announce.seed-source.legend': 'De onde virá a semente',
  'public.announce.seed-source.drand': 'Uma rodada do drand, uma fonte ' +
      'pública de aleatoriedade',
  'public.announce.seed-source.value': 'Um valor que outra pessoa ou ' +
      'entidade publica depois',
  'public.announce.drand-time.label': 'Horário do sorteio, no fuso ' +
      'horário deste dispositivo ({zone})',
  'public.announce.value-form.label': 'O valor, escrito como será ' +
      'publicado, com # no lugar de cada número',
  'public.announce.value-form.hint': 'Por exemplo `Lotto 6 aus 49 on ' +
      '2027-01-09: # # # # # #, Superzahl #`. No sorteio, o valor deve ser ' +
      'escrito exatamente assim, cada # trocado por um número inteiro: a ' +
      'redação não pode ser escolhida depois que os números saem. Diga em ' +
      'palavras o que é publicado e por quem, e escreva `##` para o próprio ' +
      'sinal #, como em `Draw ##1234`.',
  'public.announce.entrants.label': 'Participantes, um por linha',
  'public.announce.entrants.hint': 'Quando os nomes não podem ser ' +
      'publicados, uma lista de números de bilhete ou de códigos, cada um ' +
      'conhecido pelo seu participante, funciona do mesmo jeito.',
  'public.announce.button': 'Gerar o anúncio',
  'public.announce.changed': 'Os campos acima mudaram desde que este ' +
      'anúncio foi gerado. O sorteio segue o anúncio abaixo: gere de novo ' +
      'para usar os campos novos.',
  'public.announce.announcement.label': 'Anúncio',
  'public.announce.announcement.hint': 'O sorteio pega as configurações ' +
      'deste texto. Para sortear em outra sessão, cole aqui o anúncio que ' +
      'você publicou.',
  'public.announce.download.button': 'Baixar announcement.txt',
  'public.announce.copy.button': 'Copiar',
  'public.announce.download-entrants.button': 'Baixar entrants.txt',
  'public.announce.list-note': 'A impressão digital da lista que está no ' +
      'anúncio é a do entrants.txt que esta página gera (um participante ' +
      'por linha, como acima, sem linhas em branco nem espaços nas pontas): ' +
      'publique esse arquivo com o anúncio, e não outra cópia da lista.',

  // The fields as the status names those that do not pass.
  'public.announce.draw-title.in-status': 'o título',
  'public.announce.winners-count.in-status': 'Ganhadores',
  'public.announce.reserves-count.in-status': 'Suplentes',
  'public.announce.prize-names.in-status': 'os prêmios',
  'public.announce.organiser.in-status': 'o organizador',
  'public.announce.permit.in-status': 'a autorização',
  'public.announce.entries-close.in-status': 'o fim das inscrições',
  'public.announce.winners-told.in-status': 'como os ganhadores são avisados',
  'public.announce.claim-deadline.in-status': 'o prazo para retirar',
  'public.announce.result-published.in-status':
      'onde o resultado é divulgado',
  'public.announce.drand-time.in-status': 'o horário do sorteio',
  'public.announce.value-form.in-status': 'o formato do valor',
  'public.announce.entrants.in-status': 'os participantes',

  'public.announce.drand-time.missing': 'Informe o horário do sorteio.',
  'public.announce.drand-time.passed': 'Esse horário já passou: a rodada ' +
      '{round} do drand quicknet foi publicada em {local} no fuso horário ' +
      '{zone}, {time}, então qualquer um pode saber o seu valor. Escolha um ' +
      'horário que ainda vai chegar, depois do fim das inscrições.',
  'public.announce.round.to-come': 'drand quicknet, rodada {round}, ' +
      'publicada em {local} no fuso horário {zone}, {time}: {address}',
  'public.announce.round.published': 'drand quicknet, rodada {round}, ' +
      'publicada em {local} no fuso horário {zone}, {time}: já foi ' +
      'publicada, então não pode ser anunciada.',
  // The same three, on a device whose clock is on UTC.
  'public.announce.drand-time.passed-utc': 'Esse horário já passou: a ' +
      'rodada {round} do drand quicknet foi publicada em {time}, então ' +
      'qualquer um pode saber o seu valor. Escolha um horário que ainda vai ' +
      'chegar, depois do fim das inscrições.',
  'public.announce.round.to-come-utc': 'drand quicknet, rodada {round}, ' +
      'publicada em {time}: {address}',
  'public.announce.round.published-utc': 'drand quicknet, rodada {round}, ' +
      'publicada em {time}: já foi publicada, então não pode ser anunciada.',
  // What a statement's message calls it: its name as the announcement
  // gives it.
  'public.announce.statement.what': '“{name}”',
  'public.announce.failed': 'Nada foi gerado: veja as mensagens em ' +
      '{fields}.',
  'public.announce.written': 'Publique este anúncio antes do fim das ' +
      'inscrições.',
  'public.announce.written-with-list': 'Publique este anúncio, e o {file} ' +
      'junto com ele, antes do fim das inscrições.',
  'public.announce.entrants.size': {
    one: '{count} participante; a impressão digital de {file} é ' +
        '{fingerprint}.',
    many: '{count} de participantes; a impressão digital de {file} é ' +
        '{fingerprint}.',
    other: '{count} participantes; a impressão digital de {file} é ' +
        '{fingerprint}.',
  },
  'public.announce.entrants.size-tickets': '{size}; a impressão digital de ' +
      '{file} é {fingerprint}.',
  'public.announce.entrants.repeated': {
    one: '{count} participante tem vários bilhetes, cada um numa linha ' +
        'própria.',
    many: '{count} de participantes têm vários bilhetes, cada um numa ' +
        'linha própria.',
    other: '{count} participantes têm vários bilhetes, cada um numa linha ' +
        'própria.',
  },

  // ---- The time of the draw where the organiser is -------------------------
  'public.local.skipped': 'O horário {time} não existe em {zone}: os ' +
      'relógios são adiantados nesse horário. Informe um horário antes ou ' +
      'depois da mudança.',
  'public.local.twice-first': 'O horário {time} acontece duas vezes em ' +
      '{zone}, porque os relógios são atrasados: vale a primeira, {utc}.',
  'public.local.twice-second': 'O horário {time} acontece duas vezes em ' +
      '{zone}, porque os relógios são atrasados: vale a segunda, {utc}, ' +
      'como diz o anúncio abaixo.',

  // ---- An announcement pasted back into Announce's fields -----------------
  'public.pasted.note': 'Estas configurações vêm do anúncio colado abaixo, ' +
      'que é o que o sorteio segue.',
  'public.pasted.note-with-list': {
    one: 'Estas configurações vêm do anúncio colado abaixo, que é o que o ' +
        'sorteio segue. Ele cita uma lista de {count} inscrição cujo {file} ' +
        'tem a impressão digital {fingerprint}: para sortear, a lista de ' +
        'participantes tem que ser essa.',
    many: 'Estas configurações vêm do anúncio colado abaixo, que é o que o ' +
        'sorteio segue. Ele cita uma lista de {count} de inscrições cujo ' +
        '{file} tem a impressão digital {fingerprint}: para sortear, a ' +
        'lista de participantes tem que ser essa.',
    other: 'Estas configurações vêm do anúncio colado abaixo, que é o que o ' +
        'sorteio segue. Ele cita uma lista de {count} inscrições cujo ' +
        '{file} tem a impressão digital {fingerprint}: para sortear, a ' +
        'lista de participantes tem que ser essa.',
  },

  // ---- 2. Draw -------------------------------------------------------------
  'public.draw.heading': '2. Sortear',
  'public.draw.intro': 'Quando o valor for publicado, cole aqui: a rodada ' +
      'do drand como foi publicada (o JSON dela, ou o número da rodada e a ' +
      'assinatura), que a página verifica com a chave pública do drand, ou ' +
      'o texto do valor, que deve seguir o formato anunciado. A página ' +
      'obtém dele a semente e sorteia os ganhadores da lista acima, como ' +
      'diz o anúncio.',
  'public.draw.published-value.label': 'Valor publicado',
  'public.draw.button': 'Sortear os ganhadores',
  'public.draw.changed': 'O anúncio, a lista ou o valor publicado mudou ' +
      'desde este sorteio. Os ganhadores e a ata abaixo continuam sendo ' +
      'deste sorteio; clique em Sortear os ganhadores para sortear de novo.',
  'public.draw.winners.heading': 'Ganhadores',
  'public.draw.reserves.heading': 'Suplentes',
  'public.draw.record.label': 'Ata do sorteio',
  'public.draw.download-record.button': 'Baixar record.txt',
  'public.draw.download-entrants.button': 'Baixar entrants.txt',
  'public.draw.print.button': 'Imprimir a ata',

  'public.draw.announcement.in-status': 'o anúncio',
  'public.draw.entrants.in-status': 'os participantes',
  'public.draw.published-value.in-status': 'o valor publicado',

  'public.draw.announcement.missing': 'Anuncie primeiro, ou cole o anúncio ' +
      'que você publicou.',
  'public.draw.entrants.missing': 'Informe a lista de participantes, um ' +
      'por linha.',
  'public.draw.entrants.not-announced': 'A impressão digital desta lista é ' +
      '{fingerprint}, e não a anunciada, {announced}: esta não é a lista ' +
      'para a qual o anúncio foi feito.',
  'public.draw.published-value.missing': 'Cole o valor publicado.',
  'public.draw.clock-behind': 'O relógio deste dispositivo marca {now}, ' +
      'antes de a rodada {round} ser publicada, em {time}: acerte o ' +
      'relógio, porque a ata informa o horário do sorteio.',
  'public.draw.drawing': 'Sorteando…',
  'public.draw.failed': 'Nada foi sorteado: veja as mensagens em {fields}.',
  'public.draw.done': 'Pronto. A semente {seed} dá estes ganhadores. ' +
      'Publique a ata e o {file}.',
  'public.draw.checked': 'Este é o sorteio conferido abaixo, com a sua ' +
      'ata. Registre um prêmio não retirado e depois publique a ata de novo.',

  // ---- A prize not claimed -------------------------------------------------
  'public.substitute.heading': 'Um prêmio não retirado',
  'public.substitute.intro': 'Quando um ganhador não retira o seu prêmio, ' +
      'ou não é encontrado, o prêmio vai para o próximo suplente ainda não ' +
      'usado, na ordem do sorteio. A ata mantém todas as suas linhas e ' +
      'acrescenta a substituição no fim; publique de novo.',
  'public.substitute.prize.label': 'Prêmio',
  'public.substitute.reason.label': 'Motivo',
  'public.substitute.reason.placeholder': 'não retirou dentro do prazo',
  'public.substitute.button': 'Passar para o próximo suplente',

  'public.substitute.reason.in-status': 'o motivo',
  // What the reason's message calls it, as a sentence begins.
  'public.substitute.reason.what': 'O motivo',
  'public.substitute.reason.missing': 'Diga por que o prêmio vai para um ' +
      'suplente: a ata guarda o motivo.',
  'public.substitute.failed': 'Nada foi registrado: veja a mensagem no ' +
      'motivo.',
  'public.substitute.done': 'O prêmio {prize} agora vai para o suplente ' +
      '{reserve}, {name}. A ata acima tem a substituição no fim: publique ' +
      'de novo.',
  'public.substitute.prize.numbered': 'Prêmio {number} — {holder}',
  'public.substitute.prize.named': 'Prêmio {number}, {prize} — {holder}',
  'public.substitute.no-reserves': 'Este sorteio não tem suplentes: um ' +
      'prêmio não retirado precisa de um novo sorteio, anunciado como este.',
  'public.substitute.reserves-used': 'Todos os suplentes já receberam um ' +
      'prêmio: agora um prêmio não retirado precisa de um novo sorteio, ' +
      'anunciado como este.',
  'public.substitute.reserves-left': {one: 'Resta {count} suplente.',
    many: 'Restam {count} de suplentes.', other: 'Restam {count} suplentes.'},

  // ---- The winners as the record has them now ------------------------------
  // A named prize and whom it goes to now.
  'public.holder.named': '{prize} — {holder}',
  'public.holder.passed-on': 'Passou de {from} para o suplente {reserve} ' +
      'em {time}, substituição {number}. Motivo: {reason}',
  'public.holder.took': 'Recebeu o prêmio {prize} na substituição ' +
      '{number}.',
  'public.holder.took-named': 'Recebeu o prêmio {prize}, {name}, na ' +
      'substituição {number}.',
  'public.holder.passed-it-on': 'Repassou o prêmio na substituição ' +
      '{number}.',

  // ---- 3. Check a draw -----------------------------------------------------
  'public.check.heading': '3. Conferir um sorteio',
  'public.check.guide': 'Como conferir um sorteio, passo a passo',
  'public.check.guide-file': 'how_to_check_pt-BR.html',
  'public.check.intro': 'Cole a ata de um sorteio e a lista de ' +
      'participantes dele (entrants.txt), e o anúncio se você tiver, ou ' +
      'escolha os arquivos ou arraste-os para as caixas. A página verifica ' +
      'a rodada do drand ou se o valor segue o formato anunciado, sorteia ' +
      'de novo, gera a ata de novo a partir do que leu e compara as duas ' +
      'linha por linha; com o anúncio, confere também se o sorteio o segue.',
  'public.check.record.label': 'Ata do sorteio',
  'public.check.entrants.label': 'Participantes (entrants.txt)',
  'public.check.announcement.label': 'Anúncio (opcional)',
  'public.check.button': 'Conferir',
  'public.check.continue.button': 'Registrar um prêmio não retirado neste ' +
      'sorteio',

  'public.check.record.in-status': 'a ata',
  'public.check.entrants.in-status': 'os participantes',
  'public.check.announcement.in-status': 'o anúncio',

  'public.check.record.missing': 'Cole ou escolha a ata do sorteio que vai ' +
      'ser conferida.',
  'public.check.entrants.missing': 'Cole ou escolha a lista de ' +
      'participantes ({file}) usada no sorteio da ata.',
  'public.check.failed': 'Nada foi conferido: veja as mensagens em ' +
      '{fields}.',
  'public.check.checking': 'Conferindo…',

  // ---- Find my entry -------------------------------------------------------
  'public.find.heading': 'Encontrar minha inscrição',
  'public.find.intro': 'Com a lista acima, encontre as inscrições de um ' +
      'nome, sem ligar para maiúsculas ou acentos ou por uma palavra ' +
      'inteira dele, ou de um código de bilhete, escrito exatamente como ' +
      'está na lista; depois de uma conferência correta, veja também se ' +
      'alguma delas ganhou.',
  'public.find.entry.label': 'Nome ou código do bilhete',
  'public.find.button': 'Encontrar',
  'public.find.no-list': 'Primeiro cole acima a lista de participantes ' +
      '({file}).',
  'public.find.no-entry': 'Escreva um nome, ou um código de bilhete como ' +
      'está na lista.',
  'public.find.unreadable': 'Não é possível ler a lista: {why}',

  // ---- The check link and the files chosen ---------------------------------
  'public.link.label': 'Link de conferência',
  'public.link.copy.button': 'Copiar o link de conferência',
  'public.link.publish': 'Publique {record}, {entrants} e {announcement}, ' +
      'com os nomes com que esta página os salva, na pasta desta página ' +
      '({folder}). Quem abrir o link vai ver o sorteio conferido, sem ' +
      'precisar copiar nem colar nada.',
  'public.link.publish-unknown': 'Esta página está aberta a partir de um ' +
      'arquivo, então não sabe que endereço vai ter: o link funciona quando ' +
      'esta página e {record}, {entrants} e {announcement}, com os nomes ' +
      'com que ela os salva, forem publicados juntos numa pasta, com o ' +
      'endereço dessa pasta antes do link.',
  'public.link.fetching': 'Buscando os arquivos que o link indica…',
  'public.link.missing': 'O link de conferência não indica nenhum arquivo ' +
      'para esta caixa: acrescente {part} a ele, ou escolha o arquivo.',
  'public.link.from-disk': 'Esta página está aberta a partir de um ' +
      'arquivo deste dispositivo, e o navegador não busca nada para uma ' +
      'página assim: escolha os arquivos com os botões acima das caixas, ou ' +
      'arraste-os para as caixas.',
  'public.link.not-served': 'Esta página não é servida por um site (o ' +
      'endereço dela começa com {scheme}), então não busca nenhum arquivo: ' +
      'escolha os arquivos com os botões acima das caixas, ou arraste-os ' +
      'para as caixas.',
  'public.link.empty': 'O link de conferência dá aqui um nome vazio: um ' +
      'arquivo ao lado da página é indicado como {example}.',
  'public.link.unreadable': 'O link de conferência dá aqui “{address}”, ' +
      'que não é um endereço: nada foi buscado.',
  'public.link.credentials': 'O link de conferência dá “{address}”, um ' +
      'endereço com nome de usuário ou senha: nada foi buscado. A página só ' +
      'busca arquivos que estão ao lado dela, indicados como {example}.',
  'public.link.other-scheme': 'O link de conferência dá “{address}”, cujo ' +
      'esquema, {scheme}, não é o desta página: nada foi buscado. A página ' +
      'só busca arquivos que estão ao lado dela no próprio site, indicados ' +
      'como {example}.',
  'public.link.other-site': 'O link de conferência dá “{address}”, em ' +
      'outro site ({site}): nada foi buscado. A página só busca arquivos ' +
      'que estão ao lado dela no próprio site, indicados como {example}.',
  'public.link.absolute': 'O link de conferência dá “{address}”, um ' +
      'endereço completo: nada foi buscado. A página só busca arquivos que ' +
      'estão ao lado dela, indicados como {example}.',
  'public.link.unreachable': 'Não foi possível buscar {file}: a conexão ' +
      'falhou ou o site recusou. Abra o link de novo, ou escolha o arquivo.',
  'public.link.not-found': '{file} não está ao lado desta página no site ' +
      '(HTTP 404): publique-o lá, ou escolha o arquivo.',
  'public.link.http-error': 'Não foi possível buscar {file}: o site ' +
      'respondeu HTTP {status}.',
  'public.file.record.button': 'Escolher o arquivo da ata',
  'public.file.entrants.button': 'Escolher o arquivo de participantes',
  'public.file.announcement.button': 'Escolher o arquivo do anúncio',
  'public.file.not-utf8': '{file} não é texto UTF-8, como a página salva ' +
      'os seus arquivos: não foi lido.',
  'public.file.too-large': '{file} tem {size} MB; os arquivos de um ' +
      'sorteio têm no máximo alguns MB, e um arquivo com mais de {most} MB ' +
      'não é lido.',

  // ---- The results as a spreadsheet (results_csv.js) ----------------------
  'public.results.download.button': 'Baixar results.csv',
  // The header row of results.csv.
  'public.results.column.prize-number': 'Número do prêmio',
  'public.results.column.prize': 'Prêmio',
  'public.results.column.name': 'Nome',
  'public.results.column.entry': 'Inscrição',
  'public.results.column.ticket': 'Bilhete',
  'public.results.column.drawn-as': 'Sorteado como',
  'public.results.column.place': 'Posição',
  'public.results.column.substitutions': 'Substituições',
  // A place's cells: how it was drawn, and which of its name's tickets it
  // is ({tickets}: how many the name has).
  'public.results.winner': 'Ganhador',
  'public.results.reserve': 'Suplente',
  'public.results.ticket': '{ticket} de {tickets}',
  // A substitution, in the row of the entry it took a prize from (from)
  // and in the row of the reserve it gave it to (to); {name}: the prize's
  // name, where the prizes have names; {from}, {to}: the entries as the
  // record names them.
  'public.results.substitution.from': 'Substituição {number}, em {time}: ' +
      'o prêmio {prize} passou desta inscrição para o suplente {reserve}, ' +
      '{to}. Motivo: {reason}',
  'public.results.substitution.from-named': 'Substituição {number}, em ' +
      '{time}: o prêmio {prize} ({name}) passou desta inscrição para o ' +
      'suplente {reserve}, {to}. Motivo: {reason}',
  'public.results.substitution.to': 'Substituição {number}, em {time}: ' +
      'o prêmio {prize} veio para esta inscrição, suplente {reserve}, de ' +
      '{from}. Motivo: {reason}',
  'public.results.substitution.to-named': 'Substituição {number}, em ' +
      '{time}: o prêmio {prize} ({name}) veio para esta inscrição, ' +
      'suplente {reserve}, de {from}. Motivo: {reason}',

  // ---- The winners sheet for a noticeboard (winners_sheet.js) -------------
  'public.sheet.print.button': 'Imprimir a folha de ganhadores',
  // The sheet's title when the draw has none.
  'public.sheet.title.untitled': 'Os ganhadores do nosso sorteio',
  'public.sheet.organiser': 'Organização: {organiser}.',
  'public.sheet.drawn': 'Sorteado em {time}.',
  'public.sheet.winners.heading': 'Ganhadores',
  'public.sheet.reserves.heading': 'Suplentes',
  'public.sheet.prize.numbered': 'Prêmio {number}',
  'public.sheet.entry': 'Inscrição {entry}',
  'public.sheet.entry-ticket':
      'Inscrição {entry}, bilhete {ticket} de {tickets}',
  // Under a prize's holder now, once for each time the prize was passed
  // on; {from}: whom it was drawn for, as the record names them.
  'public.sheet.passed-on': 'Passou de {from} para o suplente {reserve}. ' +
      'Motivo: {reason}',
  'public.sheet.reserve.holds': 'Agora tem {prize}.',
  'public.sheet.reserve.passed-on': 'Recebeu {prize} e depois repassou.',
  'public.sheet.check.heading': 'Confira este sorteio',
  'public.sheet.check.link': 'Leia o código, ou digite este link, para ' +
      'conferir o sorteio você mesmo com os arquivos publicados, {record} ' +
      'e {entrants}:',
  'public.sheet.check.no-link': 'Para conferir o sorteio você mesmo, abra ' +
      'a página do sorteio, vá em Conferir um sorteio e informe os arquivos ' +
      'publicados, {record} e {entrants}.',
  'public.sheet.fingerprint': 'Impressão digital de {file} (SHA-256): ' +
      '{fingerprint}',
  'public.sheet.qr.label': 'QR code do link que confere este sorteio',

  // ---- The import of a list ------------------------------------------------
  'import.heading': 'Importar de uma planilha (CSV ou TSV)',
  'import.intro': 'Salve a planilha como CSV ou TSV em UTF-8: a primeira ' +
      'linha dá nome às colunas, e cada linha abaixo dela é um ' +
      'participante, com tantas linhas na lista quantos forem os seus ' +
      'bilhetes, na ordem do arquivo.',
  'import.file.label': 'Arquivo da planilha',
  'import.table.label': 'Ou cole a tabela',
  'import.name-column.label': 'Coluna de nomes',
  'import.tickets-column.label': 'Coluna de bilhetes',
  'import.button': 'Colocar estes participantes na lista',
  'import.tickets-column.none': 'Sem coluna de bilhetes: um bilhete cada',

  'import.file.too-large': '{file} tem {size} MB; uma lista de ' +
      'participantes é lida de um arquivo de no máximo {most} MB.',
  'import.file.not-utf8': '{file} não é texto UTF-8. Salve a planilha ' +
      'como “CSV UTF-8” (ou como CSV ou TSV com a codificação UTF-8) e ' +
      'escolha esse arquivo.',
  'import.table.missing': 'Escolha um arquivo, ou cole uma tabela cuja ' +
      'primeira linha dê nome às colunas.',
  'import.table.no-entrant': 'Nenhuma linha da tabela dá um participante: ' +
      'veja o motivo abaixo.',
  'import.put-in-list': {
    one: 'A lista de participantes acima agora tem esta linha.',
    many: 'A lista de participantes acima agora tem estas {count} de ' +
        'linhas.',
    other: 'A lista de participantes acima agora tem estas {count} linhas.',
  },

  // A delimiter as the messages name it.
  'import.delimiter.comma': 'vírgula',
  'import.delimiter.tab': 'tabulação',
  'import.delimiter.semicolon': 'ponto e vírgula',
  'import.delimiter.other': '“{delimiter}”',

  'import.table.no-csv': '{csv} não foi carregado: a página precisa dele ' +
      'ao lado de {script} para ler uma planilha.',
  'import.table.line-ends': '{csv} não leu os fins de linha da tabela como ' +
      'esta página espera, então a tabela não foi importada.',
  'import.table.quote-not-closed': 'Linha {row}: ali abre um campo entre ' +
      'aspas que nunca é fechado, então tudo o que vem depois seria um só ' +
      'campo. Feche com ", ou tire as aspas.',
  'import.table.quote-goes-on': 'Linha {row}: um campo entre aspas ' +
      'continua depois das aspas de fechamento: depois das " de fechamento ' +
      'vem o separador ({delimiter}) ou o fim da linha. Aspas dentro de um ' +
      'campo entre aspas são escritas duas vezes ("").',
  // Papa Parse's own words for what it could not read.
  'import.table.unreadable': 'Linha {row}: {why}.',
  'import.table.empty': 'A tabela está vazia: informe uma planilha salva ' +
      'como CSV ou TSV, com a primeira linha dando nome às colunas.',
  'import.table.no-header': 'A linha 1 está vazia: a primeira linha é o ' +
      'cabeçalho, que dá nome às colunas, como “Nome,Bilhetes”.',
  'import.table.no-rows': 'A tabela tem cabeçalho e nenhuma linha abaixo ' +
      'dele: os participantes ficam nas linhas a partir da linha 2.',
  'import.table.too-many': 'As linhas dão {total} bilhetes no total, e um ' +
      'sorteio aceita no máximo {most} inscrições: a lista seria longa ' +
      'demais para sortear.',
  // A column without a name in the header, by its letter.
  'import.column.unnamed': 'Coluna {letter}',
  'import.column.choose-names': 'Escolha a coluna de nomes.',
  'import.column.choose-tickets': 'Escolha a coluna de bilhetes.',
  'import.column.same': 'A coluna de bilhetes é a mesma de nomes: escolha ' +
      'outra, ou nenhuma coluna de bilhetes.',
  // What a message of the list's own rules begins with in place of the
  // line of the list: the row that gave that line.
  'import.row.name': 'O nome na linha {row}',

  // Why a row gives no entrant, as "Skipped row 3: ..." goes on.
  'import.skipped.empty': 'a linha está vazia',
  'import.skipped.no-name': 'o nome está em branco',
  'import.skipped.no-tickets': 'os bilhetes estão em branco',
  'import.skipped.not-whole': 'os bilhetes “{tickets}” não são um número ' +
      'inteiro a partir de 1',
  'import.skipped.too-many': 'os bilhetes “{tickets}” passam de {most}, o ' +
      'máximo de inscrições de um sorteio',

  // What an import read and left out.
  'import.summary.read': 'Lido: {rows}; {entrants}, {tickets}.',
  'import.summary.rows': {one: '{count} linha', many: '{count} de linhas',
    other: '{count} linhas'},
  'import.summary.entrants': {one: '{count} participante',
    many: '{count} de participantes', other: '{count} participantes'},
  'import.summary.tickets': {one: '{count} bilhete',
    many: '{count} de bilhetes', other: '{count} bilhetes'},
  'import.summary.delimiter-line': 'A primeira linha do arquivo definiu o ' +
      'separador ({delimiter}) e não é uma linha da tabela: o cabeçalho ' +
      'depois dela é a linha 1.',
  'import.summary.skipped': 'Linha {row} ignorada: {why}.',
  'import.summary.formula': 'Atenção, linha {row}: “{name}” é importado ' +
      'como está, mas uma planilha pode executar isso como fórmula.',
  'import.summary.repeated': {
    one: '“{name}” está em mais de uma linha (linhas {rows}): os bilhetes ' +
        'dessas linhas são somados.',
    many: '{count} de nomes estão em mais de uma linha, como “{name}” ' +
        '(linhas {rows}): os bilhetes de cada nome são somados.',
    other: '{count} nomes estão em mais de uma linha, como “{name}” ' +
        '(linhas {rows}): os bilhetes de cada nome são somados.',
  },
  'import.summary.more-rows': {one: '{rows} e mais {count}',
    many: '{rows} e mais {count}',
    other: '{rows} e mais {count}'},
  'import.summary.nothing': 'Nenhuma linha dá um participante: não há nada ' +
      'para importar.',

  // ---- The show (show_boards.js, show_view.js) ----------------------------
  'public.show.button': 'Mostrar o sorteio ao público',
  'public.show.order.label': 'Mostrar os prêmios',
  'public.show.order.first': 'Primeiro prêmio primeiro',
  'public.show.order.last': 'Último prêmio primeiro',
  'public.show.view.label': 'O sorteio, mostrado prêmio a prêmio',
  'public.show.back': 'Voltar',
  'public.show.next': 'Avançar',
  'public.show.close': 'Fechar a apresentação',
  'public.show.keys': 'Avançar: Espaço, → ou Page Down. Voltar: ← ou Page ' +
      'Up. Fechar: Esc.',
  'public.show.step': 'Tela {step} de {count}',
  'public.show.title.order-first': {
    one: 'Um prêmio a revelar.',
    many: '{count} de prêmios, revelados do primeiro ao último.',
    other: '{count} prêmios, revelados do primeiro ao último.',
  },
  'public.show.title.order-last': {
    one: 'Um prêmio a revelar.',
    many: '{count} de prêmios, revelados do último ao primeiro.',
    other: '{count} prêmios, revelados do último ao primeiro.',
  },
  'public.show.title.made': 'Os ganhadores já foram sorteados e registrados ' +
      'na ata: esta apresentação apenas os revela, um prêmio de cada vez, ' +
      'como a ata os traz.',
  'public.show.end.heading': 'Todos os prêmios foram revelados',
  'public.show.end.no-reserves': 'Este sorteio não tem suplentes.',
  'public.show.check.link': 'Qualquer pessoa pode conferir este sorteio com ' +
      'os arquivos publicados, {record} e {entrants}, neste link:',
  'public.show.needs-record': 'A apresentação estava aberta quando esta ' +
      'página foi recarregada, mas um sorteio feito na página se perde ao ' +
      'recarregar, e a apresentação só mostra uma ata que a página tem. ' +
      'Para mostrá-la de novo, faça o sorteio de novo aqui, ou abra o link ' +
      'de conferência dos arquivos publicados e mostre-a a partir da ' +
      'conferência.',

  // ---- The prize chooser ----------------------------------------------------
  'public.substitute.prize.holder': 'Agora ele vai para {holder}.',
});
