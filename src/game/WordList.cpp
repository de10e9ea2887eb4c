#include "game/WordList.h"

namespace zurvo {

bool inWordList(TextFile& wordList, const Text& word, long* linesRead) {
  wordList.reset();
  Text line;
  long lines = 0;
  bool found = false;
  while (!found && !wordList.eof()) {
    wordList.readLine(line);
    ++lines;
    found = line == word;
  }
  if (linesRead != nullptr) *linesRead = lines;
  return found;
}

}  // namespace zurvo
