// A fresh game: an empty field with a random start word from the word list's start lines in
// its middle row, empty word lists, a fresh move, the level back at the top.
#include <cmath>

#include "app/TForm1.h"
#include "game/WordList.h"

namespace zurvo {

void TForm1::zur39() {
  GameState& s = State;
  s.Board = emptyBoard();

  drawMessageLines();

  random().reseedFromClock();
  const int n = static_cast<int>(std::trunc(random().next() * StartWordCount + FirstStartLine));

  s.WordListFile.bind(WordListName);
  s.WordListReport.reset();
  // Only a five-letter word goes into the middle row, so the edge stays the edge; any other
  // line leaves the field empty (and the report says what is wrong with the list).
  s.WordListLine = startWordOnLine(s.WordListFile, n);
  if (!s.WordListLine.empty()) s.Board.setRow(MiddleRow, EdgeCell + s.WordListLine + EdgeCell);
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
  s.Level = TopLevel;
  s.SearchLength = searchLengthOf(s.Level);
  s.TracedLetters.fill("");
  s.NewLetterTraced = false;
  s.TracePath.clear();
  s.MoveStage = 0;
  s.TracedCount = 0;
  s.PlacedRow = 0;
  s.PlacedCol = 0;
  s.CursorRow = FieldFirst;
  s.CursorCol = FieldFirst;
  s.MarkedLetter.clear();
  s.MarkedLetterRow = 0;
  s.MarkedLetterCol = 0;
  s.GameOver = false;
}

const WordListCheck& TForm1::wordListReport() {
  GameState& s = State;
  if (!s.WordListReport) s.WordListReport = checkWordList(s.WordListFile);
  return *s.WordListReport;
}

}  // namespace zurvo
