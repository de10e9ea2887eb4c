/*
 * Turns a field given as UTF-8 lines into a board, and prepares text for one-line messages. Each
 * line is decoded character by character into Windows-1251 cells, checked for its width and set
 * between two edge cells. The first fault ends the work with a reason and no board; a character
 * quoted in that reason is escaped first.
 */
#include "game/FieldText.h"

#include <cstdio>

#include "platform/Encoding.h"

namespace zurvo {

namespace {
// The text has as many lines as the field has rows, each as many characters as it has columns.
constexpr std::size_t Side = FieldSize;
const std::string SideText = std::to_string(FieldSize);
}  // namespace

std::string escapedForMessage(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t from = pos;
    const Decoded d = decodeUtf8(text, pos);
    // U+0080..U+009F are control characters too, though valid UTF-8: U+0085 comes out as \xC2\x85.
    if (d.valid && d.cp >= 0x20 && d.cp != 0x7F && (d.cp < 0x80 || d.cp > 0x9F)) {
      out.append(text.substr(from, pos - from));
      continue;
    }
    for (std::size_t i = from; i < pos; ++i) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[i]));
      out += hex;
    }
  }
  return out;
}

// The views point into `text`, which must outlive them. A final newline adds no empty line, while
// an empty line in between is kept: "a\r\n\nb" gives "a", "" and "b".
std::vector<std::string_view> textLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<BoardGrid> fieldFromText(std::span<const std::string_view> rows, std::string& error) {
  if (rows.size() != Side) {
    error = "expected " + SideText + " lines of " + SideText + " characters, got " +
            std::to_string(rows.size()) + (rows.size() == 1 ? " line" : " lines");
    return std::nullopt;
  }
  BoardGrid board = emptyBoard();
  for (std::size_t r = 0; r < Side; ++r) {
    const std::string_view line = rows[r];
    const std::string where = "line " + std::to_string(r + 1);
    Text cells;
    for (std::size_t pos = 0; pos < line.size();) {
      const std::size_t from = pos;
      const Decoded d = decodeUtf8(line, pos);
      if (!d.valid) {
        error = where + " is not valid UTF-8";
        return std::nullopt;
      }
      if (d.cp == U'.') {
        cells += EmptyCell;
      } else if (d.cp >= U'А' && d.cp <= U'Я') {
        // The result needs no test, because Windows-1251 holds all of А..Я.
        cells += static_cast<char>(*codePointToCp1251(d.cp));
      } else {
        error = where + ", character " + std::to_string(cells.size() + 1) + " '" +
                escapedForMessage(line.substr(from, pos - from)) +
                "' is neither a capital letter А..Я nor '.'";
        return std::nullopt;
      }
    }
    // Each character became one byte in `cells`, so this counts characters, not UTF-8 bytes.
    if (cells.size() != Side) {
      error =
          where + " has " + std::to_string(cells.size()) + " characters, " + SideText + " expected";
      return std::nullopt;
    }
    board.setRow(static_cast<int>(r) + FieldFirst, EdgeCell + cells + EdgeCell);
  }
  return board;
}

}  // namespace zurvo
