// zurvo-search [--records] < board.txt
//
// Runs the computer's search, with the game's own operations, on the field given on standard
// input: 5 lines of 5 characters, each a Cyrillic capital А..Я or '.' for an empty cell (rows
// 2..6, columns 2..6). The word list ZURVOD.TXT is read from the current folder, as the game
// reads it. For each length 5, 4, 3, 2 and each trial cell in visiting order it prints
//   L=<L> cell=<row><column> candidates=<count>
// and with --records, after that line, every record of the generator before the reversal as
//   record <pattern> <path>      ('-' the trial cell, '_' an empty cell, 'e' the edge)
// then every candidate in slot order as
//   <word> <path>
// Output is UTF-8 with LF line ends. Bad input: one line on standard error, exit status 2.
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/TForm1.h"
#include "computer/Search.h"
#include "platform/Encoding.h"
#include "platform/Headless.h"

namespace {

using zurvo::Text;

constexpr int FieldSize = 5;
constexpr int BadInput = 2;

struct Usage {
  bool records = false;
};

// The next code point of `s` from `pos` on, moving `pos` past it; nothing when the bytes are
// not UTF-8.
std::optional<char32_t> nextCodePoint(const std::string& s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    cp = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (pos + static_cast<std::size_t>(extra) >= s.size()) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char b = byte(pos + static_cast<std::size_t>(i));
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// Reads the field into rows 2..6 of `board`; on bad input, says why in `error`.
bool readField(std::istream& in, zurvo::BoardGrid& board, std::string& error) {
  const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> lines;
  std::stringstream stream(input);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  if (lines.size() != FieldSize) {
    error = "expected 5 lines of 5 characters, got " + std::to_string(lines.size()) +
            (lines.size() == 1 ? " line" : " lines");
    return false;
  }
  for (int r = 0; r < FieldSize; ++r) {
    const std::string& line = lines[static_cast<std::size_t>(r)];
    const std::string where = "line " + std::to_string(r + 1);
    Text cells;
    for (std::size_t pos = 0; pos < line.size();) {
      const std::size_t from = pos;
      const auto cp = nextCodePoint(line, pos);
      if (!cp) {
        error = where + " is not valid UTF-8";
        return false;
      }
      if (*cp == U'.') {
        cells += zurvo::EmptyCell;
      } else if (*cp >= U'А' && *cp <= U'Я') {
        cells += static_cast<char>(*zurvo::codePointToCp1251(*cp));
      } else {
        error = where + ", character " + std::to_string(cells.size() + 1) + " '" +
                line.substr(from, pos - from) + "' is neither a capital letter А..Я nor '.'";
        return false;
      }
    }
    if (cells.size() != FieldSize) {
      error = where + " has " + std::to_string(cells.size()) + " characters, 5 expected";
      return false;
    }
    board.setRow(r + 2, zurvo::EdgeCell + cells + zurvo::EdgeCell);
  }
  return true;
}

// A pattern for reading: letters in UTF-8, '_' for an empty cell.
std::string shownPattern(const Text& pattern) {
  std::string out;
  for (const char c : pattern) {
    if (c == zurvo::EmptyCell) out += '_';
    else out += zurvo::cp1251ToUtf8(Text(1, c));
  }
  return out;
}

void search(zurvo::TForm1& form, const Usage& usage, std::ostream& out) {
  zurvo::GameState& s = form.State;
  for (int length = zurvo::MaxSearchLength; length >= zurvo::MinSearchLength; --length) {
    zurvo::clearShapeRows(s);
    for (int row = 2; row <= 6; ++row) {
      for (int col = 2; col <= 6; ++col) {
        if (!zurvo::canTakeNewLetter(s.Board, row, col)) continue;
        zurvo::startTrialCell(s, row, col);
        zurvo::generatePatterns(form, length);
        std::vector<std::string> records;
        if (usage.records)
          for (int i = 1; i <= s.GeneratedCount; ++i)
            records.push_back("record " + shownPattern(s.PatternList[i]) + ' ' + s.PathList[i]);
        zurvo::matchPatterns(form, length);
        out << "L=" << length << " cell=" << row << col << " candidates=" << s.CandidateCount << '\n';
        if (!usage.records) continue;
        for (const auto& r : records) out << r << '\n';
        for (int i = 1; i <= s.CandidateCount; ++i)
          out << zurvo::cp1251ToUtf8(s.CandidateWords[i]) << ' ' << s.CandidatePaths[i] << '\n';
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Usage usage;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--records") {
      usage.records = true;
    } else {
      std::cerr << "zurvo-search: unknown argument " << arg << "; usage: zurvo-search [--records] < board.txt\n";
      return BadInput;
    }
  }

  zurvo::HeadlessPlatform headless;
  zurvo::TForm1 form(headless.platform());
  zurvo::GameState& s = form.State;
  s.Board.setRow(1, "eeeeeee");
  s.Board.setRow(7, "eeeeeee");
  std::string error;
  if (!readField(std::cin, s.Board, error)) {
    std::cerr << "zurvo-search: bad board: " << error << '\n';
    return BadInput;
  }

  s.WordListFile.bind("ZURVOD.TXT");
  s.WordListFile.reset();
  if (!s.WordListFile.isOpen())
    std::cerr << "zurvo-search: no ZURVOD.TXT in the current folder; no word is found\n";
  s.WordListFile.close();

  search(form, usage, std::cout);
  return std::cout.good() ? 0 : 1;
}
