#include "game/WordList.h"

namespace zurvo {

bool inWordList(TextFile& wordList, const Text& word) {
  wordList.reset();
  Text line;
  while (!wordList.eof()) {
    wordList.readLine(line);
    if (line == word) return true;
  }
  return false;
}

}  // namespace zurvo
