/*
 * Changes the game state for one move of the player, without drawing or messages. A move runs from
 * placeLetter through the cells traced in the move entry to judgeWord and recordWord. MoveStage is
 * 0 while placing and 1 while tracing.
 */
#include "player/Move.h"

#include "game/WordList.h"

namespace zurvo::player {

void beginStep(GameState& s) {
  s.StepRefused = Refusal::None;
  s.ComputerMoveOnView = false;
}

Refusal placementRefusal(const GameState& s, int row, int col) {
  return s.Board.at(row, col) == EmptyCell ? Refusal::CellAlone : Refusal::CellTaken;
}

void resetMove(GameState& s) {
  s.TracePath.clear();
  s.MoveStage = 0;
  s.TracedCount = 0;
  s.TracedLetters.fill("");
  s.PlacedRow = 0;
  s.PlacedCol = 0;
  s.NewLetterTraced = false;
}

void erasePlacedLetter(GameState& s) {
  // Outside a move there is no placed cell (0, 0), and nothing to take back.
  if (!inField(s.PlacedRow, s.PlacedCol)) return;
  s.Board.at(s.PlacedRow, s.PlacedCol) = EmptyCell;
}

void placeLetter(GameState& s, int row, int col, char letter) {
  s.Board.at(row, col) = letter;
  s.PlacedRow = row;
  s.PlacedCol = col;
  s.MoveStage = 1;
  s.TracePath.clear();
  s.TracedCount = 0;
  s.TracedLetters.fill("");
  s.NewLetterTraced = false;
}

Text tracedWord(const GameState& s) {
  Text word;
  // Slots count from 1, since the tracing raises TracedCount before it stores a letter.
  for (int i = 1; i <= s.TracedLetters.used(); ++i) word += s.TracedLetters[i];
  return word;
}

WordVerdict judgeWord(GameState& s, const Text& word) {
  // Tested first, so a repeated word that is also listed gives PlayedBefore.
  if (playedAlready(s, word)) return WordVerdict::PlayedBefore;
  return inWordList(s.WordListFile, word) ? WordVerdict::Accepted : WordVerdict::NotInList;
}

void recordWord(GameState& s, const Text& word, WordVerdict verdict) {
  s.WordAccepted = verdict == WordVerdict::Accepted;
  if (s.WordAccepted) {
    ++s.PlayerWordCount;
    s.PlayerWords[s.PlayerWordCount] = word;
    // Forgetting the placed cell keeps a later erasePlacedLetter from blanking the accepted
    // letter.
    resetMove(s);
    return;
  }
  s.ShowArrowsHint = false;
  s.StepRefused = verdict == WordVerdict::NotInList ? Refusal::NotInList : Refusal::PlayedBefore;
  // Must run before resetMove, which zeroes the PlacedRow and PlacedCol used here.
  erasePlacedLetter(s);
  if (verdict == WordVerdict::NotInList) {
    resetMove(s);
  } else {
    s.MoveStage = 0;
    s.NewLetterTraced = false;
  }
}

}  // namespace zurvo::player
