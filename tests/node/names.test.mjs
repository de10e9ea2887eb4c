// The words the page says beside the picture: Russian counts, the panel's lines as one text, the
// board's cells for screen readers, the computer's move, and a line for every reason the
// program gives for a refused step.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { load, probe } from './page.mjs';

const names = await load('zurvo-names.js');
const { letterForm, scoreText, panelText, cellLabel, Refusals, nextTap, hintLine, moveSaid,
        moveLine, settingsText, escBox } = names;

test('letters counted as Russian counts them', () => {
  const cases = [[0, 'букв'], [1, 'буква'], [2, 'буквы'], [4, 'буквы'], [5, 'букв'],
                 [11, 'букв'], [12, 'букв'], [14, 'букв'], [21, 'буква'], [22, 'буквы'],
                 [25, 'букв'], [101, 'буква'], [111, 'букв'], [112, 'букв'], [122, 'буквы']];
  for (const [n, form] of cases) assert.equal(letterForm(n), form, String(n));
  assert.equal(scoreText(3), '3 буквы');
});

test("the panel's lines as one text", () => {
  const cases = [
    [['Слово соста-', 'влено верно.', ''], 'Слово составлено верно.'],
    [['  Ход  ', '', '  компьютера '], 'Ход компьютера'],
    [['Уровень 5 -', 'сложный'], 'Уровень 5 - сложный'],
    [['ШАР-', 'Молот'], 'ШАР- Молот'],
    [['', '', ''], ''],
  ];
  for (const [lines, text] of cases) assert.equal(panelText(lines), text, lines.join('|'));
});

test("the board's cells as a screen reader names them", () => {
  const cases = [
    [[1, 1, ' ', {}], 'ряд 1, столбец 1, пусто'],
    [[2, 3, 'А', { placed: true, step: 0 }], 'ряд 2, столбец 3, А, новая буква, 1-я буква слова'],
    [[5, 5, 'Я', { step: 4 }], 'ряд 5, столбец 5, Я, 5-я буква слова'],
    [[3, 3, 'Ш', { computerLetter: true, computerWord: true }], 'ряд 3, столбец 3, Ш, ход компьютера'],
    [[3, 4, 'А', { computerWord: true }], 'ряд 3, столбец 4, А, слово компьютера'],
  ];
  for (const [[r, c, ch, how], name] of cases) assert.equal(cellLabel(r, c, ch, how), name);
});

// A view of a move under way: ШАР on the middle row, the new letter Р, `traced` so far.
const tracing = (traced, more = {}) => ({
  stage: 'tracing', input: true, picked: null, placed: [3, 4], traced,
  newLetterTraced: traced.some((t) => t[0] === 3 && t[1] === 4),
  board: ['     ', '     ', ' ШАР ', '     ', '     '], playerScore: 0, computerScore: 0, ...more,
});

test('what to tap next, at every stage of a move', () => {
  const cases = [
    [{ stage: 'placing', input: false }, 'Подождите…'],
    [{ stage: 'placing', input: true, picked: null },
     'Выберите букву, затем пустую клетку рядом с буквой.'],
    [{ stage: 'placing', input: true, picked: 'Р' },
     'Буква Р: коснитесь пустой клетки рядом с буквой.'],
    [tracing([]), 'Касайтесь букв слова по порядку.'],
    [tracing([[3, 2], [3, 3]]), 'Слово должно пройти через новую букву Р.'],
    [tracing([[3, 4]]), 'Коснитесь соседней буквы.'],
    [tracing([[3, 3], [3, 4]]), 'Следующая буква — или последнюю ещё раз, чтобы сдать слово.'],
    [tracing([[3, 2], [3, 3], [3, 4]]), 'Следующая буква — или последнюю ещё раз, чтобы сдать слово.'],
    [{ stage: 'over', winner: 'player', playerScore: 7, computerScore: 4 }, 'Вы выиграли: 7\u00a0:\u00a04.'],
    [{ stage: 'over', winner: 'computer', playerScore: 3, computerScore: 4 },
     'Выиграл компьютер: 3\u00a0:\u00a04.'],
    [{ stage: 'over', winner: 'draw', playerScore: 2, computerScore: 2 }, 'Ничья: 2\u00a0:\u00a02.'],
    [{ stage: 'over', winner: null, playerScore: 0, computerScore: 0 }, 'Игра окончена: 0\u00a0:\u00a00.'],
  ];
  for (const [v, line] of cases) assert.equal(nextTap(v), line, JSON.stringify(v));
});

test('every reason the program gives for a refused step has its line', () => {
  // The program's own views, one for each reason (none first).
  const views = probe('views').map((line) => JSON.parse(line));
  assert.equal(views[0].refusal, null);
  const reasons = views.slice(1).map((v) => v.refusal);
  assert.ok(reasons.length > 0 && reasons.every((r) => typeof r === 'string' && r));
  assert.deepEqual([...reasons].sort(), Object.keys(Refusals).sort());
  for (const v of views.slice(1)) {
    // Said while the player may tap; while the computer's turn runs, the line says to wait.
    assert.deepEqual(hintLine({ ...v, input: true }), { text: Refusals[v.refusal], refused: true });
    assert.deepEqual(hintLine(v), { text: 'Подождите…', refused: false });
  }
  assert.deepEqual(hintLine({ ...views[0], input: true }),
                   { text: 'Выберите букву, затем пустую клетку рядом с буквой.', refused: false });
});

test("the computer's move, the settings and the Esc box", () => {
  const m = { letter: 'А', cell: [2, 3], word: 'ША' };
  assert.equal(moveSaid(m), 'Компьютер поставил букву А в ряд 2, столбец 3 и составил слово ША.');
  assert.equal(moveLine(m), 'Компьютер: ША (буква А, ряд 2, столбец 3)');
  const cases = [
    [{ level: '5', sound: true, stage: 'placing' }, 'Уровень 5, звук включён.'],
    [{ level: '4', sound: false, stage: 'tracing' }, 'Уровень 4, звук выключен. Идёт ход: отметьте буквы слова.'],
    [{ level: '5', sound: false, stage: 'over' }, 'Уровень 5, звук выключен. Игра окончена.'],
  ];
  for (const [v, text] of cases) assert.equal(settingsText(v), text);
  assert.deepEqual(escBox('tracing'), { text: 'Отменить', label: 'Отменить ход' });
  assert.deepEqual(escBox('placing'), { text: 'Выход', label: 'Выход: конец игры' });
  assert.deepEqual(escBox('over'), { text: 'Выход', label: 'Выход: конец игры' });
});
