#include "computer/PlayMove.h"

#include <algorithm>

#include "game/CellPath.h"

namespace zurvo {

std::vector<bool> placeWord(BoardGrid& board, const Text& word, const Text& path) {
  std::vector<bool> placed(std::min(pathCells(path), word.size()));
  for (std::size_t i = 0; i < placed.size(); ++i) {
    char& cell = board.at(pathRow(path, i), pathCol(path, i));
    if (cell != EmptyCell) continue;
    cell = word[i];
    placed[i] = true;
  }
  return placed;
}

void recordComputerWord(GameState& s) {
  // Every move fills a cell, so a side never has more than 20 words. Only a broken word list
  // (a line with a blank where the new letter goes) gives a move that fills none; the column
  // then stops growing instead of running past its end.
  if (s.ComputerWordCount >= MaxWordsPerSide) return;
  s.ComputerWordCount += 1;
  s.ComputerWords[s.ComputerWordCount] = s.ComputerWord;
}

std::vector<bool> placeComputerLetter(GameState& s) {
  std::vector<bool> placed = placeWord(s.Board, s.ComputerWord, s.ComputerPath);
  s.ComputerLetterRow = s.ComputerLetterCol = 0;
  for (std::size_t i = 0; i < placed.size(); ++i)
    if (placed[i]) {
      s.ComputerLetterRow = pathRow(s.ComputerPath, i);
      s.ComputerLetterCol = pathCol(s.ComputerPath, i);
    }
  return placed;
}

}  // namespace zurvo
