// The whole game on a phone's pad, in Chromium headless with touch. Each test is run by name, as
// tests/web/run.mjs's are:
//
//   node tests/web/phone.mjs NAME
//
// The word list is the scripted game's: the start word КОШКА in the middle row, the computer can
// play only ША and ОН (ША first), the player's words СОК and НОША stand where the computer never
// looks. Cells are named "row,column" from 1 at the top left, as the pad's board counts them.
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import {
  openBrowser, openGame, runNamedTest, scriptedWordList, settle, waitForState,
} from './browser.mjs';

const site = process.env.ZURVO_WEB_SITE;
const temp = mkdtempSync(join(tmpdir(), 'zurvo-phone-test-'));

const touch = (width, height, deviceScaleFactor) => ({ width, height, deviceScaleFactor,
                                                       isMobile: true, hasTouch: true });
const Phone = touch(360, 640, 3);
// The four of the goals, and a small phone in landscape, where the pad stands alone.
const Sizes = [Phone, touch(390, 844, 3), touch(844, 390, 3), touch(768, 1024, 2),
               touch(640, 360, 2)];

async function withGame(body, viewport = Phone) {
  const browse = await openBrowser({ site, routes: { '/ZURVOD.TXT': scriptedWordList(temp) } });
  try {
    const page = await openGame(browse, '', viewport);
    await waitForState(page, 'waiting', 60000);
    // The pad whole, and the game's first view shown on it.
    await page.waitForFunction(() => document.body.dataset.whole !== undefined &&
                               document.body.dataset.stage, { polling: 20 });
    await body(page);
    assert.deepEqual(page.consoleLines.filter((l) => /error/i.test(l)), [], 'no errors');
  } finally {
    await browse.close();
  }
}

// The element of a target of the pad: a board cell "r,c", a legend box "legend:k", a letter of
// the alphabet, or an element by "#id".
const findTarget = (t) => (t.startsWith('#') ? document.querySelector(t)
  : /^\d,\d$/.test(t) ? document.querySelectorAll('#board [role="gridcell"]')[5 * (t[0] - 1) + (t[2] - 1)]
    : /^legend:/.test(t) ? document.querySelectorAll('#legend button')[Number(t.slice(7))]
      : [...document.querySelectorAll('#letters button')].find((b) => b.textContent === t));

async function tap(page, target) {
  const box = await page.evaluate((t, find) => {
    const r = eval(find)(t).getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, target, findTarget.toString());
  await page.touchscreen.tap(box.x, box.y);
  await settle(page);
}

async function taps(page, list) {
  for (const t of list) await tap(page, t);
}

// What the pad shows, read from the page (never from the picture).
function padState(page) {
  return page.evaluate(() => {
    const text = (sel) => document.querySelector(sel).textContent;
    const cells = [...document.querySelectorAll('#board [role="gridcell"]')];
    const marked = (cls) => cells.flatMap((c, i) => c.classList.contains(cls)
      ? [`${Math.floor(i / 5) + 1},${i % 5 + 1}`] : []);
    const words = (sel) => [...document.querySelectorAll(`${sel} .words span`)]
      .map((s) => s.textContent);
    return {
      hint: text('#pad-hint'),
      hintRole: document.getElementById('pad-hint').getAttribute('role'),
      refusal: document.getElementById('pad-hint').classList.contains('refusal'),
      move: text('#pad-move'),
      word: [...document.querySelectorAll('#pad-word span:not(.label):not(.none)')]
        .map((s) => (s.classList.contains('new') ? `[${s.textContent}]` : s.textContent)).join(''),
      steps: cells.flatMap((c, i) => c.dataset.step
        ? [[Number(c.dataset.step), `${Math.floor(i / 5) + 1},${i % 5 + 1}`]] : [])
        .sort((a, b) => a[0] - b[0]).map(([, at]) => at),
      computerWord: marked('computer-word'), computerLetter: marked('computer-letter'),
      board: [0, 1, 2, 3, 4].map((r) => cells.slice(5 * r, 5 * r + 5)
        .map((c) => c.textContent || ' ').join('')),
      scores: [text('#pad-you .score'), text('#pad-computer .score')].map(Number),
      playerWords: words('#pad-you'), computerWords: words('#pad-computer'),
      panel: [...document.querySelectorAll('#panel-lines div')].map((d) => d.textContent),
      stage: document.body.dataset.stage,
    };
  });
}

const Start = ['     ', '     ', 'КОШКА', '     ', '     '];
// С above О, СОК traced: the computer answers with ША, its А at row 2, column 3.
const PlaySOK = ['С', '2,2', '2,2', '3,2', '3,1', '3,1'];

const tests = {
  // After the computer's move the pad names its letter, cell and word and lights its path (the
  // word maroon, the new letter purple) until the player's next tap; the name stays.
  async computer_move_lit() {
    await withGame(async (page) => {
      await taps(page, PlaySOK);
      let s = await padState(page);
      assert.equal(s.move, 'Компьютер: ША (буква А, ряд 2, столбец 3)');
      assert.deepEqual([s.computerWord, s.computerLetter], [['3,3'], ['2,3']]);
      assert.deepEqual(s.board, ['     ', ' СА  ', 'КОШКА', '     ', '     ']);
      await tap(page, 'Б');
      s = await padState(page);
      assert.deepEqual([s.computerWord, s.computerLetter], [[], []], 'unlit after a tap');
      assert.equal(s.move, 'Компьютер: ША (буква А, ряд 2, столбец 3)');
    });
  },

  // Whole games by taps, read from the page: the word being traced letter by letter with its
  // cells numbered in order and the new letter marked once traced; the scores and both sides'
  // words, newest first; at the end the winner beside the game's own end message, whose counts
  // are the scores; and the pad's new game.
  async whole_games_by_taps() {
    const games = [
      { what: 'the computer wins', moves: [PlaySOK, ['legend:2'], ['legend:2']],
        player: ['СОК'], computer: ['ОН', 'ША'], scores: [3, 4],
        winner: 'Выиграл компьютер: 3 : 4.' },
      { what: 'the player wins',
        moves: [PlaySOK, ['Н', '4,2', '4,2', '3,2', '3,3', '2,3', '2,3'], ['legend:2']],
        player: ['НОША', 'СОК'], computer: ['ОН', 'ША'], scores: [7, 4],
        winner: 'Вы выиграли: 7 : 4.' },
    ];
    for (const game of games)
      await withGame(async (page) => {
        // The word as it is traced: the placed С is the first letter, marked as new.
        await taps(page, ['С', '2,2']);
        assert.deepEqual((await padState(page)).word, '', game.what);
        const tracing = [['2,2', '[С]', ['2,2']], ['3,2', '[С]О', ['2,2', '3,2']],
                         ['3,1', '[С]ОК', ['2,2', '3,2', '3,1']]];
        for (const [cell, word, steps] of tracing) {
          await tap(page, cell);
          const s = await padState(page);
          assert.deepEqual([s.word, s.steps, s.stage], [word, steps, 'tracing'], cell);
        }
        await tap(page, '3,1');
        for (const move of game.moves.slice(1)) await taps(page, move);
        const s = await padState(page);
        assert.equal(s.stage, 'over', game.what);
        assert.deepEqual([s.playerWords, s.computerWords, s.scores],
                         [game.player, game.computer, game.scores], game.what);
        assert.equal(s.hint.replace(/\u00a0/g, ' '), game.winner, game.what);
        assert.equal(s.panel[0], ' Конец игры. Выход - Esc. ');
        assert.deepEqual([s.panel[1].match(/букв (\d+) \./)[1], s.panel[2].match(/букв (\d+) \./)[1]]
          .map(Number), s.scores, `${game.what}: the end message's counts`);
        await tap(page, '#pad-new');
        const fresh = await padState(page);
        assert.deepEqual([fresh.stage, fresh.board, fresh.scores], ['placing', Start, [0, 0]]);
      });
  },

  // Each refused tap says why in the pad's line (a polite live region), in words of taps, until
  // the next tap; the game's panel keeps its own texts.
  async refusals_explained() {
    const cases = [
      [['1,1'], 'Сначала выберите букву в алфавите.'],
      [['С', '1,1'], 'Рядом нет буквы: нужна клетка рядом с буквой.'],
      [['С', '3,1'], 'Клетка занята: нужна пустая клетка рядом с буквой.'],
      [['С', '2,2', '2,4'], 'В этой клетке нет буквы.'],
      [['С', '2,2', '2,2', '3,2', '3,4'], 'Эта буква не рядом с последней.'],
      [['С', '2,2', '2,2', '3,2', '2,2'], 'Эта буква уже в слове.'],
      [['С', '2,2', '2,2', '2,2'], 'В слове нужны хотя бы две буквы.'],
      [['С', '2,2', '3,1', '3,2', '3,2'], 'Слово не прошло через новую букву: она снята.'],
      [['Я', '2,2', '2,2', '3,2', '3,2'], 'Такого слова нет в словаре: буква снята.'],
      [['С', '2,2', 'А'], 'Буква уже на поле: касайтесь букв слова или «Отменить».'],
      [['С', '2,2', 'legend:2'], 'Сначала сдайте слово или отмените ход.'],
    ];
    await withGame(async (page) => {
      for (const [list, why] of cases) {
        await taps(page, list);
        const s = await padState(page);
        assert.deepEqual([s.hint, s.refusal, s.hintRole], [why, true, 'status'], list.join(' '));
        // The word check's refusals have the panel's own message too.
        if (/словаре/.test(why)) assert.equal(s.panel[1], ' нет  в словаре.          ');
        // A word refused takes its letter back.
        if (/снята/.test(why)) assert.deepEqual(s.board, Start, list.join(' '));
        // The next tap forgets it: a letter picked, or the move under way cancelled.
        await tap(page, s.stage === 'tracing' ? 'legend:1' : 'Б');
        const next = await padState(page);
        assert.equal(next.refusal, false, `${list.join(' ')}: forgotten`);
        assert.doesNotMatch(next.hint, /Стрелк|Щелк|мыш|Enter|клавиш/, 'words of taps');
        assert.deepEqual(next.board, Start);
      }
    });
  },

  // At five sizes, in a move: every target at least 44×44 CSS px, the board at least 8 px from
  // every other target, nothing to scroll, and the scores, the latest words of both sides, the
  // computer's last word and the word being traced as text of at least 14 px on the screen.
  // Where the picture would be too small to read the pad is the game's view and the picture a
  // tap away and back; elsewhere both show, the picture at a readable size.
  async targets_at_each_size() {
    for (const viewport of Sizes)
      await withGame(async (page) => {
        const what = `${viewport.width}×${viewport.height}`;
        await taps(page, [...PlaySOK, 'Н', '4,2', '4,2', '3,2']);
        const m = await page.evaluate(() => {
          const shown = (el) => {
            const r = el.getBoundingClientRect();
            return r.width > 0 && r.height > 0 && getComputedStyle(el).visibility !== 'hidden';
          };
          const targets = [...document.querySelectorAll('button, a, [role="gridcell"]')]
            .filter(shown).map((t) => [t, t.getBoundingClientRect()]);
          const board = document.getElementById('board').getBoundingClientRect();
          const gaps = targets.filter(([t]) => !t.closest('#board')).map(([, r]) => Math.hypot(
            Math.max(board.left - r.right, r.left - board.right, 0),
            Math.max(board.top - r.bottom, r.top - board.bottom, 0)));
          const text = (sel) => {
            const el = document.querySelector(sel), r = el.getBoundingClientRect();
            return { text: el.textContent, px: parseFloat(getComputedStyle(el).fontSize),
                     onScreen: shown(el) && r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight &&
                               r.right <= innerWidth };
          };
          const e = document.scrollingElement;
          const c = document.getElementById('screen').getBoundingClientRect();
          return {
            small: targets.filter(([, r]) => r.width < 44 || r.height < 44)
              .map(([t, r]) => `${t.textContent} ${r.width}×${r.height}`),
            count: targets.length, gap: Math.min(...gaps),
            texts: { you: text('#pad-you .score'), computer: text('#pad-computer .score'),
                     yourWord: text('#pad-you .words span'),
                     computerWord: text('#pad-computer .words span'),
                     traced: text('#pad-word span:not(.label)') },
            scrolls: e.scrollHeight > innerHeight || e.scrollWidth > innerWidth,
            hintCut: (({ scrollHeight, clientHeight }) => scrollHeight > clientHeight)(
              document.getElementById('pad-hint')),
            picture: shown(document.getElementById('screen')) ? c.width / 440 : 0,
            padOnly: document.body.dataset.pad === 'only',
          };
        });
        assert.deepEqual(m.small, [], `${what}: targets under 44×44`);
        assert.ok(m.count >= 62, `${what}: ${m.count} targets`);
        assert.ok(m.gap >= 8, `${what}: ${m.gap} px between the board and a target`);
        assert.equal(m.scrolls, false, `${what}: no scrolling`);
        assert.equal(m.hintCut, false, `${what}: the line of what to tap shown whole`);
        const expected = { you: '3', computer: '2', yourWord: 'СОК', computerWord: 'ША',
                           traced: 'Н' };
        for (const [k, t] of Object.entries(m.texts))
          assert.deepEqual([t.text, t.px >= 14, t.onScreen], [expected[k], true, true],
                           `${what}: ${k}, ${t.px} px`);
        if (!m.padOnly) {
          assert.ok(m.picture >= 0.66, `${what}: the picture at scale ${m.picture}`);
          return;
        }
        assert.equal(m.picture, 0, `${what}: no second, unreadable copy of the game`);
        await tap(page, '#to-picture');
        const picture = await page.evaluate(() => {
          const c = document.getElementById('screen').getBoundingClientRect();
          const pad = document.getElementById('pad').getBoundingClientRect();
          const back = document.getElementById('to-pad').getBoundingClientRect();
          return { scale: c.width / 440, bottom: c.bottom, pad: pad.height,
                   back: [back.width, back.height, back.top >= c.bottom, back.bottom <= innerHeight] };
        });
        // As large as the window leaves it beside the way back: in portrait its whole width.
        const least = viewport.width > viewport.height ? 0.5 : 0.8;
        assert.ok(picture.scale > least && picture.bottom <= viewport.height, `${what}: the picture`);
        assert.deepEqual([picture.pad, picture.back[2], picture.back[3]], [0, true, true],
                         `${what}: the picture alone, the way back under it`);
        assert.ok(picture.back[0] >= 44 && picture.back[1] >= 44, `${what}: the way back's size`);
        await tap(page, '#to-pad');
        assert.equal((await padState(page)).word, '[Н]О', `${what}: back on the pad, mid-move`);
      }, viewport);
  },
};

await runNamedTest('phone.mjs', tests, temp);
