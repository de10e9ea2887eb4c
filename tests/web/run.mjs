// The web edition's tests in Chromium headless. Each test is run by name:
//
//   node tests/web/run.mjs NAME
//
// with ZURVO_WEB_SITE (the built site), ZURVO_WEB_CHECKS (the build's check programs) and
// ZURVO_WEB_REFERENCE (the program that renders the desktop's start picture) set, as CTest does.
//
// The word list is the scripted game's: the start word КОШКА fills lines 1000..1999, the
// computer can play only ША and ОН (ША first), and the player's words СОК and НОША stand after
// line 2241, where the computer never looks; so every move is known in advance.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import {
  CharW, DesktopViewport, Height, LineH, Shot, Width, colors, cp1251, gameState, openGame,
  openBrowser, picture, runNamedTest, same, scriptedWordList, settle, siteCopy, waitForState,
} from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.ZURVO_WEB_SITE;
const checks = process.env.ZURVO_WEB_CHECKS;
const referenceTool = process.env.ZURVO_WEB_REFERENCE;

const temp = mkdtempSync(join(tmpdir(), 'zurvo-web-test-'));



// The desktop's start picture with the given word list (or none).
function desktopStartPicture(wordList) {
  const folder = mkdtempSync(join(temp, 'desktop-'));
  if (wordList) writeFileSync(join(folder, 'ZURVOD.TXT'), readFileSync(wordList));
  const out = join(folder, 'start.rgb');
  execFileSync(referenceTool, [out], { cwd: folder });
  return new Shot(readFileSync(out));
}

function differingPixels(a, b) {
  let n = 0, first = null;
  for (let y = 0; y < Height; ++y)
    for (let x = 0; x < Width; ++x)
      if (!same(a.pixel(x, y), b.pixel(x, y))) {
        if (!first) first = [x, y, a.pixel(x, y), b.pixel(x, y)];
        ++n;
      }
  return { n, first };
}

function assertSamePicture(actual, expected, what) {
  assert.deepEqual([actual.width, actual.height], [expected.width, expected.height],
                   `${what}: the size`);
  const { n, first } = differingPixels(actual, expected);
  assert.equal(n, 0, `${what}: ${n} pixels differ, the first at ${JSON.stringify(first)}`);
}

// --- keys and clicks ------------------------------------------------------------------------

const Modifiers = { alt: 1, ctrl: 2, meta: 4, shift: 8 };

// A key pressed and released through the browser's input, as a keyboard of any layout gives it:
// `key` is what the layout makes of it, `code` the key's place.
async function press(page, { key, code, ctrl = false, shift = false, alt = false }) {
  const client = page.zurvoClient || (page.zurvoClient = await page.target().createCDPSession());
  const modifiers = (ctrl && Modifiers.ctrl) | (shift && Modifiers.shift) | (alt && Modifiers.alt);
  const named = { Enter: 13, Escape: 27, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39,
                  ArrowDown: 40, F2: 113, ' ': 32 };
  const vk = named[key] ?? (/^Key[A-Z]$/.test(code) ? code.charCodeAt(3) : 0);
  const text = key.length === 1 && !ctrl && !alt ? key : key === 'Enter' ? '\r' : undefined;
  await client.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', key, code,
    modifiers, windowsVirtualKeyCode: vk, text, unmodifiedText: text });
  await client.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, modifiers,
    windowsVirtualKeyCode: vk });
}

const Keys = {
  Enter: { key: 'Enter', code: 'Enter' }, Escape: { key: 'Escape', code: 'Escape' },
  Space: { key: ' ', code: 'Space' }, Left: { key: 'ArrowLeft', code: 'ArrowLeft' },
  Right: { key: 'ArrowRight', code: 'ArrowRight' }, Up: { key: 'ArrowUp', code: 'ArrowUp' },
  Down: { key: 'ArrowDown', code: 'ArrowDown' }, F2: { key: 'F2', code: 'F2' },
};

async function click(page, x, y) {
  const box = await (await page.$('#screen')).boundingBox();
  await page.mouse.click(box.x + x, box.y + y);
}

async function keys(page, ...list) {
  for (const k of list) {
    await press(page, typeof k === 'string' ? Keys[k] : k);
    await settle(page);
  }
}

// The page's `document.hidden` made the test's to set. While the page is hidden the game parks
// at its next yield to the browser (traced as 'parked' in window.zurvoTrace) and does nothing
// more until it is shown again, however long the test takes meanwhile: input sent then surely
// comes while the game is busy at the place where it parked.
async function takeHidden(page, hidden = false) {
  await page.evaluate((hidden) => {
    window.zurvoHidden = hidden;
    window.zurvoTrace = [];
    Object.defineProperty(document, 'hidden', { configurable: true,
                                                 get: () => window.zurvoHidden });
  }, hidden);
}

async function waitParked(page) {
  await page.waitForFunction(() => zurvoTrace.some((e) => e[1] === 'parked'),
                             { timeout: 60000, polling: 20 });
}

// The kinds of the messages the page sends the game's worker from now on, in
// window.zurvoPosted: what the page did with an input or a change of visibility shows there
// as soon as its listeners have run. Installed before the page's own scripts (`early`), it sees
// every message from the first.
const recordPostsScript = () => {
  window.zurvoPosted = [];
  const post = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function (message, ...rest) {
    window.zurvoPosted.push(Array.isArray(message) ? message[0] : message);
    return post.call(this, message, ...rest);
  };
};
async function recordPosts(page, early = false) {
  if (early) await page.evaluateOnNewDocument(recordPostsScript);
  else await page.evaluate(recordPostsScript);
}

// A change of visibility that leaves the page hidden. Its listeners, the page's included, have
// run when dispatchEvent returns.
async function stayHidden(page) {
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
}

async function showAgain(page) {
  await page.evaluate(() => {
    window.zurvoHidden = false;
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

// --- reading the screen ---------------------------------------------------------------------

const Alphabet = [...'АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ'];

function mask(shot, x, y, font, brush) {
  const dist = (p, q) => p.reduce((s, v, i) => s + (v - q[i]) ** 2, 0);
  const out = [];
  for (let j = 1; j < 20; ++j)
    for (let i = 0; i < CharW; ++i) {
      const p = shot.pixel(x + i, y + j);
      out.push(dist(p, font) < dist(p, brush) ? 1 : 0);
    }
  return out;
}

function alphabetMasks(shot) {
  const masks = {};
  Alphabet.forEach((letter, k) => {
    masks[letter] = mask(shot, 33 + 22 * (k % 8), 286 + 22 * Math.floor(k / 8), colors.white,
                         colors.navy);
  });
  return masks;
}

function readLetter(shot, x, y, font, brush, masks) {
  const m = mask(shot, x, y, font, brush);
  if (!m.some((v) => v)) return ' ';
  let best = ' ', score = -1;
  for (const [letter, ref] of Object.entries(masks)) {
    const s = ref.reduce((acc, v, i) => acc + (v === m[i] ? 1 : 0), 0);
    if (s > score) [best, score] = [letter, s];
  }
  return best;
}

function brushOf(shot, x, y) {
  const counts = new Map();
  for (const p of shot.region(x, y, CharW, 20)) {
    const k = p.join(',');
    counts.set(k, (counts.get(k) || 0) + 1);
  }
  return [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0].split(',').map(Number);
}

const cellXY = (row, col) => [(3 + col) * CharW, (row - 1) * LineH];
const cellCentre = (row, col) => [(3 + col) * CharW + 5, (row - 1) * LineH + 10];

// Reads the game's screen from the visible canvas at scale 1, or from the game's own picture
// (`which` 'game') at any scale.
class Screen {
  constructor(page, masks, which) {
    this.page = page;
    this.masks = masks;
    this.which = which;
  }
  static async of(page, which = 'canvas') {
    return new Screen(page, alphabetMasks(await picture(page, which)), which);
  }
  cell(shot, row, col) {
    const [x, y] = cellXY(row, col);
    const brush = brushOf(shot, x, y);
    const font = shot.has(x, y, CharW, 20, colors.yellow) ? colors.yellow : colors.white;
    return readLetter(shot, x, y, font, brush, this.masks);
  }
  async board() {
    const shot = await picture(this.page, this.which);
    const rows = [];
    for (let r = 2; r <= 6; ++r) {
      let s = '';
      for (let c = 2; c <= 6; ++c) s += this.cell(shot, r, c);
      rows.push(s);
    }
    return rows;
  }
  async text(x, y, n) {
    const shot = await picture(this.page, this.which);
    let s = '';
    for (let i = 0; i < n; ++i)
      s += readLetter(shot, x + i * CharW, y, colors.white, colors.navy, this.masks);
    return s;
  }
}

const Empty = '     ';
const StartBoard = [Empty, Empty, 'КОШКА', Empty, Empty];

// --- the tests ------------------------------------------------------------------------------

async function withGame(routes, body, viewport = DesktopViewport, root = site) {
  const browse = await openBrowser({ site: root, routes });
  try {
    const page = await openGame(browse, '', viewport);
    await waitForState(page, 'waiting', 60000);
    await body(page, browse);
  } finally {
    await browse.close();
  }
}

const scripted = () => ({ '/ZURVOD.TXT': scriptedWordList(temp) });

// The scripted list with `startWord` on its start lines, then far more lines than the game's
// start reads, and last five lines that are no word (the welcome message counts them; a list
// cut anywhere has at most one, the line it was cut in).
function longWordList(startWord) {
  const lines = readFileSync(scriptedWordList(temp)).toString('latin1')
    .replaceAll(cp1251('КОШКА').toString('latin1'), cp1251(startWord).toString('latin1'));
  const path = join(temp, `long-${startWord.length}-${cp1251(startWord).toString('hex')}.txt`);
  writeFileSync(path, Buffer.concat([Buffer.from(lines, 'latin1'),
                                     Buffer.concat(Array(40000).fill(cp1251('ЖЖЖЖЖЖ\r\n'))),
                                     Buffer.from('not a word\r\n'.repeat(5))]));
  return path;
}

// A copy of the site with the scripted word list in it, for the offline copy, which keeps only
// the files the build made digests for.
const scriptedSite = (wordList) =>
  siteCopy(site, mkdtempSync(join(temp, 'site-')), { 'ZURVOD.TXT': readFileSync(wordList) });

const Phone = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A point of the game's picture at its place on the screen, whatever the page's scale.
async function onScreen(page, x, y) {
  const box = await (await page.$('#screen')).boundingBox();
  return [box.x + (x + 0.5) * box.width / Width, box.y + (y + 0.5) * box.height / Height];
}

const letterAt = (letter) => {
  const k = Alphabet.indexOf(letter);
  return [33 + 22 * (k % 8) + 5, 286 + 22 * Math.floor(k / 8) + 10];
};

// A letter on the alphabet, its cell, the word's letters, the last one twice; by mouse clicks
// or by taps. Gives what the screen then shows of the board and the words.
async function scriptedStep(page, by) {
  const s = await Screen.of(page, 'game');
  for (const [x, y] of [letterAt('С'), cellCentre(3, 3), cellCentre(3, 3), cellCentre(4, 3),
                        cellCentre(4, 2), cellCentre(4, 2)]) {
    const [px, py] = await onScreen(page, x, y);
    if (by === 'tap') await page.touchscreen.tap(px, py);
    else await page.mouse.click(px, py);
    await settle(page);
  }
  return { board: await s.board(), player: await s.text(242, 44, 3),
           computer: await s.text(363, 44, 2), picture: await picture(page, 'game') };
}

// Where the touch pad is the game's view, its button that shows the picture instead.
async function showPicture(page) {
  if (!await page.evaluate(() => document.body.dataset.pad === 'only' &&
                           document.body.dataset.show !== 'picture')) return;
  await page.waitForFunction(() => document.body.dataset.whole !== undefined, { polling: 20 });
  await page.click('#to-picture');
  await page.waitForFunction(() => getComputedStyle(document.getElementById('screen'))
    .visibility === 'visible', { polling: 20 });
}

// Whether the page can be scrolled or is wider or taller than the window.
function scrolls(page) {
  return page.evaluate(() => {
    const e = document.scrollingElement;
    return e.scrollHeight > innerHeight || e.scrollWidth > innerWidth || scrollX !== 0 ||
           scrollY !== 0;
  });
}

async function canvasBox(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen'), r = c.getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height, deviceW: c.width, deviceH: c.height,
             factor: Number(document.body.dataset.factor), belowH: below.offsetHeight,
             sideW: parseFloat(below.style.right) || 0 };
  });
}

const tests = {
  // The start screen, after the calibration, equals the desktop's pixel for pixel.
  async start_screen() {
    const routes = scripted();
    await withGame(routes, async (page) => {
      assertSamePicture(await picture(page), desktopStartPicture(routes['/ZURVOD.TXT']),
                        'the start screen');
    });
  },

  // Without a word list beside the page, the panel says so, as on the desktop.
  async missing_word_list() {
    await withGame({ '/ZURVOD.TXT': null }, async (page) => {
      assertSamePicture(await picture(page), desktopStartPicture(null),
                        'the start screen without a word list');
      assert.ok(page.consoleLines.some((l) => /ZURVOD\.TXT|word list/i.test(l)),
                `the console tells the missing list: ${page.consoleLines.join(' | ')}`);
    });
  },

  // The word list is read from its packed copy, unpacked in the page's worker; a packed copy
  // that is missing, damaged or not packed at all gives way to the plain list, and without the
  // plain list the packed copy alone is enough. The game starts on the list's first lines and
  // reads the rest after its first picture: the list here goes on long past them and ends in
  // lines that are no word, which the welcome message counts only when the whole list was read.
  async packed_word_list() {
    const plain = longWordList('КОШКА');
    const packed = join(temp, 'packed.gz'), damaged = join(temp, 'damaged.gz');
    const short = join(temp, 'short.gz'), otherShort = join(temp, 'other-short.gz');
    const other = join(temp, 'other.txt');
    writeFileSync(packed, gzipSync(readFileSync(plain)));
    // A gzip header, then bytes that unpack to nothing.
    writeFileSync(damaged, Buffer.concat([gzipSync(readFileSync(plain)).subarray(0, 40),
                                          Buffer.alloc(200, 0xee)]));
    // Cut short by its last bytes: it fails only once its first lines have been read.
    writeFileSync(short, gzipSync(readFileSync(plain)).subarray(0, -8));
    writeFileSync(otherShort, gzipSync(readFileSync(longWordList('МАСКА'))).subarray(0, -8));
    // A list with no start word, sent where the packed copy should be.
    writeFileSync(other, cp1251('ОН\r\nША\r\n'));
    const cases = [
      ['only the packed copy', { '/ZURVOD.TXT': null, '/ZURVOD.TXT.gz': packed }],
      ['a damaged packed copy', { '/ZURVOD.TXT': plain, '/ZURVOD.TXT.gz': damaged }],
      ['a packed copy cut short', { '/ZURVOD.TXT': plain, '/ZURVOD.TXT.gz': short }],
      ['a packed copy that is not packed', { '/ZURVOD.TXT': plain, '/ZURVOD.TXT.gz': other }],
      ['no packed copy', { '/ZURVOD.TXT': plain, '/ZURVOD.TXT.gz': null }],
    ];
    const expected = desktopStartPicture(plain);
    for (const [name, routes] of cases) {
      await withGame(routes, async (page) => {
        assertSamePicture(await picture(page), expected, `the start screen with ${name}`);
      });
    }
    // A packed copy of another list, cut short: the start's lines came from it, the whole list
    // from the plain copy, which does not begin with them. The game must not go on with a start
    // word that may not be on its list: it stops, and the page offers to start again.
    const browse = await openBrowser({
      site, routes: { '/ZURVOD.TXT': plain, '/ZURVOD.TXT.gz': otherShort } });
    try {
      const page = await openGame(browse);
      await waitForState(page, 'ended', 60000);
      assert.ok(page.consoleLines.some((l) => /word list changed/.test(l)),
                `the console tells why: ${page.consoleLines.join(' | ')}`);
    } finally {
      await browse.close();
    }
  },

  // A program that cannot be loaded (missing, or bytes that are no program) leaves the page like
  // an ended game, with the offer to start again and the reason in the console, never a page
  // that shows its loading line for ever.
  async program_missing() {
    const garbage = join(temp, 'not-a-program');
    writeFileSync(garbage, 'not a program');
    const cases = [
      [{ '/zurvo.wasm': null }, 'no zurvo.wasm'],
      [{ '/zurvo.wasm': garbage }, 'zurvo.wasm no program'],
      [{ '/zurvo.js': null }, 'no zurvo.js'],
      [{ '/zurvo.js': garbage }, 'zurvo.js no script'],
    ];
    for (const [routes, what] of cases) {
      const browse = await openBrowser({ site, routes });
      try {
        const page = await openGame(browse);
        await waitForState(page, 'ended', 60000);
        assert.ok(await page.$eval('#restart', (p) => !p.hidden && p.offsetHeight > 0),
                  `the line to start again: ${what}`);
        assert.ok(page.consoleLines.some((l) => /^zurvo: /.test(l)),
                  `the console says why: ${what}: ${page.consoleLines.join(' | ')}`);
        // The rest of the page comes without a picture of the game too: the help opens.
        await page.waitForFunction(() => document.body.dataset.whole !== undefined,
                                   { polling: 20, timeout: 30000 });
        await page.click('a[href="#help"]');
        assert.ok(await page.$eval('#help', (h) => h.open && h.getClientRects().length > 0),
                  `the help: ${what}`);
      } finally {
        await browse.close();
      }
    }
  },

  // Letters by the character of a Russian layout and by the place of a Latin key; the cell
  // above the start word's О takes the letter, and Esc takes it back.
  async letters_by_key() {
    const cases = [
      [{ code: 'KeyC', key: 'c' }, 'С', 'Latin c'],
      [{ code: 'KeyC', key: 'C', shift: true }, 'С', 'Latin C'],
      [{ code: 'KeyC', key: 'с' }, 'С', 'Russian с'],
      [{ code: 'KeyC', key: 'С', shift: true }, 'С', 'Russian С'],
      [{ code: 'KeyQ', key: 'a' }, 'Й', 'the key of Q on AZERTY, by its place'],
      [{ code: 'BracketLeft', key: '[' }, 'Х', 'Latin ['],
      [{ code: 'BracketLeft', key: 'х' }, 'Х', 'Russian х'],
      [{ code: 'Quote', key: "'" }, 'Э', "Latin '"],
      [{ code: 'Period', key: 'ю' }, 'Ю', 'Russian ю'],
      [{ code: 'BracketLeft', key: '{', shift: true }, ' ', 'shifted [ gives nothing'],
      [{ code: 'Backquote', key: 'ё' }, ' ', 'ё gives nothing'],
      [{ code: 'Digit5', key: '5' }, ' ', 'a digit gives nothing'],
      [{ code: 'KeyC', key: 'c', alt: true }, ' ', 'Alt with a letter is no letter'],
    ];
    await withGame(scripted(), async (page) => {
      const screen = await Screen.of(page);
      await keys(page, 'Down', 'Right');  // the cursor onto (3, 3), above О
      for (const [k, letter, what] of cases) {
        await keys(page, k);
        const row = (await screen.board())[1];
        assert.equal(row[1], letter, what);
        if (letter !== ' ') await keys(page, 'Escape');
        assert.equal((await screen.board())[1], Empty, `${what}: taken back`);
      }
    });
  },

  // A whole game by keys: letters of both layouts, a traced word, a refused word, a cancelled
  // move, a pass, and the end of the game.
  async game_by_keys() {
    await withGame(scripted(), async (page) => {
      const s = await Screen.of(page);
      assert.deepEqual(await s.board(), StartBoard);
      await keys(page, 'Down', 'Right', { code: 'KeyC', key: 'c' });
      assert.deepEqual(await s.board(), [Empty, ' С   ', 'КОШКА', Empty, Empty]);
      await keys(page, 'Enter', 'Down', 'Enter', 'Left', 'Enter', 'Enter');
      assert.equal(await s.text(242, 44, 3), 'СОК', 'the player\'s word');
      assert.equal(await s.text(363, 44, 2), 'ША', 'the computer\'s answer');
      assert.deepEqual(await s.board(), [Empty, ' СА  ', 'КОШКА', Empty, Empty]);

      // Т from a Russian layout below К; ТК is no word and is taken back.
      await keys(page, 'Down', { code: 'KeyN', key: 'т' });
      assert.deepEqual(await s.board(), [Empty, ' СА  ', 'КОШКА', 'Т    ', Empty]);
      await keys(page, 'Enter', 'Up', 'Enter', 'Enter');
      assert.equal(await s.text(33 + 7 * CharW, 440, 2), 'ТК', 'the refusal in the panel');
      assert.deepEqual(await s.board(), [Empty, ' СА  ', 'КОШКА', Empty, Empty]);

      // Esc while tracing cancels the move.
      await keys(page, 'Down', { code: 'KeyN', key: 'n' }, 'Enter', 'Escape');
      assert.deepEqual(await s.board(), [Empty, ' СА  ', 'КОШКА', Empty, Empty]);
      assert.equal(await gameState(page), 'waiting');

      // A pass: the computer plays ОН.
      await keys(page, 'Space');
      assert.equal(await s.text(363, 66, 2), 'ОН');
      assert.deepEqual(await s.board(), [Empty, ' СА  ', 'КОШКА', ' Н   ', Empty]);

      // НОША with the keypad (NumLock off: its arrows and Enter): А below Ш, then Н, О, Ш, А;
      // the computer has no move.
      await keys(page, 'Right', 'Right', { code: 'KeyF', key: 'f' });
      assert.deepEqual(await s.board(), [Empty, ' СА  ', 'КОШКА', ' НА  ', Empty]);
      const pad = { enter: { key: 'Enter', code: 'NumpadEnter' },
                    left: { key: 'ArrowLeft', code: 'Numpad4' },
                    up: { key: 'ArrowUp', code: 'Numpad8' },
                    right: { key: 'ArrowRight', code: 'Numpad6' },
                    down: { key: 'ArrowDown', code: 'Numpad2' } };
      await keys(page, pad.left, pad.enter, pad.up, pad.enter, pad.right, pad.enter, pad.down,
                 pad.enter, pad.enter);
      assert.equal(await s.text(242, 66, 4), 'НОША');
      assert.equal(await s.text(44, 440, 1), 'К', 'the end of the game in the panel');
      assert.equal(await s.text(44, 484, 1), 'К', 'the computer\'s letters in the panel');
    });
  },

  // A whole game by mouse: letters picked on the alphabet, words clicked cell by cell, the
  // legend's Space.
  async game_by_mouse() {
    await withGame(scripted(), async (page) => {
      const s = await Screen.of(page);
      const letterAt = (letter) => {
        const k = Alphabet.indexOf(letter);
        return [33 + 22 * (k % 8) + 5, 286 + 22 * Math.floor(k / 8) + 10];
      };
      const clicks = async (...points) => {
        for (const [x, y] of points) {
          await click(page, x, y);
          await settle(page);
        }
      };
      await clicks(letterAt('С'), cellCentre(3, 3));
      assert.deepEqual(await s.board(), [Empty, ' С   ', 'КОШКА', Empty, Empty]);
      await clicks(cellCentre(3, 3), cellCentre(4, 3), cellCentre(4, 2), cellCentre(4, 2));
      assert.equal(await s.text(242, 44, 3), 'СОК');
      assert.equal(await s.text(363, 44, 2), 'ША');
      await clicks([180, 186]);  // the legend's Space
      assert.equal(await s.text(363, 66, 2), 'ОН');
      await clicks(letterAt('А'), cellCentre(5, 4));
      assert.deepEqual(await s.board(), [Empty, ' СА  ', 'КОШКА', ' НА  ', Empty]);
      await clicks(cellCentre(5, 3), cellCentre(4, 3), cellCentre(4, 4), cellCentre(5, 4),
                   cellCentre(5, 4));
      assert.equal(await s.text(242, 66, 4), 'НОША');
      assert.equal(await s.text(44, 440, 1), 'К', 'the end of the game in the panel');
    });
  },

  // Esc and a click on New while the computer moves are dropped: the picture afterwards is the
  // one of the same pass without them. The game is held in its turn (parked, the page hidden)
  // while they are sent, so they come while it is busy however slow the machine.
  async busy_input_dropped() {
    const afterPass = async (interfere) => {
      let shot = null;
      await withGame(scripted(), async (page) => {
        if (interfere) await takeHidden(page, true);
        await press(page, Keys.Space);
        if (interfere) {
          await waitParked(page);
          await press(page, Keys.Escape);
          await click(page, 40, 186);  // the legend's New
          assert.equal(await gameState(page), 'busy', 'the inputs came while the game was busy');
          await showAgain(page);
        }
        await page.waitForFunction(() => ['waiting', 'ended'].includes(document.body.dataset.state),
                                   { timeout: 60000, polling: 20 });
        assert.equal(await gameState(page), 'waiting', 'the game goes on');
        shot = await picture(page);
      });
      return shot;
    };
    const quiet = await afterPass(false);
    const disturbed = await afterPass(true);
    assertSamePicture(disturbed, quiet, 'after a pass with Esc and New during the turn');
  },

  // Once the computer's move is on view, the panel invites the next move: keys pressed during
  // the pause that keeps it on view are kept and handled after it, in order. The game is held
  // in that pause while the keys are sent: the page turns hidden in the very drawing that first
  // shows the move (its new letter on purple, drawn after the game began to keep input), so the
  // game parks at its next yield, inside the pause, whatever the machine's speed.
  async input_kept_after_computer_move() {
    await withGame(scripted(), async (page) => {
      const s = await Screen.of(page);
      await takeHidden(page);
      // The board: from the top left corner of cell (2, 2) to that of (7, 7).
      const [[x0, y0], [x1, y1]] = [cellXY(2, 2), cellXY(7, 7)];
      await page.evaluate(({ x0, y0, x1, y1 }) => {
        const put = ZurvoPage.putPixels;
        ZurvoPage.putPixels = (rgba, x, y, w, h) => {
          put(rgba, x, y, w, h);
          for (let j = Math.max(y, y0); j < Math.min(y + h, y1); ++j)
            for (let i = Math.max(x, x0); i < Math.min(x + w, x1); ++i) {
              const k = ((j - y) * w + (i - x)) * 4;
              if (rgba[k] === 128 && rgba[k + 1] === 0 && rgba[k + 2] === 128) {
                window.zurvoHidden = true;
                ZurvoPage.putPixels = put;
                return;
              }
            }
        };
      }, { x0, y0, x1, y1 });
      await press(page, Keys.Space);
      await waitParked(page);
      // The computer's ОН (its first choice on this board) in its column while the game is
      // still busy: the pause is running.
      assert.equal(await s.text(363, 44, 2), 'ОН', 'the computer\'s move on view');
      assert.equal(await gameState(page), 'busy', 'the move was shown during its pause');
      await press(page, Keys.Right);
      await press(page, Keys.Right);
      assert.equal(await gameState(page), 'busy', 'the keys came during the pause');
      const since = await page.evaluate(() => zurvoTrace.length);
      await showAgain(page);
      // The kept keys are handed to the game the moment its turn's handler returns: the page
      // is 'waiting' again only after both, and never between them.
      await waitForState(page, 'waiting');
      const shot = await picture(page);
      const cursor = [];
      for (let r = 2; r <= 6; ++r)
        for (let c = 2; c <= 6; ++c)
          if (same(brushOf(shot, ...cellXY(r, c)), colors.green)) cursor.push([r, c]);
      assert.deepEqual(cursor, [[2, 4]], 'the cursor moved twice to the right from the top left');
      // Read after the picture: a 'waiting' shown before the second key's drawing is in it.
      const rests = await page.evaluate((since) => zurvoTrace.slice(since)
        .filter((e) => e[1] === 'state' && e[2] === 'waiting').length, since);
      assert.equal(rests, 1, 'the game was at rest once, after both kept keys');
    });
  },

  // F2 starts a new game (Ctrl+N belongs to the browser); Ctrl+L and Ctrl+S switch the level
  // and the sound. The page keeps all three from the browser.
  async control_keys() {
    await withGame(scripted(), async (page) => {
      const s = await Screen.of(page);
      await page.evaluate(() => {
        window.prevented = [];
        window.addEventListener('keydown', (e) => window.prevented.push(e.defaultPrevented));
      });
      const start = await picture(page);
      const levelCell = async () => mask(await picture(page), 11 + 16 * CharW, 220, colors.white,
                                         colors.navy).join('');
      const soundMark = async () => (await picture(page)).has(11, 220, 3 * CharW, 20, colors.red);

      const five = await levelCell();
      const soundOn = await soundMark();
      await keys(page, { code: 'KeyL', key: 'l', ctrl: true });
      assert.notEqual(await levelCell(), five, 'Ctrl+L: level 4');
      await keys(page, { code: 'KeyS', key: 's', ctrl: true });
      assert.notEqual(await soundMark(), soundOn, 'Ctrl+S: the sound switched');
      await keys(page, { code: 'KeyS', key: 'ы', ctrl: true });  // on a Russian layout
      assert.equal(await soundMark(), soundOn, 'Ctrl+S by the key\'s place: switched back');

      await keys(page, 'Down', 'Right', { code: 'KeyC', key: 'c' });
      assert.deepEqual(await s.board(), [Empty, ' С   ', 'КОШКА', Empty, Empty]);
      await keys(page, 'F2');
      assert.deepEqual(await s.board(), StartBoard, 'F2: a new game');
      assert.equal(await levelCell(), five, 'a new game is at level 5');
      assertSamePicture(await picture(page), start, 'the new game\'s screen');
      const prevented = await page.evaluate(() => window.prevented);
      assert.deepEqual(prevented.slice(0, 3), [true, true, true], 'Ctrl+L, Ctrl+S kept');
      assert.equal(prevented[prevented.length - 1], true, 'F2 kept');
    });
  },

  // The beep goes through Web Audio, which starts at the first key; the sound is off at the
  // start and Ctrl+S switches it on: a refused word then beeps.
  async sound() {
    const browse = await openBrowser({ site, routes: scripted() });
    try {
      const page = await browse.browser.newPage();
      await page.evaluateOnNewDocument(() => {
        window.tones = 0;
        window.audioStartedBeforeInput = false;
        window.inputSeen = false;
        window.addEventListener('keydown', () => { window.inputSeen = true; }, true);
        const Real = window.AudioContext;
        window.AudioContext = class extends Real {
          constructor(...a) {
            super(...a);
            if (!window.inputSeen) window.audioStartedBeforeInput = true;
            window.audio = this;
          }
          resume() {
            return super.resume().then((v) => { window.audioResumed = true; return v; });
          }
          createOscillator() {
            const o = super.createOscillator();
            const start = o.start.bind(o);
            o.start = (...a) => { window.tones += 1; return start(...a); };
            return o;
          }
        };
      });
      await page.goto(browse.server.url);
      await waitForState(page, 'waiting', 60000);
      const refuseTheWord = async () => {
        await keys(page, { code: 'KeyN', key: 'т' }, 'Enter', 'Down', 'Enter', 'Enter', 'Up');
      };
      await keys(page, 'Down', 'Right');
      await refuseTheWord();
      assert.equal(await page.evaluate(() => window.tones), 0, 'no beep with the sound off');
      await keys(page, { code: 'KeyS', key: 's', ctrl: true });
      // The page beeps once the browser has let its audio start, which the first key asked
      // for; the page learns it in the same moment as this hook.
      await page.waitForFunction(() => window.audioResumed === true, { timeout: 30000 });
      await refuseTheWord();
      assert.ok(await page.evaluate(() => window.tones) > 0, 'beeps with the sound on');
      assert.equal(await page.evaluate(() => window.audioStartedBeforeInput), false,
                   'Web Audio waits for the first key');
      // A running audio context costs processor time even in silence: it rests between beeps.
      await page.waitForFunction(() => window.audio.state === 'suspended', { timeout: 20000 });
      // ...and wakes for the next one.
      const before = await page.evaluate(() => window.tones);
      await refuseTheWord();
      await page.waitForFunction((n) => window.tones > n && window.audio.state === 'suspended',
                                 { timeout: 20000 }, before);
    } finally {
      await browse.close();
    }
  },

  // Esc at rest ends the game: the canvas shows it, keys and clicks do nothing any more, and
  // the line under the canvas starts a new one.
  async ended_page() {
    await withGame(scripted(), async (page) => {
      await press(page, Keys.Escape);
      await waitForState(page, 'ended');
      const ended = await picture(page);
      assert.ok(await page.$eval('#screen', (c) => c.classList.contains('ended') &&
                                 getComputedStyle(c).filter !== 'none'), 'the canvas greyed');
      assert.ok(await page.$eval('#restart', (p) => !p.hidden && p.offsetHeight > 0),
                'the line to start again');
      // Listeners added now run after the page's own (on the window, and on the canvas for a
      // click), so their count says that the page has handled each input.
      await recordPosts(page);
      await page.evaluate(() => {
        window.inputsHandled = 0;
        for (const kind of ['keydown', 'pointerdown'])
          window.addEventListener(kind, () => { window.inputsHandled += 1; });
      });
      await press(page, Keys.Escape);
      await press(page, { code: 'KeyC', key: 'c' });
      await click(page, 40, 186);
      await page.waitForFunction(() => window.inputsHandled === 3, { timeout: 20000, polling: 20 });
      // ...and whatever its listeners left for the next frame has run.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
      assert.deepEqual(await page.evaluate(() => window.zurvoPosted), [],
                       'nothing goes to the game after the end');
      assertSamePicture(await picture(page), ended, 'keys and clicks after the end');
      assert.equal(await gameState(page), 'ended');
      await Promise.all([page.waitForNavigation(), page.click('#again')]);
      await waitForState(page, 'waiting', 60000);
    });
  },

  // A game step by taps on a phone gives the same game as by mouse at scale 1: each tap hits
  // the picture's pixel under the finger.
  async touch_game() {
    let byMouse = null;
    await withGame(scripted(), async (page) => { byMouse = await scriptedStep(page, 'mouse'); });
    assert.deepEqual(byMouse.board, [Empty, ' СА  ', 'КОШКА', Empty, Empty]);
    assert.deepEqual([byMouse.player, byMouse.computer], ['СОК', 'ША']);
    await withGame(scripted(), async (page) => {
      assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true,
                   'a touch screen');
      // On this phone the pad is the game's view: the picture is a tap away.
      await showPicture(page);
      const byTap = await scriptedStep(page, 'tap');
      assert.deepEqual(byTap.board, byMouse.board);
      assert.deepEqual([byTap.player, byTap.computer], [byMouse.player, byMouse.computer]);
      assertSamePicture(byTap.picture, byMouse.picture, 'the game after the taps');
      assert.equal(await scrolls(page), false, 'the page does not scroll');
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('screen')).touchAction), 'none');
      assert.ok(await page.evaluate(() => getComputedStyle(document.getElementById('taps')).display !== 'none'),
                'the line for touch players is shown');
    }, Phone);
  },

  // The picture fits the window at its largest (or at the whole factor just below it), centred,
  // without scrolling; and a change of the window fits it again.
  async fit_any_screen() {
    // Each window differs in size from the one before: the emulation of a new pixel ratio alone
    // reaches the page with no event, where a real browser's zoom or move to another screen
    // sends one.
    const cases = [
      [{ width: 320, height: 480, deviceScaleFactor: 1, isMobile: true, hasTouch: true }, null],
      [Phone, null],
      [{ width: 320, height: 480, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, null],
      [{ width: 480, height: 320, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, null],
      [DesktopViewport, 1],
      [{ width: 1280, height: 800, deviceScaleFactor: 1 }, null],
      [{ width: 440, height: 760, deviceScaleFactor: 2 }, 2],
      [{ width: 2560, height: 1440, deviceScaleFactor: 2 }, null],
    ];
    const browse = await openBrowser({ site, routes: scripted() });
    try {
      const page = await openGame(browse);
      await waitForState(page, 'waiting', 60000);
      for (const [viewport, factor] of cases) {
        const what = JSON.stringify(viewport);
        await page.setViewport(viewport);
        // The fit done for this window: its size and ratio as the page last placed the canvas.
        await page.waitForFunction((v) => Number(document.body.dataset.ratio) ===
                                   v.deviceScaleFactor &&
                                   document.body.dataset.view === `${v.width}x${v.height}`,
                                   { polling: 20, timeout: 30000 }, viewport);
        await showPicture(page);
        const box = await canvasBox(page);
        const ratio = viewport.deviceScaleFactor;
        if (factor !== null) assert.equal(box.factor, factor, what);
        assert.equal(box.deviceW, Math.round(Width * box.factor), what);
        assert.equal(box.deviceH, Math.round(Height * box.factor), what);
        assert.ok(Math.abs(box.w * ratio - box.deviceW) < 0.1,
                  `${what}: one device pixel a store pixel`);
        // The touch pad may take a side of a landscape window.
        const width = viewport.width - box.sideW;
        assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.w <= width + 0.01 &&
                  box.y + box.h + box.belowH <= viewport.height + 0.01, `${what}: fits`);
        // Centred across; the largest fit, or a whole factor that gave up less than a tenth.
        assert.ok(Math.abs(box.x - (width - box.w) / 2) <= 1, `${what}: centred`);
        const largest = Math.min(width / Width, (viewport.height - box.belowH) / Height);
        const exact = largest * ratio;
        assert.ok(Math.abs(box.factor - exact) < 1e-6 ||
                  (Number.isInteger(box.factor) && box.factor === Math.floor(exact + 1e-9) &&
                   box.factor >= 0.9 * exact), `${what}: factor ${box.factor} of ${exact}`);
        assert.equal(await scrolls(page), false, `${what}: no scrolling`);
        // The game's picture is what the canvas shows, whatever the scale: its first pixels.
        // (A change of touch emulation loads the page afresh: its game draws its picture again.)
        await page.waitForFunction(() => performance.getEntriesByName('zurvo-first-frame').length,
                                   { polling: 20, timeout: 30000 });
        const shot = await picture(page, 'game');
        assert.deepEqual(shot.pixel(0, 0), colors.navy, what);
      }
    } finally {
      await browse.close();
    }
  },

  // At devicePixelRatio 2 the canvas holds the desktop's picture enlarged twice, pixel for pixel.
  async sharp_at_ratio_2() {
    const routes = scripted();
    await withGame(routes, async (page) => {
      const game = await picture(page, 'game');
      assertSamePicture(game, desktopStartPicture(routes['/ZURVOD.TXT']), 'the game\'s picture');
      const shown = await picture(page);
      assert.deepEqual([shown.width, shown.height], [2 * Width, 2 * Height]);
      let wrong = 0, first = null;
      for (let y = 0; y < shown.height; ++y)
        for (let x = 0; x < shown.width; ++x)
          if (!same(shown.pixel(x, y), game.pixel(x >> 1, y >> 1))) {
            if (!first) first = [x, y, shown.pixel(x, y), game.pixel(x >> 1, y >> 1)];
            ++wrong;
          }
      assert.equal(wrong, 0, `pixels not enlarged twice, the first ${JSON.stringify(first)}`);
    }, { width: Width, height: 760, deviceScaleFactor: 2 });
  },

  // After a first visit the game starts with the network switched off.
  async offline() {
    const wordList = scriptedWordList(temp);
    await withGame({}, async (page) => {
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                 { timeout: 60000 });
      await page.setOfflineMode(true);
      await page.reload();
      await waitForState(page, 'waiting', 60000);
      assertSamePicture(await picture(page), desktopStartPicture(wordList),
                        'the start screen offline');
      const failed = await page.evaluate(() => fetch('index.html?fresh').then(() => 'cached',
                                                                               () => 'failed'));
      assert.equal(failed, 'cached', 'the page is kept whatever its query');
    }, DesktopViewport, scriptedSite(wordList));
  },

  // A new version of the site replaces the offline copy whole: the page opened afresh is the
  // new one, and only the new version's cache is left.
  async new_version() {
    const copy = scriptedSite(scriptedWordList(temp));
    const browse = await openBrowser({ site: copy });
    try {
      const page = await openGame(browse);
      await waitForState(page, 'waiting', 60000);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                 { timeout: 60000 });
      const cachesOf = () => page.evaluate(() => caches.keys());
      const [oldCache] = await cachesOf();
      // The next version: a changed page, and the service worker with its new version name.
      siteCopy(copy, copy, { 'index.html': readFileSync(join(site, 'index.html'), 'utf8')
        .replace('<body', '<!-- the next version -->\n<body') });
      await page.reload();
      await page.waitForFunction(
        () => document.documentElement.innerHTML.includes('the next version'),
        { timeout: 60000, polling: 100 });
      await waitForState(page, 'waiting', 60000);
      const kept = await cachesOf();
      assert.equal(kept.length, 1, 'only the new version is kept');
      assert.notEqual(kept[0], oldCache, 'only the new version is kept');
      await page.setOfflineMode(true);
      await page.reload();
      await waitForState(page, 'waiting', 60000);
      assert.ok(await page.evaluate(() => document.documentElement.innerHTML.includes(
        'the next version')), 'offline, the new version');
    } finally {
      await browse.close();
    }
  },

  // The page can be installed: the manifest has what the browser needs, and Chromium agrees.
  async installable() {
    await withGame({}, async (page) => {
      const manifest = await page.evaluate(() =>
        fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.text()));
      const m = JSON.parse(manifest);
      assert.ok(m.name && m.short_name, 'names');
      assert.equal(m.display, 'standalone');
      assert.equal(m.theme_color.toLowerCase(), '#000080');
      assert.ok(m.start_url, 'a start address');
      const big = m.icons.filter((i) => i.type === 'image/png' &&
                                 i.sizes.split(' ').some((s) => parseInt(s, 10) >= 192));
      assert.ok(big.length > 0, 'an icon of 192 pixels or more');
      for (const icon of m.icons) {
        const size = await page.evaluate((src) => new Promise((resolve) => {
          const img = new Image();
          img.onload = () => resolve(`${img.naturalWidth}x${img.naturalHeight}`);
          img.onerror = () => resolve('broken');
          img.src = src;
        }), icon.src);
        assert.equal(size, icon.sizes, `the icon ${icon.src}`);
      }
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                 { timeout: 60000 });
      const client = await page.createCDPSession();
      const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'Chromium finds the page installable');
    });
  },

  // While the page is hidden the game does not run on: the computer's move waits, and when the
  // page is shown again it is made, once. A page opened hidden starts when it is shown.
  async hidden_tab() {
    const routes = scripted();
    const browse = await openBrowser({ site, routes });
    try {
      const page = await browse.browser.newPage();
      await page.setViewport(DesktopViewport);
      await page.evaluateOnNewDocument(() => {
        window.zurvoHidden = true;
        Object.defineProperty(document, 'hidden', { configurable: true,
                                                     get: () => window.zurvoHidden });
      });
      await page.evaluateOnNewDocument(() => { window.zurvoTrace = []; });
      await recordPosts(page, true);
      await page.goto(browse.server.url);
      // The program is loaded and has the word list: only the page's being hidden holds the
      // start, until the page tells the game it is shown.
      await page.waitForFunction(() => zurvoTrace.some((e) => e[1] === 'held'),
                                 { timeout: 60000, polling: 20 });
      await stayHidden(page);
      assert.ok(!(await page.evaluate(() => window.zurvoPosted)).includes('shown'),
                'the game is not told the page is shown');
      assert.equal(await gameState(page), 'loading', 'not started while hidden');
      await page.evaluate(() => {
        window.zurvoHidden = false;
        document.dispatchEvent(new Event('visibilitychange'));
      });
      await waitForState(page, 'waiting', 60000);
      assertSamePicture(await picture(page), desktopStartPicture(routes['/ZURVOD.TXT']),
                        'the start screen once shown');
    } finally {
      await browse.close();
    }

    await withGame(scripted(), async (page) => {
      const s = await Screen.of(page);
      await recordPosts(page);
      await takeHidden(page, true);
      await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
      await press(page, Keys.Space);
      await waitForState(page, 'busy');
      // Parked at its first yield: no picture change while hidden, however long it stays so.
      await page.waitForFunction(() => zurvoTrace.some((e) => e[1] === 'parked') ||
                                 document.body.dataset.state !== 'busy',
                                 { timeout: 60000, polling: 20 });
      assert.equal(await gameState(page), 'busy', 'the move waits for the page to be shown');
      // The game waits for the page's answer to its yield; a change that leaves the page hidden
      // does not give it.
      const before = await page.evaluate(() => zurvoTrace.length);
      await stayHidden(page);
      assert.ok(!(await page.evaluate(() => window.zurvoPosted)).includes('go'),
                'the parked game is not let go while hidden');
      assert.equal(await page.evaluate(() => zurvoTrace.length), before, 'nothing runs hidden');
      assert.equal(await gameState(page), 'busy');
      assert.deepEqual(await s.board(), StartBoard, 'no move made while hidden');
      await showAgain(page);
      await waitForState(page, 'waiting', 60000);
      // The computer may take either of its words; it takes one, and its letter is on the board.
      const word = await s.text(363, 44, 2);
      assert.ok(['ША', 'ОН'].includes(word), `the computer's move: ${word}`);
      assert.equal(await s.text(363, 66, 2), '  ', 'one move, not two');
      const letters = (await s.board()).join('').replaceAll(' ', '');
      assert.equal(letters.length, 'КОШКА'.length + 1, 'one letter added');
    });
  },

  // The build catches C++ exceptions thrown below a yield to the browser.
  async exceptions() {
    const browse = await openBrowser({
      site: checks, routes: { '/index.html': join(here, 'exceptions.html') },
    });
    try {
      const page = await browse.browser.newPage();
      await page.goto(browse.server.url);
      await page.waitForFunction(() => window.printed.length > 0, { timeout: 60000 });
      assert.deepEqual(await page.evaluate(() => window.printed), ['caught: index 9 of 7']);
    } finally {
      await browse.close();
    }
  },
};

await runNamedTest('run.mjs', tests, temp);
