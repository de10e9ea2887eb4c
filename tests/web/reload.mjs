// The web edition's saved game and the page's steadiness, in Chromium headless. Each test is
// run by name:
//
//   node tests/web/reload.mjs NAME
//
// with ZURVO_WEB_SITE set to the built site, as CTest does. The word list is the scripted
// game's (as in run.mjs): the start word КОШКА, the computer's words ША and ОН, the player's
// СОК and НОША; so every move is known in advance.
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import {
  DesktopViewport, Height, differences as regionDifferences, openBrowser, openGame, picture,
  runNamedTest, same, screenShot, scriptedWordList, settle, waitForState, Width,
} from './browser.mjs';

const site = process.env.ZURVO_WEB_SITE;
const temp = mkdtempSync(join(tmpdir(), 'zurvo-web-reload-'));
// The page's key of the saved game: one for each folder of the host.
const SaveKey = "'zurvo-saved-game:' + new URL('./', location.href).pathname";


async function keys(page, ...names) {
  for (const k of names) {
    await page.keyboard.press(k);
    await settle(page);
  }
}

// С above О, traced С, О, К and handed in: СОК is accepted, the computer answers ША.
const PlaySOK = ['ArrowDown', 'ArrowRight', 'KeyC', 'Enter', 'ArrowDown', 'Enter', 'ArrowLeft',
                 'Enter', 'Enter'];
// Н below О, traced О, Н: a move in its tracing stage.
const TraceON = ['ArrowRight', 'ArrowDown', 'KeyY', 'ArrowUp', 'Enter', 'ArrowDown', 'Enter'];

// What a continued game must show as it was: the board, both word columns, the panel.
const Regions = {
  board: [55, 22, 66, 110], words: [242, 22, 198, 374], panel: [33, 440, 286, 66],
  legend: [0, 154, 220, 110],
};
const differences = (a, b) => regionDifferences(a, b, Regions);

function savedRecord(page) {
  return page.evaluate(`localStorage.getItem(${SaveKey})`);
}

async function reload(page) {
  await page.reload();
  await waitForState(page, 'waiting', 60000);
}

async function withGame(body, { viewport = DesktopViewport, beforeLoad } = {}) {
  const browse = await openBrowser({ site, routes: { '/ZURVOD.TXT': scriptedWordList(temp) } });
  try {
    const page = await browse.browser.newPage();
    await page.setViewport(viewport);
    page.consoleLines = [];
    page.on('console', (m) => page.consoleLines.push(m.text()));
    page.on('pageerror', (e) => page.consoleLines.push('page error: ' + e.message));
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    await page.goto(browse.server.url);
    await waitForState(page, 'waiting', 60000);
    await body(page, browse);
  } finally {
    await browse.close();
  }
}

const tests = {
  // A reload in the middle of a move: after the calibration the board, the words, the panel's
  // hint and the legend (sound, level) are as they were, and the move goes on.
  async reload_restores_game() {
    await withGame(async (page) => {
      const fresh = await picture(page, 'game');
      await keys(page, ...PlaySOK);
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyL');  // level 4
      await page.keyboard.up('Control');
      await settle(page);
      await keys(page, ...TraceON);
      const before = await picture(page, 'game');
      assert.ok(differences(before, fresh).length > 0, 'the game has moved on');
      assert.match(await savedRecord(page) ?? '', /^zurvo-saved-game /, 'the game is saved');

      await reload(page);
      const after = await picture(page, 'game');
      assert.deepEqual(differences(after, before), [], 'the game after the reload');
      // The move goes on: Н confirmed a second time hands in ОН, which is accepted; the
      // computer then has no move, and the ended game is saved no more.
      await keys(page, 'Enter');
      assert.ok(differences(await picture(page, 'game'), before).some((d) => d.startsWith('words')),
                'ОН joins the player\'s words');
      assert.equal(await savedRecord(page), null, 'the ended game is not kept');
    });
  },

  // A game that has ended is not continued: after the computer finds no move, and after Esc.
  async ended_game_not_restored() {
    await withGame(async (page) => {
      const fresh = await picture(page, 'game');
      await keys(page, 'Space');
      assert.notEqual(await savedRecord(page), null, 'a game under way is saved');
      await keys(page, 'Space', 'Space');  // ША and ОН played; then the computer has no move
      assert.equal(await savedRecord(page), null, 'the ended game\'s save is removed');
      await reload(page);
      assert.deepEqual(differences(await picture(page, 'game'), fresh), [], 'a fresh game');

      await keys(page, 'Space');
      assert.notEqual(await savedRecord(page), null, 'the new game is saved');
      await page.keyboard.press('Escape');
      await waitForState(page, 'ended');
      assert.equal(await savedRecord(page), null, 'Esc removes the save');
      await reload(page);
      assert.deepEqual(differences(await picture(page, 'game'), fresh), [], 'a fresh game');
    });
  },

  // A save that is not this version's sound record starts a fresh game, which replaces it.
  async bad_save_fresh_game() {
    await withGame(async (page) => {
      const fresh = await picture(page, 'game');
      await keys(page, ...PlaySOK);
      const good = await savedRecord(page);
      const cases = [
        ['garbage', '{"board": "КОШКА"}'],
        ['another version', good.replace(/^zurvo-saved-game \d+/, 'zurvo-saved-game 999')],
        ['a letter altered', good.replace('СОК', 'СОН')],
        ['cut short', good.slice(0, good.length - 20)],
      ];
      for (const [what, record] of cases) {
        await page.evaluate(`localStorage.setItem(${SaveKey}, ${JSON.stringify(record)})`);
        await reload(page);
        assert.deepEqual(differences(await picture(page, 'game'), fresh), [], what);
        await keys(page, 'Space');
        assert.match(await savedRecord(page), /^zurvo-saved-game /, `${what}: replaced`);
      }
      assert.ok(!page.consoleLines.some((l) => /page error/.test(l)), page.consoleLines.join('\n'));
    });
  },

  // Storage that refuses or is full: the game plays on without saving.
  async refused_storage_plays() {
    const refusals = {
      'every call throws': () => {
        for (const name of ['getItem', 'setItem', 'removeItem'])
          Storage.prototype[name] = () => { throw new DOMException('refused', 'SecurityError'); };
      },
      'no storage at all': () => {
        Object.defineProperty(window, 'localStorage', {
          get() { throw new DOMException('refused', 'SecurityError'); } });
      },
      'storage full': () => {
        Storage.prototype.setItem = () => {
          throw new DOMException('full', 'QuotaExceededError');
        };
      },
    };
    for (const [what, refuse] of Object.entries(refusals)) {
      await withGame(async (page) => {
        const fresh = await picture(page, 'game');
        await keys(page, ...PlaySOK);
        const moved = differences(await picture(page, 'game'), fresh);
        assert.ok(moved.some((d) => d.startsWith('board')) && moved.some((d) => d.startsWith('words')),
                  `${what}: the move was played`);
        await keys(page, 'Space');
        assert.ok(!page.consoleLines.some((l) => /page error/.test(l)),
                  `${what}: ${page.consoleLines.join('\n')}`);
      }, { beforeLoad: refuse });
    }
  },

  // No task of the main thread longer than 50 ms while a whole move runs: the check, the
  // pauses and the computer's turn. A program that holds the thread does so in every move; a
  // machine busy with other work may stretch one task now and then, so a move with a long task
  // is tried again, twice, on a fresh page before the test fails.
  async no_long_task() {
    const seen = [];
    for (let attempt = 0; attempt < 3; ++attempt) {
      let long = [];
      await withGame(async (page) => {
        await keys(page, ...PlaySOK.slice(0, -1));
        const from = await page.evaluate(() => performance.now());
        await keys(page, 'Enter');
        long = await page.evaluate((t) => window.zurvoLongTasks
          .filter((e) => e.startTime >= t).map((e) => Math.round(e.duration)), from);
      }, { beforeLoad: () => {
        window.zurvoLongTasks = [];
        new PerformanceObserver((list) => window.zurvoLongTasks.push(...list.getEntries()))
          .observe({ type: 'longtask', buffered: true });
      } });
      if (long.length === 0) return;
      seen.push(long);
    }
    assert.fail(`long tasks in every move (ms): ${JSON.stringify(seen)}`);
  },

  // Until the game's first picture the page shows its loading line (white on navy in the
  // canvas's middle); the program is held back here until that has been seen: the page is
  // opened hidden, which holds the game's start once the program is loaded, until it is shown.
  // Then the game's picture takes the line's place.
  async loading_line() {
    const browse = await openBrowser({ site, routes: { '/ZURVOD.TXT': scriptedWordList(temp) } });
    try {
      const page = await browse.browser.newPage();
      await page.setViewport(DesktopViewport);
      await page.evaluateOnNewDocument(() => {
        window.zurvoHidden = true;
        window.zurvoTrace = [];
        Object.defineProperty(document, 'hidden', { configurable: true,
                                                     get: () => window.zurvoHidden });
      });
      await page.goto(browse.server.url);
      await page.waitForFunction(() => zurvoTrace.some((e) => e[1] === 'held'),
                                 { timeout: 60000, polling: 20 });
      const release = () => page.evaluate(() => {
        window.zurvoHidden = false;
        document.dispatchEvent(new Event('visibilitychange'));
      });
      const Canvas = await page.evaluate(() => {
        const r = document.getElementById('screen').getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
      });
      assert.deepEqual([Canvas.width, Canvas.height], [Width, Height], 'the picture at its size');
      const shot = await screenShot(page, Canvas);
      assert.equal(await page.evaluate(() => document.body.dataset.state), 'loading');
      assert.ok(shot.has(120, 255, 200, 40, [255, 255, 255]), 'the loading line');
      for (const [x, y] of [[5, 5], [434, 544], [60, 275], [220, 200]])
        assert.ok(same(shot.pixel(x, y), [0, 0, 128]), `navy at (${x}, ${y})`);
      await release();
      await waitForState(page, 'waiting', 60000);
      const shown = await screenShot(page, Canvas), game = await picture(page, 'game');
      assert.deepEqual(shown.region(0, 0, Width, Height), game.region(0, 0, Width, Height),
                       'the game\'s picture in its place, and no loading line over it');
    } finally {
      await browse.close();
    }
  },

  // Nothing on the page moves while it loads and plays, on a desktop window and on a phone.
  async no_layout_shift() {
    const Phone = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    for (const viewport of [DesktopViewport, Phone, { width: 1280, height: 720, deviceScaleFactor: 1.25 }]) {
      await withGame(async (page) => {
        await keys(page, 'Space');
        const shifts = await page.evaluate(() => window.zurvoShifts.map((e) => e.value));
        assert.deepEqual(shifts, [], `layout shifts at ${viewport.width}x${viewport.height}`);
      }, { viewport, beforeLoad: () => {
        window.zurvoShifts = [];
        new PerformanceObserver((list) => window.zurvoShifts.push(...list.getEntries()))
          .observe({ type: 'layout-shift', buffered: true });
      } });
    }
  },
};

await runNamedTest('reload.mjs', tests, temp);
