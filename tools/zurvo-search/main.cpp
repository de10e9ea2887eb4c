// zurvo-search [--records] < board.txt
//
// Runs the computer's search on the field given on standard input: 5 lines of 5 characters,
// each a Cyrillic capital А..Я or '.' for an empty cell (rows 2..6, columns 2..6), in UTF-8.
// The word list ZURVOD.TXT is read from the current folder, as the game reads it. For each
// length 5, 4, 3, 2 and each trial cell in visiting order it prints
//   L=<L> cell=<row><column> candidates=<count>
// and with --records, after that line, every record of the generator before the reversal as
//   record <pattern> <path>      ('-' the trial cell, '_' an empty cell, 'e' the edge)
// then every candidate in slot order as
//   <word> <path>
// Output is UTF-8 with LF line ends. Bad input: one line on standard error, exit status 2;
// output that cannot be written: one line on standard error, exit status 1.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "computer/Search.h"
#include "game/FieldText.h"
#include "game/WordList.h"
#include "platform/Encoding.h"
#include "platform/Headless.h"

namespace {

using zurvo::Text;

constexpr int BadInput = 2;
constexpr int CannotWrite = 1;
// The most a board can take: five lines of five two-byte letters, each ended by CR LF.
constexpr std::size_t MaxBoardBytes = zurvo::FieldSize * (zurvo::FieldSize * 2 + 2);

struct Usage {
  bool records = false;
};

// Standard input, but never more than one byte past what a board can hold, so that an
// endless or huge input is answered at once. False when there was more.
bool readBoardInput(std::string& input, std::string& error) {
  char buffer[MaxBoardBytes + 1];
  while (input.size() <= MaxBoardBytes) {
    const ssize_t n = ::read(STDIN_FILENO, buffer, MaxBoardBytes + 1 - input.size());
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::string("cannot read standard input: ") + std::strerror(errno);
      return false;
    }
    input.append(buffer, static_cast<std::size_t>(n));
  }
  error = "more input than a board of 5 lines of 5 letters can hold";
  return false;
}

// The word list is read only up to its first Ctrl-Z (byte 0x1A), so the lines it is said to
// have are those before it. When anything follows that byte, says where it stands and how much
// it hides, so that a list with many more line ends than lines makes sense; else "".
std::string hiddenByCtrlZ() {
  std::ifstream in(zurvo::WordListName, std::ios::binary);
  std::array<char, 1 << 16> buffer;
  long long offset = 0, ctrlZ = -1, lineEnds = 0;
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    const std::string_view chunk(buffer.data(), static_cast<std::size_t>(in.gcount()));
    std::size_t from = 0;
    if (ctrlZ < 0) {
      const std::size_t at = chunk.find('\x1A');
      if (at != std::string_view::npos) {
        ctrlZ = offset + static_cast<long long>(at);
        from = at + 1;
      } else {
        from = chunk.size();
      }
    }
    for (std::size_t i = from; i < chunk.size(); ++i) lineEnds += chunk[i] == '\n';
    offset += static_cast<long long>(chunk.size());
  }
  if (ctrlZ < 0 || ctrlZ + 1 == offset) return "";
  return std::string(zurvo::WordListName) + ": the Ctrl-Z (byte 0x1A) at offset " +
         std::to_string(ctrlZ) + " ends the list; the " + std::to_string(offset - ctrlZ - 1) +
         " bytes after it, with " + std::to_string(lineEnds) + " line ends, are not read";
}

// A pattern for reading: letters in UTF-8, '_' for an empty cell.
std::string shownPattern(const Text& pattern) {
  std::string out;
  for (const char c : pattern) {
    if (c == zurvo::EmptyCell)
      out += '_';
    else
      out += zurvo::cp1251ToUtf8(Text(1, c));
  }
  return out;
}

// Prints each trial cell's count, and with --records its records and candidates, as the search
// finds them.
class Printer : public zurvo::SearchWatcher {
 public:
  Printer(const Usage& usage, std::ostream& out) : usage_(usage), out_(out) {}
  void passStarts(int length) override { length_ = length; }
  void recordsGenerated(const zurvo::SearchLists& lists, int, int) override {
    records_.clear();
    if (!usage_.records) return;
    for (int i = 1; i <= lists.GeneratedCount; ++i)
      records_.push_back("record " + shownPattern(lists.PatternList[i]) + ' ' + lists.PathList[i]);
  }
  void candidatesFound(const zurvo::SearchLists& lists, int row, int col) override {
    out_ << "L=" << length_ << " cell=" << row << col << " candidates=" << lists.CandidateCount
         << '\n';
    if (!usage_.records) return;
    for (const auto& r : records_) out_ << r << '\n';
    for (int i = 1; i <= lists.CandidateCount; ++i)
      out_ << zurvo::cp1251ToUtf8(lists.CandidateWords[i]) << ' ' << lists.CandidatePaths[i]
           << '\n';
  }

 private:
  const Usage& usage_;
  std::ostream& out_;
  int length_ = 0;
  std::vector<std::string> records_;
};

// Every length from five letters down, whatever the passes choose; nothing counts as played.
void search(const zurvo::BoardGrid& board, zurvo::TextFile& wordList, const Usage& usage,
            std::ostream& out) {
  Printer printer(usage, out);
  zurvo::SeededRandom random;
  zurvo::searchTurn(board, zurvo::LongestComputerWord, wordList, {}, random, &printer,
                    zurvo::SearchLengths::All);
}

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe on standard output is reported like any other write error.
  std::signal(SIGPIPE, SIG_IGN);
  Usage usage;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--records") {
      usage.records = true;
    } else {
      std::cerr << "zurvo-search: unknown argument " << zurvo::escapedForMessage(arg)
                << "; usage: zurvo-search [--records] < board.txt\n";
      return BadInput;
    }
  }

  std::string input, error;
  std::optional<zurvo::BoardGrid> board;
  if (readBoardInput(input, error)) {
    const std::vector<std::string_view> lines = zurvo::textLines(input);
    board = zurvo::fieldFromText(lines, error);
  }
  if (!board) {
    std::cerr << "zurvo-search: bad board: " << error << '\n';
    return BadInput;
  }

  zurvo::TextFile wordList;
  wordList.bind(zurvo::WordListName);
  const zurvo::WordListCheck check = zurvo::checkWordList(wordList);
  if (check.problem == zurvo::WordListCheck::Problem::NotFound)
    std::cerr << "zurvo-search: no ZURVOD.TXT in the current folder; no word is found\n";
  else if (check.problem != zurvo::WordListCheck::Problem::None)
    std::cerr << "zurvo-search: " << zurvo::describe(check) << '\n';
  if (check.problem != zurvo::WordListCheck::Problem::NotFound &&
      check.problem != zurvo::WordListCheck::Problem::CannotRead &&
      check.problem != zurvo::WordListCheck::Problem::NotRegularFile)
    if (const std::string hidden = hiddenByCtrlZ(); !hidden.empty())
      std::cerr << "zurvo-search: " << hidden << '\n';

  search(*board, wordList, usage, std::cout);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "zurvo-search: cannot write the output"
              << (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()) << '\n';
    return CannotWrite;
  }
  return 0;
}
