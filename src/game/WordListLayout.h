// The word list's line contract: which lines the computer reads for a word of each length, and
// where the start words stand. The search, the word list check, the data test and the word
// list's generator (tools/wordlist/layout.js reads the numbers from this file) all take them
// from here, so the list and its readers cannot drift apart.
//
// Keep each number a plain `inline constexpr` with a decimal literal on one line: the
// generator parses exactly that form.
#pragma once

#include <cstddef>

namespace zurvo {

// The computer reads the list from its first line up to and including these lines, looking at
// the words of that many letters only.
inline constexpr int TwoLetterLastLine = 121;
inline constexpr int ThreeLetterLastLine = 301;
inline constexpr int FourLetterLastLine = 1001;
inline constexpr int FiveLetterLastLine = 2241;

// The start words: a new game picks one of the lines FirstStartLine..LastStartLine, each a
// word of StartWordLength letters. So every shorter word the computer may play stands before
// FirstStartLine.
inline constexpr int FirstStartLine = 1000;
inline constexpr int LastStartLine = 1999;
inline constexpr std::size_t StartWordLength = 5;
inline constexpr int StartWordCount = LastStartLine - FirstStartLine + 1;

// The last line the computer reads for a word of `length` letters; 0 for a length it never
// plays.
constexpr int computerLastLine(int length) {
  switch (length) {
    case 2: return TwoLetterLastLine;
    case 3: return ThreeLetterLastLine;
    case 4: return FourLetterLastLine;
    case 5: return FiveLetterLastLine;
    default: return 0;
  }
}

}  // namespace zurvo
