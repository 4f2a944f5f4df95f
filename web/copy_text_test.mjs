// The page's copy buttons under node: what the status beside them says,
// and how long, with the clipboard given, refused or missing (plain http).
// copy_text.js runs as the page runs it, a plain script, here with a
// clock of the test's own.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {loadScripts} from './tests/load_scripts.mjs';

// A page with a clock that moves only when told: {Numora, copied (the
// texts the clipboard took), selected (the fields selected to copy from),
// after(ms)}. clipboard: 'given', 'refused' (writeText rejects, as where
// the page has no permission) or 'missing'; execCommand: what
// document.execCommand('copy') gives.
function page({clipboard = 'given', execCommand = true} = {}) {
  let now = 0;
  let timers = [];
  const copied = [];
  const selected = [];
  const navigator = clipboard === 'missing' ? {} : {clipboard: {
    writeText: (text) => {
      if (clipboard === 'refused') return Promise.reject(new Error('denied'));
      copied.push(text);
      return Promise.resolve();
    },
  }};
  const globals = {
    navigator,
    document: {execCommand: (command) => command === 'copy' && execCommand},
    setTimeout: (run, ms) => {
      const timer = {run, at: now + ms};
      timers.push(timer);
      return timer;
    },
    clearTimeout: (timer) => {
      timers = timers.filter((other) => other !== timer);
    },
  };
  const {Numora} = loadScripts(['copy_text.js'], {globals});
  return {
    Numora, copied, selected,
    input: (name) => ({select: () => selected.push(name)}),
    after(ms) {
      now += ms;
      const due = timers.filter((timer) => timer.at <= now);
      timers = timers.filter((timer) => timer.at > now);
      for (const timer of due) timer.run();
    },
  };
}

test('a copy says so beside its button, or how to copy by hand',
    {timeout: 10000}, async () => {
      // [clipboard, execCommand, field shown, copied, fields selected, said]
      const cases = [
        ['given', true, true, ['https://x'], [], 'Link copied.'],
        // Refused or missing, the text is copied from its field.
        ['refused', true, true, [], ['link'], 'Link copied.'],
        ['missing', true, true, [], ['link'], 'Link copied.'],
        ['missing', false, true, [], ['link'],
          'Could not copy: select the link and copy it.'],
        // Without a field there is nothing to select.
        ['refused', true, false, [], [],
          'Could not copy: select the link and copy it.'],
      ];
      for (const [clipboard, execCommand, shown, copied, selected, said] of
        cases) {
        const what = JSON.stringify([clipboard, execCommand, shown]);
        const tab = page({clipboard, execCommand});
        const status = {textContent: ''};
        const ok = await tab.Numora.copyAndSay('https://x',
            shown ? tab.input('link') : null, status, 'link');
        assert.equal(ok, said.endsWith(' copied.'), what);
        assert.equal(status.textContent, said, what);
        assert.deepEqual(tab.copied, copied, what);
        assert.deepEqual(tab.selected, selected, what);
      }
    });

test('what a copy said stays its full time, each status on its own clock',
    {timeout: 10000}, async () => {
      const tab = page();
      const copy = (status, what) =>
        tab.Numora.copyAndSay('text', null, status, what);
      const buttons = {textContent: ''};
      const announcement = {textContent: ''};
      await copy(buttons, 'link');
      tab.after(3000);
      // A second copy beside the same buttons starts the time again.
      await copy(buttons, 'text');
      await copy(announcement, 'announcement');
      tab.after(1000);
      assert.equal(buttons.textContent, 'Text copied.');
      assert.equal(announcement.textContent, 'Announcement copied.');
      tab.after(2999);
      assert.equal(buttons.textContent, 'Text copied.');
      assert.equal(announcement.textContent, 'Announcement copied.');
      tab.after(1);
      assert.equal(buttons.textContent, '');
      assert.equal(announcement.textContent, '');
    });

test('what a copy said is said again in another language while it stands',
    {timeout: 10000}, async () => {
      const tab = page();
      tab.Numora.texts.add('xx', {'page.copy.link-copied': '[link copied]',
        'page.copy.text-copied': '[text copied]'});
      const buttons = {textContent: ''};
      const overwritten = {textContent: ''};
      const gone = {textContent: ''};
      await tab.Numora.copyAndSay('text', null, buttons, 'link');
      await tab.Numora.copyAndSay('text', null, overwritten, 'text');
      await tab.Numora.copyAndSay('text', null, gone, 'text');
      // Another view writes over one status; another's time runs out.
      overwritten.textContent = 'Could not prepare the file: no memory';
      tab.after(1000);
      gone.textContent = '';
      tab.Numora.texts.showIn('xx');
      assert.equal(buttons.textContent, '[link copied]');
      assert.equal(overwritten.textContent,
          'Could not prepare the file: no memory');
      assert.equal(gone.textContent, '');
      // Its time is still the one it was said with.
      tab.after(3000);
      assert.equal(buttons.textContent, '');
    });
