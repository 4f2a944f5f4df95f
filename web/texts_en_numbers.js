// The page's frame and the Numbers mode: the title, header and footer, the
// words both modes share (copies, whole-number fields, the core's worker),
// and the Numbers mode's settings and result. The console program's own
// text (its help, notice and messages) comes from the core, not from here.
// English.
// Needs: texts.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.texts.add('en', {
  // The frame around both modes.
  'page.document.title': 'Numora – lottery numbers anyone can check',
  'page.header.tagline': 'Random numbers for lotteries and raffles. Every ' +
      'draw comes from a seed: anyone can repeat it, here or with the ' +
      'console program, and get the same numbers.',
  'page.modes.label': 'What to draw',
  'page.modes.numbers': 'Numbers',
  'page.modes.public': 'A public draw',
  'page.footer.about': 'The draws run on this page, with the same C++ code ' +
      'as the console program. Nothing is sent anywhere and nothing is ' +
      'stored.',
  'page.footer.licence': 'Licence (MIT)',

  // A field of either mode that takes a whole number within a range.
  'page.field.whole-number': 'Enter a whole number from {min} to {max}.',
  'page.field.whole-number-or-blank':
      'Enter a whole number from {min} to {max}, or leave it blank.',

  // What a copy button says beside it: done, or how to copy by hand.
  'page.copy.link-copied': 'Link copied.',
  'page.copy.link-not-copied': 'Could not copy: select the link and copy it.',
  'page.copy.command-line-copied': 'Command line copied.',
  'page.copy.command-line-not-copied':
      'Could not copy: select the command line and copy it.',
  'page.copy.text-copied': 'Text copied.',
  'page.copy.text-not-copied': 'Could not copy: select the text and copy it.',
  'page.copy.announcement-copied': 'Announcement copied.',
  'page.copy.announcement-not-copied':
      'Could not copy: select the announcement and copy it.',

  // A draw run once in a worker of its own, for the public draw.
  'page.worker.too-long':
      'The draw wrote {bytes} bytes, more than the {most} it may.',
  'page.worker.stopped': 'The draw stopped: {reason}',

  // The settings.
  'numbers.settings.title': 'Draw settings',
  'numbers.settings.rounds': 'Rounds',
  'numbers.settings.num-draw': 'Numbers in each round',
  'numbers.settings.low': 'Lowest number',
  'numbers.settings.high': 'Highest number',
  'numbers.settings.seed': 'Seed',
  'numbers.settings.seed-hint': 'A whole number, or blank to take one from ' +
      'the clock. The same seed and settings always give the same numbers.',
  'numbers.options.legend': 'Options',
  'numbers.options.unique': 'No repeats within a round',
  'numbers.options.sorted': 'Sorted, smallest first',
  'numbers.options.pause': 'One round at a time',
  'numbers.command.label': 'Command line',
  'numbers.command.hint': 'The same arguments as the console program, ' +
      'separated by spaces; edit or paste them here, and they are read ' +
      'exactly as the console reads them. `/h` shows the help, `/c` the ' +
      'notice.',
  'numbers.actions.draw': 'Draw',
  'numbers.actions.help': 'Help',

  // The result: its title and the summary under it, by the run's phase.
  'numbers.result.title': 'Result',
  'numbers.summary.idle': 'Choose the settings and press Draw.',
  'numbers.summary.cancelled': 'Cancelled. Nothing of that run is kept.',
  'numbers.summary.running': 'Drawing…',
  'numbers.summary.paused': 'Round {round} of {rounds} drawn. Next round?',
  'numbers.summary.failed':
      'The run ended with exit status {status}; see the messages.',
  'numbers.summary.done': 'Done.',
  'numbers.summary.no-rounds':
      'Done. Nothing was drawn: the command line asks for 0 rounds.',
  'numbers.summary.no-numbers': 'Done. Nothing was drawn: the command line ' +
      'asks for 0 numbers in each round.',
  'numbers.summary.drawn': 'Done. Seed {seed} gives these numbers.',

  // A run under way: its progress, the pause and Cancel.
  'numbers.progress.label': 'Drawing',
  'numbers.progress.rounds': '{written} of {rounds} rounds',
  'numbers.pause.next': 'Next round',
  'numbers.pause.hint': 'or press a key (outside the fields)',
  'numbers.run.cancel': 'Cancel',

  // Notes on the result.
  'numbers.result.changed': 'The settings have changed since this draw. ' +
      'The numbers, the command line and the link below are still this ' +
      'draw\'s; press Draw to draw with the new settings.',
  'numbers.result.clock-seed': 'The seed came from the clock. That is fine ' +
      'for play, but it can be guessed, and a draw can be made again until ' +
      'it suits. For a public draw, announce beforehand where the seed will ' +
      'come from, a value nobody can know or choose until the draw, and ' +
      'draw with it.',

  // The balls: each round's, and the note above them when not all are
  // shown, which names what was cut and then where all the numbers are.
  'numbers.round.label': 'Round {round}',
  'numbers.round.unnumbered': 'Drawn numbers',
  'numbers.round.cut':
      '{name}: balls for the first {shown} of its {total} numbers',
  'numbers.balls.note': '{cut} {where}',
  'numbers.balls.rounds-cut':
      'Balls are shown for the first {shown} of the {rounds} rounds.',
  'numbers.balls.numbers-cut':
      'Some rounds have more numbers than balls are shown for.',
  'numbers.balls.all-in-text': 'The console text below has all of them.',
  'numbers.balls.all-in-download': 'The download has all of them.',
  'numbers.balls.all-in-console': 'The console program writes all of them.',

  // The facts of the run, and how to repeat it.
  'numbers.result.seed-used': 'Seed used',
  'numbers.result.no-seed': '–',
  'numbers.result.status': 'Exit status',
  'numbers.share.command': 'Command line of this draw (repeats it in the ' +
      'console program or on this page)',
  'numbers.share.copy-command': 'Copy',
  'numbers.share.link': 'Link (draws the same numbers again)',
  'numbers.share.copy-link': 'Copy link',
  'numbers.share.link-note': 'This page was opened from a file, so the ' +
      'link works only on this computer. Share the command line instead, ' +
      'or put the page on a web host (its README says how).',

  // The messages (standard error) and the console text (standard output).
  'numbers.messages.title': 'Messages',
  'numbers.messages.none': 'None',
  'numbers.messages.draw-stopped': 'numora: the draw stopped: {reason}',
  'numbers.console.title': 'Console text',
  'numbers.console.copy': 'Copy text',
  'numbers.console.download': 'Download .txt',
  'numbers.console.preparing': 'Preparing the file…',
  'numbers.console.not-prepared': 'Could not prepare the file: {reason}',
  'numbers.console.size': '{size} MiB',
  'numbers.console.beyond-page': 'The console text is {size}, more than the ' +
      '{shown} this page shows. Download it below: the page draws it again ' +
      'for the file.',
  'numbers.console.beyond-download': 'The console text is {size}, more than ' +
      'the {shown} this page shows. It is also more than the {most} this ' +
      'page can download: the console program writes all of it with the ' +
      'command line of this draw.',

  // ---- Languages: the header's chooser. Each language's table names
  // the language in its own words, which the chooser lists.
  'page.language.name': 'English',
  'page.language.label': 'Language',
});
