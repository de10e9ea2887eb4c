// The game for fingers and for screen readers. The game hands the page what a player sees
// (ZurvoPage.view, the JSON of src/screen/PlayerView.h) after each drawing that changes it; from
// it this script keeps up
//   - a pad for touch screens: both sides' scores and latest words, the computer's last move
//     (its cells lit on the pad's board until the player's next step), the panel's lines, the
//     word being traced and a line that says what to tap next or why the last tap did nothing;
//     the board as a 5×5 grid of large cells, the legend's five boxes and the alphabet as
//     buttons, each at least 44×44 CSS pixels. A tap is the desktop's click on the centre pixel
//     of that cell, box or letter, so the game's own mouse handling decides what it does. Where
//     the picture beside the pad would be too small to read, the pad is the game's view and the
//     picture is one tap away;
//   - the same grid for screen readers (cells named by row, column and letter, the cursor and
//     the traced cells marked), the panel's messages, the pad's line and the computer's move in
//     live regions, the played words and the scores as lists.
// The page (zurvo-page.js) imports it, hands it each view and asks it for the pad's layout in
// every fit of the picture.
import { ZurvoConstants } from './zurvo-constants.js';
import { cellLabel, escBox, hintLine, moveLine, moveSaid, panelText, same, scoreText,
         settingsText } from './zurvo-names.js';

const Alphabet = [...'АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ'];
// CSS pixels: the least target, the space between the board and any other target, and the
// pad's rows of text (its style in index.html has the same).
const MinCell = 44, MaxCell = 56, BoardGap = 8, WideTextRows = 132;
// The least scale at which the picture can be read: a character cell of about 8×16 CSS px
// (7.3×14.5).
const Readable = 0.66;
const { Width, Height } = ZurvoConstants;  // the picture's, in its own pixels

const $ = (id) => document.getElementById(id);
const make = (tag, props = {}, ...children) => {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(props)) {
    if (k === 'class') e.className = v;
    else if (k === 'text') e.textContent = v;
    else e.setAttribute(k, v);
  }
  e.append(...children);
  return e;
};

// --- the pad ---------------------------------------------------------------------------
const pad = $('pad'), below = $('below'), body = document.body;
const board = make('div', { id: 'board', class: 'later', role: 'grid',
                            'aria-label': 'Поле 5 на 5', 'aria-describedby': 'board-help',
                            'data-game-keys': '' });
const cells = [];
for (let r = 1; r <= 5; ++r) {
  const row = make('div', { role: 'row' });
  for (let c = 1; c <= 5; ++c) {
    const cell = make('div', { role: 'gridcell', tabindex: r === 1 && c === 1 ? '0' : '-1' });
    cell.dataset.target = `cells:${5 * (r - 1) + c - 1}`;
    row.append(cell);
    cells.push(cell);
  }
  board.append(row);
}
const legend = make('div', { id: 'legend', class: 'later', role: 'group',
                             'aria-label': 'Кнопки игры' });
const boxes = ['Новая игра', 'Выход', 'Пропуск', 'Звук', 'Уровень'].map((label, k) => {
  const b = make('button', { type: 'button', text: label });
  b.dataset.target = `legend:${k}`;
  legend.append(b);
  return b;
});
const letters = make('div', { id: 'letters', class: 'later', role: 'group',
                               'aria-label': 'Алфавит' });
const letterButtons = Alphabet.map((ch, k) => {
  const b = make('button', { type: 'button', text: ch, 'aria-pressed': 'false' });
  b.dataset.target = `letters:${k}`;
  letters.append(b);
  return b;
});

// The scores and words of both sides, newest first; the computer's last move.
const side = (id, who) => {
  const score = make('b', { class: 'score', text: '0' });
  const list = make('span', { class: 'words' });
  const line = make('div', { id, class: 'side' }, make('span', { class: 'who', text: who }),
                    score, list);
  return { line, score, list };
};
const you = side('pad-you', 'Вы'), computer = side('pad-computer', 'Компьютер');
const toPicture = make('button', { id: 'to-picture', type: 'button', text: 'Картинка',
                                   'aria-label': 'Картинка игры вместо кнопок' });
const bar = make('div', { id: 'pad-bar', class: 'later', 'aria-hidden': 'true' },
                 make('div', { class: 'sides' }, you.line, computer.line));
const move = make('div', { id: 'pad-move', 'aria-hidden': 'true' });
const panelLines = make('div', { id: 'panel-lines', class: 'later', 'aria-hidden': 'true' });
// The word being traced, the line of what to tap next (or why the last tap did nothing, or
// at the end who won), and at the end a new game; the end's row has room for more buttons.
const word = make('div', { id: 'pad-word', 'aria-hidden': 'true' });
const hint = make('div', { id: 'pad-hint', role: 'status' });
const again = make('button', { id: 'pad-new', type: 'button', text: 'Новая игра' });
again.dataset.target = 'legend:0';
const end = make('div', { id: 'pad-end' }, again);
// The line of what to tap first: what comes and goes under it does not move it.
const lines = make('div', { id: 'pad-lines', class: 'later' }, hint, move, word, end);
const tools = make('div', { id: 'pad-tools', class: 'later' }, toPicture);
// The board, the legend and the alphabet are laid out only after the game's first picture,
// one at a time (see zurvo-page.js).
pad.append(bar, tools, panelLines, lines, board, legend, letters);

// Where each target clicks on the picture: the game gives it with its view; before the
// first view no target acts.
let targets = null;
function clickTarget(el) {
  if (!targets || !window.ZurvoPage) return;
  const [kind, k] = el.dataset.target.split(':');
  const [x, y] = targets[kind][Number(k)];
  ZurvoPage.click(x, y);
}

// A finger or a mouse acts when it goes down, at once; the click the browser makes of it
// afterwards is skipped. A click with no pointer before it (Enter or Space on a button, a
// screen reader, voice control, switch access) acts too.
let pressed = null;
pad.addEventListener('pointerdown', (e) => {
  const el = e.target.closest('[data-target]');
  if (!el || (e.pointerType !== 'mouse' && !e.isPrimary)) return;
  e.preventDefault();
  pressed = el;
  clickTarget(el);
});
pad.addEventListener('click', (e) => {
  const el = e.target.closest('[data-target]');
  if (!el) return;
  if (pressed === el && e.detail > 0) {
    pressed = null;
    return;
  }
  pressed = null;
  clickTarget(el);
});
pad.addEventListener('contextmenu', (e) => e.preventDefault());

// The picture instead of the pad, and back, where the pad is the game's view.
const toPad = $('to-pad');
function showPicture(shown) {
  if (shown) body.dataset.show = 'picture';
  else delete body.dataset.show;
  window.dispatchEvent(new Event('resize'));
  (shown ? toPad : toPicture).focus({ preventScroll: true });
}
toPicture.addEventListener('click', () => showPicture(true));
toPad.addEventListener('click', () => showPicture(false));

// --- the view ------------------------------------------------------------------------------
const panel = $('panel'), said = $('said');
const playerList = $('player-words'), computerList = $('computer-words');
const playerScore = $('player-score'), computerScore = $('computer-score');
const settings = $('settings');

function words(list, items) {
  list.replaceChildren(...items.map((w) => make('li', { text: w })));
  if (items.length === 0) list.append(make('li', { text: 'пока нет слов' }));
}

// The word traced so far, letter by letter, the new letter marked.
function showWord(v) {
  if (v.stage !== 'tracing') {
    word.replaceChildren();
    return;
  }
  const letters = [...v.word].map((ch, i) => make('span', {
    class: same(v.traced[i], v.placed) ? 'new' : '', text: ch }));
  word.replaceChildren(make('span', { class: 'label', text: 'Слово:' }),
                       ...(letters.length ? letters : [make('span', { class: 'none', text: '—' })]));
}

function sideWords(s, score, items) {
  s.score.textContent = String(score);
  s.list.replaceChildren(...[...items].reverse().map((w) => make('span', { text: w })));
}

let last = null;
let lastMove = '';
let lastPanel = '';
let lastHint = '';

function show(json) {
  const v = JSON.parse(json);
  targets = v.targets;
  const traced = v.traced;
  const m = v.computerMove;
  const lit = m && m.onView ? m.path : [];
  const focusInBoard = board.contains(document.activeElement);
  for (let r = 1; r <= 5; ++r)
    for (let c = 1; c <= 5; ++c) {
      const cell = cells[5 * (r - 1) + c - 1];
      const ch = v.board[r - 1][c - 1];
      const at = [r, c];
      const cursor = same(v.cursor, at);
      const step = traced.findIndex((t) => same(t, at));
      const placed = same(v.placed, at);
      const computerWord = lit.some((p) => same(p, at));
      const computerLetter = computerWord && same(m.cell, at);
      const name = cellLabel(r, c, ch, { placed, step, computerLetter, computerWord });
      cell.textContent = ch === ' ' ? '' : ch;
      if (step >= 0) cell.dataset.step = String(step + 1);
      else delete cell.dataset.step;
      cell.setAttribute('aria-label', name);
      cell.setAttribute('aria-selected', String(step >= 0));
      if (cursor) cell.setAttribute('aria-current', 'true');
      else cell.removeAttribute('aria-current');
      cell.tabIndex = cursor ? 0 : -1;
      cell.classList.toggle('placed', placed);
      cell.classList.toggle('computer-word', computerWord && !computerLetter);
      cell.classList.toggle('computer-letter', computerLetter);
    }
  // The focus follows the game's cursor while it is on the board.
  const cursorCell = cells[5 * (v.cursor[0] - 1) + v.cursor[1] - 1];
  if (focusInBoard && document.activeElement !== cursorCell) cursorCell.focus();

  letterButtons.forEach((b, k) => b.setAttribute('aria-pressed', String(Alphabet[k] === v.picked)));
  // The Esc box cancels a move under way and otherwise ends the game.
  const esc = escBox(v.stage);
  boxes[1].textContent = esc.text;
  boxes[1].setAttribute('aria-label', esc.label);
  boxes[3].textContent = v.sound ? 'Звук вкл.' : 'Звук выкл.';
  boxes[4].textContent = `Уровень ${v.level}`;

  const text = panelText(v.panel);
  if (text !== lastPanel) {
    lastPanel = text;
    panel.textContent = text;
  }
  panelLines.replaceChildren(...v.panel.map((l) => make('div', { text: l })));

  // The computer's move is told once, when it is new.
  const moveKey = m ? `${v.computerWords.length}:${m.word}:${m.cell}` : '';
  const moveText = m ? moveSaid(m) : '';
  if (moveKey !== lastMove) {
    lastMove = moveKey;
    if (m && last) said.textContent = moveText;
    else if (!m) said.textContent = '';
  }
  move.textContent = m ? moveLine(m) : '';
  move.classList.toggle('fresh', !!(m && m.onView));

  sideWords(you, v.playerScore, v.playerWords);
  sideWords(computer, v.computerScore, v.computerWords);
  showWord(v);
  const { text: line, refused } = hintLine(v);
  hint.classList.toggle('refusal', refused);
  if (line !== lastHint) {
    lastHint = line;
    hint.textContent = line;
  }

  if (!last || last.playerWords.join() !== v.playerWords.join()) words(playerList, v.playerWords);
  if (!last || last.computerWords.join() !== v.computerWords.join())
    words(computerList, v.computerWords);
  playerScore.textContent = scoreText(v.playerScore);
  computerScore.textContent = scoreText(v.computerScore);
  settings.textContent = settingsText(v);
  last = v;
  body.dataset.stage = v.stage;
  if (v.winner) body.dataset.winner = v.winner;
  else delete body.dataset.winner;
}

// --- layout --------------------------------------------------------------------------------
// On a touch screen the pad goes under the picture in portrait ('below') and at its right in
// landscape ('side'), with cells as large as leave the picture readable; where no cell of
// MinCell does, the pad alone is the game's view ('only', the picture a tap away), its cells
// as large as the window allows. The sizes of the pad's rows are its style's (index.html).
// Returns the width the pad takes at the right of the window.
const coarse = window.matchMedia('(pointer: coarse)');
const cellFor = (cell) => Math.max(24, Math.min(MaxCell, Math.floor(cell)));
// On the body, so that what stands beside the pad can take its measure too.
function setCell(cell) {
  body.style.setProperty('--cell', cell + 'px');
}
// `shown` gives the scale at which the page shows the picture for the largest that fits.
function layout(viewW, viewH, shown = (scale) => scale) {
  // The picture's scale in the room the pad leaves it.
  const scaleIn = (w, h) => shown(Math.min(w / Width, h / Height));
  if (!coarse.matches) {
    body.dataset.pad = 'hidden';
    return 0;
  }
  const wide = viewW > viewH;
  body.dataset.shape = wide ? 'wide' : 'tall';
  const picture = body.dataset.show === 'picture';
  if (wide) {
    body.dataset.pad = 'side';
    // Eight letters high, and the text rows over the board's five cells, 4 px from the
    // window's top and bottom.
    const fit = cellFor(Math.min((viewH - 8) / 8, (viewH - 8 - WideTextRows) / 5));
    for (let cell = fit; cell >= MinCell; --cell) {
      setCell(cell);
      const padW = pad.offsetWidth + 2 * BoardGap;
      if (scaleIn(viewW - padW, viewH - below.offsetHeight) >= Readable) return padW;
    }
    body.dataset.pad = 'only';
    setCell(fit);
    return 0;
  }
  body.dataset.pad = 'below';
  // Eight letters across the window, less the 4 px at each side.
  const across = cellFor((viewW - 8) / 8);
  for (let cell = across; cell >= MinCell; --cell) {
    setCell(cell);
    if (scaleIn(viewW, viewH - below.offsetHeight) >= Readable) return 0;
  }
  body.dataset.pad = 'only';
  const cell = across;
  setCell(cell);
  if (!picture) {
    // All of it on the screen: the cells give up what does not fit.
    const excess = below.offsetHeight - viewH;
    if (excess > 0) setCell(cellFor(cell - excess / 9));
  }
  return 0;
}
coarse.addEventListener('change', () => window.dispatchEvent(new Event('resize')));

export { show, layout };
