// The mouse: the five boxes of the key legend act like their keys; a letter is picked on the
// on-screen alphabet and placed with a click on a field cell; the word is traced with clicks
// on its cells, the last one twice. Every button acts alike.
#include "app/TForm1.h"
#include "player/Commands.h"
#include "player/Move.h"
#include "screen/Grid.h"
#include "screen/Layout.h"
#include "screen/Messages.h"

namespace zurvo {

using namespace layout;

namespace {

// The legend boxes lie in two bands; all bounds are exclusive, so a click on a box's line
// hits nothing.
bool inside(int v, int low, int high) { return low < v && v < high; }
bool inUpperBand(int y) { return inside(y, LegendTop, LegendMiddle); }
bool inLowerBand(int y) { return inside(y, LegendMiddle, LegendBottom); }

// The alphabet's letters stand in its text rows, each in an odd text column (the even columns
// hold the separators).
bool onAlphabet(int textRow, int textCol) {
  return textRow >= AlphabetFirstRow && textRow < AlphabetFirstRow + AlphabetRows &&
         textCol >= AlphabetFirstCol && textCol <= AlphabetLastCol &&
         (textCol - AlphabetFirstCol) % 2 == 0;
}

void drawAlphabetLetter(Canvas& canvas, const Text& letter, int textCol, int alphabetRow,
                        Color font, Color brush) {
  canvas.setFontColor(font);
  canvas.setBrushColor(brush);
  canvas.textOut(textCol * CharWidth, alphabetRow * LineHeight + AlphabetY, letter);
}

// A letter picked on the alphabet: the letter marked before is shown plain again, the new one
// marked, and the move starts afresh with the place hint. The plain one goes first, so that
// picking the marked letter again leaves it marked.
void pickLetter(TForm1& form, int textRow, int textCol) {
  GameState& s = form.State;
  const int alphabetRow = textRow - AlphabetFirstRow;
  const int key = (textCol - AlphabetFirstCol) / 2;
  const Text letter(1, letterAt(AlphabetRowLetters * alphabetRow + key));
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

// A click on a field cell in the placing stage: the cursor goes there, and the picked letter
// too if the cell may take it. The picked letter stays picked for later moves.
void placePickedLetter(TForm1& form, int row, int col) {
  GameState& s = form.State;
  s.CursorRow = row;
  s.CursorCol = col;
  const char letter = pickedLetterOf(s);
  if (letter == 0 || !canTakeNewLetter(s.Board, row, col)) {
    s.StepRefused = letter == 0 ? Refusal::NoLetterPicked : player::placementRefusal(s, row, col);
    form.zur40();
    return;
  }
  player::placeLetter(s, row, col, letter);
  form.showMessage(msg::mouseHint());
  form.zur40();
}

}  // namespace

void TForm1::mouseDown(int x, int y) {
  GameState& s = State;
  if (!s.InputEnabled) return;
  player::beginStep(s);
  s.LetterChosen = 0;
  s.Command = CmdNone;

  if (inUpperBand(y) && inside(x, LegendLeft, NewEscDivider)) {
    player::newGameCommand(*this);
    return;
  }
  if (inUpperBand(y) && inside(x, NewEscDivider, EscSpaceDivider)) {
    if (s.MoveStage == 0) {
      player::endProgram(*this);
      return;
    }
    s.Command = CmdCancel;
  }
  if (inUpperBand(y) && inside(x, EscSpaceDivider, LegendRight)) s.Command = CmdPass;
  if (inLowerBand(y) && inside(x, LegendLeft, SoundLevelDivider)) {
    player::toggleSound(*this);
    return;
  }
  if (inLowerBand(y) && inside(x, SoundLevelDivider, LegendRight)) {
    player::toggleLevel(*this);
    return;
  }

  const int textRow = y / LineHeight;
  const int textCol = x / CharWidth;
  const std::optional<screen::FieldCell> cell = screen::fieldCellAt(s, x, y);

  if (s.MoveStage == 0) {
    // After the end of the game only the boxes New, Esc, Sound and Level act.
    if (s.GameOver) return;
    if (cell) {
      placePickedLetter(*this, cell->row, cell->col);
      return;
    }
    if (onAlphabet(textRow, textCol)) {
      pickLetter(*this, textRow, textCol);
      return;
    }
  } else if (cell) {
    s.CursorRow = cell->row;
    s.CursorCol = cell->col;
    s.Command = CmdConfirm;
    s.MouseTracing = 1;
    zur40();
    zur18();
    return;
  }
  if (s.MoveStage == 1 && onAlphabet(textRow, textCol)) s.StepRefused = Refusal::LetterWhileTracing;
  if (s.Command != CmdNone) zur18();
}

}  // namespace zurvo
