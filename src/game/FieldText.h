// A board written as text, the way the developer tools, benchmarks and tests give one: five
// rows of five characters in UTF-8, a capital А..Я for a letter and '.' for an empty cell.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/Board.h"

namespace zurvo {

// The board with its edge and the field of `rows`; nothing when the rows are not such a field,
// and then `error` says why in one line (control bytes shown as \xNN).
std::optional<BoardGrid> fieldFromText(std::span<const std::string_view> rows, std::string& error);

// A text for a message: UTF-8 as it is, control bytes and bytes that are not UTF-8 as \xNN.
std::string escapedForMessage(std::string_view text);

}  // namespace zurvo
