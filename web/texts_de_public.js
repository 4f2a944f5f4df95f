// The public draw's page: its steps' labels, hints, field messages and
// what each step says, and the import of a list. German.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('de', {
  // What the steps' sentences put between the items of a list and between
  // sentences said as one.
  'public.list.separator': ', ',
  'public.sentence.separator': ' ',

  // ---- 1. Announce ---------------------------------------------------------
  'public.announce.heading': '1. Ankündigen',
  'public.announce.intro': 'Veröffentlichen Sie vor dem Teilnahmeschluss, ' +
      'wie die Gewinner gezogen werden: die Preise, die Liste der ' +
      'Teilnehmer (oder dass sie vor der Ziehung veröffentlicht wird) und ' +
      'woher der Startwert kommt, ein Wert, den niemand, auch Sie nicht, ' +
      'vor der Ziehung kennen oder wählen kann.',
  'public.announce.draw-title.label': 'Titel (freiwillig)',
  'public.announce.draw-title.hint': 'Der Name Ihrer Verlosung, für die ' +
      'Ankündigung und das Protokoll.',
  'public.announce.winners-count.label': 'Gewinner',
  'public.announce.reserves-count.label': 'Nachrücker',
  'public.announce.prize-names.label': 'Preise, einer je Zeile, in der ' +
      'Reihenfolge, in der sie gewonnen werden (freiwillig)',
  'public.announce.prize-names.hint': 'Zum Beispiel `First prize: a ' +
      'bicycle`. Die erste gezogene Nummer gewinnt den ersten Preis und so ' +
      'weiter; danach folgen die Nachrücker. Benannte Preise legen die ' +
      'Zahl der Gewinner fest; ohne sie werden die Preise durchnummeriert.',
  'public.announce.paperwork.legend': 'Die Teilnahmebedingungen, wörtlich ' +
      'in der Ankündigung und im Protokoll (freiwillig)',
  'public.announce.organiser.label': 'Veranstalter',
  'public.announce.permit.label': 'Nummer der Genehmigung oder Erlaubnis',
  'public.announce.entries-close.label': 'Teilnahmeschluss',
  'public.announce.entries-close.placeholder': '2027-03-01 18:00 UTC',
  'public.announce.winners-told.label': 'Wie und wann die Gewinner ' +
      'benachrichtigt werden',
  'public.announce.claim-deadline.label': 'Abholfrist',
  'public.announce.result-published.label': 'Wo das Ergebnis ' +
      'veröffentlicht wird',
  'public.announce.seed-source.legend': 'Woher der Startwert kommt',
  'public.announce.seed-source.drand': 'Eine Runde von drand, einer ' +
      'öffentlichen Zufallsquelle',
  'public.announce.seed-source.value': 'Ein Wert, den jemand anderes ' +
      'später veröffentlicht',
  'public.announce.drand-time.label': 'Zeitpunkt der Ziehung, in der ' +
      'Zeitzone dieses Geräts ({zone})',
  'public.announce.value-form.label': 'Der Wert, so geschrieben, wie er ' +
      'veröffentlicht wird, mit # für jede Zahl',
  'public.announce.value-form.hint': 'Zum Beispiel `Lotto 6 aus 49 on ' +
      '2027-01-09: # # # # # #, Superzahl #`. Bei der Ziehung muss der Wert ' +
      'genau so geschrieben werden, jedes # durch eine ganze Zahl ersetzt: ' +
      'Der Wortlaut lässt sich nicht mehr wählen, wenn die Zahlen bekannt ' +
      'sind. Sagen Sie in Worten, was veröffentlicht wird und von wem, und ' +
      'schreiben Sie `##` für das Zeichen # selbst, wie in `Draw ##1234`.',
  'public.announce.entrants.label': 'Teilnehmer, einer je Zeile',
  'public.announce.entrants.hint': 'Wo keine Namen veröffentlicht werden ' +
      'dürfen, geht es genauso mit einer Liste von Losnummern oder Codes, ' +
      'die jeder Teilnehmer von seinem Los kennt.',
  'public.announce.button': 'Ankündigung schreiben',
  'public.announce.changed': 'Die Felder oben wurden geändert, seit diese ' +
      'Ankündigung geschrieben wurde. Die Ziehung richtet sich nach der ' +
      'Ankündigung unten: Schreiben Sie sie neu, um die neuen Felder zu ' +
      'übernehmen.',
  'public.announce.announcement.label': 'Ankündigung',
  'public.announce.announcement.hint': 'Die Ziehung nimmt ihre ' +
      'Einstellungen aus diesem Text. Um später in einer neuen Sitzung zu ' +
      'ziehen, fügen Sie hier die Ankündigung ein, die Sie veröffentlicht ' +
      'haben.',
  'public.announce.download.button': 'announcement.txt herunterladen',
  'public.announce.copy.button': 'Kopieren',
  'public.announce.download-entrants.button': 'entrants.txt herunterladen',
  'public.announce.list-note': 'Der Fingerabdruck der Liste in der ' +
      'Ankündigung gehört zu der entrants.txt, die diese Seite schreibt (ein ' +
      'Teilnehmer je Zeile, wie oben, ohne Leerzeilen und ohne Leerzeichen ' +
      'am Zeilenanfang oder -ende): Veröffentlichen Sie genau diese Datei ' +
      'mit der Ankündigung, keine andere Abschrift der Liste.',

  // The fields as the status names those that do not pass.
  'public.announce.draw-title.in-status': 'beim Titel',
  'public.announce.winners-count.in-status': 'bei „Gewinner“',
  'public.announce.reserves-count.in-status': 'bei „Nachrücker“',
  'public.announce.prize-names.in-status': 'bei den Preisen',
  'public.announce.organiser.in-status': 'beim Veranstalter',
  'public.announce.permit.in-status': 'bei der Genehmigung',
  'public.announce.entries-close.in-status': 'beim Teilnahmeschluss',
  'public.announce.winners-told.in-status':
      'bei der Benachrichtigung der Gewinner',
  'public.announce.claim-deadline.in-status': 'bei der Abholfrist',
  'public.announce.result-published.in-status':
      'bei der Veröffentlichung des Ergebnisses',
  'public.announce.drand-time.in-status': 'beim Zeitpunkt der Ziehung',
  'public.announce.value-form.in-status': 'bei der Form des Werts',
  'public.announce.entrants.in-status': 'bei den Teilnehmern',

  'public.announce.drand-time.missing':
      'Geben Sie den Zeitpunkt der Ziehung an.',
  'public.announce.drand-time.passed': 'Dieser Zeitpunkt ist vorbei: Runde ' +
      '{round} von drand quicknet wurde am {local} in {zone} veröffentlicht ' +
      '({time}), also kann jeder ihren Wert kennen. Wählen Sie einen ' +
      'Zeitpunkt in der Zukunft, nach dem Teilnahmeschluss.',
  'public.announce.round.to-come': 'Runde {round} von drand quicknet, ' +
      'veröffentlicht am {local} in {zone}, {time}: {address}',
  'public.announce.round.published': 'Runde {round} von drand quicknet, ' +
      'veröffentlicht am {local} in {zone}, {time}: schon veröffentlicht, ' +
      'kann also nicht angekündigt werden.',
  // The same three, on a device whose clock is on UTC.
  'public.announce.drand-time.passed-utc': 'Dieser Zeitpunkt ist vorbei: ' +
      'Runde {round} von drand quicknet wurde am {time} veröffentlicht, ' +
      'also kann jeder ihren Wert kennen. Wählen Sie einen Zeitpunkt in der ' +
      'Zukunft, nach dem Teilnahmeschluss.',
  'public.announce.round.to-come-utc': 'Runde {round} von drand quicknet, ' +
      'veröffentlicht am {time}: {address}',
  'public.announce.round.published-utc': 'Runde {round} von drand ' +
      'quicknet, veröffentlicht am {time}: schon veröffentlicht, kann also ' +
      'nicht angekündigt werden.',
  // What a statement's message calls it: its name as the announcement
  // gives it.
  'public.announce.statement.what': '„{name}“',
  'public.announce.failed': 'Nichts wurde geschrieben: Siehe die Meldungen ' +
      '{fields}.',
  'public.announce.written': 'Veröffentlichen Sie diese Ankündigung vor ' +
      'dem Teilnahmeschluss.',
  'public.announce.written-with-list': 'Veröffentlichen Sie diese ' +
      'Ankündigung und dazu {file} vor dem Teilnahmeschluss.',
  'public.announce.entrants.size': {
    one: '{count} Teilnehmer; der Fingerabdruck von {file} ist ' +
        '{fingerprint}.',
    other: '{count} Teilnehmer; der Fingerabdruck von {file} ist ' +
        '{fingerprint}.',
  },
  'public.announce.entrants.size-tickets': '{size}; der Fingerabdruck von ' +
      '{file} ist {fingerprint}.',
  'public.announce.entrants.repeated': {
    one: '{count} Teilnehmer hat mehrere Lose, jedes in einer eigenen ' +
        'Zeile.',
    other: '{count} Teilnehmer haben mehrere Lose, jedes in einer eigenen ' +
        'Zeile.',
  },

  // ---- The time of the draw where the organiser is -------------------------
  'public.local.skipped': '{time} gibt es in {zone} nicht: Die Uhren werden ' +
      'darüber vorgestellt. Geben Sie eine Zeit vor oder nach der ' +
      'Umstellung an.',
  'public.local.twice-first': '{time} gibt es in {zone} zweimal, weil die ' +
      'Uhren zurückgestellt werden: Die erste, {utc}, wird genommen.',
  'public.local.twice-second': '{time} gibt es in {zone} zweimal, weil die ' +
      'Uhren zurückgestellt werden: Die zweite, {utc}, wird genommen, wie ' +
      'die Ankündigung unten sagt.',

  // ---- An announcement pasted back into Announce's fields -----------------
  'public.pasted.note': 'Diese Einstellungen stammen aus der unten ' +
      'eingefügten Ankündigung, nach der sich die Ziehung richtet.',
  'public.pasted.note-with-list': {
    one: 'Diese Einstellungen stammen aus der unten eingefügten ' +
        'Ankündigung, nach der sich die Ziehung richtet. Sie nennt eine ' +
        'Liste mit {count} Eintrag, deren {file} den Fingerabdruck ' +
        '{fingerprint} hat: Nur mit genau dieser Teilnehmerliste kann ' +
        'gezogen werden.',
    other: 'Diese Einstellungen stammen aus der unten eingefügten ' +
        'Ankündigung, nach der sich die Ziehung richtet. Sie nennt eine ' +
        'Liste mit {count} Einträgen, deren {file} den Fingerabdruck ' +
        '{fingerprint} hat: Nur mit genau dieser Teilnehmerliste kann ' +
        'gezogen werden.',
  },

  // ---- 2. Draw -------------------------------------------------------------
  'public.draw.heading': '2. Ziehen',
  'public.draw.intro': 'Sobald der Wert veröffentlicht ist, fügen Sie ihn ' +
      'hier ein: die drand-Runde, wie sie veröffentlicht wurde (ihr JSON, ' +
      'oder ihre Rundennummer und Signatur), die die Seite mit dem ' +
      'öffentlichen Schlüssel von drand prüft, oder den Text des Werts, der ' +
      'zur angekündigten Form passen muss. Die Seite bildet daraus den ' +
      'Startwert und zieht die Gewinner aus der Liste oben, wie die ' +
      'Ankündigung es sagt.',
  'public.draw.published-value.label': 'Veröffentlichter Wert',
  'public.draw.button': 'Gewinner ziehen',
  'public.draw.changed': 'Die Ankündigung, die Liste oder der ' +
      'veröffentlichte Wert wurde seit dieser Ziehung geändert. Die ' +
      'Gewinner und das Protokoll unten gehören noch zu dieser Ziehung; ' +
      'klicken Sie auf Gewinner ziehen, um neu zu ziehen.',
  'public.draw.winners.heading': 'Gewinner',
  'public.draw.reserves.heading': 'Nachrücker',
  'public.draw.record.label': 'Ziehungsprotokoll',
  'public.draw.download-record.button': 'record.txt herunterladen',
  'public.draw.download-entrants.button': 'entrants.txt herunterladen',
  'public.draw.print.button': 'Protokoll drucken',

  'public.draw.announcement.in-status': 'bei der Ankündigung',
  'public.draw.entrants.in-status': 'bei den Teilnehmern',
  'public.draw.published-value.in-status': 'beim veröffentlichten Wert',

  'public.draw.announcement.missing': 'Kündigen Sie zuerst an, oder fügen ' +
      'Sie die Ankündigung ein, die Sie veröffentlicht haben.',
  'public.draw.entrants.missing':
      'Geben Sie die Liste der Teilnehmer an, einer je Zeile.',
  'public.draw.entrants.not-announced': 'Der Fingerabdruck dieser Liste ist ' +
      '{fingerprint}, nicht der angekündigte {announced}: Es ist nicht die ' +
      'Liste, für die die Ankündigung gemacht wurde.',
  'public.draw.published-value.missing':
      'Fügen Sie den veröffentlichten Wert ein.',
  'public.draw.clock-behind': 'Die Uhr dieses Geräts zeigt {now}, also vor ' +
      'der Veröffentlichung von Runde {round} am {time}: Stellen Sie die ' +
      'Uhr richtig, denn das Protokoll nennt den Zeitpunkt der Ziehung.',
  'public.draw.drawing': 'Ziehung läuft…',
  'public.draw.failed': 'Nichts wurde gezogen: Siehe die Meldungen ' +
      '{fields}.',
  'public.draw.done': 'Fertig. Der Startwert {seed} ergibt diese Gewinner. ' +
      'Veröffentlichen Sie das Protokoll und {file}.',
  'public.draw.checked': 'Das ist die unten geprüfte Ziehung mit ihrem ' +
      'Protokoll. Tragen Sie einen nicht abgeholten Preis ein und ' +
      'veröffentlichen Sie das Protokoll dann erneut.',

  // ---- A prize not claimed -------------------------------------------------
  'public.substitute.heading': 'Ein nicht abgeholter Preis',
  'public.substitute.intro': 'Holt ein Gewinner seinen Preis nicht ab oder ' +
      'ist er nicht erreichbar, geht der Preis an den nächsten noch nicht ' +
      'eingesetzten Nachrücker, in der gezogenen Reihenfolge. Das Protokoll ' +
      'behält alle seine Zeilen und fügt die Weitergabe am Ende an; ' +
      'veröffentlichen Sie es erneut.',
  'public.substitute.prize.label': 'Preis',
  'public.substitute.reason.label': 'Grund',
  'public.substitute.reason.placeholder': 'nicht innerhalb der Abholfrist ' +
      'abgeholt',
  'public.substitute.button': 'An den nächsten Nachrücker geben',

  'public.substitute.reason.in-status': 'beim Grund',
  // What the reason's message calls it, as a sentence begins.
  'public.substitute.reason.what': 'Der Grund',
  'public.substitute.reason.missing': 'Geben Sie an, warum der Preis an ' +
      'einen Nachrücker geht: Das Protokoll hält den Grund fest.',
  'public.substitute.failed': 'Nichts wurde eingetragen: Siehe die Meldung ' +
      'beim Grund.',
  'public.substitute.done': 'Preis {prize} geht jetzt an Nachrücker ' +
      '{reserve}, {name}. Das Protokoll oben hat die Weitergabe am Ende: ' +
      'Veröffentlichen Sie es erneut.',
  'public.substitute.prize.numbered': 'Preis {number} – {holder}',
  'public.substitute.prize.named': 'Preis {number}, {prize} – {holder}',
  'public.substitute.no-reserves': 'Diese Ziehung hat keine Nachrücker: Ein ' +
      'nicht abgeholter Preis braucht eine neue Ziehung, angekündigt wie ' +
      'diese.',
  'public.substitute.reserves-used': 'Jeder Nachrücker hat schon einen ' +
      'Preis bekommen: Ein nicht abgeholter Preis braucht jetzt eine neue ' +
      'Ziehung, angekündigt wie diese.',
  'public.substitute.reserves-left': {one: '{count} Nachrücker ist noch ' +
      'übrig.', other: '{count} Nachrücker sind noch übrig.'},

  // ---- The winners as the record has them now ------------------------------
  // A named prize and whom it goes to now.
  'public.holder.named': '{prize} – {holder}',
  'public.holder.passed-on': 'Von {from} an Nachrücker {reserve} ' +
      'weitergegeben am {time}, Weitergabe {number}. Grund: {reason}',
  'public.holder.took': 'Hat Preis {prize} bei Weitergabe {number} ' +
      'bekommen.',
  'public.holder.took-named': 'Hat Preis {prize}, {name}, bei Weitergabe ' +
      '{number} bekommen.',
  'public.holder.passed-it-on':
      'Hat ihn bei Weitergabe {number} weitergegeben.',

  // ---- 3. Check a draw -----------------------------------------------------
  'public.check.heading': '3. Ziehung prüfen',
  'public.check.guide': 'So prüfen Sie eine Ziehung, Schritt für Schritt',
  'public.check.guide-file': 'how_to_check_de.html',
  'public.check.intro': 'Fügen Sie ein Ziehungsprotokoll und seine ' +
      'Teilnehmerliste (entrants.txt) ein, und die Ankündigung, wenn Sie ' +
      'sie haben, oder wählen Sie ihre Dateien aus oder ziehen Sie sie auf ' +
      'die Felder. Die Seite prüft die drand-Runde oder ob der Wert zur ' +
      'angekündigten Form passt, zieht noch einmal, schreibt das Protokoll ' +
      'aus dem Gelesenen neu und vergleicht beide Zeile für Zeile; mit der ' +
      'Ankündigung prüft sie auch, ob die Ziehung ihr folgt.',
  'public.check.record.label': 'Ziehungsprotokoll',
  'public.check.entrants.label': 'Teilnehmer (entrants.txt)',
  'public.check.announcement.label': 'Ankündigung (freiwillig)',
  'public.check.button': 'Prüfen',
  'public.check.continue.button':
      'Einen nicht abgeholten Preis dieser Ziehung eintragen',

  'public.check.record.in-status': 'beim Protokoll',
  'public.check.entrants.in-status': 'bei den Teilnehmern',
  'public.check.announcement.in-status': 'bei der Ankündigung',

  'public.check.record.missing': 'Fügen Sie das zu prüfende ' +
      'Ziehungsprotokoll ein oder wählen Sie es aus.',
  'public.check.entrants.missing': 'Fügen Sie die Teilnehmerliste ({file}), ' +
      'aus der das Protokoll gezogen wurde, ein oder wählen Sie sie aus.',
  'public.check.failed': 'Nichts wurde geprüft: Siehe die Meldungen ' +
      '{fields}.',
  'public.check.checking': 'Wird geprüft…',

  // ---- Find my entry -------------------------------------------------------
  'public.find.heading': 'Mein Los finden',
  'public.find.intro': 'Finden Sie mit der Liste oben die Einträge eines ' +
      'Namens, egal in welcher Groß- und Kleinschreibung oder mit welchen ' +
      'Akzenten oder über ein ganzes Wort daraus, oder die eines Loscodes, ' +
      'genau so geschrieben wie in der Liste; nach einer Prüfung, die ' +
      'korrekt ausfällt, auch, ob einer davon gewonnen hat.',
  'public.find.entry.label': 'Name oder Loscode',
  'public.find.button': 'Finden',
  'public.find.no-list':
      'Fügen Sie zuerst oben die Teilnehmerliste ({file}) ein.',
  'public.find.no-entry': 'Schreiben Sie einen Namen, oder einen Loscode ' +
      'so, wie er in der Liste steht.',
  'public.find.unreadable': 'Die Liste kann nicht gelesen werden: {why}',

  // ---- The check link and the files chosen ---------------------------------
  'public.link.label': 'Prüf-Link',
  'public.link.copy.button': 'Prüf-Link kopieren',
  'public.link.publish': 'Veröffentlichen Sie {record}, {entrants} und ' +
      '{announcement}, so benannt, wie diese Seite sie speichert, im Ordner ' +
      'dieser Seite ({folder}). Wer den Link öffnet, sieht dann die ' +
      'geprüfte Ziehung, ohne etwas kopieren oder einfügen zu müssen.',
  'public.link.publish-unknown': 'Diese Seite ist aus einer Datei geöffnet ' +
      'und kennt daher ihre spätere Adresse nicht: Der Link funktioniert, ' +
      'sobald diese Seite und {record}, {entrants} und {announcement}, so ' +
      'benannt, wie sie sie speichert, zusammen in einem Ordner ' +
      'veröffentlicht sind und die Adresse dieses Ordners vor den Link ' +
      'gesetzt ist.',
  'public.link.fetching': 'Die Dateien, die der Link nennt, werden ' +
      'geladen…',
  'public.link.missing': 'Der Prüf-Link nennt keine Datei für dieses Feld: ' +
      'Ergänzen Sie {part}, oder wählen Sie die Datei aus.',
  'public.link.from-disk': 'Diese Seite ist aus einer Datei auf diesem ' +
      'Gerät geöffnet, und für eine solche Seite lädt ein Browser nichts: ' +
      'Wählen Sie die Dateien mit den Knöpfen über den Feldern aus, oder ' +
      'ziehen Sie sie auf die Felder.',
  'public.link.not-served': 'Diese Seite kommt nicht von einer Website ' +
      '(ihre Adresse beginnt mit {scheme}), daher lädt sie keine Datei: ' +
      'Wählen Sie die Dateien mit den Knöpfen über den Feldern aus, oder ' +
      'ziehen Sie sie auf die Felder.',
  'public.link.empty': 'Der Prüf-Link gibt hier einen leeren Namen an: ' +
      'Eine Datei neben der Seite wird so benannt wie {example}.',
  'public.link.unreadable': 'Der Prüf-Link gibt hier „{address}“ an, und ' +
      'das ist keine Adresse: Nichts wurde geladen.',
  'public.link.credentials': 'Der Prüf-Link gibt „{address}“ an, eine ' +
      'Adresse mit Benutzername oder Passwort: Nichts wurde geladen. Die ' +
      'Seite lädt nur Dateien neben sich, so benannt wie {example}.',
  'public.link.other-scheme': 'Der Prüf-Link gibt „{address}“ an, dessen ' +
      'Schema, {scheme}, nicht das dieser Seite ist: Nichts wurde geladen. ' +
      'Die Seite lädt nur Dateien neben sich auf ihrer eigenen Website, so ' +
      'benannt wie {example}.',
  'public.link.other-site': 'Der Prüf-Link gibt „{address}“ an, auf einer ' +
      'anderen Website ({site}): Nichts wurde geladen. Die Seite lädt nur ' +
      'Dateien neben sich auf ihrer eigenen Website, so benannt wie ' +
      '{example}.',
  'public.link.absolute': 'Der Prüf-Link gibt „{address}“ an, eine ' +
      'vollständige Adresse: Nichts wurde geladen. Die Seite lädt nur ' +
      'Dateien neben sich, so benannt wie {example}.',
  'public.link.unreachable': '{file} konnte nicht geladen werden: Die ' +
      'Verbindung ist fehlgeschlagen oder die Website hat abgelehnt. Öffnen ' +
      'Sie den Link noch einmal, oder wählen Sie die Datei aus.',
  'public.link.not-found': '{file} liegt auf der Website nicht neben dieser ' +
      'Seite (HTTP 404): Veröffentlichen Sie die Datei dort, oder wählen ' +
      'Sie sie aus.',
  'public.link.http-error': '{file} konnte nicht geladen werden: Die ' +
      'Website antwortete mit HTTP {status}.',
  'public.file.record.button': 'Protokolldatei auswählen',
  'public.file.entrants.button': 'Teilnehmerdatei auswählen',
  'public.file.announcement.button': 'Ankündigungsdatei auswählen',
  'public.file.not-utf8': '{file} ist kein UTF-8-Text, wie ihn die Seite ' +
      'speichert: Die Datei wurde nicht gelesen.',
  'public.file.too-large': '{file} ist {size} MB groß; die Dateien einer ' +
      'Ziehung haben höchstens ein paar MB, und eine über {most} MB wird ' +
      'nicht gelesen.',

  // ---- The results as a spreadsheet (results_csv.js) ----------------------
  'public.results.download.button': 'results.csv herunterladen',
  // The header row of results.csv.
  'public.results.column.prize-number': 'Preisnummer',
  'public.results.column.prize': 'Preis',
  'public.results.column.name': 'Name',
  'public.results.column.entry': 'Eintrag',
  'public.results.column.ticket': 'Los',
  'public.results.column.drawn-as': 'Gezogen als',
  'public.results.column.place': 'Platz',
  'public.results.column.substitutions': 'Weitergaben',
  // A place's cells: how it was drawn, and which of its name's tickets it
  // is ({tickets}: how many the name has).
  'public.results.winner': 'Gewinner',
  'public.results.reserve': 'Nachrücker',
  'public.results.ticket': '{ticket} von {tickets}',
  // A substitution, in the row of the entry it took a prize from (from)
  // and in the row of the reserve it gave it to (to); {name}: the prize's
  // name, where the prizes have names; {from}, {to}: the entries as the
  // record names them.
  'public.results.substitution.from': 'Weitergabe {number}, am {time}: ' +
      'Preis {prize} ging von diesem Eintrag an Nachrücker {reserve}, {to}. ' +
      'Grund: {reason}',
  'public.results.substitution.from-named': 'Weitergabe {number}, am ' +
      '{time}: Preis {prize} ({name}) ging von diesem Eintrag an ' +
      'Nachrücker {reserve}, {to}. Grund: {reason}',
  'public.results.substitution.to': 'Weitergabe {number}, am {time}: ' +
      'Preis {prize} ging an diesen Eintrag, Nachrücker {reserve}, von ' +
      '{from}. Grund: {reason}',
  'public.results.substitution.to-named': 'Weitergabe {number}, am ' +
      '{time}: Preis {prize} ({name}) ging an diesen Eintrag, Nachrücker ' +
      '{reserve}, von {from}. Grund: {reason}',

  // ---- The winners sheet for a noticeboard (winners_sheet.js) -------------
  'public.sheet.print.button': 'Gewinnerliste drucken',
  // The sheet's title when the draw has none.
  'public.sheet.title.untitled': 'Die Gewinner unserer Verlosung',
  'public.sheet.organiser': 'Veranstaltet von {organiser}.',
  'public.sheet.drawn': 'Gezogen am {time}.',
  'public.sheet.winners.heading': 'Gewinner',
  'public.sheet.reserves.heading': 'Nachrücker',
  'public.sheet.prize.numbered': 'Preis {number}',
  'public.sheet.entry': 'Eintrag {entry}',
  'public.sheet.entry-ticket': 'Eintrag {entry}, Los {ticket} von {tickets}',
  // Under a prize's holder now, once for each time the prize was passed
  // on; {from}: whom it was drawn for, as the record names them.
  'public.sheet.passed-on': 'Von {from} an Nachrücker {reserve} ' +
      'weitergegeben. Grund: {reason}',
  'public.sheet.reserve.holds': 'Hat jetzt {prize}.',
  'public.sheet.reserve.passed-on':
      'Hat {prize} bekommen und dann weitergegeben.',
  'public.sheet.check.heading': 'Diese Ziehung prüfen',
  'public.sheet.check.link': 'Scannen Sie den Code oder geben Sie diesen ' +
      'Link ein, um die Ziehung selbst mit ihren veröffentlichten Dateien ' +
      'zu prüfen, {record} und {entrants}:',
  'public.sheet.check.no-link': 'Um die Ziehung selbst zu prüfen, öffnen ' +
      'Sie die Seite der Ziehung, gehen Sie zu Ziehung prüfen und geben Sie ' +
      'ihr die veröffentlichten Dateien, {record} und {entrants}.',
  'public.sheet.fingerprint': 'Fingerabdruck von {file} (SHA-256): ' +
      '{fingerprint}',
  'public.sheet.qr.label': 'QR-Code des Links, der diese Ziehung prüft',

  // ---- The import of a list ------------------------------------------------
  'import.heading': 'Aus einer Tabelle importieren (CSV oder TSV)',
  'import.intro': 'Speichern Sie die Tabelle als CSV oder TSV in UTF-8: Ihre ' +
      'erste Zeile benennt die Spalten, und jede Zeile darunter ist ein ' +
      'Teilnehmer, mit so vielen Zeilen in der Liste, wie er Lose hat, in ' +
      'der Reihenfolge der Datei.',
  'import.file.label': 'Tabellendatei',
  'import.table.label': 'Oder die Tabelle einfügen',
  'import.name-column.label': 'Spalte mit den Namen',
  'import.tickets-column.label': 'Spalte mit den Losen',
  'import.button': 'Diese Teilnehmer in die Liste übernehmen',
  'import.tickets-column.none': 'Keine Los-Spalte: ein Los für jeden',

  'import.file.too-large': '{file} ist {size} MB groß; eine Teilnehmerliste ' +
      'wird aus einer Datei von höchstens {most} MB gelesen.',
  'import.file.not-utf8': '{file} ist kein UTF-8-Text. Speichern Sie die ' +
      'Tabelle als „CSV UTF-8“ (oder als CSV oder TSV mit der Codierung ' +
      'UTF-8) und wählen Sie diese Datei.',
  'import.table.missing': 'Wählen Sie eine Datei aus, oder fügen Sie eine ' +
      'Tabelle ein, deren erste Zeile die Spalten benennt.',
  'import.table.no-entrant': 'Keine Zeile der Tabelle ergibt einen ' +
      'Teilnehmer: Die Gründe stehen unten.',
  'import.put-in-list': {
    one: 'Die Teilnehmerliste oben enthält jetzt diese Zeile.',
    other: 'Die Teilnehmerliste oben enthält jetzt diese {count} Zeilen.',
  },

  // A delimiter as the messages name it.
  'import.delimiter.comma': 'Komma',
  'import.delimiter.tab': 'Tabulator',
  'import.delimiter.semicolon': 'Semikolon',
  'import.delimiter.other': '„{delimiter}“',

  'import.table.no-csv': '{csv} ist nicht geladen: Die Seite braucht die ' +
      'Datei neben {script}, um eine Tabelle zu lesen.',
  'import.table.line-ends': '{csv} hat die Zeilenenden der Tabelle nicht ' +
      'so gelesen, wie diese Seite es erwartet, daher wird die Tabelle ' +
      'nicht importiert.',
  'import.table.quote-not-closed': 'Zeile {row}: Dort beginnt ein Feld in ' +
      'Anführungszeichen, das nie geschlossen wird, sodass alles danach ein ' +
      'einziges Feld wäre. Schließen Sie es mit ", oder entfernen Sie das ' +
      'Anführungszeichen.',
  'import.table.quote-goes-on': 'Zeile {row}: Ein Feld in ' +
      'Anführungszeichen geht nach seinem schließenden Anführungszeichen ' +
      'weiter: Nach dem schließenden " kommt das Trennzeichen ({delimiter}) ' +
      'oder das Zeilenende. Ein Anführungszeichen in einem Feld in ' +
      'Anführungszeichen wird doppelt geschrieben ("").',
  // Papa Parse's own words for what it could not read.
  'import.table.unreadable': 'Zeile {row}: {why}.',
  'import.table.empty': 'Die Tabelle ist leer: Geben Sie eine Tabelle an, ' +
      'die als CSV oder TSV gespeichert ist und deren erste Zeile die ' +
      'Spalten benennt.',
  'import.table.no-header': 'Zeile 1 ist leer: Die erste Zeile ist die ' +
      'Kopfzeile, die die Spalten benennt, etwa „Name,Lose“.',
  'import.table.no-rows': 'Die Tabelle hat eine Kopfzeile und keine Zeilen ' +
      'darunter: Die Teilnehmer stehen in den Zeilen ab Zeile 2.',
  'import.table.too-many': 'Die Zeilen ergeben insgesamt {total} Lose, und ' +
      'eine Ziehung nimmt höchstens {most} Einträge: Die Liste wäre zu lang ' +
      'für eine Ziehung.',
  // A column without a name in the header, by its letter.
  'import.column.unnamed': 'Spalte {letter}',
  'import.column.choose-names': 'Wählen Sie die Spalte mit den Namen.',
  'import.column.choose-tickets': 'Wählen Sie die Spalte mit den Losen.',
  'import.column.same': 'Die Spalte mit den Losen ist die Spalte mit den ' +
      'Namen: Wählen Sie eine andere, oder keine Los-Spalte.',
  // What a message of the list's own rules begins with in place of the
  // line of the list: the row that gave that line.
  'import.row.name': 'Der Name in Zeile {row}',

  // Why a row gives no entrant, as "Skipped row 3: ..." goes on.
  'import.skipped.empty': 'die Zeile ist leer',
  'import.skipped.no-name': 'der Name ist leer',
  'import.skipped.no-tickets': 'die Lose sind leer',
  'import.skipped.not-whole': 'die Lose „{tickets}“ sind keine ganze Zahl ' +
      'ab 1',
  'import.skipped.too-many': 'die Lose „{tickets}“ sind mehr als {most}, ' +
      'die höchste Zahl an Einträgen, die eine Ziehung nimmt',

  // What an import read and left out.
  'import.summary.read': 'Gelesen: {rows}, {entrants}, {tickets}.',
  'import.summary.rows': {one: '{count} Zeile', other: '{count} Zeilen'},
  'import.summary.entrants': {one: '{count} Teilnehmer',
    other: '{count} Teilnehmer'},
  'import.summary.tickets': {one: '{count} Los', other: '{count} Lose'},
  'import.summary.delimiter-line': 'Die erste Zeile der Datei hat das ' +
      'Trennzeichen ({delimiter}) festgelegt und ist keine Tabellenzeile: ' +
      'Die Kopfzeile danach ist Zeile 1.',
  'import.summary.skipped': 'Zeile {row} übersprungen: {why}.',
  'import.summary.formula': 'Achtung, Zeile {row}: „{name}“ wird so ' +
      'übernommen, wie es ist, aber ein Tabellenprogramm könnte es als ' +
      'Formel ausführen.',
  'import.summary.repeated': {
    one: '„{name}“ steht in mehr als einer Zeile (Zeilen {rows}): Die Lose ' +
        'dieser Zeilen werden zusammengezählt.',
    other: '{count} Namen stehen in mehr als einer Zeile, etwa „{name}“ ' +
        '(Zeilen {rows}): Die Lose jedes Namens werden zusammengezählt.',
  },
  'import.summary.more-rows': {one: '{rows} und {count} weitere',
    other: '{rows} und {count} weitere'},
  'import.summary.nothing': 'Keine Zeile ergibt einen Teilnehmer: Es gibt ' +
      'nichts zu importieren.',

  // ---- The show (show_boards.js, show_view.js) ----------------------------
  'public.show.button': 'Die Ziehung im Saal zeigen',
  'public.show.order.label': 'Preise zeigen',
  'public.show.order.first': 'Erster Preis zuerst',
  'public.show.order.last': 'Letzter Preis zuerst',
  'public.show.view.label': 'Die Ziehung, Preis für Preis gezeigt',
  'public.show.back': 'Zurück',
  'public.show.next': 'Weiter',
  'public.show.close': 'Vorführung beenden',
  'public.show.keys': 'Weiter: Leertaste, → oder Bild ab. Zurück: ← oder ' +
      'Bild auf. Beenden: Esc.',
  'public.show.step': 'Tafel {step} von {count}',
  'public.show.title.order-first': {
    one: 'Ein Preis wird enthüllt.',
    other: '{count} Preise, enthüllt vom ersten bis zum letzten.',
  },
  'public.show.title.order-last': {
    one: 'Ein Preis wird enthüllt.',
    other: '{count} Preise, enthüllt vom letzten bis zum ersten.',
  },
  'public.show.title.made': 'Die Gewinner sind bereits gezogen und im ' +
      'Protokoll festgehalten: Diese Vorführung enthüllt sie nur, Preis für ' +
      'Preis, so wie das Protokoll sie enthält.',
  'public.show.end.heading': 'Alle Preise sind enthüllt',
  'public.show.end.no-reserves': 'Diese Ziehung hat keine Nachrücker.',
  'public.show.check.link': 'Jeder kann diese Ziehung mit ihren ' +
      'veröffentlichten Dateien, {record} und {entrants}, unter diesem Link ' +
      'prüfen:',
  'public.show.needs-record': 'Die Vorführung war geöffnet, als diese Seite ' +
      'neu geladen wurde. Eine auf der Seite gemachte Ziehung ist nach dem ' +
      'Neuladen aber weg, und die Vorführung zeigt nur ein Protokoll, das ' +
      'die Seite hat. Um sie wieder zu zeigen, ziehen Sie hier erneut, oder ' +
      'öffnen Sie den Prüflink der veröffentlichten Dateien und zeigen Sie ' +
      'sie aus der Prüfung.',

  // ---- The prize chooser ----------------------------------------------------
  'public.substitute.prize.holder': 'Er geht jetzt an {holder}.',
});
