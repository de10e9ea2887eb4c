// The game display: word columns under their header, the field with the move in progress,
// the legend when asked for, the marked letter, the message lines and the version line.
#include "app/TForm1.h"
#include "game/CellPath.h"
#include "platform/Encoding.h"
#include "screen/Grid.h"
#include "screen/Layout.h"
#include "screen/Version.h"

namespace zurvo {

using namespace literals;

namespace {

using screen::drawAtCell;

bool isPlacedCell(const GameState& s, int row, int col) {
  return row == s.PlacedRow && col == s.PlacedCol;
}

// Yellow on green; while the player may act, yellow on black on the placed letter and yellow
// on navy on a traced cell, so that the cursor stands out from the highlights under it.
void setCursorColours(TForm1& f) {
  const GameState& s = f.State;
  f.canvas().setFontColor(colors::Yellow);
  f.canvas().setBrushColor(colors::Green);
  if (!s.InputEnabled) return;
  if (isPlacedCell(s, s.CursorRow, s.CursorCol))
    f.canvas().setBrushColor(colors::Black);
  else if (s.MoveStage == 1 && pathHolds(s.TracePath, s.CursorRow, s.CursorCol))
    f.canvas().setBrushColor(colors::Navy);
}

void drawCursor(TForm1& f) {
  const GameState& s = f.State;
  setCursorColours(f);
  drawAtCell(f, s.CursorRow, s.CursorCol, s.Board.at(s.CursorRow, s.CursorCol));
}

// The words one text row apart, the first one row below the header.
void drawWordColumn(Canvas& c, const Slots<Text, MaxWordsPerSide>& words, int x) {
  for (int i = 1; i <= words.used(); ++i)
    c.textOut(x, layout::WordsHeaderY + LineHeight * i, words[i]);
}

}  // namespace

void TForm1::zur40() {
  GameState& s = State;
  Canvas& c = canvas();

  c.setFontColor(colors::Yellow);
  c.setBrushColor(colors::Navy);
  c.textOut(layout::WordsHeaderX, layout::WordsHeaderY, "Игрок      Компик"_w);
  c.setFontColor(colors::White);

  drawWordColumn(c, s.PlayerWords, layout::PlayerWordsX);
  drawWordColumn(c, s.ComputerWords, layout::ComputerWordsX);

  // The field row by row, each as one text from its first field column.
  c.setFontColor(colors::White);
  c.setBrushColor(colors::Teal);
  for (int r = FieldFirst; r <= FieldLast; ++r)
    c.textOut(screen::boardX(s, FieldFirst), screen::boardY(s, r),
              s.Board.row(r).substr(FieldFirst - 1, FieldSize));

  if (s.MoveStage == 1) {
    c.setFontColor(colors::Yellow);
    c.setBrushColor(colors::Purple);
    drawAtCell(*this, s.PlacedRow, s.PlacedCol, s.Board.at(s.PlacedRow, s.PlacedCol));
  }

  drawCursor(*this);

  if (s.InputEnabled && s.MoveStage == 1) {
    c.setFontColor(colors::Yellow);
    for (std::size_t i = 0; i < pathCells(s.TracePath); ++i) {
      const int row = pathRow(s.TracePath, i);
      const int col = pathCol(s.TracePath, i);
      c.setBrushColor(isPlacedCell(s, row, col) ? colors::Purple : colors::Maroon);
      drawAtCell(*this, row, col, s.Board.at(row, col));
    }
    c.setFontColor(colors::White);
    c.setBrushColor(colors::Teal);
  }

  if (s.InputEnabled) drawCursor(*this);

  c.setFontColor(colors::White);
  c.setBrushColor(colors::Navy);
  if (s.RedrawLegend) zur42();
  s.RedrawLegend = false;

  if (!s.MarkedLetter.empty()) {
    c.setFontColor(colors::Yellow);
    c.setBrushColor(colors::Purple);
    c.textOut(s.MarkedLetterCol * CharWidth, s.MarkedLetterRow * LineHeight + layout::AlphabetY,
              s.MarkedLetter);
  }

  c.setFontColor(colors::White);
  c.setBrushColor(colors::Navy);
  drawMessageLines();
  c.textOut(layout::VersionX, layout::VersionY, "Version " + Text(ProgramVersion) + " ");
}

}  // namespace zurvo
