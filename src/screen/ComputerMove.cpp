// The computer's move on view: its word joins the computer's column, its new letter goes
// onto the board (computer/PlayMove.h), and the word stays highlighted on the board for a pause.
#include "app/TForm1.h"
#include "computer/PlayMove.h"
#include "game/CellPath.h"
#include "screen/Grid.h"
#include "screen/Messages.h"

namespace zurvo {

void TForm1::zur000() {
  GameState& s = State;
  Canvas& c = canvas();

  recordComputerWord(s);
  s.ComputerMoveOnView = true;
  setMessage(msg::arrowsHint());
  // The word shows in the computer's column; the board does not hold the new letter yet.
  zur40();

  // The cell that takes the new letter shows purple; the letters that stood there before show
  // maroon.
  const std::vector<bool> placed = placeComputerLetter(s);
  c.setFontColor(colors::Yellow);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    c.setBrushColor(placed[i] ? colors::Purple : colors::Maroon);
    screen::drawAtCell(*this, pathRow(s.ComputerPath, i), pathCol(s.ComputerPath, i),
                       s.ComputerWord[i]);
  }

  c.setFontColor(colors::White);
  c.setBrushColor(colors::Navy);
  // The hint invites the next move: keys and clicks from now on act once the pause is over.
  c.keepInput();
  pause(1.5);
}

}  // namespace zurvo
