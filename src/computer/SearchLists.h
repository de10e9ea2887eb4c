// The working lists of the computer's search for one trial cell: the trial cell, the pictures
// of the path shapes, the generator's records (a letter pattern and a cell path each) and the
// candidates that the matching finds. The search keeps them local; nothing outside it reads
// them.
#pragma once

#include <cstdint>

#include "game/Board.h"
#include "game/Slots.h"
#include "game/Text.h"

namespace zurvo {

// The rows that a shape's picture may take.
inline constexpr int ShapeRowCount = 7;

struct SearchLists {
  // The trial cell.
  std::int32_t NewRow = 0, NewColumn = 0;
  // The generator's records from slot 1, then their reversals.
  Slots<Text, PatternCapacity> PatternList;
  Slots<Text, PatternCapacity> PathList;
  Slots<Text, PatternCapacity> PatternScratch;
  Slots<Text, PatternCapacity> PathScratch;
  std::int32_t PatternCount = 0;
  std::int32_t GeneratedCount = 0;
  // The picture of the present path shape, and where a walk over it stands.
  Slots<Text, ShapeRowCount> ShapeRows;
  std::int32_t ShapeNumber = 0;
  std::int32_t ShapeRow = 0, ShapeCol = 0;
  std::int32_t VerticalSign = 0, HorizontalSign = 0;
  // The words of the word list that fit the patterns, with the path of each.
  Slots<Text, MaxCandidates> CandidateWords;
  Slots<Text, MaxCandidates> CandidatePaths;
  std::int32_t CandidateCount = 0;
};

}  // namespace zurvo
