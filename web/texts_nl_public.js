// The public draw's page: its steps' labels, hints, field messages and
// what each step says, and the import of a list. Dutch.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('nl', {
  // What the steps' sentences put between the items of a list and between
  // sentences said as one.
  'public.list.separator': ', ',
  'public.sentence.separator': ' ',

  // ---- 1. Announce ---------------------------------------------------------
  'public.announce.heading': '1. Aankondigen',
  'public.announce.intro': 'Maak vóór de inschrijving sluit bekend hoe de ' +
      'winnaars worden getrokken: de prijzen, de lijst met deelnemers (of ' +
      'dat die vóór de trekking wordt gepubliceerd) en waar de startwaarde ' +
      'vandaan komt, een waarde die niemand, jij ook niet, vóór de trekking ' +
      'kan kennen of kiezen.',
  'public.announce.draw-title.label': 'Titel (optioneel)',
  'public.announce.draw-title.hint': 'De naam van je loterij, voor de ' +
      'aankondiging en het verslag.',
  'public.announce.winners-count.label': 'Winnaars',
  'public.announce.reserves-count.label': 'Reserves',
  'public.announce.prize-names.label': 'Prijzen, één per regel, in de ' +
      'volgorde waarin ze worden gewonnen (optioneel)',
  'public.announce.prize-names.hint': 'Bijvoorbeeld `First prize: a ' +
      'bicycle`. Het eerste getrokken nummer wint de eerste prijs, ' +
      'enzovoort; daarna komen de reserves. Prijzen met een naam bepalen ' +
      'het aantal winnaars; zonder namen worden de prijzen genummerd.',
  'public.announce.paperwork.legend': 'Het reglement van je loterij, ' +
      'letterlijk in de aankondiging en het verslag (optioneel)',
  'public.announce.organiser.label': 'Organisator',
  'public.announce.permit.label': 'Nummer van de vergunning',
  'public.announce.entries-close.label': 'Inschrijving sluit',
  'public.announce.entries-close.placeholder': '2027-03-01 18:00 UTC',
  'public.announce.winners-told.label':
      'Hoe en wanneer winnaars bericht krijgen',
  'public.announce.claim-deadline.label': 'Afhaaltermijn',
  'public.announce.result-published.label':
      'Waar de uitslag wordt gepubliceerd',
  'public.announce.seed-source.legend': 'Waar de startwaarde vandaan komt',
  'public.announce.seed-source.drand': 'Een ronde van drand, een openbare ' +
      'bron van toeval',
  'public.announce.seed-source.value': 'Een waarde die iemand anders later ' +
      'publiceert',
  'public.announce.drand-time.label': 'Tijdstip van de trekking, in de ' +
      'tijdzone van dit apparaat ({zone})',
  'public.announce.value-form.label': 'De waarde, geschreven zoals die ' +
      'wordt gepubliceerd, met # voor elk getal',
  'public.announce.value-form.hint': 'Bijvoorbeeld `Lotto 6 aus 49 on ' +
      '2027-01-09: # # # # # #, Superzahl #`. Bij de trekking moet de ' +
      'waarde precies zo worden geschreven, met elk # vervangen door een ' +
      'geheel getal: de formulering kan niet meer worden gekozen als de ' +
      'getallen bekend zijn. Zeg in woorden wat er wordt gepubliceerd en ' +
      'door wie, en schrijf `##` voor het teken # zelf, zoals in ' +
      '`Draw ##1234`.',
  'public.announce.entrants.label': 'Deelnemers, één per regel',
  'public.announce.entrants.hint': 'Waar namen niet gepubliceerd mogen ' +
      'worden, werkt een lijst met lotnummers of codes, die elke deelnemer ' +
      'van zijn eigen lot kent, op dezelfde manier.',
  'public.announce.button': 'Aankondiging schrijven',
  'public.announce.changed': 'De velden hierboven zijn gewijzigd sinds ' +
      'deze aankondiging is geschreven. De trekking volgt de aankondiging ' +
      'hieronder: schrijf haar opnieuw om de nieuwe velden over te nemen.',
  'public.announce.announcement.label': 'Aankondiging',
  'public.announce.announcement.hint': 'De trekking haalt haar ' +
      'instellingen uit deze tekst. Wil je later in een nieuwe sessie ' +
      'trekken, plak hier dan de aankondiging die je hebt gepubliceerd.',
  'public.announce.download.button': 'announcement.txt downloaden',
  'public.announce.copy.button': 'Kopiëren',
  'public.announce.download-entrants.button': 'entrants.txt downloaden',
  'public.announce.list-note': 'De vingerafdruk van de lijst in de ' +
      'aankondiging is die van de entrants.txt die deze pagina schrijft ' +
      '(één deelnemer per regel, zoals hierboven, zonder lege regels of ' +
      'spaties aan het begin of eind): publiceer precies dat bestand bij de ' +
      'aankondiging, geen andere kopie van de lijst.',

  // The fields as the status names those that do not pass.
  'public.announce.draw-title.in-status': 'de titel',
  'public.announce.winners-count.in-status': 'Winnaars',
  'public.announce.reserves-count.in-status': 'Reserves',
  'public.announce.prize-names.in-status': 'de prijzen',
  'public.announce.organiser.in-status': 'de organisator',
  'public.announce.permit.in-status': 'de vergunning',
  'public.announce.entries-close.in-status': 'wanneer de inschrijving sluit',
  'public.announce.winners-told.in-status': 'hoe winnaars bericht krijgen',
  'public.announce.claim-deadline.in-status': 'de afhaaltermijn',
  'public.announce.result-published.in-status':
      'waar de uitslag wordt gepubliceerd',
  'public.announce.drand-time.in-status': 'het tijdstip van de trekking',
  'public.announce.value-form.in-status': 'de vorm van de waarde',
  'public.announce.entrants.in-status': 'de deelnemers',

  'public.announce.drand-time.missing': 'Geef het tijdstip van de trekking.',
  'public.announce.drand-time.passed': 'Dat tijdstip is voorbij: ronde ' +
      '{round} van drand quicknet is gepubliceerd op {local} in {zone} ' +
      '({time}), dus iedereen kan de waarde al kennen. Kies een tijdstip dat ' +
      'nog moet komen, na het sluiten van de inschrijving.',
  'public.announce.round.to-come': 'ronde {round} van drand quicknet, ' +
      'gepubliceerd op {local} in {zone}, {time}: {address}',
  'public.announce.round.published': 'ronde {round} van drand quicknet, ' +
      'gepubliceerd op {local} in {zone}, {time}: al gepubliceerd, dus die ' +
      'kan niet worden aangekondigd.',
  // The same three, on a device whose clock is on UTC.
  'public.announce.drand-time.passed-utc': 'Dat tijdstip is voorbij: ronde ' +
      '{round} van drand quicknet is gepubliceerd op {time}, dus iedereen ' +
      'kan de waarde al kennen. Kies een tijdstip dat nog moet komen, na ' +
      'het sluiten van de inschrijving.',
  'public.announce.round.to-come-utc': 'ronde {round} van drand quicknet, ' +
      'gepubliceerd op {time}: {address}',
  'public.announce.round.published-utc': 'ronde {round} van drand ' +
      'quicknet, gepubliceerd op {time}: al gepubliceerd, dus die kan niet ' +
      'worden aangekondigd.',
  // What a statement's message calls it: its name as the announcement
  // gives it.
  'public.announce.statement.what': '“{name}”',
  'public.announce.failed': 'Er is niets geschreven: zie de meldingen bij ' +
      '{fields}.',
  'public.announce.written': 'Publiceer deze aankondiging voordat de ' +
      'inschrijving sluit.',
  'public.announce.written-with-list': 'Publiceer deze aankondiging, met ' +
      '{file} erbij, voordat de inschrijving sluit.',
  'public.announce.entrants.size': {
    one: '{count} deelnemer; de vingerafdruk van {file} is {fingerprint}.',
    other: '{count} deelnemers; de vingerafdruk van {file} is ' +
        '{fingerprint}.',
  },
  'public.announce.entrants.size-tickets': '{size}; de vingerafdruk van ' +
      '{file} is {fingerprint}.',
  'public.announce.entrants.repeated': {
    one: '{count} deelnemer heeft meerdere loten, elk op een eigen regel.',
    other: '{count} deelnemers hebben meerdere loten, elk op een eigen ' +
        'regel.',
  },

  // ---- The time of the draw where the organiser is -------------------------
  'public.local.skipped': '{time} bestaat niet in {zone}: de klok springt ' +
      'daar vooruit overheen. Geef een tijd vóór of na de omschakeling.',
  'public.local.twice-first': '{time} komt twee keer voor in {zone}, omdat ' +
      'de klok teruggaat: de eerste, {utc}, wordt genomen.',
  'public.local.twice-second': '{time} komt twee keer voor in {zone}, ' +
      'omdat de klok teruggaat: de tweede, {utc}, wordt genomen, zoals de ' +
      'aankondiging hieronder zegt.',

  // ---- An announcement pasted back into Announce's fields -----------------
  'public.pasted.note': 'Deze instellingen komen uit de hieronder geplakte ' +
      'aankondiging; de trekking volgt die aankondiging.',
  'public.pasted.note-with-list': {
    one: 'Deze instellingen komen uit de hieronder geplakte aankondiging; ' +
        'de trekking volgt die aankondiging. Ze noemt een lijst van {count} ' +
        'inschrijving waarvan {file} de vingerafdruk {fingerprint} heeft: ' +
        'alleen met precies die lijst van deelnemers kan worden getrokken.',
    other: 'Deze instellingen komen uit de hieronder geplakte aankondiging; ' +
        'de trekking volgt die aankondiging. Ze noemt een lijst van {count} ' +
        'inschrijvingen waarvan {file} de vingerafdruk {fingerprint} heeft: ' +
        'alleen met precies die lijst van deelnemers kan worden getrokken.',
  },

  // ---- 2. Draw -------------------------------------------------------------
  'public.draw.heading': '2. Trekken',
  'public.draw.intro': 'Plak de waarde hier zodra die is gepubliceerd: de ' +
      'drand-ronde zoals gepubliceerd (de JSON, of het rondenummer en de ' +
      'handtekening), die de pagina controleert met de openbare sleutel ' +
      'van drand, of de tekst van de waarde, die in de aangekondigde vorm ' +
      'moet passen. De pagina maakt daaruit de startwaarde en trekt de ' +
      'winnaars uit de lijst hierboven, zoals de aankondiging zegt.',
  'public.draw.published-value.label': 'Gepubliceerde waarde',
  'public.draw.button': 'Winnaars trekken',
  'public.draw.changed': 'De aankondiging, de lijst of de gepubliceerde ' +
      'waarde is gewijzigd sinds deze trekking. De winnaars en het verslag ' +
      'hieronder horen nog bij deze trekking; druk op Winnaars trekken om ' +
      'opnieuw te trekken.',
  'public.draw.winners.heading': 'Winnaars',
  'public.draw.reserves.heading': 'Reserves',
  'public.draw.record.label': 'Verslag van de trekking',
  'public.draw.download-record.button': 'record.txt downloaden',
  'public.draw.download-entrants.button': 'entrants.txt downloaden',
  'public.draw.print.button': 'Verslag afdrukken',

  'public.draw.announcement.in-status': 'de aankondiging',
  'public.draw.entrants.in-status': 'de deelnemers',
  'public.draw.published-value.in-status': 'de gepubliceerde waarde',

  'public.draw.announcement.missing': 'Kondig eerst aan, of plak de ' +
      'aankondiging die je hebt gepubliceerd.',
  'public.draw.entrants.missing':
      'Geef de lijst met deelnemers, één per regel.',
  'public.draw.entrants.not-announced': 'De vingerafdruk van deze lijst is ' +
      '{fingerprint}, niet de aangekondigde {announced}: dit is niet de ' +
      'lijst waarvoor de aankondiging is gemaakt.',
  'public.draw.published-value.missing': 'Plak de gepubliceerde waarde.',
  'public.draw.clock-behind': 'De klok van dit apparaat zegt {now}, vóór ' +
      'ronde {round} werd gepubliceerd op {time}: zet de klok goed, want ' +
      'het verslag vermeldt het tijdstip van de trekking.',
  'public.draw.drawing': 'Bezig met trekken…',
  'public.draw.failed': 'Er is niets getrokken: zie de meldingen bij ' +
      '{fields}.',
  'public.draw.done': 'Klaar. Startwaarde {seed} geeft deze winnaars. ' +
      'Publiceer het verslag en {file}.',
  'public.draw.checked': 'Dit is de trekking die hieronder is ' +
      'gecontroleerd, met haar verslag. Leg een niet-afgehaalde prijs vast ' +
      'en publiceer het verslag daarna opnieuw.',

  // ---- A prize not claimed -------------------------------------------------
  'public.substitute.heading': 'Een niet-afgehaalde prijs',
  'public.substitute.intro': 'Haalt een winnaar zijn prijs niet af, of is ' +
      'hij niet bereikbaar, dan gaat de prijs naar de volgende reserve die ' +
      'nog niet aan de beurt was, in de volgorde van trekking. Het verslag ' +
      'houdt al zijn regels en voegt de overdracht aan het eind toe; ' +
      'publiceer het opnieuw.',
  'public.substitute.prize.label': 'Prijs',
  'public.substitute.reason.label': 'Reden',
  'public.substitute.reason.placeholder':
      'niet afgehaald binnen de afhaaltermijn',
  'public.substitute.button': 'Geef hem aan de volgende reserve',

  'public.substitute.reason.in-status': 'de reden',
  // What the reason's message calls it, as a sentence begins.
  'public.substitute.reason.what': 'De reden',
  'public.substitute.reason.missing': 'Zeg waarom de prijs naar een reserve ' +
      'gaat: het verslag legt de reden vast.',
  'public.substitute.failed': 'Er is niets vastgelegd: zie de melding bij ' +
      'de reden.',
  'public.substitute.done': 'Prijs {prize} gaat nu naar reserve {reserve}, ' +
      '{name}. Het verslag hierboven heeft de overdracht aan het eind: ' +
      'publiceer het opnieuw.',
  'public.substitute.prize.numbered': 'Prijs {number} – {holder}',
  'public.substitute.prize.named': 'Prijs {number}, {prize} – {holder}',
  'public.substitute.no-reserves': 'Deze trekking heeft geen reserves: voor ' +
      'een niet-afgehaalde prijs is een nieuwe trekking nodig, aangekondigd ' +
      'zoals deze.',
  'public.substitute.reserves-used': 'Elke reserve heeft al een prijs ' +
      'gekregen: voor een niet-afgehaalde prijs is nu een nieuwe trekking ' +
      'nodig, aangekondigd zoals deze.',
  'public.substitute.reserves-left': {one: 'Er is nog {count} reserve over.',
    other: 'Er zijn nog {count} reserves over.'},

  // ---- The winners as the record has them now ------------------------------
  // A named prize and whom it goes to now.
  'public.holder.named': '{prize} – {holder}',
  'public.holder.passed-on': 'Overgedragen van {from} aan reserve ' +
      '{reserve} op {time}, overdracht {number}. Reden: {reason}',
  'public.holder.took': 'Kreeg prijs {prize} bij overdracht {number}.',
  'public.holder.took-named': 'Kreeg prijs {prize}, {name}, bij overdracht ' +
      '{number}.',
  'public.holder.passed-it-on': 'Droeg hem over bij overdracht {number}.',

  // ---- 3. Check a draw -----------------------------------------------------
  'public.check.heading': '3. Een trekking controleren',
  'public.check.guide': 'Zo controleer je een trekking, stap voor stap',
  'public.check.guide-file': 'how_to_check_nl.html',
  'public.check.intro': 'Plak een verslag van een trekking en de lijst met ' +
      'deelnemers (entrants.txt), en de aankondiging als je die hebt, of ' +
      'kies hun bestanden of sleep ze naar de vakken. De pagina controleert ' +
      'de drand-ronde of dat de waarde in de aangekondigde vorm past, trekt ' +
      'opnieuw, schrijft het verslag opnieuw uit wat ze heeft gelezen, en ' +
      'vergelijkt de twee regel voor regel; met de aankondiging controleert ' +
      'ze ook of de trekking die volgt.',
  'public.check.record.label': 'Verslag van de trekking',
  'public.check.entrants.label': 'Deelnemers (entrants.txt)',
  'public.check.announcement.label': 'Aankondiging (optioneel)',
  'public.check.button': 'Controleren',
  'public.check.continue.button':
      'Een niet-afgehaalde prijs van deze trekking vastleggen',

  'public.check.record.in-status': 'het verslag',
  'public.check.entrants.in-status': 'de deelnemers',
  'public.check.announcement.in-status': 'de aankondiging',

  'public.check.record.missing':
      'Plak of kies het verslag dat je wilt controleren.',
  'public.check.entrants.missing': 'Plak of kies de lijst met deelnemers ' +
      '({file}) waaruit het verslag is getrokken.',
  'public.check.failed': 'Er is niets gecontroleerd: zie de meldingen bij ' +
      '{fields}.',
  'public.check.checking': 'Bezig met controleren…',

  // ---- Find my entry -------------------------------------------------------
  'public.find.heading': 'Mijn lot zoeken',
  'public.find.intro': 'Zoek met de lijst hierboven de inschrijvingen van ' +
      'een naam, met of zonder hoofdletters of accenten of op een heel ' +
      'woord ervan, of van een lotcode, precies zoals die in de lijst ' +
      'staat; na een controle die klopt zie je ook of er een van heeft ' +
      'gewonnen.',
  'public.find.entry.label': 'Naam of lotcode',
  'public.find.button': 'Zoeken',
  'public.find.no-list':
      'Plak eerst hierboven de lijst met deelnemers ({file}).',
  'public.find.no-entry': 'Schrijf een naam, of een lotcode zoals die in de ' +
      'lijst staat.',
  'public.find.unreadable': 'De lijst kan niet worden gelezen: {why}',

  // ---- The check link and the files chosen ---------------------------------
  'public.link.label': 'Controlelink',
  'public.link.copy.button': 'Controlelink kopiëren',
  'public.link.publish': 'Publiceer {record}, {entrants} en {announcement}, ' +
      'met de namen waaronder deze pagina ze bewaart, in de map van deze ' +
      'pagina ({folder}). Wie de link opent, ziet dan de gecontroleerde ' +
      'trekking, zonder iets te hoeven kopiëren of plakken.',
  'public.link.publish-unknown': 'Deze pagina is vanuit een bestand ' +
      'geopend, dus ze kent het adres niet dat ze zal hebben: de link werkt ' +
      'zodra deze pagina en {record}, {entrants} en {announcement}, met de ' +
      'namen waaronder ze die bewaart, samen in één map zijn gepubliceerd, ' +
      'met het adres van die map vóór de link.',
  'public.link.fetching': 'De bestanden die de link noemt worden ' +
      'opgehaald…',
  'public.link.missing': 'De controlelink noemt geen bestand voor dit vak: ' +
      'voeg {part} eraan toe, of kies het bestand.',
  'public.link.from-disk': 'Deze pagina is geopend vanuit een bestand op ' +
      'dit apparaat, en voor zo\'n pagina haalt een browser niets op: kies ' +
      'de bestanden met de knoppen boven hun vakken, of sleep ze naar de ' +
      'vakken.',
  'public.link.not-served': 'Deze pagina komt niet van een website (haar ' +
      'adres begint met {scheme}), dus ze haalt geen bestand op: kies de ' +
      'bestanden met de knoppen boven hun vakken, of sleep ze naar de ' +
      'vakken.',
  'public.link.empty': 'De controlelink geeft hier een lege naam: een ' +
      'bestand naast de pagina heeft een naam zoals {example}.',
  'public.link.unreadable': 'De controlelink geeft hier “{address}”, en ' +
      'dat is geen adres: er is niets opgehaald.',
  'public.link.credentials': 'De controlelink geeft “{address}”, een adres ' +
      'met een gebruikersnaam of wachtwoord: er is niets opgehaald. De ' +
      'pagina haalt alleen bestanden naast zich op, met een naam zoals ' +
      '{example}.',
  'public.link.other-scheme': 'De controlelink geeft “{address}”, met het ' +
      'schema {scheme}, dat niet dat van deze pagina is: er is niets ' +
      'opgehaald. De pagina haalt alleen bestanden naast zich op haar eigen ' +
      'site op, met een naam zoals {example}.',
  'public.link.other-site': 'De controlelink geeft “{address}”, op een ' +
      'andere site ({site}): er is niets opgehaald. De pagina haalt alleen ' +
      'bestanden naast zich op haar eigen site op, met een naam zoals ' +
      '{example}.',
  'public.link.absolute': 'De controlelink geeft “{address}”, een volledig ' +
      'adres: er is niets opgehaald. De pagina haalt alleen bestanden naast ' +
      'zich op, met een naam zoals {example}.',
  'public.link.unreachable': '{file} kon niet worden opgehaald: de ' +
      'verbinding mislukte of de site weigerde. Open de link opnieuw, of ' +
      'kies het bestand.',
  'public.link.not-found': '{file} staat op de site niet naast deze pagina ' +
      '(HTTP 404): publiceer het daar, of kies het bestand.',
  'public.link.http-error': '{file} kon niet worden opgehaald: de site ' +
      'antwoordde HTTP {status}.',
  'public.file.record.button': 'Kies het verslagbestand',
  'public.file.entrants.button': 'Kies het deelnemersbestand',
  'public.file.announcement.button': 'Kies het aankondigingsbestand',
  'public.file.not-utf8': '{file} is geen UTF-8-tekst, de vorm waarin de ' +
      'pagina haar bestanden bewaart: het is niet gelezen.',
  'public.file.too-large': '{file} is {size} MB; de bestanden van een ' +
      'trekking zijn hooguit een paar MB, en een bestand boven {most} MB ' +
      'wordt niet gelezen.',

  // ---- The results as a spreadsheet (results_csv.js) ----------------------
  'public.results.download.button': 'results.csv downloaden',
  // The header row of results.csv.
  'public.results.column.prize-number': 'Prijsnummer',
  'public.results.column.prize': 'Prijs',
  'public.results.column.name': 'Naam',
  'public.results.column.entry': 'Inschrijving',
  'public.results.column.ticket': 'Lot',
  'public.results.column.drawn-as': 'Getrokken als',
  'public.results.column.place': 'Plaats',
  'public.results.column.substitutions': 'Overdrachten',
  // A place's cells: how it was drawn, and which of its name's tickets it
  // is ({tickets}: how many the name has).
  'public.results.winner': 'Winnaar',
  'public.results.reserve': 'Reserve',
  'public.results.ticket': '{ticket} van {tickets}',
  // A substitution, in the row of the entry it took a prize from (from)
  // and in the row of the reserve it gave it to (to); {name}: the prize's
  // name, where the prizes have names; {from}, {to}: the entries as the
  // record names them.
  'public.results.substitution.from': 'Overdracht {number}, op {time}: ' +
      'prijs {prize} ging van deze inschrijving naar reserve {reserve}, ' +
      '{to}. Reden: {reason}',
  'public.results.substitution.from-named': 'Overdracht {number}, op ' +
      '{time}: prijs {prize} ({name}) ging van deze inschrijving naar ' +
      'reserve {reserve}, {to}. Reden: {reason}',
  'public.results.substitution.to': 'Overdracht {number}, op {time}: ' +
      'prijs {prize} kwam naar deze inschrijving, reserve {reserve}, van ' +
      '{from}. Reden: {reason}',
  'public.results.substitution.to-named': 'Overdracht {number}, op ' +
      '{time}: prijs {prize} ({name}) kwam naar deze inschrijving, reserve ' +
      '{reserve}, van {from}. Reden: {reason}',

  // ---- The winners sheet for a noticeboard (winners_sheet.js) -------------
  'public.sheet.print.button': 'Winnaarslijst afdrukken',
  // The sheet's title when the draw has none.
  'public.sheet.title.untitled': 'De winnaars van onze loterij',
  'public.sheet.organiser': 'Georganiseerd door {organiser}.',
  'public.sheet.drawn': 'Getrokken op {time}.',
  'public.sheet.winners.heading': 'Winnaars',
  'public.sheet.reserves.heading': 'Reserves',
  'public.sheet.prize.numbered': 'Prijs {number}',
  'public.sheet.entry': 'Inschrijving {entry}',
  'public.sheet.entry-ticket':
      'Inschrijving {entry}, lot {ticket} van {tickets}',
  // Under a prize's holder now, once for each time the prize was passed
  // on; {from}: whom it was drawn for, as the record names them.
  'public.sheet.passed-on': 'Overgedragen van {from} aan reserve ' +
      '{reserve}. Reden: {reason}',
  'public.sheet.reserve.holds': 'Heeft nu {prize}.',
  'public.sheet.reserve.passed-on': 'Kreeg {prize} en droeg die daarna over.',
  'public.sheet.check.heading': 'Deze trekking controleren',
  'public.sheet.check.link': 'Scan de code, of typ deze link, om de ' +
      'trekking zelf te controleren met de gepubliceerde bestanden, ' +
      '{record} en {entrants}:',
  'public.sheet.check.no-link': 'Wil je de trekking zelf controleren, open ' +
      'dan de pagina van de trekking, ga naar Een trekking controleren en ' +
      'geef de gepubliceerde bestanden, {record} en {entrants}.',
  'public.sheet.fingerprint': 'Vingerafdruk van {file} (SHA-256): ' +
      '{fingerprint}',
  'public.sheet.qr.label': 'QR-code van de link die deze trekking controleert',

  // ---- The import of a list ------------------------------------------------
  'import.heading': 'Importeren uit een spreadsheet (CSV of TSV)',
  'import.intro': 'Sla de spreadsheet op als CSV of TSV in UTF-8: de eerste ' +
      'rij geeft de namen van de kolommen, en elke rij daaronder is een ' +
      'deelnemer, met evenveel regels in de lijst als die loten heeft, in ' +
      'de volgorde van het bestand.',
  'import.file.label': 'Spreadsheetbestand',
  'import.table.label': 'Of plak de tabel',
  'import.name-column.label': 'Kolom met namen',
  'import.tickets-column.label': 'Kolom met loten',
  'import.button': 'Zet deze deelnemers in de lijst',
  'import.tickets-column.none': 'Geen kolom met loten: één lot per persoon',

  'import.file.too-large': '{file} is {size} MB; een lijst met deelnemers ' +
      'wordt gelezen uit een bestand van hooguit {most} MB.',
  'import.file.not-utf8': '{file} is geen UTF-8-tekst. Sla de spreadsheet ' +
      'op als “CSV UTF-8” (of als CSV of TSV met de codering UTF-8) en kies ' +
      'dat bestand.',
  'import.table.missing': 'Kies een bestand, of plak een tabel waarvan de ' +
      'eerste rij de namen van de kolommen geeft.',
  'import.table.no-entrant': 'Geen enkele rij van de tabel levert een ' +
      'deelnemer op: zie hieronder waarom.',
  'import.put-in-list': {
    one: 'De lijst met deelnemers hierboven bevat nu deze regel.',
    other: 'De lijst met deelnemers hierboven bevat nu deze {count} regels.',
  },

  // A delimiter as the messages name it.
  'import.delimiter.comma': 'komma',
  'import.delimiter.tab': 'tab',
  'import.delimiter.semicolon': 'puntkomma',
  'import.delimiter.other': '“{delimiter}”',

  'import.table.no-csv': '{csv} is niet geladen: de pagina heeft het naast ' +
      '{script} nodig om een spreadsheet te lezen.',
  'import.table.line-ends': '{csv} las de regeleinden van de tabel niet ' +
      'zoals deze pagina verwacht, dus de tabel wordt niet geïmporteerd.',
  'import.table.quote-not-closed': 'Rij {row}: daar begint een veld tussen ' +
      'aanhalingstekens dat nooit wordt gesloten, zodat alles erna één veld ' +
      'zou zijn. Sluit het met ", of haal het aanhalingsteken weg.',
  'import.table.quote-goes-on': 'Rij {row}: een veld tussen ' +
      'aanhalingstekens gaat door na het sluitende aanhalingsteken: na de ' +
      'sluitende " komt de {delimiter} of het einde van de regel. Een ' +
      'aanhalingsteken binnen een veld tussen aanhalingstekens schrijf je ' +
      'twee keer ("").',
  // Papa Parse's own words for what it could not read.
  'import.table.unreadable': 'Rij {row}: {why}.',
  'import.table.empty': 'De tabel is leeg: geef een spreadsheet die is ' +
      'opgeslagen als CSV of TSV, met in de eerste rij de namen van de ' +
      'kolommen.',
  'import.table.no-header': 'Rij 1 is leeg: de eerste rij is de kop, met ' +
      'de namen van de kolommen, zoals “Naam,Loten”.',
  'import.table.no-rows': 'De tabel heeft een kop en geen rijen daaronder: ' +
      'de deelnemers staan in de rijen vanaf rij 2.',
  'import.table.too-many': 'De rijen geven samen {total} loten, en een ' +
      'trekking neemt hooguit {most} inschrijvingen: de lijst zou te lang ' +
      'zijn om uit te trekken.',
  // A column without a name in the header, by its letter.
  'import.column.unnamed': 'Kolom {letter}',
  'import.column.choose-names': 'Kies de kolom met namen.',
  'import.column.choose-tickets': 'Kies de kolom met loten.',
  'import.column.same': 'De kolom met loten is de kolom met namen: kies een ' +
      'andere, of geen kolom met loten.',
  // What a message of the list's own rules begins with in place of the
  // line of the list: the row that gave that line.
  'import.row.name': 'De naam in rij {row}',

  // Why a row gives no entrant, as "Skipped row 3: ..." goes on.
  'import.skipped.empty': 'de rij is leeg',
  'import.skipped.no-name': 'de naam is leeg',
  'import.skipped.no-tickets': 'de loten zijn leeg',
  'import.skipped.not-whole': 'de loten “{tickets}” zijn geen geheel getal ' +
      'vanaf 1',
  'import.skipped.too-many': 'de loten “{tickets}” zijn meer dan {most}, ' +
      'het hoogste aantal inschrijvingen dat een trekking neemt',

  // What an import read and left out.
  'import.summary.read': 'Gelezen: {rows}, {entrants}, {tickets}.',
  'import.summary.rows': {one: '{count} rij', other: '{count} rijen'},
  'import.summary.entrants': {one: '{count} deelnemer',
    other: '{count} deelnemers'},
  'import.summary.tickets': {one: '{count} lot', other: '{count} loten'},
  'import.summary.delimiter-line': 'De eerste regel van het bestand legde ' +
      'het scheidingsteken vast ({delimiter}) en is geen rij: de kop erna ' +
      'is rij 1.',
  'import.summary.skipped': 'Rij {row} overgeslagen: {why}.',
  'import.summary.formula': 'Let op, rij {row}: “{name}” wordt ' +
      'geïmporteerd zoals het is, maar een spreadsheetprogramma kan dit als ' +
      'formule uitvoeren.',
  'import.summary.repeated': {
    one: '“{name}” staat in meer dan één rij (rijen {rows}): de loten van ' +
        'die rijen worden opgeteld.',
    other: '{count} namen staan in meer dan één rij, zoals “{name}” (rijen ' +
        '{rows}): de loten van elke naam worden opgeteld.',
  },
  'import.summary.more-rows': {one: '{rows} en nog {count}',
    other: '{rows} en nog {count}'},
  'import.summary.nothing': 'Geen enkele rij levert een deelnemer op: er is ' +
      'niets te importeren.',

  // ---- The show (show_boards.js, show_view.js) ----------------------------
  'public.show.button': 'De trekking in de zaal tonen',
  'public.show.order.label': 'Prijzen tonen',
  'public.show.order.first': 'Eerste prijs eerst',
  'public.show.order.last': 'Laatste prijs eerst',
  'public.show.view.label': 'De trekking, prijs voor prijs getoond',
  'public.show.back': 'Terug',
  'public.show.next': 'Volgende',
  'public.show.close': 'Presentatie sluiten',
  'public.show.keys': 'Volgende: spatie, → of Page Down. Terug: ← of Page ' +
      'Up. Sluiten: Esc.',
  'public.show.step': 'Scherm {step} van {count}',
  'public.show.title.order-first': {
    one: 'Eén prijs om te onthullen.',
    other: '{count} prijzen, onthuld van de eerste tot de laatste.',
  },
  'public.show.title.order-last': {
    one: 'Eén prijs om te onthullen.',
    other: '{count} prijzen, onthuld van de laatste tot de eerste.',
  },
  'public.show.title.made': 'De winnaars zijn al getrokken en vastgelegd: ' +
      'deze presentatie onthult ze alleen, prijs voor prijs, zoals het ' +
      'verslag ze bevat.',
  'public.show.end.heading': 'Alle prijzen zijn onthuld',
  'public.show.end.no-reserves': 'Deze trekking heeft geen reserves.',
  'public.show.check.link': 'Iedereen kan deze trekking controleren met de ' +
      'gepubliceerde bestanden, {record} en {entrants}, via deze link:',
  'public.show.needs-record': 'De presentatie stond open toen deze pagina ' +
      'opnieuw werd geladen, maar een trekking die op de pagina is gedaan, ' +
      'is na het herladen weg, en de presentatie toont alleen een verslag ' +
      'dat de pagina heeft. Om haar weer te tonen: doe de trekking hier ' +
      'opnieuw, of open de controlelink van de gepubliceerde bestanden en ' +
      'toon haar vanuit de controle.',

  // ---- The prize chooser ----------------------------------------------------
  'public.substitute.prize.holder': 'Hij gaat nu naar {holder}.',
});
