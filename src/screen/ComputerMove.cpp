// The computer's move on view: its word joins the computer's column, its new letter goes
// onto the board, and the word stays highlighted on the board for a pause.
#include <algorithm>

#include "app/TForm1.h"
#include "game/CellPath.h"
#include "screen/Grid.h"
#include "screen/Messages.h"

namespace zurvo {

void TForm1::zur000() {
  GameState& s = State;
  Canvas& c = canvas();

  // Every move fills a cell, so a side never has more than 20 words. Only a broken word list
  // (a line with a blank where the new letter goes) gives a move that fills none; the column
  // then stops growing instead of running past its end.
  if (s.ComputerWordCount < MaxWordsPerSide) {
    s.ComputerWordCount += 1;
    s.ComputerWords[s.ComputerWordCount] = s.ComputerWord;
  }

  setMessage(msg::arrowsHint());
  zur40();

  // The one empty cell of the path takes the new letter and shows purple; the letters that
  // stood there before show maroon.
  const std::size_t cells = std::min(pathCells(s.ComputerPath), s.ComputerWord.size());
  c.setFontColor(colors::Yellow);
  for (std::size_t i = 0; i < cells; ++i) {
    const int row = pathRow(s.ComputerPath, i);
    const int col = pathCol(s.ComputerPath, i);
    const char letter = s.ComputerWord[i];
    if (s.Board.at(row, col) == EmptyCell) {
      s.Board.at(row, col) = letter;
      c.setBrushColor(colors::Purple);
    } else {
      c.setBrushColor(colors::Maroon);
    }
    screen::drawAtCell(*this, row, col, letter);
  }

  c.setFontColor(colors::White);
  c.setBrushColor(colors::Navy);
  // The hint invites the next move: keys and clicks from now on act once the pause is over.
  c.keepInput();
  pause(1.5);
}

}  // namespace zurvo
