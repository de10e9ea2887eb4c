// Nothing the player has played is lost, in Chromium headless: not by a key in the help, a tap
// beside it, Esc or a new game, a word list that did not come, a second tab, or storage that is
// full. Each test is run by name:
//
//   node tests/web/nothing_lost.mjs NAME
//
// with ZURVO_WEB_SITE set to the built site, as CTest does. The word list is the scripted
// game's (see browser.mjs): the start word КОШКА, the computer's words ША and ОН, the
// player's СОК and НОША.
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import {
  DesktopViewport, differences as regionDifferences, openBrowser, picture, runNamedTest,
  scriptedWordList, waitForState,
} from './browser.mjs';

const site = process.env.ZURVO_WEB_SITE;
const temp = mkdtempSync(join(tmpdir(), 'zurvo-web-lost-'));
const SaveKey = "'zurvo-saved-game:' + new URL('./', location.href).pathname";
const Phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// The page's state once it has taken the input sent so far: at rest again, or ended.
async function handled(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
  await page.waitForFunction(() => ['waiting', 'ended'].includes(document.body.dataset.state),
                             { timeout: 60000, polling: 20 });
  return page.evaluate(() => document.body.dataset.state);
}

async function keys(page, ...names) {
  for (const k of names) {
    await page.keyboard.press(k);
    assert.equal(await handled(page), 'waiting', `the game goes on after ${k}`);
  }
}

// С above О, traced С, О, К and handed in: СОК is accepted, the computer answers ША.
const PlaySOK = ['ArrowDown', 'ArrowRight', 'KeyC', 'Enter', 'ArrowDown', 'Enter', 'ArrowLeft',
                 'Enter', 'Enter'];

// The board, both word columns and the legend (level, sound) of the game's picture.
const Regions = { board: [55, 22, 66, 110], words: [242, 22, 198, 374], legend: [0, 154, 220, 110] };
const differences = (a, b) => regionDifferences(a, b, Regions);

const savedRecord = (page) => page.evaluate(`localStorage.getItem(${SaveKey})`);
const shown = (page, selector) => page.evaluate((selector) => {
  const e = document.querySelector(selector);
  return !!e && !e.closest('[hidden]') && e.getClientRects().length > 0;
}, selector);

async function loaded(page) {
  await waitForState(page, 'waiting', 60000);
}

// A browser with the scripted list; `body` gets it and a function that opens a page of it.
// Without an offline copy (no service worker), so that a word list the server stops sending
// is missing for the page.
async function withBrowser(body) {
  const routes = { '/ZURVOD.TXT': scriptedWordList(temp) };
  const browse = await openBrowser({ site, routes });
  const open = async (viewport = DesktopViewport) => {
    const page = await browse.browser.newPage();
    await page.setViewport(viewport);
    page.consoleLines = [];
    page.on('pageerror', (e) => page.consoleLines.push('page error: ' + e.message));
    await page.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
    await page.goto(browse.server.url);
    await loaded(page);
    return page;
  };
  try {
    await body(open, routes);
  } finally {
    await browse.close();
  }
}

async function helpShown(page) {
  await page.waitForFunction(() => {
    const help = document.getElementById('help');
    return help.getClientRects().length > 0 && help.offsetWidth > 100;
  }, { timeout: 30000, polling: 20 });
}

async function tapOn(page, selector) {
  const r = await page.$eval(selector, (e) => {
    const b = e.getBoundingClientRect();
    return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
  });
  await page.touchscreen.tap(r.x, r.y);
}

const tests = {
  // The help is a dialog: Esc closes it and goes no further, a tap beside it (on the pad's Esc)
  // closes it and acts on nothing, its close button closes it; the focus goes back to the game.
  async help_is_a_dialog() {
    await withBrowser(async (open) => {
      const page = await open();
      await keys(page, 'Space');
      const record = await savedRecord(page);
      await page.click('a[href="#help"]');
      await helpShown(page);
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => document.activeElement?.id === 'screen',
                                 { timeout: 30000, polling: 20 });
      await page.keyboard.press('ArrowRight');
      assert.equal(await handled(page), 'waiting', 'Esc in the help does not end the game');
      assert.notEqual(await savedRecord(page), null, 'the game is still kept');

      const phone = await open(Phone);
      await page.close();
      await phone.waitForFunction(() => document.body.dataset.whole !== undefined,
                                  { timeout: 30000, polling: 20 });
      await tapOn(phone, '#pad button[data-target="legend:2"]');  // Space: the computer moves
      assert.equal(await handled(phone), 'waiting');
      const kept = await savedRecord(phone);
      assert.notEqual(kept, record, 'the phone\'s game has moved on');
      // A tap where the pad's Esc lies (the help covers it on a phone), then the close
      // button; a tap on the margin beside the help, which closes it.
      const padEsc = await phone.$eval('#pad button[data-target="legend:1"]', (e) => {
        const b = e.getBoundingClientRect();
        return [b.x + b.width / 2, b.y + b.height / 2];
      });
      const focused = () => phone.evaluate(() => {
        const e = document.activeElement;
        return e?.dataset.target ?? e?.id;
      });
      for (const [what, [x, y]] of [['the pad\'s Esc', padEsc], ['the margin', [180, 3]]]) {
        const before = await focused();
        await tapOn(phone, 'a[href="#help"]');
        await helpShown(phone);
        await phone.touchscreen.tap(x, y);
        if (await phone.evaluate(() => document.getElementById('help').open))
          await tapOn(phone, '#help-close');
        await phone.waitForFunction(() => !document.getElementById('help').open,
                                    { timeout: 30000, polling: 20 });
        assert.equal(await focused(), before, `${what}: the focus is back where it was`);
        // The tap reached no part of the game: it is at rest, unchanged but for the cursor
        // moved after it.
        await phone.keyboard.press('ArrowRight');
        assert.equal(await handled(phone), 'waiting', `${what}: the game goes on`);
        const unmoved = (r) => r.replace(/^(cursor|sum) .*\n/gm, '');
        assert.equal(unmoved(await savedRecord(phone)), unmoved(kept), `${what}: the game`);
      }
      assert.deepEqual(phone.consoleLines, []);
    });
  },

  // A game ended by Esc comes back from the ended page; a game replaced by a new one comes
  // back from the new one, also after a reload in between, until the new game's first move.
  async brought_back() {
    await withBrowser(async (open) => {
      const page = await open();
      const fresh = await picture(page, 'game');
      await keys(page, ...PlaySOK);
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyS');  // sound on
      await page.keyboard.up('Control');
      assert.equal(await handled(page), 'waiting');
      const before = await picture(page, 'game');
      const record = await savedRecord(page);

      await page.keyboard.press('Escape');
      await waitForState(page, 'ended');
      assert.ok(await shown(page, '#bring-back'), 'the ended page offers the game back');
      await Promise.all([page.waitForNavigation(), page.click('#bring-back')]);
      await loaded(page);
      assert.deepEqual(differences(await picture(page, 'game'), before), [], 'back after Esc');
      assert.equal(await savedRecord(page), record);
      assert.ok(!(await shown(page, '#bring-back')), 'nothing more on offer');

      await page.keyboard.press('F2');
      assert.equal(await handled(page), 'waiting');
      assert.deepEqual(differences(await picture(page, 'game'), fresh).filter(
        (d) => !d.startsWith('legend')), [], 'a new game');
      await page.reload();
      await loaded(page);
      assert.ok(await shown(page, '#bring-back'), 'the new game offers the old one back');
      await Promise.all([page.waitForNavigation(), page.click('#bring-back')]);
      await loaded(page);
      assert.deepEqual(differences(await picture(page, 'game'), before), [],
                       'back after a new game and a reload');

      await keys(page, 'F2', 'Space');
      await page.waitForFunction(() => document.getElementById('bring-back-line').hidden,
                                 { timeout: 30000, polling: 20 });
      await page.reload();
      await loaded(page);
      assert.ok(!(await shown(page, '#bring-back')), 'after the new game\'s first move');
    });
  },

  // A word list that does not come leaves the saved game saved and untouched, whatever the
  // player does meanwhile; the game goes on once the list is there again.
  async missing_list_keeps_save() {
    await withBrowser(async (open, routes) => {
      const page = await open();
      await keys(page, ...PlaySOK);
      const before = await picture(page, 'game');
      const record = await savedRecord(page);
      const list = routes['/ZURVOD.TXT'];
      routes['/ZURVOD.TXT'] = null;
      await page.reload();
      await loaded(page);
      assert.match(await page.$eval('#panel', (p) => p.textContent), /ZURVOD/,
                   'the panel says that the list is missing');
      await keys(page, 'ArrowRight', 'Space');
      assert.equal(await savedRecord(page), record, 'the saved game stays as it was');
      routes['/ZURVOD.TXT'] = list;
      await page.reload();
      await loaded(page);
      assert.deepEqual(differences(await picture(page, 'game'), before), [], 'the game goes on');
    });
  },

  // A second tab where nothing has been played leaves the first tab's saved game alone.
  async second_tab_keeps_save() {
    await withBrowser(async (open) => {
      const first = await open();
      const second = await open();
      await first.bringToFront();
      await keys(first, 'Space');
      const record = await savedRecord(first);
      assert.notEqual(record, null);
      await second.bringToFront();
      await keys(second, 'ArrowRight', 'ArrowDown');
      assert.equal(await savedRecord(second), record, 'the first tab\'s game is kept');
    });
  },

  // Storage that will not take the record: the page says that the game is not kept, and a
  // reload starts a new game rather than an older position.
  async full_storage_says_so() {
    await withBrowser(async (open) => {
      const page = await open();
      const fresh = await picture(page, 'game');
      await keys(page, 'Space');
      assert.notEqual(await savedRecord(page), null);
      assert.ok(!(await shown(page, '#not-kept')));
      await page.evaluate(() => {
        Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
      });
      await keys(page, ...PlaySOK);
      assert.equal(await savedRecord(page), null, 'no older record is left');
      assert.ok(await shown(page, '#not-kept'), 'the page says the game is not kept');
      await page.reload();
      await loaded(page);
      assert.deepEqual(differences(await picture(page, 'game'), fresh), [], 'a new game');
    });
  },
};

await runNamedTest('nothing_lost.mjs', tests, temp);
