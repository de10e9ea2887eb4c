// The word list file: its name, read from the current folder, and the look-up of a word.
#pragma once

#include <string>
#include <string_view>

#include "game/Board.h"
#include "game/Text.h"
#include "game/TextFile.h"
#include "game/WordListLayout.h"

namespace zurvo {

inline constexpr const char* WordListName = "ZURVOD.TXT";

// A word of the list: a line of one or more capitals А..Я and nothing else. Any other line is
// no word: it never matches a pattern, is never a start word and never accepts a player's
// word, but it still counts as a line.
inline bool isWord(std::string_view line) {
  if (line.empty()) return false;
  for (const char c : line)
    if (!isCapital(c)) return false;
  return true;
}

// What is wrong with the word list, if anything, found by reading it once from its first line.
struct WordListCheck {
  enum class Problem {
    None,
    NotFound,
    CannotRead,      // no permission
    NotRegularFile,  // a folder, a FIFO or a device
    Utf8,            // saved as UTF-8 instead of Windows-1251
    TooFewLines,     // fewer than FirstStartLine lines
    NoStartWord,     // line BadLine of the start lines is not a five-letter word
    LinesNoWord,     // NoWordLines lines are no word; the game goes on without them
  };
  Problem problem = Problem::None;
  long lines = 0;
  long badLine = 0;
  long noWordLines = 0;
  // The game cannot be played with it (every problem but LinesNoWord).
  bool unusable() const { return problem != Problem::None && problem != Problem::LinesNoWord; }
};
WordListCheck checkWordList(TextFile& wordList);
// The problem in one line of English for standard error ("" when there is none), naming the
// file but not its folder.
std::string describe(const WordListCheck& check);

// The start word on line `n`: the line when it is a five-letter word, else empty.
Text startWordOnLine(TextFile& wordList, int n);

// Reads the word list from its first line until a whole line equals `word` or the list ends.
// The file stays open. `linesRead`, when given, receives the number of lines read.
bool inWordList(TextFile& wordList, const Text& word, long* linesRead = nullptr);

}  // namespace zurvo
