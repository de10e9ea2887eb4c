// Pieces of the player's move that the keyboard, the mouse, the move entry and the word check
// share.
#pragma once

#include "game/GameState.h"

namespace zurvo::player {

// Drops the move in progress: no traced cells or letters, no placed cell, placing stage. The
// board is left as it is.
void resetMove(GameState& s);

// Writes a blank into the cell of this move's letter, taking the letter back.
void erasePlacedLetter(GameState& s);

// Writes this move's letter into (row, col) and starts the tracing stage with no cell traced.
void placeLetter(GameState& s, int row, int col, char letter);

// The word of the traced letters, in tracing order, up to the first empty slot.
Text tracedWord(const GameState& s);

}  // namespace zurvo::player
