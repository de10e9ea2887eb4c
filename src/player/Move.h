// Pieces of the player's move that the keyboard, the mouse, the move entry and the word check
// share.
#pragma once

#include "game/GameState.h"

namespace zurvo::player {

// A new step of the player's begins: what the last one came to is no longer news.
void beginStep(GameState& s);

// Why (row, col), where canTakeNewLetter refuses this move's letter, cannot take it.
Refusal placementRefusal(const GameState& s, int row, int col);

// Drops the move in progress: no traced cells or letters, no placed cell, placing stage. The
// board is left as it is.
void resetMove(GameState& s);

// Writes a blank into the cell of this move's letter, taking the letter back.
void erasePlacedLetter(GameState& s);

// Writes this move's letter into (row, col) and starts the tracing stage with no cell traced.
void placeLetter(GameState& s, int row, int col, char letter);

// The word of the traced letters, in tracing order, up to the first empty slot.
Text tracedWord(const GameState& s);

// The word check's verdict on the player's word.
enum class WordVerdict { Accepted, PlayedBefore, NotInList };

// Judges `word`: played before when it is the start word or a word of either side, else
// accepted when a line of the word list holds it (read again from its first line), else not in
// the list.
WordVerdict judgeWord(GameState& s, const Text& word);

// Records the verdict on `word` in WordAccepted and the move: an accepted word joins
// PlayerWords and the move starts afresh with its letter kept on the board. A refused word's
// letter is taken back off the board and ShowArrowsHint cleared, so that the refusal's message
// stays in the panel; a word not in the list also starts the move afresh, one played before
// only goes back to the placing stage.
void recordWord(GameState& s, const Text& word, WordVerdict verdict);

}  // namespace zurvo::player
