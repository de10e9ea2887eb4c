// The game for fingers and for screen readers. The game hands the page what a player sees
// (ZurvoPage.view, the JSON of src/screen/PlayerView.h) after each drawing that changes it; from
// it this script keeps up
//   - a pad for touch screens: the board as a 5×5 grid of large cells, the legend's five boxes
//     and the alphabet as buttons, each at least 44×44 CSS pixels on a phone in portrait; a tap
//     is the desktop's click on the centre pixel of that cell, box or letter, so the game's own
//     mouse handling decides what it does;
//   - the same grid for screen readers (cells named by row, column and letter, the cursor and
//     the traced cells marked), the panel's messages and the computer's move in live regions,
//     the played words and the scores as lists.
// It runs before zurvo-page.js, which asks it for the pad's layout in every fit of the picture.
'use strict';

(function () {
  const Alphabet = [...'АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ'];
  const Gap = 4;  // CSS pixels between the board and the boxes, and above the letters
  const MinPicture = 0.18;  // the least share of a portrait window's height for the picture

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

  // --- the pad -------------------------------------------------------------------------------
  const pad = $('pad'), below = $('below');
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
  const legendNames = [
    ['Новая игра', 'Новая игра'],
    ['Esc', 'Esc: отменить ход; вне хода — конец игры'],
    ['Пропуск', 'Пропуск хода'],
    ['Звук', 'Звук'],
    ['Уровень', 'Уровень'],
  ];
  const legend = make('div', { id: 'legend', class: 'later', role: 'group',
                               'aria-label': 'Кнопки игры' });
  const boxes = legendNames.map(([label, name], k) => {
    const b = make('button', { type: 'button', text: label });
    if (name !== label) b.setAttribute('aria-label', name);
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
  // The board, the legend and the alphabet are laid out only after the game's first picture,
  // one at a time (see zurvo-page.js).
  pad.append(make('div', { id: 'pad-top' }, board, legend), letters);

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

  // --- the view ------------------------------------------------------------------------------
  const panel = $('panel'), panelLines = $('panel-lines'), said = $('said');
  const playerList = $('player-words'), computerList = $('computer-words');
  const playerScore = $('player-score'), computerScore = $('computer-score');
  const settings = $('settings');

  const same = (a, b) => a && b && a[0] === b[0] && a[1] === b[1];
  const cellName = (r, c) => `ряд ${r}, столбец ${c}`;

  // The panel's lines as one text: a word broken at a line's end ("последо-", "вательно") is
  // joined again, blanks collapse.
  function panelText(lines) {
    let text = '';
    for (const raw of lines) {
      const line = raw.trim();
      if (!line) continue;
      if (/[а-яё]-$/i.test(text) && /^[а-яё]/.test(line)) text = text.slice(0, -1) + line;
      else text += (text ? ' ' : '') + line;
    }
    return text.replace(/\s+/g, ' ');
  }

  function words(list, items) {
    list.replaceChildren(...items.map((w) => make('li', { text: w })));
    if (items.length === 0) list.append(make('li', { text: 'пока нет слов' }));
  }

  const letterForm = (n) => (n % 10 === 1 && n % 100 !== 11 ? 'буква'
    : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 'буквы' : 'букв');

  let last = null;
  let lastMove = '';
  let lastPanel = '';

  function show(json) {
    const v = JSON.parse(json);
    targets = v.targets;
    const traced = v.traced;
    const focusInBoard = board.contains(document.activeElement);
    for (let r = 1; r <= 5; ++r)
      for (let c = 1; c <= 5; ++c) {
        const cell = cells[5 * (r - 1) + c - 1];
        const ch = v.board[r - 1][c - 1];
        const at = [r, c];
        const cursor = same(v.cursor, at);
        const step = traced.findIndex((t) => same(t, at));
        const placed = same(v.placed, at);
        const computer = v.computerMove && v.stage !== 'tracing' && same(v.computerMove.cell, at);
        let name = `${cellName(r, c)}, ${ch === ' ' ? 'пусто' : ch}`;
        if (placed) name += ', новая буква';
        if (step >= 0) name += `, ${step + 1}-я буква слова`;
        if (computer) name += ', ход компьютера';
        cell.textContent = ch === ' ' ? '' : ch;
        cell.setAttribute('aria-label', name);
        cell.setAttribute('aria-selected', String(step >= 0));
        if (cursor) cell.setAttribute('aria-current', 'true');
        else cell.removeAttribute('aria-current');
        cell.tabIndex = cursor ? 0 : -1;
        cell.classList.toggle('placed', placed);
        cell.classList.toggle('computer', !!computer);
      }
    // The focus follows the game's cursor while it is on the board.
    const cursorCell = cells[5 * (v.cursor[0] - 1) + v.cursor[1] - 1];
    if (focusInBoard && document.activeElement !== cursorCell) cursorCell.focus();

    letterButtons.forEach((b, k) => b.setAttribute('aria-pressed', String(Alphabet[k] === v.picked)));
    boxes[3].textContent = v.sound ? 'Звук вкл.' : 'Звук выкл.';
    boxes[4].textContent = `Уровень ${v.level}`;

    const text = panelText(v.panel);
    if (text !== lastPanel) {
      lastPanel = text;
      panel.textContent = text;
    }
    panelLines.replaceChildren(...v.panel.map((l) => make('div', { text: l })));

    // The computer's move is told once, when it is new.
    const m = v.computerMove;
    const move = m ? `${v.computerWords.length}:${m.word}:${m.cell}` : '';
    if (move !== lastMove) {
      lastMove = move;
      if (m && last)
        said.textContent = `Компьютер поставил букву ${m.letter} в ${cellName(...m.cell)}` +
                           ` и составил слово ${m.word}.`;
      else if (!m)
        said.textContent = '';
    }

    if (!last || last.playerWords.join() !== v.playerWords.join()) words(playerList, v.playerWords);
    if (!last || last.computerWords.join() !== v.computerWords.join())
      words(computerList, v.computerWords);
    playerScore.textContent = `${v.playerScore} ${letterForm(v.playerScore)}`;
    computerScore.textContent = `${v.computerScore} ${letterForm(v.computerScore)}`;
    settings.textContent = `Уровень ${v.level}, звук ${v.sound ? 'включён' : 'выключен'}.` +
      (v.stage === 'over' ? ' Игра окончена.' : v.stage === 'tracing'
        ? ' Идёт ход: отметьте буквы слова.' : '');
    last = v;
    document.body.dataset.stage = v.stage;
  }

  // --- layout --------------------------------------------------------------------------------
  // The pad on a touch screen: under the picture in portrait, at its right in landscape; the
  // cell size fills the width (8 letters a row) up to 56 px, and leaves the picture room.
  // Returns the width it takes at the right of the window.
  const coarse = window.matchMedia('(pointer: coarse)');
  function layout(viewW, viewH) {
    if (!coarse.matches) {
      document.body.dataset.pad = 'hidden';
      return 0;
    }
    const side = viewW > viewH;
    document.body.dataset.pad = side ? 'side' : 'below';
    const size = (cell) => {
      cell = Math.max(24, Math.min(56, cell));
      pad.style.setProperty('--cell', cell + 'px');
      return cell;
    };
    if (side) {
      size(Math.floor((viewH - 2 * Gap) / 9));
      return pad.offsetWidth + 2 * Gap;
    }
    // Under the picture, the pad leaves it at least MinPicture of the height.
    const cell = size(Math.floor((viewW - 2 * Gap) / 8));
    const excess = below.offsetHeight - (1 - MinPicture) * viewH;
    if (excess > 0) size(cell - Math.ceil(excess / 9));
    return 0;
  }
  coarse.addEventListener('change', () => window.dispatchEvent(new Event('resize')));

  window.ZurvoAccess = { show, layout };
})();
