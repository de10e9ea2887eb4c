// The texts of the message panel, as Windows-1251 bytes. Each message is three lines, as a
// rule 26 characters wide so that it covers the one before it.
#pragma once

#include <string>

#include "game/Text.h"

namespace zurvo::msg {

inline constexpr std::size_t LineWidth = 26;

struct Message {
  Text line1, line2, line3;
};

const Text& blankLine();  // 26 blanks
// `text` followed by blanks up to 26 characters (a longer text is kept whole).
Text padded(const Text& text);

const Message& welcome();
const Message& wordListMissing();
const Message& pleaseWait();
const Message& arrowsHint();
const Message& confirmKeysHint();
const Message& mouseHint();
const Message& placeHint();
const Message& thinkingHint();
const Message& checkingHint();
const Message& noMove();  // 25-character lines
Message wordPlayedBefore(const Text& word);
Message wordAccepted(const Text& word);
Message wordNotInList(const Text& word);
Message gameOver(int playerLetters, int computerLetters);

}  // namespace zurvo::msg
