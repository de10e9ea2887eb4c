// The texts of the message panel, as Windows-1251 bytes. Each message is three lines, as a
// rule 26 characters wide so that it covers the one before it.
#pragma once

#include <string>

#include "game/Text.h"
#include "game/WordList.h"

namespace zurvo::msg {

inline constexpr std::size_t LineWidth = 26;

struct Message {
  Text line1, line2, line3;
};

const Text& blankLine();  // 26 blanks
// `text` followed by blanks up to 26 characters (a longer text is kept whole).
Text padded(const Text& text);

// The edition the program runs as, given by its front end: the Linux desktop's, the browser's or
// the Windows program's.
enum class Edition { Desktop, Web, Windows };
// The welcome's third line: what the game is and where a player of that edition finds its
// rules (the desktop's manual page, the web page's help under the picture, the Windows zip's
// read-me).
const Text& creditLine(Edition edition);
// The welcome message of that edition; without one, the desktop's.
const Message& welcome(Edition edition);
inline const Message& welcome() { return welcome(Edition::Desktop); }
const Message& wordListMissing();
// What is wrong with the word list, in place of the welcome; the welcome itself when nothing is.
Message wordListProblem(const WordListCheck& check, Edition edition = Edition::Desktop);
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
