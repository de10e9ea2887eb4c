// The word list file: its name, read from the current folder, and the look-up of a word.
#pragma once

#include "game/Text.h"
#include "game/TextFile.h"

namespace zurvo {

inline constexpr const char* WordListName = "ZURVOD.TXT";

// Reads the word list from its first line until a whole line equals `word` or the list ends.
// The file stays open.
bool inWordList(TextFile& wordList, const Text& word);

}  // namespace zurvo
