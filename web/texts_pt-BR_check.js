// A check's answers and the draw's rules: what the page and numora-check.js
// say of a record, an announcement, a list, a value's form and a drand
// round. Brazilian Portuguese.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('pt-BR', {
  // ---- How the rules' messages are put together (plain_text.js) --------
  // Between items of a list, and before its last where it reads "A, B and
  // C"; between the sentences of one answer.
  'rules.join.comma': ', ',
  'rules.join.and': ' e ',
  'rules.join.sentences': ' ',
  // A quoted stretch of text that was cut short, at its end or its start.
  'rules.quote.cut-end': '{text}…',
  'rules.quote.cut-start': '…{text}',
  // The files whose lines are read, as a message names them, and a line of
  // one ({file}: rules.file.*).
  'rules.file.list': 'A lista',
  'rules.file.record': 'A ata',
  'rules.file.announcement': 'O anúncio',
  'rules.file.line': '{file}, na linha {line},',

  // ---- Reading text (plain_text.js) ------------------------------------
  // {what}: what holds the character, "The title", "Line 3 of the list".
  'rules.characters.broken': '{what} contém um caractere quebrado (metade ' +
      'de um par UTF-16), que não tem forma em UTF-8.',
  'rules.characters.replaced': '{what} contém o caractere U+FFFD ' +
      '(\uFFFD), que aparece onde o texto não era UTF-8 válido: os bytes ' +
      'originais são desconhecidos. Informe o texto como foi publicado, em ' +
      'UTF-8.',
  // The characters that end a line for some programs only.
  'rules.line-end.cr': 'um retorno de carro (CR) sem quebra de linha ' +
      'depois',
  'rules.line-end.line-separator': 'um separador de linha',
  'rules.line-end.paragraph-separator': 'um separador de parágrafo',
  'rules.line-end.nel': 'um caractere de próxima linha (NEL)',
  'rules.line-end.vertical-tab': 'uma tabulação vertical',
  'rules.line-end.form-feed': 'uma quebra de página (form feed)',
  // {what}: the line, rules.file.line; {character}: as shown, <U+2028>;
  // {name}: the character's rules.line-end.* name.
  'rules.line-end.lone-cr': '{what} contém {character}, {name}, que alguns ' +
      'programas tomam como fim de linha e outros não: nem todos leriam as ' +
      'linhas que esta conferência lê. Salve o arquivo com fins de linha LF ' +
      'ou CR-LF.',
  'rules.line-end.odd': '{what} contém {character}, {name}, que alguns ' +
      'programas tomam como fim de linha e outros não: nem todos leriam as ' +
      'linhas que esta conferência lê. Remova esse caractere.',
  // count: how many characters are named in {characters}.
  'rules.shown.unshown': {
    one: '{what} contém {characters}, um caractere que não aparece ou que ' +
        'muda a leitura do texto em volta: remova-o.',
    many: '{what} contém {characters}, caracteres que não aparecem ou que ' +
        'mudam a leitura do texto em volta: remova-os.',
    other: '{what} contém {characters}, caracteres que não aparecem ou que ' +
        'mudam a leitura do texto em volta: remova-os.',
  },
  'rules.sha256.no-curves': '{curves} não foi carregado: a página precisa ' +
      'dele ao lado de {script} para calcular o SHA-256.',

  // ---- The console's draw (console_draw.js) ----------------------------
  // count: the list's entries, its lines (a name on several lines has
  // several tickets, and may win on each).
  'rules.places.too-few-entrants': {
    one: 'Há {places} ganhadores e suplentes, mas só {count} inscrição na ' +
        'lista: cada inscrição é sorteada no máximo uma vez.',
    many: 'Há {places} ganhadores e suplentes, mas só {count} de ' +
        'inscrições na lista: cada inscrição é sorteada no máximo uma vez.',
    other: 'Há {places} ganhadores e suplentes, mas só {count} inscrições ' +
        'na lista: cada inscrição é sorteada no máximo uma vez.',
  },
  'rules.places.too-many': 'Há {count} ganhadores e suplentes; um sorteio ' +
      'dá no máximo {most}.',
  'rules.prizes.too-many': 'Há {count} prêmios; um sorteio dá no máximo ' +
      '{most}.',
  'rules.draw.wrong-count': 'O sorteio deu {given} números, e não {count}.',
  'rules.draw.outside-list': 'O sorteio deu um número fora da lista.',

  // ---- A published value and its form (value_form.js) ------------------
  'rules.seed.empty-value': 'O valor publicado está vazio: informe o valor ' +
      'de onde vem a semente.',
  'form.subject.value': 'O valor publicado',
  'form.subject.form': 'O formato do valor',
  'form.parse.example': 'Lotto 6 aus 49 on 2027-01-09: # # # # # #, ' +
      'Superzahl #',
  'form.parse.empty': 'Escreva o formato em que o valor será publicado, ' +
      'com # no lugar de cada número, como “{example}”.',
  'form.parse.no-place': 'O formato não tem nenhum #: escreva # onde vai ' +
      'ficar cada número do valor, como “{example}” (## escreve o próprio ' +
      'sinal #).',
  'form.parse.no-words': 'O formato não tem palavras: diga nele o que é ' +
      'publicado e por quem, como “{example}”. Números sozinhos não dizem ' +
      'que números são.',
  // {pair}: the place and the digit beside it, "#5".
  'form.parse.beside-number': 'No formato, “{pair}” põe o lugar de um ' +
      'número (#) colado em outro número: ponha um espaço ou um sinal entre ' +
      'eles, para que os números possam ser separados.',
  'form.fit.empty': 'Cole o valor publicado.',
  // Where in a value a message points ({where}), and what stands there
  // ({rest}, {form}).
  'form.fit.at-start': 'no início',
  'form.fit.after': 'depois de “{text}”',
  'form.fit.stretch': '“{text}”',
  'form.fit.nothing-more': 'nada mais',
  'form.fit.needs-number': 'O valor não segue o formato anunciado: ' +
      '{where} o formato tem um número (#), e o valor tem {rest}.',
  'form.fit.differs': 'O valor não segue o formato anunciado: {where} o ' +
      'formato continua com {form}, e o valor com {rest}.',
  'form.fit.leading-zero': 'O valor escreve o número {number} com um zero ' +
      'à esquerda: escreva {bare}, porque cada número só tem um jeito de ser ' +
      'escrito.',
  'form.fit.too-long': 'O valor continua onde o formato anunciado termina: ' +
      '{rest} é mais do que cabe no formato.',

  // ---- The list of entrants (entrants_list.js) -------------------------
  'list.subject.list': 'A lista',
  // {what}: the line, rules.file.line; {characters}: U+200B, U+2060
  'list.read.blank-line': '{what} não tem nenhum caractere visível (só ' +
      '{characters}): escreva um nome ali, ou remova a linha.',
  'list.read.empty': 'A lista não tem participantes.',
  'list.read.too-many': 'A lista tem {count} inscrições; um sorteio aceita ' +
      'no máximo {most}, tantas quantos são os números que ele pode sortear.',
  // The alphabets a name may mix; {scripts} joins them.
  'list.script.latin': 'latino',
  'list.script.cyrillic': 'cirílico',
  'list.script.greek': 'grego',
  // An entry or a prize as a warning names it; {entries} and {prizes}
  // join them.
  'list.warning.entry': '“{name}” (inscrição {entry})',
  'list.warning.entry-scripts': '“{name}” (inscrição {entry}, {scripts})',
  'list.warning.prize': '“{name}” (prêmio {prize})',
  'list.warning.prize-scripts': '“{name}” (prêmio {prize}, {scripts})',
  'list.warning.look-alike': 'Nomes parecidos, cada um uma inscrição ' +
      'diferente: {entries}.',
  'list.warning.hidden': 'Nomes com caracteres que não aparecem: ' +
      '{entries}.',
  'list.warning.mixed': 'Nomes que misturam letras latinas com cirílicas ' +
      'ou gregas: {entries}.',
  'list.warning.record-words': 'Nomes que parecem palavras da própria ata: ' +
      '{entries}.',
  'list.warning.prizes-alike': 'Prêmios com nomes parecidos, cada um um ' +
      'prêmio diferente: {prizes}.',

  // ---- An entrant finding their entry (find_entry.js) ------------------
  'list.find.missing': '“{name}” não está na lista, em nenhuma grafia, nem ' +
      'é uma palavra inteira de um nome da lista.',
  // count: how many entries are the name's.
  'list.find.entries': {
    one: '“{name}” é a inscrição {entries} da lista.',
    many: '“{name}” são as inscrições {entries} da lista.',
    other: '“{name}” são as inscrições {entries} da lista.',
  },
  'list.find.winner': 'A inscrição {entry} é o ganhador nº {place}.',
  // {name}: the prize's name, where the prizes have names.
  'list.find.winner-prize':
      'A inscrição {entry} é o ganhador nº {place} ({name}).',
  'list.find.reserve': 'A inscrição {entry} é o suplente nº {place}.',
  'list.find.substitution-from': 'A substituição {number} tirou o prêmio ' +
      '{prize} da inscrição {entry} e o deu ao suplente {reserve}.',
  'list.find.substitution-from-prize': 'A substituição {number} tirou o ' +
      'prêmio {prize} ({name}) da inscrição {entry} e o deu ao suplente ' +
      '{reserve}.',
  'list.find.substitution-to': 'A substituição {number} deu o prêmio ' +
      '{prize} à inscrição {entry}, suplente {reserve}.',
  'list.find.substitution-to-prize': 'A substituição {number} deu o ' +
      'prêmio {prize} ({name}) à inscrição {entry}, suplente {reserve}.',
  'list.find.not-drawn': {
    one: 'Ela não saiu como ganhadora nem como suplente.',
    many: 'Nenhuma delas saiu como ganhadora nem como suplente.',
    other: 'Nenhuma delas saiu como ganhadora nem como suplente.',
  },
  'list.find.not-checked': {
    one: 'Confira o sorteio com a ata dele para ver se ela ganhou.',
    many: 'Confira o sorteio com a ata dele para ver se alguma delas ' +
        'ganhou.',
    other: 'Confira o sorteio com a ata dele para ver se alguma delas ' +
        'ganhou.',
  },
  'list.find.look-alike': 'Nomes parecidos, mas que são outras ' +
      'inscrições: {entries}.',

  // ---- Find my entry, in any spelling (find_entry.js) ------------------
  // Between the paragraphs of an answer that gives several names.
  'list.find.between-paragraphs': '\n',
  'list.find.missing-code': '“{name}” não está na lista: um código de ' +
      'bilhete deve ser escrito exatamente como está na lista.',
  // count: how many names of the list match, none of them written as
  // {name} is.
  'list.find.spelled-otherwise': {
    one: 'Nenhuma inscrição está escrita exatamente “{name}”, mas um nome ' +
        'da lista corresponde, em outra grafia ou por algumas das suas ' +
        'palavras.',
    many: 'Nenhuma inscrição está escrita exatamente “{name}”, mas {count} ' +
        'de nomes da lista correspondem, em outras grafias ou por algumas ' +
        'das suas palavras.',
    other: 'Nenhuma inscrição está escrita exatamente “{name}”, mas {count} ' +
        'nomes da lista correspondem, em outras grafias ou por algumas das ' +
        'suas palavras.',
  },
  // count: how many other names match besides the one written as {name}.
  'list.find.also': {
    one: 'Outro nome da lista corresponde a “{name}”, em outra grafia ou ' +
        'por algumas das suas palavras; é um participante diferente.',
    many: 'Outros {count} de nomes da lista correspondem a “{name}”, em ' +
        'outras grafias ou por algumas das suas palavras; cada um é um ' +
        'participante diferente.',
    other: 'Outros {count} nomes da lista correspondem a “{name}”, em ' +
        'outras grafias ou por algumas das suas palavras; cada um é um ' +
        'participante diferente.',
  },
  // count: the names that match and are not given; {shown}: those given.
  'list.find.more': {
    one: 'Aqui aparecem os {shown} primeiros e falta mais um: escreva mais ' +
        'do nome para encontrá-lo.',
    many: 'Aqui aparecem os {shown} primeiros e faltam mais {count} de ' +
        'nomes: escreva mais do nome para filtrar.',
    other: 'Aqui aparecem os {shown} primeiros e faltam mais {count}: ' +
        'escreva mais do nome para filtrar.',
  },

  // ---- A drand round (drand.js) ----------------------------------------
  'drand.round.no-curves': '{curves} não foi carregado: a página precisa ' +
      'dele ao lado de {script} para verificar a assinatura de uma rodada.',
  'drand.round.not-genuine': 'A assinatura não é verificada com a chave ' +
      'pública do drand quicknet: esta não é uma rodada autêntica do ' +
      'quicknet, ou foi alterada.',
  // {json}: the shape of drand's JSON.
  'drand.paste.shape': 'Cole a rodada como o drand a publica, {json}, ou ' +
      'o número da rodada e a assinatura separados por um espaço ou uma ' +
      'quebra de linha.',
  'drand.round.not-whole': 'Uma rodada é um número inteiro a partir de 1, ' +
      'e não {round}.',
  'drand.time.invalid': 'Essa não é uma data e hora válida.',
  'drand.time.before-first': 'O drand quicknet publicou a sua primeira ' +
      'rodada em {time}; não existe rodada antes disso.',
  'drand.round.beyond-calendar': 'A rodada {round} fica além das datas de ' +
      'um calendário.',
  'drand.chain.other-hash': 'O hash de cadeia {hash} é de outra cadeia do ' +
      'drand, e não do quicknet: uma rodada de outra cadeia não é ' +
      'verificada com a chave pública do drand quicknet.',
  'drand.chain.other-address': 'O endereço {address} é de outra cadeia do ' +
      'drand, e não do quicknet: uma rodada de outra cadeia não é ' +
      'verificada com a chave pública do drand quicknet.',
  // {value}: as pasted, in JSON.
  'drand.paste.round-not-whole': 'A rodada deve ser um número inteiro a ' +
      'partir de 1, e não {value}.',
  'drand.paste.round-beyond': 'A rodada deve ser um número inteiro a ' +
      'partir de 1, e não um número além de qualquer rodada.',
  'drand.paste.signature-not-text': 'A assinatura deve ser um texto de ' +
      '{digits} dígitos hexadecimais, e não {value}.',
  'drand.paste.signature-not-hex': 'A assinatura deve ter {digits} dígitos ' +
      'hexadecimais (0-9, a-f); ela contém {character}.',
  'drand.paste.signature-length': 'A assinatura deve ter {digits} dígitos ' +
      'hexadecimais; ela tem {length}.',
  'drand.paste.default-chain': 'Assinaturas de 192 dígitos são as da ' +
      'cadeia padrão do drand, que não é o quicknet.',
  'drand.paste.randomness-not-text': 'A aleatoriedade deve ser um texto de ' +
      '{digits} dígitos hexadecimais, e não {value}.',
  'drand.paste.randomness-not-hex': 'A aleatoriedade deve ter {digits} ' +
      'dígitos hexadecimais (0-9, a-f); ela contém {character}.',
  'drand.paste.randomness-length': 'A aleatoriedade deve ter {digits} ' +
      'dígitos hexadecimais; ela tem {length}.',
  // {error}: what JSON.parse says.
  'drand.paste.not-json': 'A rodada colada não é um JSON válido ({error}).',
  'drand.paste.not-round': 'O JSON colado não é uma rodada.',
  'drand.paste.no-field': 'A rodada colada não tem o campo "{field}".',
  'drand.paste.address-only': 'Esse é o endereço da rodada, e não a ' +
      'rodada: abra o endereço e cole o que ele mostra.',
  'drand.paste.other-round': 'O endereço é o da rodada {address}, mas a ' +
      'rodada colada é a {round}.',
  'drand.signature.bytes': 'Uma assinatura tem 48 bytes (96 dígitos ' +
      'hexadecimais), e não {count}.',
  'drand.signature.not-compressed': 'A assinatura não está escrita como ' +
      'ponto comprimido (o primeiro dígito deve ser de 8 a f): não é uma ' +
      'assinatura do quicknet.',
  'drand.signature.infinity': 'A assinatura é o ponto no infinito, que ' +
      'não é uma assinatura válida.',
  'drand.signature.not-standard': 'A assinatura não é a codificação padrão ' +
      'do seu ponto: a coordenada x está escrita somada ao primo do corpo. ' +
      'O drand publica cada assinatura na sua única codificação padrão; uma ' +
      'segunda codificação daria uma segunda aleatoriedade para a mesma ' +
      'rodada.',
  'drand.round.not-announced': 'Esta é a rodada {round}, mas o sorteio foi ' +
      'anunciado para a rodada {announced}.',
  'drand.round.other-randomness': 'A assinatura é verificada, mas a ' +
      'aleatoriedade informada não é o SHA-256 da assinatura ' +
      '({randomness}): a rodada foi alterada.',

  // ---- The check of a record (record_check.js) -------------------------
  'check.answer.correct': 'Correto.',
  'check.answer.not-correct': 'Incorreto.',
  // count: the lines that differ, always more than one.
  'check.answer.lines-differ': {
    one: 'Ao todo, {count} linha é diferente.',
    many: 'Ao todo, {count} de linhas são diferentes.',
    other: 'Ao todo, {count} linhas são diferentes.',
  },
  // Where a text differs from the one made again. {recorded} and
  // {expected} are its lines as they stand, in the record's language.
  'check.record.ended': 'A ata termina depois da linha {last}; a linha ' +
      '{line} deveria dizer “{expected}”.',
  'check.record.reads': 'A linha {line} da ata diz “{recorded}”.',
  'check.record.extra': 'A linha {line} da ata, “{recorded}”, não deveria ' +
      'estar ali: a ata termina antes dela.',
  'check.record.differs': 'A linha {line} da ata diz “{recorded}” onde ' +
      'deveria dizer “{expected}”.',
  'check.announcement.ended': 'O anúncio termina depois da linha {last}; ' +
      'a linha {line} deveria dizer “{expected}”.',
  'check.announcement.reads': 'A linha {line} do anúncio diz ' +
      '“{recorded}”.',
  'check.announcement.extra': 'A linha {line} do anúncio, “{recorded}”, ' +
      'não deveria estar ali: o anúncio termina antes dela.',
  'check.announcement.differs': 'A linha {line} do anúncio diz ' +
      '“{recorded}” onde deveria dizer “{expected}”.',
  'check.announcement.empty': 'O anúncio informado está vazio: informe o ' +
      'anúncio como foi publicado, ou nenhum para conferir só a ata.',
  'check.subject.announcement': 'O anúncio',
  // Why a differing field matters, when its line alone does not say.
  'check.hint.version': 'Esta conferência é de outra versão do Numora: ' +
      'confira a ata com a versão que a gerou.',
  'check.hint.list': 'A lista informada não é a usada no sorteio da ata, ' +
      'ou a ata foi alterada.',
  // {why}: why the list cannot be read, in sentences.
  'check.list.refused': 'A lista de participantes informada não pode ser a ' +
      'do sorteio: {why}',
  'check.list.line-reads': 'A linha diz “{line}”.',
  'check.time.ahead': 'Essa data e hora é mais de um dia depois do relógio ' +
      'deste dispositivo, {now}: ainda não chegou. (Um dia de folga é ' +
      'aceito para relógios acertados errado.)',
  'check.time.before-round': 'Isso é antes de a rodada {round} ser ' +
      'publicada, em {time}: nenhum sorteio podia usá-la nessa hora.',
  'check.follows.other-announcement': 'O anúncio informado não é o que a ' +
      'ata cita.',
  // {line}: the announcement's line as the record should have it; {field}:
  // the name of a field it lacks.
  'check.follows.says': 'O sorteio não segue o anúncio informado, que diz ' +
      '“{line}”.',
  // {field}: the field's name as the record writes it.
  'check.follows.lacks': 'O sorteio não segue o anúncio informado, que não ' +
      'tem nenhuma linha “{field}”.',
  // What copying may have done to a file ({changes} joins them), and how
  // the file fingerprinted was saved.
  'check.copy.bom': 'uma marca de ordem de bytes (BOM) no início',
  'check.copy.crlf': 'fins de linha CR-LF',
  'check.copy.spaces': 'espaços em branco no início ou no fim das linhas',
  'check.copy.blank': 'linhas em branco',
  'check.copy.end': 'nenhum fim de linha depois da última linha',
  'check.copy.other': 'outros espaços em branco',
  'check.copy.list': 'O {file} informado não é, byte a byte, o arquivo da ' +
      'impressão digital: ele tem {changes}. A impressão digital é a das ' +
      'mesmas linhas como a página as salva, um nome por linha, sem espaços ' +
      'em volta e sem linhas em branco, cada linha terminada só com LF, e ' +
      'sem marca de ordem de bytes; o sha256sum dá outra para o arquivo como ' +
      'foi informado.',
  'check.copy.announcement': 'O anúncio informado não é, byte a byte, o ' +
      'arquivo da impressão digital: ele tem {changes}. A impressão digital ' +
      'é a das mesmas linhas como a página as salva, cada linha terminada só ' +
      'com LF, sem espaços no fim das linhas, sem linhas em branco depois da ' +
      'última, e sem marca de ordem de bytes; o sha256sum dá outra para o ' +
      'arquivo como foi informado.',
  // A correct check's sentences.
  'check.seed.drand': 'A semente vem da rodada {round} do drand quicknet, ' +
      'publicada em {time}, cuja assinatura é verificada com a chave pública ' +
      'do quicknet.',
  'check.seed.value': 'A semente vem do valor “{value}”, que segue o ' +
      'formato anunciado, “{form}”, com estes números colocados, em ordem:' +
      '\nNúmeros lidos do valor: {numbers}\nSe esse é mesmo o valor ' +
      'publicado, só quem o publica pode mostrar: compare estes números um ' +
      'a um com os dele.',
  'check.answer.drawn-again': 'A lista, a semente, a linha de comando e ' +
      'cada ganhador e suplente estão como a ata diz.',
  // count: the substitutions, one or more.
  'check.answer.substitutions': {
    one: 'A substituição deu o seu prêmio ao próximo suplente ainda não ' +
        'usado.',
    many: 'Cada uma das {count} de substituições deu o seu prêmio ao ' +
        'próximo suplente ainda não usado.',
    other: 'Cada uma das {count} substituições deu o seu prêmio ao próximo ' +
        'suplente ainda não usado.',
  },
  'check.follows.not-compared': 'O anúncio não foi comparado: informe-o ' +
      'para confirmar que o sorteio o segue.',
  // {same}: what of the announcement the draw kept, joined.
  'check.follows.same': 'O anúncio informado é o que a ata cita (impressão ' +
      'digital {fingerprint}), e o sorteio o segue: coincidem {same}.',
  'check.follows.title': 'o título',
  'check.follows.statements': 'o regulamento',
  'check.follows.prizes': 'os prêmios',
  'check.follows.list': 'a lista',
  'check.follows.round': 'a rodada',
  'check.follows.value-form': 'o formato do valor',
  'check.follows.no-list': 'Ele não dava a impressão digital de nenhuma ' +
      'lista, então nada mostra que a lista, e a ordem dos nomes nela, foi ' +
      'fixada antes de a semente ser conhecida: a lista foi comparada só ' +
      'com a ata.',

  // ---- numora-check.js (check_console.js) ------------------------------
  'check.console.usage': 'uso: {command} ATA PARTICIPANTES [ANÚNCIO]',
  'check.console.error': '{program}: {message}',
  'check.console.arguments': 'informe a ata e a lista de participantes, e ' +
      'o anúncio se você tiver.\n{usage}',
  'check.console.cannot-read': 'não foi possível ler {file}: {reason}',
  'check.console.empty-announcement': '{file} está vazio ou só tem espaços ' +
      'em branco: informe o anúncio como foi publicado, ou deixe-o de fora ' +
      'para conferir só a ata.\n{usage}',
  'check.console.draw-failed': '{command} falhou: {reason}',
  'check.console.cannot-write':
      'não foi possível escrever a resposta: {reason}',

  // ---- Languages -----------------------------------------------------------
  'check.follows.language': 'A ata está escrita em “{record}” e o anúncio ' +
      'dado em “{announcement}”: uma ata é escrita no idioma do seu ' +
      'anúncio.',
});
