// The mouse: the five boxes of the key legend act like their keys; a letter is picked on the
// on-screen alphabet and placed with a click on a field cell; the word is traced with clicks
// on its cells, the last one twice. Every button acts alike.
#include "app/TForm1.h"
#include "player/Commands.h"
#include "player/Move.h"
#include "screen/Messages.h"

namespace zurvo {

namespace {

// The legend boxes lie in two bands; all bounds are exclusive, so a click on a box's line
// hits nothing.
bool inside(int v, int low, int high) { return low < v && v < high; }
bool inUpperBand(int y) { return inside(y, 164, 208); }
bool inLowerBand(int y) { return inside(y, 208, 252); }

// The alphabet: four rows of eight capitals from text row 13 on, each letter in an odd text
// column 3..17 (the even columns hold the separators).
constexpr int AlphabetTop = 286;
constexpr int AlphabetFirstRow = AlphabetTop / LineHeight;  // 13

void drawAlphabetLetter(Canvas& canvas, const Text& letter, int textCol, int alphabetRow,
                        Color font, Color brush) {
  canvas.setFontColor(font);
  canvas.setBrushColor(brush);
  canvas.textOut(textCol * CharWidth, alphabetRow * LineHeight + AlphabetTop, letter);
}

// A letter picked on the alphabet: the letter marked before is shown plain again, the new one
// marked, and the move starts afresh with the place hint. The plain one goes first, so that
// picking the marked letter again leaves it marked.
void pickLetter(TForm1& form, int textRow, int textCol) {
  GameState& s = form.State;
  const int alphabetRow = textRow - AlphabetFirstRow;
  const int key = (textCol - 3) / 2;
  const Text letter(1, static_cast<char>(0xC0 + 8 * alphabetRow + key));
  if (!s.MarkedLetter.empty())
    drawAlphabetLetter(form.canvas(), s.MarkedLetter, s.MarkedLetterCol, s.MarkedLetterRow,
                       colors::White, colors::Navy);
  drawAlphabetLetter(form.canvas(), letter, textCol, alphabetRow, colors::Yellow, colors::Purple);
  s.MarkedLetter = letter;
  s.MouseLetter = letter;
  s.MarkedLetterRow = alphabetRow;
  s.MarkedLetterCol = textCol;
  s.ShowPlaceHint = 1;
  player::resetMove(s);
  form.zur18();
}

bool holdsPickedLetter(const GameState& s) {
  return !s.MouseLetter.empty() && static_cast<unsigned char>(s.MouseLetter[0]) >= 0xC0;
}

// A click on a field cell in the placing stage: the cursor goes there, and the picked letter
// too if the cell may take it. The picked letter stays picked for later moves.
void placePickedLetter(TForm1& form, int row, int col) {
  GameState& s = form.State;
  s.CursorRow = row;
  s.CursorCol = col;
  if (!holdsPickedLetter(s) || !canTakeNewLetter(s.Board, row, col)) {
    form.zur40();
    return;
  }
  player::placeLetter(s, row, col, s.MouseLetter[0]);
  form.showMessage(msg::mouseHint());
  form.zur40();
}

}  // namespace

void TForm1::mouseDown(int x, int y) {
  GameState& s = State;
  if (!s.InputEnabled) return;
  s.LetterChosen = 0;
  s.Command = CmdNone;

  if (inUpperBand(y) && inside(x, 16, 82)) {
    player::newGameCommand(*this);
    return;
  }
  if (inUpperBand(y) && inside(x, 82, 148)) {
    if (s.MoveStage == 0) {
      player::endProgram(*this);
      return;
    }
    s.Command = CmdCancel;
  }
  if (inUpperBand(y) && inside(x, 148, 214)) s.Command = CmdPass;
  if (inLowerBand(y) && inside(x, 16, 104)) {
    player::toggleSound(*this);
    return;
  }
  if (inLowerBand(y) && inside(x, 104, 214)) {
    player::toggleLevel(*this);
    return;
  }

  const int textRow = y / LineHeight;
  const int textCol = x / CharWidth;
  // Field cells (r, c) stand in text row BoardRowOffset + r and text column
  // BoardColOffset + c.
  const int row = textRow - s.BoardRowOffset;
  const int col = textCol - s.BoardColOffset;
  const bool onField = row >= 2 && row <= 6 && col >= 2 && col <= 6;
  const bool onAlphabet = textRow >= AlphabetFirstRow && textRow <= AlphabetFirstRow + 3 &&
                          textCol >= 3 && textCol <= 17 && textCol % 2 == 1;

  if (s.MoveStage == 0) {
    // After the end of the game only the boxes New, Esc, Sound and Level act.
    if (s.GameOver) return;
    if (onField) {
      placePickedLetter(*this, row, col);
      return;
    }
    if (onAlphabet) {
      pickLetter(*this, textRow, textCol);
      return;
    }
  } else if (onField) {
    s.CursorRow = row;
    s.CursorCol = col;
    s.Command = CmdConfirm;
    s.MouseTracing = 1;
    zur40();
    zur18();
    return;
  }
  if (s.Command != CmdNone) zur18();
}

}  // namespace zurvo
