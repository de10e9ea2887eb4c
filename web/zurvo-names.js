// The words the page says beside the picture, from the game's view (the JSON of
// src/screen/PlayerView.h): the names of the board's cells for screen readers, the panel's lines
// as one text, the computer's move, the scores, what to tap next and why the last tap did
// nothing. Plain functions of the view, in Russian as the game speaks; the pad
// (zurvo-access.js) puts them on the page.

export const same = (a, b) => !!(a && b && a[0] === b[0] && a[1] === b[1]);
export const cellName = (r, c) => `ряд ${r}, столбец ${c}`;

// The name of board cell (r, c) holding `ch` (' ': empty): where it is, what it holds and what
// it is in the move (`step`: its place in the traced word, from 0; -1 for none).
export function cellLabel(r, c, ch, { placed = false, step = -1, computerLetter = false,
                                      computerWord = false } = {}) {
  let name = `${cellName(r, c)}, ${ch === ' ' ? 'пусто' : ch}`;
  if (placed) name += ', новая буква';
  if (step >= 0) name += `, ${step + 1}-я буква слова`;
  if (computerLetter) name += ', ход компьютера';
  else if (computerWord) name += ', слово компьютера';
  return name;
}

// The panel's lines as one text: a word broken at a line's end ("последо-", "вательно") is
// joined again, blanks collapse.
export function panelText(lines) {
  let text = '';
  for (const raw of lines) {
    const line = raw.trim();
    if (!line) continue;
    if (/[а-яё]-$/i.test(text) && /^[а-яё]/.test(line)) text = text.slice(0, -1) + line;
    else text += (text ? ' ' : '') + line;
  }
  return text.replace(/\s+/g, ' ');
}

// "буква", "буквы" or "букв", as Russian counts n letters.
export const letterForm = (n) => (n % 10 === 1 && n % 100 !== 11 ? 'буква'
  : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 'буквы' : 'букв');
export const scoreText = (n) => `${n} ${letterForm(n)}`;

// Why the game did not take the last tap, in the words of taps, by the view's `refusal`.
export const Refusals = {
  'no-letter-picked': 'Сначала выберите букву в алфавите.',
  'cell-taken': 'Клетка занята: нужна пустая клетка рядом с буквой.',
  'cell-alone': 'Рядом нет буквы: нужна клетка рядом с буквой.',
  'cell-empty': 'В этой клетке нет буквы.',
  'not-next-to-last': 'Эта буква не рядом с последней.',
  'already-in-word': 'Эта буква уже в слове.',
  'word-too-short': 'В слове нужны хотя бы две буквы.',
  'word-too-long': 'В слове не больше 10 букв.',
  'without-new-letter': 'Слово не прошло через новую букву: она снята.',
  'not-in-list': 'Такого слова нет в словаре: буква снята.',
  'played-before': 'Это слово уже было: буква снята.',
  'letter-while-tracing': 'Буква уже на поле: касайтесь букв слова или «Отменить».',
  'pass-while-tracing': 'Сначала сдайте слово или отмените ход.',
};
const Winners = { player: 'Вы выиграли', computer: 'Выиграл компьютер', draw: 'Ничья' };

// This move's new letter, while its word is traced.
const placedLetter = (v) => (v.placed ? v.board[v.placed[0] - 1][v.placed[1] - 1] : '');

// What to tap next, at each stage of the move; at the end, who won.
export function nextTap(v) {
  if (v.stage === 'over') return `${Winners[v.winner] || 'Игра окончена'}: ` +
    `${v.playerScore}\u00a0:\u00a0${v.computerScore}.`;
  if (!v.input) return 'Подождите…';
  if (v.stage === 'placing')
    return v.picked ? `Буква ${v.picked}: коснитесь пустой клетки рядом с буквой.`
                    : 'Выберите букву, затем пустую клетку рядом с буквой.';
  if (v.traced.length === 0) return 'Касайтесь букв слова по порядку.';
  if (!v.newLetterTraced) return `Слово должно пройти через новую букву ${placedLetter(v)}.`;
  if (v.traced.length < 2) return 'Коснитесь соседней буквы.';
  return 'Следующая буква — или последнюю ещё раз, чтобы сдать слово.';
}

// The pad's line: why the last tap did nothing while the player may tap, else what to tap
// next; `refused` when it is a refusal.
export function hintLine(v) {
  const refusal = v.refusal && v.input ? Refusals[v.refusal] : undefined;
  return refusal ? { text: refusal, refused: true } : { text: nextTap(v), refused: false };
}

// The computer's move `m` as told once to a screen reader, and as the pad's line shows it.
export const moveSaid = (m) => `Компьютер поставил букву ${m.letter} в ${cellName(...m.cell)}` +
  ` и составил слово ${m.word}.`;
export const moveLine = (m) => `Компьютер: ${m.word} (буква ${m.letter}, ряд ${m.cell[0]}, ` +
  `столбец ${m.cell[1]})`;

// The settings and the stage, in one sentence.
export const settingsText = (v) => `Уровень ${v.level}, звук ${v.sound ? 'включён' : 'выключен'}.` +
  (v.stage === 'over' ? ' Игра окончена.'
    : v.stage === 'tracing' ? ' Идёт ход: отметьте буквы слова.' : '');

// The legend's Esc box cancels a move under way and otherwise ends the game: its text and
// name.
export const escBox = (stage) => (stage === 'tracing'
  ? { text: 'Отменить', label: 'Отменить ход' } : { text: 'Выход', label: 'Выход: конец игры' });
