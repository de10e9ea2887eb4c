// Boards and word lists for the tests of the computer's search, written as readable text.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/FieldText.h"
#include "game/GameState.h"
#include "platform/Encoding.h"

namespace zurvo::testing {

// The edge of 'e' around a field given as five rows of five characters in UTF-8, capitals
// for letters and '.' for an empty cell.
inline void setField(BoardGrid& board, const std::array<std::string, 5>& rows) {
  const std::array<std::string_view, 5> views{rows[0], rows[1], rows[2], rows[3], rows[4]};
  std::string error;
  const auto field = fieldFromText(views, error);
  if (!field) throw std::invalid_argument("bad test board: " + error);
  board = *field;
}

// Windows-1251 texts of UTF-8 words.
inline std::vector<std::string> cp1251Lines(const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  lines.reserve(utf8.size());
  for (const auto& word : utf8) lines.push_back(w(word));
  return lines;
}

}  // namespace zurvo::testing
