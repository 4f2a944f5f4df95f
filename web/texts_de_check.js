// A check's answers and the draw's rules: what the page and numora-check.js
// say of a record, an announcement, a list, a value's form and a drand
// round. German.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('de', {
  // ---- How the rules' messages are put together (plain_text.js) --------
  // Between items of a list, and before its last where it reads "A, B and
  // C"; between the sentences of one answer.
  'rules.join.comma': ', ',
  'rules.join.and': ' und ',
  'rules.join.sentences': ' ',
  // A quoted stretch of text that was cut short, at its end or its start.
  'rules.quote.cut-end': '{text}…',
  'rules.quote.cut-start': '…{text}',
  // The files whose lines are read, as a message names them, and a line of
  // one ({file}: rules.file.*).
  'rules.file.list': 'die Liste',
  'rules.file.record': 'das Protokoll',
  'rules.file.announcement': 'die Ankündigung',
  'rules.file.line': 'Zeile {line} ({file})',

  // ---- Reading text (plain_text.js) ------------------------------------
  // {what}: what holds the character, "The title", "Line 3 of the list".
  'rules.characters.broken': '{what} enthält ein kaputtes Zeichen (die ' +
      'Hälfte eines UTF-16-Paars), das keine UTF-8-Form hat.',
  'rules.characters.replaced': '{what} enthält das Zeichen U+FFFD ' +
      '(\uFFFD), das dort steht, wo Text kein gültiges UTF-8 war: Seine ' +
      'Bytes sind nicht bekannt. Geben Sie den Text so an, wie er ' +
      'veröffentlicht wurde, in UTF-8.',
  // The characters that end a line for some programs only.
  'rules.line-end.cr': 'einen Wagenrücklauf (CR) ohne Zeilenvorschub danach',
  'rules.line-end.line-separator': 'einen Zeilentrenner',
  'rules.line-end.paragraph-separator': 'einen Absatztrenner',
  'rules.line-end.nel': 'einen Nächste-Zeile-Umbruch (NEL)',
  'rules.line-end.vertical-tab': 'einen vertikalen Tabulator',
  'rules.line-end.form-feed': 'einen Seitenvorschub',
  // {what}: the line, rules.file.line; {character}: as shown, <U+2028>;
  // {name}: the character's rules.line-end.* name.
  'rules.line-end.lone-cr': '{what} enthält {character}, {name}, den ' +
      'manche Programme als Zeilenende lesen und andere nicht: Sie würden ' +
      'nicht alle dieselben Zeilen lesen wie diese Prüfung. Speichern Sie ' +
      'die Datei mit LF- oder CR-LF-Zeilenenden.',
  'rules.line-end.odd': '{what} enthält {character}, {name}, den manche ' +
      'Programme als Zeilenende lesen und andere nicht: Sie würden nicht ' +
      'alle dieselben Zeilen lesen wie diese Prüfung. Entfernen Sie ihn.',
  // count: how many characters are named in {characters}.
  'rules.shown.unshown': {
    one: '{what} enthält {characters}, ein Zeichen, das nichts anzeigt ' +
        'oder ändert, wie der Text um es herum gelesen wird: Entfernen Sie ' +
        'es.',
    other: '{what} enthält {characters}, Zeichen, die nichts anzeigen oder ' +
        'ändern, wie der Text um sie herum gelesen wird: Entfernen Sie sie.',
  },
  'rules.sha256.no-curves': '{curves} ist nicht geladen: Die Seite braucht ' +
      'die Datei neben {script}, um SHA-256 zu berechnen.',

  // ---- The console's draw (console_draw.js) ----------------------------
  // count: the list's entries, its lines (a name on several lines has
  // several tickets, and may win on each).
  'rules.places.too-few-entrants': {
    one: 'Es gibt {places} Gewinner und Nachrücker, aber nur {count} ' +
        'Eintrag in der Liste: Jeder Eintrag wird höchstens einmal gezogen.',
    other: 'Es gibt {places} Gewinner und Nachrücker, aber nur {count} ' +
        'Einträge in der Liste: Jeder Eintrag wird höchstens einmal ' +
        'gezogen.',
  },
  'rules.places.too-many': 'Es gibt {count} Gewinner und Nachrücker; eine ' +
      'Ziehung ergibt höchstens {most}.',
  'rules.prizes.too-many': 'Es gibt {count} Preise; eine Ziehung ergibt ' +
      'höchstens {most}.',
  'rules.draw.wrong-count':
      'Die Ziehung ergab {given} Zahlen, nicht {count}.',
  'rules.draw.outside-list':
      'Die Ziehung ergab eine Zahl außerhalb der Liste.',

  // ---- A published value and its form (value_form.js) ------------------
  'rules.seed.empty-value': 'Der veröffentlichte Wert ist leer: Geben Sie ' +
      'den Wert an, aus dem der Startwert kommt.',
  'form.subject.value': 'Der veröffentlichte Wert',
  'form.subject.form': 'Die Form des Werts',
  'form.parse.example': 'Lotto 6 aus 49 vom 2027-01-09: # # # # # #, ' +
      'Superzahl #',
  'form.parse.empty': 'Schreiben Sie die Form, in der der Wert ' +
      'veröffentlicht wird, mit # für jede Zahl darin, etwa „{example}“.',
  'form.parse.no-place': 'Die Form hat kein #: Schreiben Sie # dort, wo ' +
      'jede Zahl des Werts stehen wird, etwa „{example}“ (## schreibt das ' +
      'Zeichen # selbst).',
  'form.parse.no-words': 'Die Form hat keine Wörter: Sagen Sie darin, was ' +
      'veröffentlicht wird und von wem, etwa „{example}“. Zahlen allein ' +
      'sagen nicht, welche Zahlen sie sind.',
  // {pair}: the place and the digit beside it, "#5".
  'form.parse.beside-number': 'In der Form setzt „{pair}“ einen Platz für ' +
      'eine Zahl (#) direkt neben eine andere Zahl: Setzen Sie ein ' +
      'Leerzeichen oder ein Zeichen dazwischen, damit sich die Zahlen ' +
      'unterscheiden lassen.',
  'form.fit.empty': 'Fügen Sie den veröffentlichten Wert ein.',
  // Where in a value a message points ({where}), and what stands there
  // ({rest}, {form}).
  'form.fit.at-start': 'am Anfang',
  'form.fit.after': 'nach „{text}“',
  'form.fit.stretch': '„{text}“',
  'form.fit.nothing-more': 'nichts mehr',
  'form.fit.needs-number': 'Der Wert passt nicht zur angekündigten Form: ' +
      '{where} hat die Form eine Zahl (#), und der Wert hat {rest}.',
  'form.fit.differs': 'Der Wert passt nicht zur angekündigten Form: ' +
      '{where} geht die Form weiter mit {form}, und der Wert mit {rest}.',
  'form.fit.leading-zero': 'Der Wert schreibt die Zahl {number} mit einer ' +
      'führenden Null: Schreiben Sie {bare}, denn jede Zahl hat nur eine ' +
      'Schreibweise.',
  'form.fit.too-long': 'Der Wert geht weiter, wo die angekündigte Form ' +
      'endet: {rest} ist mehr, als die Form fasst.',

  // ---- The list of entrants (entrants_list.js) -------------------------
  'list.subject.list': 'Die Liste',
  // {what}: the line, rules.file.line; {characters}: U+200B, U+2060
  'list.read.blank-line': '{what} hat kein sichtbares Zeichen (nur ' +
      '{characters}): Schreiben Sie dort einen Namen, oder entfernen Sie ' +
      'die Zeile.',
  'list.read.empty': 'Die Liste hat keine Teilnehmer.',
  'list.read.too-many': 'Die Liste hat {count} Einträge; eine Ziehung nimmt ' +
      'höchstens {most}, so viele wie die Zahlen, aus denen sie ziehen kann.',
  // The alphabets a name may mix; {scripts} joins them.
  'list.script.latin': 'lateinisch',
  'list.script.cyrillic': 'kyrillisch',
  'list.script.greek': 'griechisch',
  // An entry or a prize as a warning names it; {entries} and {prizes}
  // join them.
  'list.warning.entry': '„{name}“ (Eintrag {entry})',
  'list.warning.entry-scripts': '„{name}“ (Eintrag {entry}, {scripts})',
  'list.warning.prize': '„{name}“ (Preis {prize})',
  'list.warning.prize-scripts': '„{name}“ (Preis {prize}, {scripts})',
  'list.warning.look-alike': 'Namen, die gleich aussehen, jeder ein ' +
      'eigener Eintrag: {entries}.',
  'list.warning.hidden': 'Namen mit Zeichen, die nichts anzeigen: ' +
      '{entries}.',
  'list.warning.mixed': 'Namen, die lateinische Buchstaben mit ' +
      'kyrillischen oder griechischen mischen: {entries}.',
  'list.warning.record-words': 'Namen, die wie Wörter des Protokolls ' +
      'selbst klingen: {entries}.',
  'list.warning.prizes-alike': 'Preise, deren Namen gleich aussehen, jeder ' +
      'ein eigener Preis: {prizes}.',

  // ---- An entrant finding their entry (find_entry.js) ------------------
  'list.find.missing': '„{name}“ steht nicht in der Liste, in keiner ' +
      'Schreibweise, und ist auch kein ganzes Wort eines Namens darin.',
  // count: how many entries are the name's.
  'list.find.entries': {
    one: '„{name}“ ist Eintrag {entries} der Liste.',
    other: '„{name}“ steht in den Einträgen {entries} der Liste.',
  },
  'list.find.winner': 'Eintrag {entry} ist Gewinner {place}.',
  // {name}: the prize's name, where the prizes have names.
  'list.find.winner-prize': 'Eintrag {entry} ist Gewinner {place} ({name}).',
  'list.find.reserve': 'Eintrag {entry} ist Nachrücker {place}.',
  'list.find.substitution-from': 'Weitergabe {number} hat Preis {prize} ' +
      'von Eintrag {entry} genommen und an Nachrücker {reserve} gegeben.',
  'list.find.substitution-from-prize': 'Weitergabe {number} hat Preis ' +
      '{prize} ({name}) von Eintrag {entry} genommen und an Nachrücker ' +
      '{reserve} gegeben.',
  'list.find.substitution-to': 'Weitergabe {number} hat Preis {prize} an ' +
      'Eintrag {entry} gegeben, Nachrücker {reserve}.',
  'list.find.substitution-to-prize': 'Weitergabe {number} hat Preis ' +
      '{prize} ({name}) an Eintrag {entry} gegeben, Nachrücker {reserve}.',
  'list.find.not-drawn': {
    one: 'Er ist weder Gewinner noch Nachrücker.',
    other: 'Keiner davon ist Gewinner oder Nachrücker.',
  },
  'list.find.not-checked': {
    one: 'Prüfen Sie die Ziehung mit ihrem Protokoll, um zu sehen, ob er ' +
        'gewonnen hat.',
    other: 'Prüfen Sie die Ziehung mit ihrem Protokoll, um zu sehen, ob ' +
        'einer davon gewonnen hat.',
  },
  'list.find.look-alike': 'Namen, die gleich aussehen, aber andere ' +
      'Einträge sind: {entries}.',

  // ---- Find my entry, in any spelling (find_entry.js) ------------------
  // Between the paragraphs of an answer that gives several names.
  'list.find.between-paragraphs': '\n',
  'list.find.missing-code': '„{name}“ steht nicht in der Liste: Ein ' +
      'Loscode muss genau so geschrieben werden, wie er in der Liste steht.',
  // count: how many names of the list match, none of them written as
  // {name} is.
  'list.find.spelled-otherwise': {
    one: 'Kein Eintrag lautet genau „{name}“, aber ein Name in der Liste ' +
        'passt dazu, in anderer Schreibweise oder über einige seiner Wörter.',
    other: 'Kein Eintrag lautet genau „{name}“, aber {count} Namen in der ' +
        'Liste passen dazu, in anderer Schreibweise oder über einige ihrer ' +
        'Wörter.',
  },
  // count: how many other names match besides the one written as {name}.
  'list.find.also': {
    one: 'Ein weiterer Name in der Liste passt zu „{name}“, in anderer ' +
        'Schreibweise oder über einige seiner Wörter; er ist ein eigener ' +
        'Teilnehmer.',
    other: '{count} weitere Namen in der Liste passen zu „{name}“, in ' +
        'anderer Schreibweise oder über einige ihrer Wörter; jeder ist ein ' +
        'eigener Teilnehmer.',
  },
  // count: the names that match and are not given; {shown}: those given.
  'list.find.more': {
    one: 'Die ersten {shown} stehen hier, ein weiterer nicht: Schreiben Sie ' +
        'mehr vom Namen, um ihn zu finden.',
    other: 'Die ersten {shown} stehen hier, {count} weitere nicht: ' +
        'Schreiben Sie mehr vom Namen, um die Suche einzugrenzen.',
  },

  // ---- A drand round (drand.js) ----------------------------------------
  'drand.round.no-curves': '{curves} ist nicht geladen: Die Seite braucht ' +
      'die Datei neben {script}, um die Signatur einer Runde zu prüfen.',
  'drand.round.not-genuine': 'Die Signatur stimmt nicht mit dem ' +
      'öffentlichen Schlüssel von drand quicknet überein: Das ist keine ' +
      'echte quicknet-Runde, oder sie wurde verändert.',
  // {json}: the shape of drand's JSON.
  'drand.paste.shape': 'Fügen Sie die Runde so ein, wie drand sie ' +
      'veröffentlicht, {json}, oder ihre Rundennummer und Signatur, ' +
      'getrennt durch ein Leerzeichen oder einen Zeilenumbruch.',
  'drand.round.not-whole': 'Eine Runde ist eine ganze Zahl ab 1, nicht ' +
      '{round}.',
  'drand.time.invalid': 'Das ist keine gültige Zeit.',
  'drand.time.before-first': 'drand quicknet hat seine erste Runde am ' +
      '{time} veröffentlicht; davor gibt es keine Runde.',
  'drand.round.beyond-calendar':
      'Runde {round} liegt jenseits der Daten eines Kalenders.',
  'drand.chain.other-hash': 'Der Chain-Hash {hash} gehört zu einer anderen ' +
      'drand-Kette, nicht zu quicknet: Eine Runde einer anderen Kette ' +
      'stimmt nicht mit dem öffentlichen Schlüssel von drand quicknet ' +
      'überein.',
  'drand.chain.other-address': 'Die Adresse {address} gehört zu einer ' +
      'anderen drand-Kette, nicht zu quicknet: Eine Runde einer anderen ' +
      'Kette stimmt nicht mit dem öffentlichen Schlüssel von drand quicknet ' +
      'überein.',
  // {value}: as pasted, in JSON.
  'drand.paste.round-not-whole': 'Die Runde muss eine ganze Zahl ab 1 ' +
      'sein, nicht {value}.',
  'drand.paste.round-beyond': 'Die Runde muss eine ganze Zahl ab 1 sein, ' +
      'keine Zahl jenseits jeder Runde.',
  'drand.paste.signature-not-text': 'Die Signatur muss Text aus {digits} ' +
      'Hexadezimalziffern sein, nicht {value}.',
  'drand.paste.signature-not-hex': 'Die Signatur muss aus {digits} ' +
      'Hexadezimalziffern bestehen (0-9, a-f); sie enthält {character}.',
  'drand.paste.signature-length': 'Die Signatur muss aus {digits} ' +
      'Hexadezimalziffern bestehen; sie hat {length}.',
  'drand.paste.default-chain': 'Signaturen mit 192 Ziffern stammen aus ' +
      'der Standardkette von drand, und die ist nicht quicknet.',
  'drand.paste.randomness-not-text': 'Die Zufallszahl (randomness) muss ' +
      'Text aus {digits} Hexadezimalziffern sein, nicht {value}.',
  'drand.paste.randomness-not-hex': 'Die Zufallszahl (randomness) muss aus ' +
      '{digits} Hexadezimalziffern bestehen (0-9, a-f); sie enthält ' +
      '{character}.',
  'drand.paste.randomness-length': 'Die Zufallszahl (randomness) muss aus ' +
      '{digits} Hexadezimalziffern bestehen; sie hat {length}.',
  // {error}: what JSON.parse says.
  'drand.paste.not-json':
      'Die eingefügte Runde ist kein gültiges JSON ({error}).',
  'drand.paste.not-round': 'Das eingefügte JSON ist keine Runde.',
  'drand.paste.no-field': 'Die eingefügte Runde hat kein Feld „{field}“.',
  'drand.paste.address-only': 'Das ist die Adresse der Runde, nicht die ' +
      'Runde: Öffnen Sie sie und fügen Sie ein, was sie zeigt.',
  'drand.paste.other-round': 'Die Adresse ist die von Runde {address}, ' +
      'aber die eingefügte Runde ist {round}.',
  'drand.signature.bytes': 'Eine Signatur hat 48 Bytes (96 ' +
      'Hexadezimalziffern), nicht {count}.',
  'drand.signature.not-compressed': 'Die Signatur ist nicht als ' +
      'komprimierter Punkt geschrieben (ihre erste Ziffer muss 8 bis f ' +
      'sein): Das ist keine quicknet-Signatur.',
  'drand.signature.infinity': 'Die Signatur ist der Punkt im Unendlichen, ' +
      'und der ist keine gültige Signatur.',
  'drand.signature.not-standard': 'Die Signatur ist nicht die ' +
      'Standardkodierung ihres Punkts: Ihre x-Koordinate ist plus der ' +
      'Primzahl des Körpers geschrieben. drand veröffentlicht jede Signatur ' +
      'in ihrer einen Standardkodierung; eine zweite Kodierung ergäbe eine ' +
      'zweite Zufallszahl aus derselben Runde.',
  'drand.round.not-announced': 'Das ist Runde {round}, aber die Ziehung ' +
      'wurde für Runde {announced} angekündigt.',
  'drand.round.other-randomness': 'Die Signatur stimmt, aber die ' +
      'angegebene Zufallszahl (randomness) ist nicht der SHA-256 der ' +
      'Signatur ({randomness}): Die Runde wurde verändert.',

  // ---- The check of a record (record_check.js) -------------------------
  'check.answer.correct': 'Korrekt.',
  'check.answer.not-correct': 'Nicht korrekt.',
  // count: the lines that differ, always more than one.
  'check.answer.lines-differ': {
    one: 'Insgesamt weicht {count} Zeile ab.',
    other: 'Insgesamt weichen {count} Zeilen ab.',
  },
  // Where a text differs from the one made again. {recorded} and
  // {expected} are its lines as they stand, in the record's language.
  'check.record.ended': 'Das Protokoll endet nach Zeile {last}; Zeile ' +
      '{line} sollte „{expected}“ lauten.',
  'check.record.reads': 'Zeile {line} des Protokolls lautet „{recorded}“.',
  'check.record.extra': 'Zeile {line} des Protokolls, „{recorded}“, ' +
      'gehört nicht dorthin: Das Protokoll endet davor.',
  'check.record.differs': 'Zeile {line} des Protokolls lautet ' +
      '„{recorded}“, wo sie „{expected}“ lauten sollte.',
  'check.announcement.ended': 'Die Ankündigung endet nach Zeile {last}; ' +
      'Zeile {line} sollte „{expected}“ lauten.',
  'check.announcement.reads': 'Zeile {line} der Ankündigung lautet ' +
      '„{recorded}“.',
  'check.announcement.extra': 'Zeile {line} der Ankündigung, ' +
      '„{recorded}“, gehört nicht dorthin: Die Ankündigung endet davor.',
  'check.announcement.differs': 'Zeile {line} der Ankündigung lautet ' +
      '„{recorded}“, wo sie „{expected}“ lauten sollte.',
  'check.announcement.empty': 'Die angegebene Ankündigung ist leer: Geben ' +
      'Sie die Ankündigung so an, wie sie veröffentlicht wurde, oder keine, ' +
      'um nur das Protokoll zu prüfen.',
  'check.subject.announcement': 'Die Ankündigung',
  // Why a differing field matters, when its line alone does not say.
  'check.hint.version': 'Diese Prüfung läuft mit einer anderen Version von ' +
      'Numora: Prüfen Sie das Protokoll mit der Version, die es erstellt ' +
      'hat.',
  'check.hint.list': 'Die angegebene Liste ist nicht die, aus der das ' +
      'Protokoll gezogen wurde, oder das Protokoll wurde verändert.',
  // {why}: why the list cannot be read, in sentences.
  'check.list.refused': 'Die angegebene Teilnehmerliste kann nicht die ' +
      'sein, aus der gezogen wurde: {why}',
  'check.list.line-reads': 'Die Zeile lautet „{line}“.',
  'check.time.ahead': 'Diese Zeit liegt mehr als einen Tag nach der Uhr ' +
      'dieses Geräts, {now}: Sie ist noch nicht gekommen. (Einen Tag ' +
      'Spielraum gibt es für Uhren, die falsch gehen.)',
  'check.time.before-round': 'Das ist vor der Veröffentlichung von Runde ' +
      '{round} am {time}: Damals konnte keine Ziehung sie verwenden.',
  'check.follows.other-announcement': 'Die angegebene Ankündigung ist ' +
      'nicht die, die das Protokoll nennt.',
  // {line}: the announcement's line as the record should have it; {field}:
  // the name of a field it lacks.
  'check.follows.says': 'Die Ziehung folgt nicht der angegebenen ' +
      'Ankündigung, die „{line}“ sagt.',
  // {field}: the field's name as the record writes it.
  'check.follows.lacks': 'Die Ziehung folgt nicht der angegebenen ' +
      'Ankündigung, die keine Zeile „{field}“ hat.',
  // What copying may have done to a file ({changes} joins them), and how
  // the file fingerprinted was saved.
  'check.copy.bom': 'eine Byte-Reihenfolge-Markierung (BOM) am Anfang',
  'check.copy.crlf': 'CR-LF-Zeilenenden',
  'check.copy.spaces': 'Leerraum am Anfang oder Ende von Zeilen',
  'check.copy.blank': 'Leerzeilen',
  'check.copy.end': 'kein Zeilenende nach der letzten Zeile',
  'check.copy.other': 'anderen Leerraum',
  'check.copy.list': 'Die angegebene {file} ist nicht Byte für Byte die ' +
      'Datei mit dem Fingerabdruck: Sie hat {changes}. Der Fingerabdruck ' +
      'gilt für dieselben Zeilen, so wie die Seite sie speichert, ein Name ' +
      'je Zeile, ohne Leerraum darum und ohne Leerzeilen, jede Zeile nur ' +
      'mit LF beendet, und ohne BOM; sha256sum ergibt für die angegebene ' +
      'Datei einen anderen.',
  'check.copy.announcement': 'Die angegebene Ankündigung ist nicht Byte ' +
      'für Byte die Datei mit dem Fingerabdruck: Sie hat {changes}. Der ' +
      'Fingerabdruck gilt für dieselben Zeilen, so wie die Seite sie ' +
      'speichert, jede Zeile nur mit LF beendet, ohne Leerraum am ' +
      'Zeilenende, ohne Leerzeilen nach der letzten und ohne BOM; sha256sum ' +
      'ergibt für die angegebene Datei einen anderen.',
  // A correct check's sentences.
  'check.seed.drand': 'Der Startwert kommt aus Runde {round} von drand ' +
      'quicknet, veröffentlicht am {time}, deren Signatur mit dem ' +
      'öffentlichen Schlüssel von quicknet übereinstimmt.',
  'check.seed.value': 'Der Startwert kommt aus dem Wert „{value}“, der zur ' +
      'angekündigten Form „{form}“ passt, mit diesen eingesetzten Zahlen, ' +
      'der Reihe nach:\nEingesetzte Zahlen: {numbers}\nDass es der ' +
      'veröffentlichte Wert ist, zeigt nur sein Herausgeber: Vergleichen ' +
      'Sie diese Zahlen einzeln mit seinen.',
  'check.answer.drawn-again': 'Die Liste, der Startwert, die Befehlszeile ' +
      'und jeder Gewinner und Nachrücker sind so, wie das Protokoll sagt.',
  // count: the substitutions, one or more.
  'check.answer.substitutions': {
    one: 'Die Weitergabe hat ihren Preis an den nächsten noch nicht ' +
        'eingesetzten Nachrücker gegeben.',
    other: 'Jede der {count} Weitergaben hat ihren Preis an den nächsten ' +
        'noch nicht eingesetzten Nachrücker gegeben.',
  },
  'check.follows.not-compared': 'Die Ankündigung wurde nicht verglichen: ' +
      'Geben Sie sie an, um zu bestätigen, dass die Ziehung ihr folgt.',
  // {same}: what of the announcement the draw kept, joined.
  'check.follows.same': 'Die angegebene Ankündigung ist die, die das ' +
      'Protokoll nennt (Fingerabdruck {fingerprint}), und die Ziehung folgt ' +
      'ihr: {same} stimmen überein.',
  'check.follows.title': 'Titel',
  'check.follows.statements': 'Bedingungen',
  'check.follows.prizes': 'Preise',
  'check.follows.list': 'Liste',
  'check.follows.round': 'Runde',
  'check.follows.value-form': 'Form des Werts',
  'check.follows.no-list': 'Sie nannte keinen Fingerabdruck der Liste, also ' +
      'zeigt nichts, dass die Liste und die Reihenfolge ihrer Namen ' +
      'feststanden, bevor der Startwert bekannt war: Die Liste wurde nur ' +
      'mit dem Protokoll verglichen.',

  // ---- numora-check.js (check_console.js) ------------------------------
  'check.console.usage':
      'Aufruf: {command} PROTOKOLL TEILNEHMER [ANKÜNDIGUNG]',
  'check.console.error': '{program}: {message}',
  'check.console.arguments': 'Geben Sie das Protokoll und die ' +
      'Teilnehmerliste an, und die Ankündigung, wenn Sie sie haben.\n{usage}',
  'check.console.cannot-read': '{file} kann nicht gelesen werden: {reason}',
  'check.console.empty-announcement': '{file} ist leer oder enthält nur ' +
      'Leerraum: Geben Sie die Ankündigung so an, wie sie veröffentlicht ' +
      'wurde, oder lassen Sie sie weg, um nur das Protokoll zu prüfen.' +
      '\n{usage}',
  'check.console.draw-failed': '{command} ist fehlgeschlagen: {reason}',
  'check.console.cannot-write':
      'Die Antwort kann nicht geschrieben werden: {reason}',

  // ---- Languages -----------------------------------------------------------
  'check.follows.language': 'Das Protokoll ist in "{record}" geschrieben ' +
      'und die angegebene Ankündigung in "{announcement}": Ein Protokoll ' +
      'wird in der Sprache seiner Ankündigung geschrieben.',
});
