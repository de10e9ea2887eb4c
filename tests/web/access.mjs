// The web edition for fingers and for screen readers, in Chromium headless. Each test is run by
// name, as tests/web/run.mjs's are:
//
//   node tests/web/access.mjs NAME
//
// The word list is the scripted game's: the start word КОШКА, the computer can play only ША and
// ОН (ША first), the player's word СОК stands where the computer never looks.
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import {
  DesktopViewport, openBrowser, openGame, runNamedTest, scriptedWordList, settle, waitForState,
} from './browser.mjs';
import { packagesDir } from './packages.mjs';

const site = process.env.ZURVO_WEB_SITE;
const temp = mkdtempSync(join(tmpdir(), 'zurvo-access-test-'));
// axe-core runs in the page, from its file.
const axePath = join(packagesDir, 'node_modules', 'axe-core', 'axe.min.js');


const phone = (width, height) => ({ width, height, deviceScaleFactor: 3, isMobile: true,
                                    hasTouch: true });
const Phones = [phone(360, 640), phone(390, 844)];
const Empty = '     ';

async function withGame(body, viewport = DesktopViewport) {
  const browse = await openBrowser({ site, routes: { '/ZURVOD.TXT': scriptedWordList(temp) } });
  try {
    const page = await openGame(browse, '', viewport);
    await waitForState(page, 'waiting', 60000);
    await page.waitForFunction(() => document.body.dataset.stage, { polling: 20 });
    await body(page);
    assert.deepEqual(page.consoleLines.filter((l) => /error/i.test(l)), [], 'no errors');
  } finally {
    await browse.close();
  }
}

// A key pressed and released through the browser's input: `key` as the layout gives it, `code`
// the key's place.
async function press(page, key, code = key) {
  const client = page.zurvoClient || (page.zurvoClient = await page.target().createCDPSession());
  const named = { Enter: 13, Escape: 27, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39,
                  ArrowDown: 40, Tab: 9, ' ': 32 };
  const vk = named[key] ?? (/^Key[A-Z]$/.test(code) ? code.charCodeAt(3) : 0);
  const text = key.length === 1 ? key : key === 'Enter' ? '\r' : undefined;
  await client.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', key, code,
    windowsVirtualKeyCode: vk, text, unmodifiedText: text });
  await client.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code,
                                                windowsVirtualKeyCode: vk });
}
const Arrows = { up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight' };

// --- the accessibility tree -----------------------------------------------------------------

// Every node of the tree, flattened, as a screen reader gets it.
async function tree(page) {
  const root = await page.accessibility.snapshot({ interestingOnly: false });
  const nodes = [];
  const walk = (n, parent) => {
    n.parent = parent;
    nodes.push(n);
    for (const c of n.children || []) walk(c, n);
  };
  walk(root, null);
  return nodes;
}

const textOf = (n) => (n.children || []).map((c) => c.role === 'StaticText' ? c.name : textOf(c))
  .join(' ');

// The board as the tree names it: "ряд R, столбец C, L..." for each of the 25 cells; the cell
// with the focus is the cursor.
async function boardFromTree(page) {
  const cells = (await tree(page)).filter((n) => n.role === 'gridcell');
  assert.equal(cells.length, 25, 'the board has 25 cells');
  const rows = [[], [], [], [], []];
  let cursor = null;
  for (const c of cells) {
    const m = /^ряд (\d), столбец (\d), (пусто|[А-Я])/.exec(c.name);
    assert.ok(m, `a cell's name: ${c.name}`);
    rows[m[1] - 1][m[2] - 1] = m[3] === 'пусто' ? ' ' : m[3];
    if (c.focused) cursor = [Number(m[1]), Number(m[2])];
  }
  return { rows: rows.map((r) => r.join('')), cursor, names: cells.map((c) => c.name) };
}

// The text of the live regions, the players' lists and the status of the game, from the tree.
async function liveText(page) {
  const nodes = await tree(page);
  const live = nodes.filter((n) => n.role === 'status');
  const list = (heading) => {
    const h = nodes.find((n) => n.role === 'heading' && n.name.startsWith(heading));
    const ul = h && h.parent.children[h.parent.children.indexOf(h) + 1];
    return { heading: h && h.name, words: ul ? ul.children.map((li) => textOf(li).trim()) : [] };
  };
  return { panel: live[0] && textOf(live[0]), said: live[1] && textOf(live[1]),
           player: list('Игрок'), computer: list('Компьютер') };
}

// Moves the game's cursor to (row, col) with the arrow keys, reading it from the tree.
async function moveTo(page, row, col) {
  for (let step = 0; step < 10; ++step) {
    const { cursor } = await boardFromTree(page);
    assert.ok(cursor, 'the focus is on a board cell');
    const dir = cursor[0] < row ? 'down' : cursor[0] > row ? 'up'
      : cursor[1] < col ? 'right' : cursor[1] > col ? 'left' : null;
    if (!dir) return;
    await press(page, Arrows[dir]);
    await settle(page);
  }
  assert.fail(`the cursor did not reach ${row},${col}`);
}

async function key(page, k, code) {
  await press(page, k, code);
  await settle(page);
}

// Tab until the focus is on the board (the cursor's cell).
async function tabToBoard(page) {
  for (let i = 0; i < 5; ++i) {
    if ((await boardFromTree(page)).cursor) return;
    await press(page, 'Tab');
  }
  assert.fail('Tab never reached the board');
}

// --- taps -----------------------------------------------------------------------------------

// The box of a target of the pad: a board cell "r,c", a letter or a legend box by its number.
function targetBox(page, target) {
  return page.evaluate((t) => {
    const el = /^\d,\d$/.test(t)
      ? document.querySelectorAll('#board [role="gridcell"]')[5 * (t[0] - 1) + (t[2] - 1)]
      : /^legend:/.test(t) ? document.querySelectorAll('#legend button')[Number(t.slice(7))]
        : [...document.querySelectorAll('#letters button')].find((b) => b.textContent === t);
    const r = el.getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  }, target);
}

async function tapAt(page, target, dx, dy) {
  const b = await targetBox(page, target);
  await page.touchscreen.tap(b.x + b.w / 2 + dx, b.y + b.h / 2 + dy);
  await settle(page);
}

// Each tap up to 12 CSS pixels off its target's centre, a different way each time.
const Offsets = [[12, 12], [-12, 12], [12, -12], [-12, -12], [0, 12], [12, 0], [-12, 0]];

const tests = {
  // A move by taps on the pad, each off its target's centre, plays the move meant: С above О,
  // СОК traced, and the computer answers with ША.
  async move_by_taps() {
    await withGame(async (page) => {
      const taps = ['С', '2,2', '2,2', '3,2', '3,1', '3,1'];
      for (const [i, t] of taps.entries()) await tapAt(page, t, ...Offsets[i % Offsets.length]);
      const board = await boardFromTree(page);
      assert.deepEqual(board.rows, [Empty, ' СА  ', 'КОШКА', Empty, Empty]);
      const live = await liveText(page);
      assert.deepEqual([live.player.words, live.computer.words], [['СОК'], ['ША']]);
      // The legend's boxes: Sound and Level switch, as their names then say.
      await tapAt(page, 'legend:3', 10, -12);
      await tapAt(page, 'legend:4', -12, 12);
      const names = await page.$$eval('#legend button', (bs) => bs.map((b) => b.textContent));
      assert.deepEqual(names.slice(3), ['Звук вкл.', 'Уровень 4']);
    }, Phones[0]);
  },

  // A move by keys, checked only through the accessibility tree: the board's cells, the panel's
  // live region after the word check, the computer's move told as one sentence.
  async move_by_keys() {
    await withGame(async (page) => {
      await tabToBoard(page);
      let board = await boardFromTree(page);
      assert.deepEqual(board.rows, [Empty, Empty, 'КОШКА', Empty, Empty]);
      assert.deepEqual(board.cursor, [1, 1]);
      assert.equal(board.names[11], 'ряд 3, столбец 2, О');
      // A word the list does not hold: the letter is taken back and the panel says why.
      await moveTo(page, 2, 2);
      await key(page, 'я', 'KeyZ');
      await key(page, 'Enter');
      await moveTo(page, 3, 2);
      await key(page, 'Enter');
      board = await boardFromTree(page);
      assert.equal(board.names[6], 'ряд 2, столбец 2, Я, новая буква, 1-я буква слова');
      assert.equal(board.names[11], 'ряд 3, столбец 2, О, 2-я буква слова');
      await key(page, 'Enter');
      assert.match((await liveText(page)).panel, /^Слова ЯО нет в словаре\.?$/);
      assert.deepEqual((await boardFromTree(page)).rows[1], Empty);
      // СОК: checked, then the computer's move.
      await moveTo(page, 2, 2);
      await key(page, 'с', 'KeyC');
      for (const [r, c] of [[2, 2], [3, 2], [3, 1]]) {
        await moveTo(page, r, c);
        await key(page, 'Enter');
      }
      await key(page, 'Enter');
      const live = await liveText(page);
      assert.equal(live.said,
                   'Компьютер поставил букву А в ряд 2, столбец 3 и составил слово ША.');
      assert.match(live.panel, /Стрелками выбирайте место для буквы и нажмите её\./);
      assert.deepEqual((await boardFromTree(page)).rows, [Empty, ' СА  ', 'КОШКА', Empty, Empty]);
      assert.deepEqual([live.player, live.computer], [
        { heading: 'Игрок: 3 буквы', words: ['СОК'] },
        { heading: 'Компьютер: 2 буквы', words: ['ША'] }]);
    });
  },

  // A whole game by keys, reading only the accessibility tree: СОК, the computer's ША; a pass,
  // the computer's ОН; a pass, no move: the game is over with its score.
  async whole_game_by_keys() {
    await withGame(async (page) => {
      await tabToBoard(page);
      const board = await boardFromTree(page);
      // The О of the start word, and the empty cell above it.
      const o = board.rows[2].indexOf('О') + 1;
      await moveTo(page, 2, o);
      await key(page, 'с', 'KeyC');
      for (const [r, c] of [[2, o], [3, o], [3, o - 1], [3, o - 1]]) {
        await moveTo(page, r, c);
        await key(page, 'Enter');
      }
      assert.match((await liveText(page)).said, /слово ША\.$/);
      await key(page, ' ', 'Space');
      assert.match((await liveText(page)).said, /слово ОН\.$/);
      await key(page, ' ', 'Space');
      const live = await liveText(page);
      assert.match(live.panel, /^Конец игры\. Выход - Esc\. Игрок - букв 3 \. Компьютер - букв 4 \.$/);
      assert.deepEqual([live.player.heading, live.computer.heading],
                       ['Игрок: 3 буквы', 'Компьютер: 4 буквы']);
    });
  },

  // axe-core finds nothing wrong: on the desktop, with the help open, on phones and a tablet,
  // with the pad alone, beside the picture and under it, and with the picture shown instead.
  async axe() {
    const cases = [
      ['desktop', DesktopViewport, null],
      ['desktop, the help shown', DesktopViewport, '#help'],
      ['desktop, the pad shown', DesktopViewport, '#board [tabindex="0"]'],
      ['phone', Phones[0], null],
      ['phone, the picture shown', Phones[0], null, '#to-picture'],
      ['landscape phone', phone(640, 360), null],
      ['landscape phone beside the picture', phone(844, 390), null],
      ['tablet', { ...phone(768, 1024), deviceScaleFactor: 2 }, null],
    ];
    for (const [what, viewport, focus, click] of cases)
      await withGame(async (page) => {
        await page.waitForFunction(() => document.body.dataset.whole !== undefined,
                                   { polling: 20 });
        // The help is a dialog that its link opens; the rest is focused.
        if (focus === '#help') await page.click('a[href="#help"]');
        else if (focus) await page.focus(focus);
        if (click) await page.click(click);
        await page.addScriptTag({ path: axePath });
        const result = await page.evaluate(() => axe.run(document));
        assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target)}`),
                         [], what);
      }, viewport);
  },

  // Enter on the focused licences link opens it; the game does not take it.
  async enter_on_link() {
    await withGame(async (page) => {
      await page.focus('a[href="LICENSES.txt"]');
      await Promise.all([page.waitForNavigation(), press(page, 'Enter')]);
      assert.match(page.url(), /LICENSES\.txt$/);
    });
  },
};

await runNamedTest('access.mjs', tests, temp);
