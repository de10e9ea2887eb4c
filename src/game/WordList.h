// The word list file: its name, read from the current folder, and the look-up of a word.
#pragma once

#include "game/Text.h"
#include "game/TextFile.h"

namespace zurvo {

inline constexpr const char* WordListName = "ZURVOD.TXT";

// Reads the word list from its first line until a whole line equals `word` or the list ends.
// The file stays open. `linesRead`, when given, receives the number of lines read.
bool inWordList(TextFile& wordList, const Text& word, long* linesRead = nullptr);

}  // namespace zurvo
