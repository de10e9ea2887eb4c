// Pieces of the player's move that the keyboard, the mouse, the move entry and the word check
// share.
#pragma once

#include "app/TForm1.h"

namespace zurvo::player {

// Drops the move in progress: no traced cells or letters, no placed cell, placing stage. The
// board is left as it is.
void resetMove(GameState& s);

// Writes a blank into the cell of this move's letter, taking the letter back.
void erasePlacedLetter(GameState& s);

// A new letter may go into a field cell that is empty and has a letter above, below, left or
// right of it; diagonal neighbours do not count.
bool canTakeLetter(const BoardGrid& board, int row, int col);

// The word of the traced letters, in tracing order, up to the first empty slot.
Text tracedWord(const GameState& s);

}  // namespace zurvo::player
