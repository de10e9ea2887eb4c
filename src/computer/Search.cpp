/*
 * Drives the search from a single trial cell up to a whole turn: each trial cell fills the shared
 * SearchLists with records and then candidates, a pass keeps the best cell's draw in its
 * PassResult, and a turn repeats passes with shorter words. The lists are reused from cell to
 * cell, so a choice must be copied out before the next cell starts.
 */
#include "computer/Search.h"

#include <algorithm>
#include <cmath>

namespace zurvo {

void startTrialCell(SearchLists& l, int row, int col) {
  l.NewRow = row;
  l.NewColumn = col;
  l.PatternList.fill("");
  l.PathList.fill("");
}

int matchPatterns(SearchLists& l, int length, TextFile& wordList) {
  if (length < ShortestWord || length > LongestComputerWord) {
    l.CandidateCount = 0;
    return 0;
  }
  // The order matters because PatternCount changes meaning: reversal sets it to records + 1, from
  // which cleaning and compaction derive their end (6 records give 7, so slots 1..12), and
  // compaction then leaves the number of kept patterns for the matching.
  reverseRecords(l);
  cleanRecords(l, length);
  compactRecords(l, length);
  return matchRecords(l, length, wordList);
}

int searchTrialCell(SearchLists& l, const BoardGrid& board, int length, int row, int col,
                    TextFile& wordList, SearchWatcher* watcher) {
  startTrialCell(l, row, col);
  generateRecords(l, board, length);
  if (watcher) watcher->recordsGenerated(l, row, col);
  const int lines = matchPatterns(l, length, wordList);
  if (watcher) watcher->candidatesFound(l, row, col);
  return lines;
}

namespace {

// A cell with more candidates than the present choice gets up to MaxDraws random draws for an
// unplayed candidate; if every draw is a played word the cell is passed over.
void chooseFromTrialCell(const SearchLists& l, const PlayedTest& played, RandomSource& random,
                         PassResult& result) {
  // A tie keeps the earlier cell, since only a strictly larger count replaces the choice.
  if (l.CandidateCount <= 0 || l.CandidateCount <= result.ChosenCount) return;
  for (int draw = 0; draw < MaxDraws; ++draw) {
    const double r = random.next();
    // With 7 candidates, r = 0.5 gives 4.5 and so slot 4; the clamp keeps r = 1 at slot 7 instead
    // of 8.
    const int drawn =
        std::clamp(static_cast<int>(std::trunc(r * l.CandidateCount + 1)), 1, l.CandidateCount);
    result.DrawnIndex = drawn;
    if (played && played(l.CandidateWords[drawn])) continue;
    result.ComputerWord = l.CandidateWords[drawn];
    result.ComputerPath = l.CandidatePaths[drawn];
    result.ChosenCount = l.CandidateCount;
    result.CandidateWords = l.CandidateWords;
    result.CandidatePaths = l.CandidatePaths;
    result.CandidateCount = l.CandidateCount;
    return;
  }
}

}  // namespace

PassResult searchPass(const BoardGrid& board, int length, TextFile& wordList,
                      const PlayedTest& played, RandomSource& random, SearchWatcher* watcher) {
  SearchWatcher quiet;
  SearchWatcher& w = watcher ? *watcher : quiet;
  PassResult result;
  // The pass starts on fresh lists: no shape picture, no records, no candidates.
  SearchLists lists;
  w.passStarts(length);
  int k = 0;
  for (int row = FieldFirst; row <= FieldLast; ++row) {
    for (int col = FieldFirst; col <= FieldLast; ++col) {
      ++k;
      w.cellVisited(k);
      if (w.stopRequested()) {
        // A fresh result also drops the scan and line counts, and passEnds is not called.
        PassResult stopped;
        stopped.Stopped = true;
        return stopped;
      }
      if (!canTakeNewLetter(board, row, col)) continue;
      result.LinesRead += searchTrialCell(lists, board, length, row, col, wordList, &w);
      ++result.Scans;
      chooseFromTrialCell(lists, played, random, result);
    }
  }
  w.passEnds(length, result);
  return result;
}

TurnSearch searchTurn(const BoardGrid& board, int firstLength, TextFile& wordList,
                      const PlayedTest& played, RandomSource& random, SearchWatcher* watcher,
                      SearchLengths lengths) {
  TurnSearch turn;
  for (int length = firstLength; length >= ShortestWord; --length) {
    // Each pass replaces the one before, so LinesRead and Scans cover only the last length.
    turn.Pass = searchPass(board, length, wordList, played, random, watcher);
    turn.Length = length;
    if (turn.Pass.Stopped) break;
    if (turn.Pass.ChosenCount > 0 && lengths == SearchLengths::UntilMove) break;
  }
  return turn;
}

}  // namespace zurvo
