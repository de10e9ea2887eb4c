// A fresh game: an empty field with a random start word from lines 1000..1999 of the word
// list in its middle row, empty word lists, a fresh move, the level back at "5".
#include <cmath>

#include "app/TForm1.h"
#include "game/WordList.h"

namespace zurvo {

void TForm1::zur39() {
  GameState& s = State;
  s.Board.setRow(1, "eeeeeee");
  for (int r = 2; r <= 6; ++r) s.Board.setRow(r, "e     e");
  s.Board.setRow(7, "eeeeeee");

  drawMessageLines();

  random().reseedFromClock();
  const int n = static_cast<int>(std::trunc(random().next() * 1000 + 1000));

  s.WordListFile.bind(WordListName);
  s.WordListReport = checkWordList(s.WordListFile);
  // Only a five-letter word goes into row 4, so the edge stays the edge; any other line leaves
  // the field empty (and the report says what is wrong with the list).
  s.WordListLine = startWordOnLine(s.WordListFile, n);
  if (!s.WordListLine.empty()) s.Board.setRow(4, EdgeCell + s.WordListLine + EdgeCell);
  s.StartWord = s.WordListLine;

  s.PlayerWords.fill("");
  s.ComputerWords.fill("");
  s.CandidateWords.fill("");
  s.WordAccepted = false;
  s.ShowArrowsHint = false;
  s.ShowPlaceHint = false;
  s.MouseTracing = false;
  s.Command = CmdNone;
  s.ComputerWordCount = 0;
  s.ComputerLetterRow = 0;
  s.ComputerLetterCol = 0;
  s.PlayerWordCount = 0;
  s.PlacedRow = 0;
  s.PlacedCol = 0;
  s.MouseLetter = "0";
  s.RedrawLegend = true;
  s.InputEnabled = true;
  s.Level = "5";
  s.SearchLength = searchLengthOf(s.Level);
  s.TracedLetters.fill("");
  s.NewLetterTraced = false;
  s.TracePath.clear();
  s.MoveStage = 0;
  s.TracedCount = 0;
  s.PlacedRow = 0;
  s.PlacedCol = 0;
  s.CursorRow = 2;
  s.CursorCol = 2;
  s.MarkedLetter.clear();
  s.MarkedLetterRow = 0;
  s.MarkedLetterCol = 0;
  s.GameOver = false;
}

}  // namespace zurvo
