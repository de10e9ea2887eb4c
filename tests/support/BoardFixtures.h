// Boards and word lists for the tests of the computer's search, written as readable text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/Encoding.h"

namespace zurvo::testing {

// The edge of 'e' around a field given as five rows of five characters in UTF-8, capitals
// for letters and '.' for an empty cell.
inline void setField(BoardGrid& board, const std::array<std::string, 5>& rows) {
  board.setRow(1, "eeeeeee");
  board.setRow(7, "eeeeeee");
  for (int r = 0; r < 5; ++r) {
    Text field = w(rows[static_cast<std::size_t>(r)]);
    for (char& c : field)
      if (c == '.') c = EmptyCell;
    board.setRow(r + 2, EdgeCell + field + EdgeCell);
  }
}

// Windows-1251 texts of UTF-8 words.
inline std::vector<std::string> cp1251Lines(const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  lines.reserve(utf8.size());
  for (const auto& word : utf8) lines.push_back(w(word));
  return lines;
}

}  // namespace zurvo::testing
