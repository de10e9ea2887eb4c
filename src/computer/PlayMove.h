// The computer's chosen move played on the game state, apart from showing it: zur000 (screen/)
// runs these between its drawings.
#pragma once

#include <vector>

#include "game/GameState.h"

namespace zurvo {

// Writes the letters of `word` along `path` into those of its cells that are empty; a move's
// path has exactly one. Returns, letter by letter, whether the letter went into an empty cell.
std::vector<bool> placeWord(BoardGrid& board, const Text& word, const Text& path);

// ComputerWord joins ComputerWords.
void recordComputerWord(GameState& s);

// The new letter of ComputerWord goes into the empty cell of ComputerPath, which is kept in
// ComputerLetterRow and ComputerLetterCol (0 when no cell was empty). Returns, letter by
// letter, whether the letter went into an empty cell (the new letter) or stood there already.
std::vector<bool> placeComputerLetter(GameState& s);

}  // namespace zurvo
