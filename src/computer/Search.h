// The computer's search as plain functions over a board and the word list. A trial cell's
// search runs the pattern generator of a word length (the path shapes) and its four matching
// steps (reversal, cleaning, compaction, matching) on lists of its own; a search pass tries
// every cell that can take a letter and chooses the move; a turn's search runs passes from the
// level's word length down to two letters. Nothing here draws: the computer's turn
// (TForm1::zurvo2) draws the progress through a watcher, and the developer tools and
// benchmarks call these functions without any platform.
#pragma once

#include <functional>
#include <span>

#include "computer/SearchLists.h"
#include "game/Board.h"
#include "game/Slots.h"
#include "game/TextFile.h"
#include "platform/Platform.h"

namespace zurvo {

// --- The steps of one trial cell ---

// Makes (row, col) the trial cell and empties the pattern and path lists for its records.
void startTrialCell(SearchLists& l, int row, int col);

// The shape operations: each draws picture number ShapeNumber of its own set into ShapeRows,
// or, past its last picture, sets ShapeNumber to one of these answers.
inline constexpr int PicturesUsedUp = -1;  // the next operation of the word length takes over
inline constexpr int ShapesUsedUp = -2;    // the last shape of the word length has been drawn
enum class ShapeSet { Three01, Three02, Four11, Four12, Five20, Five21, Five22 };
void drawShape(SearchLists& l, ShapeSet set);
// The shape operations of a word length of 3..5 letters, in the order the generator runs them.
std::span<const ShapeSet> shapeSetsOf(int length);

// Walks the picture in ShapeRows from its start symbol in the four orientations of one
// placement (direct or transposed), adding a record for every walk that is not abandoned.
void walkPicture(SearchLists& l, const BoardGrid& board, bool transposed);

// The pattern generator of `length` letters (2..5) for the trial cell; other lengths list
// nothing.
void generateRecords(SearchLists& l, const BoardGrid& board, int length);

// The matching steps of `length` letters (2..5).
void reverseRecords(SearchLists& l);
void cleanRecords(SearchLists& l, int length);
void compactRecords(SearchLists& l, int length);
// The matching returns the number of lines it read.
int matchRecords(SearchLists& l, int length, TextFile& wordList);
// All four in order, leaving the trial cell's candidates in CandidateWords / CandidatePaths;
// returns the number of word list lines read. Other lengths find nothing.
int matchPatterns(SearchLists& l, int length, TextFile& wordList);

class SearchWatcher;

// The whole search of the trial cell (row, col) at `length` letters, as a search pass runs it:
// the generator, then the matching steps, telling the watcher (if any) of the records and the
// candidates. Returns the number of word list lines read.
int searchTrialCell(SearchLists& l, const BoardGrid& board, int length, int row, int col,
                    TextFile& wordList, SearchWatcher* watcher = nullptr);

// --- A search pass ---

// The move a pass has chosen: ChosenCount is 0 while there is none.
struct PassResult {
  std::int32_t ChosenCount = 0;
  std::int32_t DrawnIndex = 0;
  Text ComputerWord;
  Text ComputerPath;
  // The candidates of the chosen trial cell.
  Slots<Text, MaxCandidates> CandidateWords;
  Slots<Text, MaxCandidates> CandidatePaths;
  std::int32_t CandidateCount = 0;
  // What the pass read: one scan of the word list per trial cell.
  int Scans = 0;
  long LinesRead = 0;
  // The pass was stopped before its end: it has no move.
  bool Stopped = false;
};

// Whether a word has been played in this game already (the start word counts).
using PlayedTest = std::function<bool(const Text&)>;

// Told what the search does as it goes, and asked whether to stop. Every hook does nothing by
// default. The game draws its progress line through these, the developer tools print the
// records and candidates, the benchmark counts what each pass read.
class SearchWatcher {
 public:
  virtual ~SearchWatcher() = default;
  // A pass at `length` letters starts.
  virtual void passStarts(int /*length*/) {}
  // The k-th of the 25 field cells (k = 1..25) is next.
  virtual void cellVisited(int /*k*/) {}
  // Asked after every cell's visit: true stops the pass there, and the search with it (the
  // program is ending).
  virtual bool stopRequested() { return false; }
  // The generator has listed the records of trial cell (row, col); the matching comes next.
  virtual void recordsGenerated(const SearchLists& /*l*/, int /*row*/, int /*col*/) {}
  // The trial cell's candidates are in the lists' CandidateWords / CandidatePaths.
  virtual void candidatesFound(const SearchLists& /*l*/, int /*row*/, int /*col*/) {}
  // A pass has run to its end.
  virtual void passEnds(int /*length*/, const PassResult& /*pass*/) {}
};

// The random draws a trial cell gets for a candidate that has not been played.
inline constexpr int MaxDraws = 30;

// One pass at `length` letters over the field cells in row-major order. Every cell that can
// take a letter is searched; a cell with more candidates than the present choice gets up to
// MaxDraws random draws for a candidate that has not been played, and the first such draw
// becomes the choice. A pass that the watcher stops has no move, whatever it had chosen so far.
PassResult searchPass(const BoardGrid& board, int length, TextFile& wordList,
                      const PlayedTest& played, RandomSource& random,
                      SearchWatcher* watcher = nullptr);

// --- The search of a turn ---

// Which lengths a turn's search runs: down to the first that gives a move, as the computer
// plays, or every one of them, as zurvo-search shows them.
enum class SearchLengths { UntilMove, All };

struct TurnSearch {
  // The last pass that ran: it holds the move when its ChosenCount is above 0.
  PassResult Pass;
  // Its word length.
  int Length = 0;
};

// The computer's search in one turn: passes from `firstLength` letters down to two, one letter
// shorter each time, until a pass chooses a move (or through all of them). A stopped pass ends
// the search without a move.
TurnSearch searchTurn(const BoardGrid& board, int firstLength, TextFile& wordList,
                      const PlayedTest& played, RandomSource& random,
                      SearchWatcher* watcher = nullptr,
                      SearchLengths lengths = SearchLengths::UntilMove);

}  // namespace zurvo
