// The search of one trial cell: the pattern generator of a word length and its four matching
// steps, in the order the computer's turn runs them. The developer tools and benchmarks run
// the very same steps through these functions.
#pragma once

#include "app/TForm1.h"

namespace zurvo {

inline constexpr int MinSearchLength = 2;
inline constexpr int MaxSearchLength = 5;

// A trial cell is a cell that can take a new letter (canTakeNewLetter in game/GameState.h).

// Empties the pictures of the path shapes, as every search pass does first.
void clearShapeRows(GameState& s);

// Makes (row, col) the trial cell and empties the pattern and path lists for its records.
void startTrialCell(GameState& s, int row, int col);

// Walks the picture in ShapeRows from its start symbol in the four orientations of one
// placement (direct or transposed), adding a record for every walk that is not abandoned.
void walkPicture(GameState& s, bool transposed);

// Runs the pattern generator of `length` letters (2..5) for the trial cell: zur33, zur03,
// zur13 or zur23. Other lengths have no generator and do nothing.
void generatePatterns(TForm1& form, int length);

// Runs reversal, cleaning, compaction and matching of `length` letters (2..5), leaving the
// trial cell's candidates in CandidateWords / CandidatePaths. Other lengths find nothing.
void matchPatterns(TForm1& form, int length);

// The whole search of the trial cell (row, col) at `length` letters.
void searchTrialCell(TForm1& form, int length, int row, int col);

}  // namespace zurvo
