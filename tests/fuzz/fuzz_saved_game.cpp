// libFuzzer target: the bytes are a saved game's record, then a NUL, then events. The record's
// checksum line is written afresh (a mutation would rarely keep it right, and all the checks
// behind it would go untried); the record as it came is read too. A game with
// the shipped word list continues the record (a refused one leaves the fresh game), then takes
// the events one by one: keys of either kind and clicks anywhere, three bytes each. After the
// record and after every event the game must keep its rules, and the record of the game as it
// stands must read back to itself.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "WorkFolder.h"
#include "app/TForm1.h"
#include "game/CellPath.h"
#include "game/SavedGame.h"
#include "game/WordList.h"
#include "platform/Encoding.h"
#include "platform/Headless.h"
#include "platform/VirtualKeys.h"

namespace {

using namespace zurvo;

// A broken rule: said on stderr, then a crash, so that libFuzzer keeps the input.
[[noreturn]] void broken(const char* rule, const GameState& s) {
  std::fprintf(stderr, "broken rule: %s\nboard:\n", rule);
  for (int r = 1; r <= BoardSize; ++r)
    std::fprintf(stderr, "  |%s|\n", cp1251ToUtf8(s.Board.row(r)).c_str());
  std::abort();
}

bool spelled(const BoardGrid& board, const Text& word, std::size_t i, int row, int col,
             std::set<int>& used) {
  if (!inField(row, col) || used.count(row * 10 + col) || board.at(row, col) != word[i])
    return false;
  if (i + 1 == word.size()) return true;
  used.insert(row * 10 + col);
  const bool found = spelled(board, word, i + 1, row - 1, col, used) ||
                     spelled(board, word, i + 1, row + 1, col, used) ||
                     spelled(board, word, i + 1, row, col - 1, used) ||
                     spelled(board, word, i + 1, row, col + 1, used);
  used.erase(row * 10 + col);
  return found;
}

bool onBoard(const BoardGrid& board, const Text& word) {
  std::set<int> used;
  for (int r = FieldFirst; r <= FieldLast; ++r)
    for (int c = FieldFirst; c <= FieldLast; ++c)
      if (spelled(board, word, 0, r, c, used)) return true;
  return false;
}

// The rules of a game at rest, written apart from the game's own checks.
void checkRules(const GameState& s) {
  for (int i = 1; i <= BoardSize; ++i)
    if (s.Board.at(1, i) != EdgeCell || s.Board.at(BoardSize, i) != EdgeCell ||
        s.Board.at(i, 1) != EdgeCell || s.Board.at(i, BoardSize) != EdgeCell)
      broken("the edge of the board is broken", s);
  int letters = 0;
  for (int r = FieldFirst; r <= FieldLast; ++r)
    for (int c = FieldFirst; c <= FieldLast; ++c) {
      const char ch = s.Board.at(r, c);
      if (ch == EmptyCell) continue;
      if (!isCapital(ch)) broken("a field cell holds what is not a capital", s);
      ++letters;
    }
  if (!s.InputEnabled) broken("input stays shut off after an event", s);
  if (s.StartWord.size() != 5 || s.Board.row(MiddleRow).substr(1, 5) != s.StartWord)
    broken("the start word does not stand in the middle row", s);
  if (s.MoveStage != 0 && s.MoveStage != 1) broken("the move is in no stage", s);
  if (letters != 5 + s.PlayerWordCount + s.ComputerWordCount + s.MoveStage)
    broken("the board's letters do not match the words played", s);
  std::set<Text> played{s.StartWord};
  for (const auto* words : {&s.PlayerWords, &s.ComputerWords})
    for (int i = 1; i <= MaxWordsPerSide; ++i) {
      const Text& word = (*words)[i];
      if (word.empty()) continue;
      if (!played.insert(word).second) broken("a word was played twice", s);
      // A word of the move under way stands with its letter; every earlier word without it.
      BoardGrid atRest = s.Board;
      if (s.MoveStage == 1) atRest.at(s.PlacedRow, s.PlacedCol) = EmptyCell;
      if (!onBoard(atRest, word)) broken("a played word is not spelled on the board", s);
    }
  if (s.MoveStage == 1) {
    if (!inField(s.PlacedRow, s.PlacedCol) || !isCapital(s.Board.at(s.PlacedRow, s.PlacedCol)))
      broken("the tracing stage has no placed letter", s);
    if (static_cast<int>(s.TracePath.size()) != 2 * s.TracedCount)
      broken("the traced path and its count disagree", s);
    for (std::size_t i = 0; i < pathCells(s.TracePath); ++i)
      if (!isCapital(s.Board.at(pathRow(s.TracePath, i), pathCol(s.TracePath, i))))
        broken("the traced path goes through an empty cell", s);
  } else if (s.PlacedRow != 0 || s.PlacedCol != 0 || s.TracedCount != 0) {
    broken("the placing stage keeps a move", s);
  }
  if (s.GameOver && s.MoveStage != 0) broken("a move is in progress after the end", s);
  if (!inField(s.CursorRow, s.CursorCol)) broken("the cursor left the field", s);
  if (s.Level != "5" && s.Level != "4") broken("the level is neither 5 nor 4", s);

  const std::string record = savedGameRecord(s);
  if (!record.empty()) {
    const SavedGameRead read = readSavedGame(record);
    if (!read.ok()) broken(describe(read.problem), s);
    if (writeSavedGame(read.game) != record) broken("the record does not read back to itself", s);
  }
}

// The keys and characters the events are made of.
constexpr int KeyDowns[] = {keys::Enter, keys::Escape, keys::Space, keys::Left,
                            keys::Up,    keys::Right,  keys::Down,  'F'};
constexpr unsigned char ControlChars[] = {keys::CtrlN, keys::CtrlL, keys::CtrlS};

// One event from three bytes. Returns false when the program asked to end.
bool runEvent(TForm1& form, HeadlessPlatform& platform, const std::uint8_t* e) {
  switch (e[0] % 4) {
    case 0: form.FormKeyDown(KeyDowns[e[1] % 8]); break;
    case 1: form.FormKeyPress(static_cast<unsigned char>(0xC0 + e[1] % 64)); break;
    case 2: form.FormKeyPress(ControlChars[e[1] % 3]); break;
    default: form.FormMouseDown(e[1] * 440 / 256, e[2] * 550 / 256); break;
  }
  return !platform.lifecycle.ending();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A copy of the shipped list in the fuzz target's own folder.
  zurvo::fuzz::enterWorkFolder();
  std::ifstream in(ZURVO_FUZZ_WORD_LIST, std::ios::binary);
  std::ofstream out(WordListName, std::ios::binary);
  out << in.rdbuf();
  if (!in || !out) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
  const std::size_t recordSize = end ? static_cast<std::size_t>(end - data) : size;
  const std::string_view given(reinterpret_cast<const char*>(data), recordSize);
  (void)readSavedGame(given);
  std::string_view body = given;
  if (const std::size_t sum = body.rfind("sum ");
      sum != std::string_view::npos && (sum == 0 || body[sum - 1] == '\n'))
    body = body.substr(0, sum);
  const std::string record = sealSavedGame(std::string(body));

  HeadlessPlatform platform;
  TForm1 form(platform.platform());
  form.FormCreate();
  const bool continued = continueSavedGame(form, record) == SavedGameProblem::None;
  if (continued) form.redrawWhole();
  checkRules(form.State);
  // A record that is read whole is the game's record again (or none for a game where nothing
  // has happened yet).
  if (continued) {
    const std::string again = savedGameRecord(form.State);
    if (!again.empty() && again != record)
      broken("a continued game has another record", form.State);
  }

  // At most 64 events, so that one input stays quick.
  const std::size_t first = recordSize + 1;
  for (std::size_t at = first; at + 3 <= size && at < first + 3 * 64; at += 3) {
    if (!runEvent(form, platform, data + at)) break;
    checkRules(form.State);
  }
  return 0;
}
