/*
 * Reads the word list line by line to look up one word, to judge the whole list, or to fetch a
 * start word. Each of these calls reset() first, so it does not matter where an earlier reader
 * left the handle. Lines that are no word still count, because start words are found by line
 * number. The check's result is a WordListCheck, which describe turns into English.
 */
#include "game/WordList.h"

#include "platform/Encoding.h"

namespace zurvo {

bool inWordList(TextFile& wordList, const Text& word, long* linesRead) {
  wordList.reset();
  Text line;
  long lines = 0;
  bool found = false;
  while (!found && !wordList.eof()) {
    wordList.readLine(line);
    ++lines;
    // A cut line never matches, even when its kept part equals `word`, because the line in the
    // file is longer.
    found = !wordList.lineCut() && line == word;
  }
  if (linesRead != nullptr) *linesRead = lines;
  return found;
}

namespace {

// What the bytes of a line are: UTF-8 with characters beyond ASCII, ASCII only (no byte
// above 0x7F), or bytes that are not UTF-8 (as Windows-1251 letters are).
enum class LineBytes { Utf8, Ascii, NotUtf8 };
// The first broken sequence settles NotUtf8; an empty line counts as Ascii.
LineBytes lineBytes(std::string_view line) {
  bool multibyte = false;
  for (std::size_t pos = 0; pos < line.size();) {
    const Decoded d = decodeUtf8(line, pos);
    if (!d.valid) return LineBytes::NotUtf8;
    if (d.cp >= 0x80) multibyte = true;
  }
  return multibyte ? LineBytes::Utf8 : LineBytes::Ascii;
}

}  // namespace

WordListCheck checkWordList(TextFile& wordList) {
  WordListCheck check;
  using Problem = WordListCheck::Problem;
  wordList.reset();
  switch (wordList.openError()) {
    case TextFile::OpenError::None: break;
    case TextFile::OpenError::CannotRead: check.problem = Problem::CannotRead; return check;
    case TextFile::OpenError::NotRegularFile: check.problem = Problem::NotRegularFile; return check;
    // A handle with no name bound ends up here too.
    default: check.problem = Problem::NotFound; return check;
  }
  long utf8Lines = 0, otherHighLines = 0;
  Text line;
  while (!wordList.eof()) {
    wordList.readLine(line);
    ++check.lines;
    const bool word = !wordList.lineCut() && isWord(line);
    if (!word) ++check.noWordLines;
    // A cut line's bytes are not judged, since the cut may fall inside a UTF-8 character and make
    // it look broken.
    if (!word && !wordList.lineCut()) {
      const LineBytes kind = lineBytes(line);
      if (kind == LineBytes::Utf8) ++utf8Lines;
      if (kind == LineBytes::NotUtf8) ++otherHighLines;
    }
    if (check.badLine == 0 && check.lines >= FirstStartLine && check.lines <= LastStartLine &&
        !(word && line.size() == StartWordLength))
      check.badLine = check.lines;
  }
  wordList.close();
  // With 1500 good lines the loop finds nothing wrong, so badLine becomes 1501, the first start
  // line missing. A list shorter than 1000 lines is left to TooFewLines.
  if (check.badLine == 0 && check.lines >= FirstStartLine && check.lines < LastStartLine)
    check.badLine = check.lines + 1;  // the list ends among the start lines
  // The order matters: in a UTF-8 list the start lines fail as well, so testing NoStartWord first
  // would hide the real cause. LinesNoWord comes last because it alone leaves the list usable.
  if (utf8Lines > 0 && otherHighLines == 0)
    check.problem = Problem::Utf8;
  else if (check.lines < FirstStartLine)
    check.problem = Problem::TooFewLines;
  else if (check.badLine != 0)
    check.problem = Problem::NoStartWord;
  else if (check.noWordLines > 0)
    check.problem = Problem::LinesNoWord;
  return check;
}

std::string describe(const WordListCheck& check) {
  using Problem = WordListCheck::Problem;
  const std::string list = std::string("the word list ") + WordListName;
  switch (check.problem) {
    case Problem::None: return "";
    case Problem::NotFound: return list + " was not found";
    case Problem::CannotRead: return list + " cannot be read (no permission)";
    case Problem::NotRegularFile: return list + " is not a regular file";
    case Problem::Utf8: return list + " is saved as UTF-8, not as Windows-1251";
    case Problem::TooFewLines:
      return list + " has " + std::to_string(check.lines) + " lines, fewer than the " +
             std::to_string(FirstStartLine) + " it needs for a start word";
    case Problem::NoStartWord:
      return list + ": line " + std::to_string(check.badLine) +
             " is not a five-letter word, but the start words stand on lines " +
             std::to_string(FirstStartLine) + " to " + std::to_string(LastStartLine);
    case Problem::LinesNoWord:
      return list + ": " + std::to_string(check.noWordLines) +
             " lines are not words of the capitals А..Я; they are left out";
  }
  return "";
}

Text startWordOnLine(TextFile& wordList, int n) {
  wordList.reset();
  Text line;
  bool cut = false;
  // Past the end of the list readLine gives an empty line, so a too large `n`, like one below 1,
  // ends in an empty result.
  for (int i = 0; i < n; ++i) {
    wordList.readLine(line);
    cut = wordList.lineCut();
  }
  wordList.close();
  if (cut || !isWord(line) || line.size() != StartWordLength) return {};
  return line;
}

}  // namespace zurvo
