// A check's answers and the draw's rules: what the page and numora-check.js
// say of a record, an announcement, a list, a value's form and a drand
// round. Dutch.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('nl', {
  // ---- How the rules' messages are put together (plain_text.js) --------
  // Between items of a list, and before its last where it reads "A, B and
  // C"; between the sentences of one answer.
  'rules.join.comma': ', ',
  'rules.join.and': ' en ',
  'rules.join.sentences': ' ',
  // A quoted stretch of text that was cut short, at its end or its start.
  'rules.quote.cut-end': '{text}…',
  'rules.quote.cut-start': '…{text}',
  // The files whose lines are read, as a message names them, and a line of
  // one ({file}: rules.file.*).
  'rules.file.list': 'de lijst',
  'rules.file.record': 'het verslag',
  'rules.file.announcement': 'de aankondiging',
  'rules.file.line': 'Regel {line} van {file}',

  // ---- Reading text (plain_text.js) ------------------------------------
  // {what}: what holds the character, "The title", "Line 3 of the list".
  'rules.characters.broken': '{what} bevat een kapot teken (de helft van ' +
      'een UTF-16-paar), dat geen UTF-8-vorm heeft.',
  'rules.characters.replaced': '{what} bevat het teken U+FFFD (\uFFFD), ' +
      'dat staat waar tekst geen geldige UTF-8 was: de bytes ervan zijn ' +
      'niet bekend. Geef de tekst zoals die is gepubliceerd, in UTF-8.',
  // The characters that end a line for some programs only.
  'rules.line-end.cr': 'een carriage return (CR) zonder line feed erna',
  'rules.line-end.line-separator': 'een regelscheidingsteken',
  'rules.line-end.paragraph-separator': 'een alineascheidingsteken',
  'rules.line-end.nel': 'een next-line-teken (NEL)',
  'rules.line-end.vertical-tab': 'een verticale tab',
  'rules.line-end.form-feed': 'een form feed',
  // {what}: the line, rules.file.line; {character}: as shown, <U+2028>;
  // {name}: the character's rules.line-end.* name.
  'rules.line-end.lone-cr': '{what} bevat {character}, {name}, dat sommige ' +
      'programma\'s als regeleinde lezen en andere niet: ze zouden niet ' +
      'allemaal de regels lezen die deze controle leest. Sla het bestand ' +
      'op met LF- of CR-LF-regeleinden.',
  'rules.line-end.odd': '{what} bevat {character}, {name}, dat sommige ' +
      'programma\'s als regeleinde lezen en andere niet: ze zouden niet ' +
      'allemaal de regels lezen die deze controle leest. Haal het weg.',
  // count: how many characters are named in {characters}.
  'rules.shown.unshown': {
    one: '{what} bevat {characters}, een teken dat niets laat zien of ' +
        'verandert hoe de tekst eromheen leest: haal het weg.',
    other: '{what} bevat {characters}, tekens die niets laten zien of ' +
        'veranderen hoe de tekst eromheen leest: haal ze weg.',
  },
  'rules.sha256.no-curves': '{curves} is niet geladen: de pagina heeft het ' +
      'naast {script} nodig om SHA-256 te berekenen.',

  // ---- The console's draw (console_draw.js) ----------------------------
  // count: the list's entries, its lines (a name on several lines has
  // several tickets, and may win on each).
  'rules.places.too-few-entrants': {
    one: 'Er zijn {places} winnaars en reserves, maar slechts {count} ' +
        'inschrijving in de lijst: elke inschrijving wordt hooguit één keer ' +
        'getrokken.',
    other: 'Er zijn {places} winnaars en reserves, maar slechts {count} ' +
        'inschrijvingen in de lijst: elke inschrijving wordt hooguit één ' +
        'keer getrokken.',
  },
  'rules.places.too-many': 'Er zijn {count} winnaars en reserves; een ' +
      'trekking geeft er hooguit {most}.',
  'rules.prizes.too-many': 'Er zijn {count} prijzen; een trekking geeft er ' +
      'hooguit {most}.',
  'rules.draw.wrong-count':
      'De trekking gaf {given} getallen, niet {count}.',
  'rules.draw.outside-list':
      'De trekking gaf een getal buiten de lijst.',

  // ---- A published value and its form (value_form.js) ------------------
  'rules.seed.empty-value': 'De gepubliceerde waarde is leeg: geef de ' +
      'waarde waar de startwaarde uit komt.',
  'form.subject.value': 'De gepubliceerde waarde',
  'form.subject.form': 'De vorm van de waarde',
  'form.parse.example': 'Lotto 6 aus 49 van 2027-01-09: # # # # # #, ' +
      'Superzahl #',
  'form.parse.empty': 'Schrijf de vorm waarin de waarde wordt ' +
      'gepubliceerd, met # voor elk getal erin, zoals “{example}”.',
  'form.parse.no-place': 'De vorm heeft geen #: schrijf # waar elk getal ' +
      'van de waarde komt te staan, zoals “{example}” (## schrijft het ' +
      'teken # zelf).',
  'form.parse.no-words': 'De vorm heeft geen woorden: zeg erin wat er ' +
      'wordt gepubliceerd en door wie, zoals “{example}”. Getallen alleen ' +
      'zeggen niet welke getallen het zijn.',
  // {pair}: the place and the digit beside it, "#5".
  'form.parse.beside-number': 'In de vorm zet “{pair}” een plaats voor een ' +
      'getal (#) direct naast een ander getal: zet er een spatie of een ' +
      'teken tussen, zodat de getallen uit elkaar te houden zijn.',
  'form.fit.empty': 'Plak de gepubliceerde waarde.',
  // Where in a value a message points ({where}), and what stands there
  // ({rest}, {form}).
  'form.fit.at-start': 'aan het begin',
  'form.fit.after': 'na “{text}”',
  'form.fit.stretch': '“{text}”',
  'form.fit.nothing-more': 'niets meer',
  'form.fit.needs-number': 'De waarde past niet in de aangekondigde vorm: ' +
      '{where} heeft de vorm een getal (#), en de waarde heeft {rest}.',
  'form.fit.differs': 'De waarde past niet in de aangekondigde vorm: ' +
      '{where} gaat de vorm verder met {form}, en de waarde met {rest}.',
  'form.fit.leading-zero': 'De waarde schrijft het getal {number} met een ' +
      'voorloopnul: schrijf {bare}, want elk getal kan maar op één manier ' +
      'worden geschreven.',
  'form.fit.too-long': 'De waarde gaat door waar de aangekondigde vorm ' +
      'ophoudt: {rest} is meer dan de vorm bevat.',

  // ---- The list of entrants (entrants_list.js) -------------------------
  'list.subject.list': 'De lijst',
  // {what}: the line, rules.file.line; {characters}: U+200B, U+2060
  'list.read.blank-line': '{what} heeft geen zichtbaar teken (alleen ' +
      '{characters}): schrijf daar een naam, of haal de regel weg.',
  'list.read.empty': 'De lijst heeft geen deelnemers.',
  'list.read.too-many': 'De lijst heeft {count} inschrijvingen; een ' +
      'trekking neemt er hooguit {most}, evenveel als de getallen waaruit ' +
      'ze kan trekken.',
  // The alphabets a name may mix; {scripts} joins them.
  'list.script.latin': 'Latijns',
  'list.script.cyrillic': 'Cyrillisch',
  'list.script.greek': 'Grieks',
  // An entry or a prize as a warning names it; {entries} and {prizes}
  // join them.
  'list.warning.entry': '“{name}” (inschrijving {entry})',
  'list.warning.entry-scripts': '“{name}” (inschrijving {entry}, {scripts})',
  'list.warning.prize': '“{name}” (prijs {prize})',
  'list.warning.prize-scripts': '“{name}” (prijs {prize}, {scripts})',
  'list.warning.look-alike': 'Namen die op elkaar lijken, elk een eigen ' +
      'inschrijving: {entries}.',
  'list.warning.hidden': 'Namen met tekens die niets laten zien: ' +
      '{entries}.',
  'list.warning.mixed': 'Namen die Latijnse letters mengen met Cyrillische ' +
      'of Griekse: {entries}.',
  'list.warning.record-words': 'Namen die lezen als woorden van het ' +
      'verslag zelf: {entries}.',
  'list.warning.prizes-alike': 'Prijzen waarvan de namen op elkaar lijken, ' +
      'elk een eigen prijs: {prizes}.',

  // ---- An entrant finding their entry (find_entry.js) ------------------
  'list.find.missing': '“{name}” staat niet in de lijst, in geen enkele ' +
      'spelling, en is ook geen heel woord van een naam erin.',
  // count: how many entries are the name's.
  'list.find.entries': {
    one: '“{name}” is inschrijving {entries} van de lijst.',
    other: '“{name}” staat in de lijst als inschrijvingen {entries}.',
  },
  'list.find.winner': 'Inschrijving {entry} is winnaar {place}.',
  // {name}: the prize's name, where the prizes have names.
  'list.find.winner-prize':
      'Inschrijving {entry} is winnaar {place} ({name}).',
  'list.find.reserve': 'Inschrijving {entry} is reserve {place}.',
  'list.find.substitution-from': 'Overdracht {number} nam prijs {prize} ' +
      'af van inschrijving {entry} en gaf hem aan reserve {reserve}.',
  'list.find.substitution-from-prize': 'Overdracht {number} nam prijs ' +
      '{prize} ({name}) af van inschrijving {entry} en gaf hem aan reserve ' +
      '{reserve}.',
  'list.find.substitution-to': 'Overdracht {number} gaf prijs {prize} aan ' +
      'inschrijving {entry}, reserve {reserve}.',
  'list.find.substitution-to-prize': 'Overdracht {number} gaf prijs ' +
      '{prize} ({name}) aan inschrijving {entry}, reserve {reserve}.',
  'list.find.not-drawn': {
    one: 'Deze inschrijving is geen winnaar en geen reserve.',
    other: 'Geen van deze is winnaar of reserve.',
  },
  'list.find.not-checked': {
    one: 'Controleer de trekking met haar verslag om te zien of die heeft ' +
        'gewonnen.',
    other: 'Controleer de trekking met haar verslag om te zien of er een ' +
        'van heeft gewonnen.',
  },
  'list.find.look-alike': 'Namen die erop lijken maar andere ' +
      'inschrijvingen zijn: {entries}.',

  // ---- Find my entry, in any spelling (find_entry.js) ------------------
  // Between the paragraphs of an answer that gives several names.
  'list.find.between-paragraphs': '\n',
  'list.find.missing-code': '“{name}” staat niet in de lijst: een lotcode ' +
      'moet precies zo worden geschreven als in de lijst.',
  // count: how many names of the list match, none of them written as
  // {name} is.
  'list.find.spelled-otherwise': {
    one: 'Geen inschrijving is precies “{name}”, maar één naam in de lijst ' +
        'komt ermee overeen, in een andere spelling of via een paar van ' +
        'zijn woorden.',
    other: 'Geen inschrijving is precies “{name}”, maar {count} namen in de ' +
        'lijst komen ermee overeen, in een andere spelling of via een paar ' +
        'van hun woorden.',
  },
  // count: how many other names match besides the one written as {name}.
  'list.find.also': {
    one: 'Nog één naam in de lijst komt overeen met “{name}”, in een andere ' +
        'spelling of via een paar van zijn woorden; dat is een aparte ' +
        'deelnemer.',
    other: 'Nog {count} namen in de lijst komen overeen met “{name}”, in ' +
        'een andere spelling of via een paar van hun woorden; elk is een ' +
        'aparte deelnemer.',
  },
  // count: the names that match and are not given; {shown}: those given.
  'list.find.more': {
    one: 'De eerste {shown} staan hier en nog één niet: schrijf meer van de ' +
        'naam om die te vinden.',
    other: 'De eerste {shown} staan hier en nog {count} niet: schrijf meer ' +
        'van de naam om het zoeken te verfijnen.',
  },

  // ---- A drand round (drand.js) ----------------------------------------
  'drand.round.no-curves': '{curves} is niet geladen: de pagina heeft het ' +
      'naast {script} nodig om de handtekening van een ronde te controleren.',
  'drand.round.not-genuine': 'De handtekening klopt niet met de openbare ' +
      'sleutel van drand quicknet: dit is geen echte quicknet-ronde, of ze ' +
      'is veranderd.',
  // {json}: the shape of drand's JSON.
  'drand.paste.shape': 'Plak de ronde zoals drand haar publiceert, {json}, ' +
      'of het rondenummer en de handtekening, gescheiden door een spatie of ' +
      'een nieuwe regel.',
  'drand.round.not-whole': 'Een ronde is een geheel getal vanaf 1, niet ' +
      '{round}.',
  'drand.time.invalid': 'Dat is geen geldige tijd.',
  'drand.time.before-first': 'drand quicknet publiceerde de eerste ronde ' +
      'op {time}; daarvóór is er geen ronde.',
  'drand.round.beyond-calendar':
      'Ronde {round} ligt voorbij de data van een kalender.',
  'drand.chain.other-hash': 'De chain-hash {hash} is van een andere ' +
      'drand-keten, niet van quicknet: een ronde van een andere keten ' +
      'klopt niet met de openbare sleutel van drand quicknet.',
  'drand.chain.other-address': 'Het adres {address} is van een andere ' +
      'drand-keten, niet van quicknet: een ronde van een andere keten ' +
      'klopt niet met de openbare sleutel van drand quicknet.',
  // {value}: as pasted, in JSON.
  'drand.paste.round-not-whole': 'De ronde moet een geheel getal vanaf 1 ' +
      'zijn, niet {value}.',
  'drand.paste.round-beyond': 'De ronde moet een geheel getal vanaf 1 ' +
      'zijn, geen getal voorbij elke ronde.',
  'drand.paste.signature-not-text': 'De handtekening moet tekst van ' +
      '{digits} hexadecimale cijfers zijn, niet {value}.',
  'drand.paste.signature-not-hex': 'De handtekening moet {digits} ' +
      'hexadecimale cijfers zijn (0-9, a-f); ze bevat {character}.',
  'drand.paste.signature-length': 'De handtekening moet {digits} ' +
      'hexadecimale cijfers zijn; ze heeft er {length}.',
  'drand.paste.default-chain': 'Handtekeningen van 192 cijfers zijn die ' +
      'van de standaardketen van drand, en dat is niet quicknet.',
  'drand.paste.randomness-not-text': 'De randomness moet tekst van ' +
      '{digits} hexadecimale cijfers zijn, niet {value}.',
  'drand.paste.randomness-not-hex': 'De randomness moet {digits} ' +
      'hexadecimale cijfers zijn (0-9, a-f); ze bevat {character}.',
  'drand.paste.randomness-length': 'De randomness moet {digits} ' +
      'hexadecimale cijfers zijn; ze heeft er {length}.',
  // {error}: what JSON.parse says.
  'drand.paste.not-json': 'De geplakte ronde is geen geldige JSON ({error}).',
  'drand.paste.not-round': 'De geplakte JSON is geen ronde.',
  'drand.paste.no-field': 'De geplakte ronde heeft geen veld “{field}”.',
  'drand.paste.address-only': 'Dat is het adres van de ronde, niet de ' +
      'ronde zelf: open het en plak wat het laat zien.',
  'drand.paste.other-round': 'Het adres is dat van ronde {address}, maar de ' +
      'geplakte ronde is {round}.',
  'drand.signature.bytes': 'Een handtekening is 48 bytes (96 hexadecimale ' +
      'cijfers), niet {count}.',
  'drand.signature.not-compressed': 'De handtekening is niet geschreven als ' +
      'gecomprimeerd punt (het eerste cijfer moet 8 tot en met f zijn): het ' +
      'is geen quicknet-handtekening.',
  'drand.signature.infinity': 'De handtekening is het punt op oneindig, en ' +
      'dat is geen geldige handtekening.',
  'drand.signature.not-standard': 'De handtekening is niet de ' +
      'standaardcodering van haar punt: de x-coördinaat is geschreven plus ' +
      'het priemgetal van het lichaam. drand publiceert elke handtekening ' +
      'in haar ene standaardcodering; een tweede codering zou een tweede ' +
      'randomness geven uit dezelfde ronde.',
  'drand.round.not-announced': 'Dit is ronde {round}, maar de trekking is ' +
      'aangekondigd voor ronde {announced}.',
  'drand.round.other-randomness': 'De handtekening klopt, maar de gegeven ' +
      'randomness is niet de SHA-256 van de handtekening ({randomness}): de ' +
      'ronde is veranderd.',

  // ---- The check of a record (record_check.js) -------------------------
  'check.answer.correct': 'Klopt.',
  'check.answer.not-correct': 'Klopt niet.',
  // count: the lines that differ, always more than one.
  'check.answer.lines-differ': {
    one: 'In totaal wijkt {count} regel af.',
    other: 'In totaal wijken {count} regels af.',
  },
  // Where a text differs from the one made again. {recorded} and
  // {expected} are its lines as they stand, in the record's language.
  'check.record.ended': 'Het verslag eindigt na regel {last}; regel {line} ' +
      'moet luiden: “{expected}”.',
  'check.record.reads': 'Regel {line} van het verslag luidt: “{recorded}”.',
  'check.record.extra': 'Regel {line} van het verslag, “{recorded}”, hoort ' +
      'er niet te staan: het verslag eindigt ervoor.',
  'check.record.differs': 'Regel {line} van het verslag luidt ' +
      '“{recorded}”, waar die “{expected}” moet luiden.',
  'check.announcement.ended': 'De aankondiging eindigt na regel {last}; ' +
      'regel {line} moet luiden: “{expected}”.',
  'check.announcement.reads': 'Regel {line} van de aankondiging luidt: ' +
      '“{recorded}”.',
  'check.announcement.extra': 'Regel {line} van de aankondiging, ' +
      '“{recorded}”, hoort er niet te staan: de aankondiging eindigt ervoor.',
  'check.announcement.differs': 'Regel {line} van de aankondiging luidt ' +
      '“{recorded}”, waar die “{expected}” moet luiden.',
  'check.announcement.empty': 'De gegeven aankondiging is leeg: geef de ' +
      'aankondiging zoals die is gepubliceerd, of geen om alleen het ' +
      'verslag te controleren.',
  'check.subject.announcement': 'De aankondiging',
  // Why a differing field matters, when its line alone does not say.
  'check.hint.version': 'Deze controle draait op een andere versie van ' +
      'Numora: controleer het verslag met de versie die het heeft gemaakt.',
  'check.hint.list': 'De gegeven lijst is niet de lijst waaruit het ' +
      'verslag is getrokken, of het verslag is veranderd.',
  // {why}: why the list cannot be read, in sentences.
  'check.list.refused': 'De gegeven lijst met deelnemers kan niet de lijst ' +
      'zijn waaruit is getrokken: {why}',
  'check.list.line-reads': 'De regel luidt: “{line}”.',
  'check.time.ahead': 'Die tijd ligt meer dan een dag na de klok van dit ' +
      'apparaat, {now}: hij is nog niet gekomen. (Een dag speling is er ' +
      'voor klokken die verkeerd staan.)',
  'check.time.before-round': 'Dat is vóór ronde {round} werd gepubliceerd, ' +
      'op {time}: toen kon geen trekking haar gebruiken.',
  'check.follows.other-announcement': 'De gegeven aankondiging is niet de ' +
      'aankondiging die het verslag noemt.',
  // {line}: the announcement's line as the record should have it; {field}:
  // the name of a field it lacks.
  'check.follows.says': 'De trekking volgt de gegeven aankondiging niet, ' +
      'die zegt: “{line}”.',
  // {field}: the field's name as the record writes it.
  'check.follows.lacks': 'De trekking volgt de gegeven aankondiging niet, ' +
      'die geen regel “{field}” heeft.',
  // What copying may have done to a file ({changes} joins them), and how
  // the file fingerprinted was saved.
  'check.copy.bom': 'een byte order mark (BOM) aan het begin',
  'check.copy.crlf': 'CR-LF-regeleinden',
  'check.copy.spaces': 'witruimte aan het begin of eind van regels',
  'check.copy.blank': 'lege regels',
  'check.copy.end': 'geen regeleinde na de laatste regel',
  'check.copy.other': 'andere witruimte',
  'check.copy.list': 'Het gegeven bestand {file} is niet byte voor byte ' +
      'het bestand met de vingerafdruk: het heeft {changes}. De ' +
      'vingerafdruk is die van dezelfde regels zoals de pagina ze bewaart, ' +
      'één naam per regel, zonder witruimte eromheen en zonder lege ' +
      'regels, elke regel beëindigd door alleen LF, en zonder BOM; ' +
      'sha256sum geeft voor het bestand zoals gegeven een andere.',
  'check.copy.announcement': 'De gegeven aankondiging is niet byte voor ' +
      'byte het bestand met de vingerafdruk: ze heeft {changes}. De ' +
      'vingerafdruk is die van dezelfde regels zoals de pagina ze bewaart, ' +
      'elke regel beëindigd door alleen LF, zonder witruimte aan het eind ' +
      'van regels, zonder lege regels na de laatste en zonder BOM; ' +
      'sha256sum geeft voor het bestand zoals gegeven een andere.',
  // A correct check's sentences.
  'check.seed.drand': 'De startwaarde komt uit ronde {round} van drand ' +
      'quicknet, gepubliceerd op {time}, waarvan de handtekening klopt met ' +
      'de openbare sleutel van quicknet.',
  'check.seed.value': 'De startwaarde komt uit de waarde “{value}”, die ' +
      'past in de aangekondigde vorm, “{form}”, met deze getallen ingevuld, ' +
      'op volgorde:\nIngevulde getallen: {numbers}\nDat het de ' +
      'gepubliceerde waarde is, kan alleen de uitgever laten zien: ' +
      'vergelijk deze getallen één voor één met die van de uitgever.',
  'check.answer.drawn-again': 'De lijst, de startwaarde, de opdrachtregel ' +
      'en elke winnaar en reserve zijn zoals het verslag zegt.',
  // count: the substitutions, one or more.
  'check.answer.substitutions': {
    one: 'De overdracht gaf de prijs aan de volgende reserve die nog niet ' +
        'aan de beurt was.',
    other: 'Elk van de {count} overdrachten gaf de prijs aan de volgende ' +
        'reserve die nog niet aan de beurt was.',
  },
  'check.follows.not-compared': 'De aankondiging is niet vergeleken: geef ' +
      'haar om te bevestigen dat de trekking haar volgt.',
  // {same}: what of the announcement the draw kept, joined.
  'check.follows.same': 'De gegeven aankondiging is die welke het verslag ' +
      'noemt (vingerafdruk {fingerprint}), en de trekking volgt haar: ' +
      'dezelfde {same}.',
  'check.follows.title': 'titel',
  'check.follows.statements': 'bepalingen',
  'check.follows.prizes': 'prijzen',
  'check.follows.list': 'lijst',
  'check.follows.round': 'ronde',
  'check.follows.value-form': 'vorm van de waarde',
  'check.follows.no-list': 'Ze gaf geen vingerafdruk van de lijst, dus ' +
      'niets laat zien dat de lijst, en de volgorde van de namen, vastlag ' +
      'voordat de startwaarde bekend was: de lijst is alleen met het ' +
      'verslag vergeleken.',

  // ---- numora-check.js (check_console.js) ------------------------------
  'check.console.usage':
      'gebruik: {command} VERSLAG DEELNEMERS [AANKONDIGING]',
  'check.console.error': '{program}: {message}',
  'check.console.arguments': 'geef het verslag en de lijst met deelnemers, ' +
      'en de aankondiging als je die hebt.\n{usage}',
  'check.console.cannot-read': 'kan {file} niet lezen: {reason}',
  'check.console.empty-announcement': '{file} is leeg of bevat alleen ' +
      'witruimte: geef de aankondiging zoals die is gepubliceerd, of laat ' +
      'haar weg om alleen het verslag te controleren.\n{usage}',
  'check.console.draw-failed': '{command} is mislukt: {reason}',
  'check.console.cannot-write': 'kan het antwoord niet schrijven: {reason}',

  // ---- Languages -----------------------------------------------------------
  'check.follows.language': 'Het verslag is geschreven in "{record}" en de ' +
      'gegeven aankondiging in "{announcement}": een verslag wordt ' +
      'geschreven in de taal van zijn aankondiging.',
});
