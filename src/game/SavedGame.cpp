#include "game/SavedGame.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <tuple>

#include "app/TForm1.h"
#include "game/CellPath.h"
#include "game/WordList.h"
#include "platform/Encoding.h"
#include "player/Move.h"
#include "screen/Layout.h"
#include "screen/Messages.h"

namespace zurvo {

namespace {

constexpr std::string_view Header = "zurvo-saved-game";
constexpr char EmptyMark = '.';
constexpr char NoPickMark = '-';
constexpr int FieldCells = FieldSize * FieldSize;
constexpr int StartWordRow = MiddleRow;

// Writer and reader share this table. A hint without an entry here would be written as no line at
// all, and the record would then fail to read.
constexpr std::array<std::pair<SavedGame::Hint, std::string_view>, 4> HintNames{{
    {SavedGame::Hint::Arrows, "arrows"},
    {SavedGame::Hint::Place, "place"},
    {SavedGame::Hint::Keys, "keys"},
    {SavedGame::Hint::Mouse, "mouse"},
}};

// The 32-bit FNV-1a hash, wrapping modulo 2^32. It shows that the text has changed; whether the
// values make a possible game is for check() to say. The cast keeps letters above 0x7F from being
// sign-extended, which would alter the upper bits where char is signed.
std::uint32_t checksum(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

// Eight digits with leading zeros, plus the terminating null. The fixed form matters because the
// reader compares the sum line as text.
std::string hex8(std::uint32_t v) {
  char out[9];
  std::snprintf(out, sizeof out, "%08x", static_cast<unsigned>(v));
  return out;
}

// Whether `word` can be traced on the field: each letter in a neighbour of the cell before,
// no cell twice.
bool traceable(const BoardGrid& board, const Text& word) {
  std::array<std::array<bool, BoardSize + 1>, BoardSize + 1> used{};
  auto from = [&](auto& self, int row, int col, std::size_t i) -> bool {
    if (!inField(row, col) || used[row][col] || board.at(row, col) != word[i]) return false;
    if (i + 1 == word.size()) return true;
    used[row][col] = true;
    bool found = false;
    for (const CellStep n : NeighbourSteps)
      found = found || self(self, row + n.dr, col + n.dc, i + 1);
    used[row][col] = false;
    return found;
  };
  for (int r = FieldFirst; r <= FieldLast; ++r)
    for (int c = FieldFirst; c <= FieldLast; ++c)
      if (from(from, r, c, 0)) return true;
  return false;
}

// --- writing --------------------------------------------------------------------------------

std::string lettersToUtf8(const Text& cp1251) { return cp1251ToUtf8(cp1251); }

// An empty list leaves the bare name on the line, which is why the reader allows these lines to
// have no value.
std::string wordsLine(std::string_view name, const std::vector<Text>& words) {
  std::string line(name);
  for (const Text& word : words) line += " " + lettersToUtf8(word);
  return line + "\n";
}

// --- reading --------------------------------------------------------------------------------

// A syntax fault: the record is damaged.
struct Malformed {};
// A value that is well formed but no game can have.
struct Refused {
  SavedGameProblem problem;
};

// The record's lines after the header, taken one by one by name.
class Lines {
 public:
  explicit Lines(std::string_view body) : rest_(body) {}

  // The value of the next line, which must be `name` followed by a blank and the value (or
  // `name` alone when `mayBeEmpty`).
  std::string_view next(std::string_view name, bool mayBeEmpty = false) {
    // A line counts when its newline is there; a last line without one is damage, as is a call
    // after the lines have run out.
    const std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) throw Malformed{};
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    if (line == name && mayBeEmpty) return {};
    // The length is tested first, so the character after the name can be looked at safely. It also
    // turns away a name followed by a blank and nothing else, such as "level ".
    if (line.size() <= name.size() + 1 || line.substr(0, name.size()) != name ||
        line[name.size()] != ' ')
      throw Malformed{};
    return line.substr(name.size() + 1);
  }
  bool done() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// UTF-8 to Windows-1251, byte for character; broken UTF-8 or a character that Windows-1251
// cannot hold is a fault of the record.
Text letters(std::string_view utf8) {
  Text out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Decoded d = decodeUtf8(utf8, pos);
    const auto b = d.valid ? codePointToCp1251(d.cp) : std::nullopt;
    if (!b) throw Malformed{};
    out += static_cast<char>(*b);
  }
  return out;
}

// Words are separated by exactly one blank. An empty value gives an empty list, but a leading,
// doubled or trailing blank is a fault.
std::vector<Text> words(std::string_view value) {
  std::vector<Text> out;
  while (!value.empty()) {
    const std::size_t blank = value.find(' ');
    const std::string_view word = value.substr(0, blank);
    if (word.empty()) throw Malformed{};
    out.push_back(letters(word));
    if (blank == std::string_view::npos) break;
    value.remove_prefix(blank + 1);
    // Without this test a trailing blank would end the loop quietly and pass.
    if (value.empty()) throw Malformed{};
  }
  return out;
}

int digit(char c) {
  if (c < '0' || c > '9') throw Malformed{};
  return c - '0';
}

// "R C", two single digits.
std::pair<int, int> cell(std::string_view value) {
  if (value.size() != 3 || value[1] != ' ') throw Malformed{};
  return {digit(value[0]), digit(value[2])};
}

SavedGame parse(std::string_view body) {
  Lines lines(body);
  SavedGame g;
  for (int r = 1; r <= 7; ++r) g.Board.setRow(r, r == 1 || r == 7 ? "eeeeeee" : "e     e");
  for (int r = FieldFirst; r <= FieldLast; ++r) {
    const Text row = letters(lines.next("row"));
    if (row.size() != static_cast<std::size_t>(FieldSize)) throw Malformed{};
    // Kept as read; the check of the board looks at every cell.
    for (int c = FieldFirst; c <= FieldLast; ++c)
      g.Board.at(r, c) = row[static_cast<std::size_t>(c - FieldFirst)];
  }
  g.StartWord = letters(lines.next("start"));
  g.PlayerWords = words(lines.next("player", true));
  g.ComputerWords = words(lines.next("computer", true));
  g.Level = lines.next("level");
  if (g.Level != TopLevel && g.Level != LowerLevel) throw Refused{SavedGameProblem::BadSettings};
  const std::string_view sound = lines.next("sound");
  if (sound != "0" && sound != "1") throw Refused{SavedGameProblem::BadSettings};
  g.SoundOn = sound == "1";
  const std::string_view stage = lines.next("stage");
  if (stage.size() != 1) throw Malformed{};
  g.MoveStage = digit(stage[0]);
  std::tie(g.CursorRow, g.CursorCol) = cell(lines.next("cursor"));
  std::tie(g.PlacedRow, g.PlacedCol) = cell(lines.next("placed"));
  g.TracePath = lines.next("path", true);
  for (const char c : g.TracePath) digit(c);
  const Text picked = letters(lines.next("picked"));
  if (picked.size() != 1) throw Malformed{};
  g.PickedLetter = picked[0] == NoPickMark ? 0 : picked[0];
  const std::string_view hint = lines.next("hint");
  bool known = false;
  for (const auto& [h, name] : HintNames)
    if (hint == name) g.PanelHint = h, known = true;
  if (!known) throw Malformed{};
  if (!lines.done()) throw Malformed{};
  return g;
}

// Counts whatever is not EmptyCell, so check() has to turn the '.' marks into empty cells before
// calling it.
int filledCells(const BoardGrid& board) {
  int n = 0;
  for (int r = FieldFirst; r <= FieldLast; ++r)
    for (int c = FieldFirst; c <= FieldLast; ++c) n += board.at(r, c) != EmptyCell;
  return n;
}

// What breaks the rules of a game, if anything. The empty mark is still '.' here. A move under
// way is taken off the board first: what is left must be a game at rest that the record would
// pass on its own, and the move's letter must have gone into a cell that could take it there.
// So no record can make the move take back a letter of the start word or of a played word.
SavedGameProblem check(SavedGame& g) {
  using P = SavedGameProblem;
  for (int r = FieldFirst; r <= FieldLast; ++r)
    for (int c = FieldFirst; c <= FieldLast; ++c) {
      char& cell = g.Board.at(r, c);
      if (cell == EmptyMark)
        cell = EmptyCell;
      else if (!isCapital(cell))
        return P::BadBoard;
    }
  if (g.MoveStage != 0 && g.MoveStage != 1) return P::BadMove;
  BoardGrid atRest = g.Board;
  if (g.MoveStage == 1) {
    if (!inField(g.PlacedRow, g.PlacedCol) || g.Board.at(g.PlacedRow, g.PlacedCol) == EmptyCell)
      return P::BadMove;
    atRest.at(g.PlacedRow, g.PlacedCol) = EmptyCell;
  }

  if (!isWord(g.StartWord) || g.StartWord.size() != StartWordLength) return P::BadWords;
  if (atRest.row(StartWordRow).substr(FieldFirst - 1, FieldSize) != g.StartWord) return P::BadBoard;

  std::vector<Text> all{g.StartWord};
  for (const auto* list : {&g.PlayerWords, &g.ComputerWords}) {
    // A player's word has at most as many letters as can be traced.
    const int longest = list == &g.PlayerWords ? MaxTracedLetters : LongestComputerWord;
    for (const Text& word : *list) {
      const auto length = static_cast<int>(word.size());
      if (!isWord(word) || length < ShortestWord || length > longest) return P::BadWords;
      for (const Text& other : all)
        if (word == other) return P::BadWords;
      all.push_back(word);
    }
  }

  // Every move of either side wrote one letter and one word; a full field at rest would have
  // ended the game.
  const std::size_t words = g.PlayerWords.size() + g.ComputerWords.size();
  if (words > static_cast<std::size_t>(MaxWordsPerSide)) return P::BadCounts;
  const int filled = filledCells(atRest);
  if (filled != static_cast<int>(StartWordLength + words)) return P::BadCounts;
  if (filled == FieldCells) return P::BadCounts;

  for (const Text& word : all)
    if (!traceable(atRest, word)) return P::BadWords;

  if (!inField(g.CursorRow, g.CursorCol)) return P::BadMove;
  if (g.PickedLetter != 0 && !isCapital(g.PickedLetter)) return P::BadMove;
  using H = SavedGame::Hint;
  if (g.MoveStage == 0) {
    if (g.PlacedRow != 0 || g.PlacedCol != 0 || !g.TracePath.empty()) return P::BadMove;
    if (g.PanelHint != H::Arrows && g.PanelHint != H::Place) return P::BadMove;
    if (g.PanelHint == H::Place && g.PickedLetter == 0) return P::BadMove;
    return P::None;
  }
  if (!canTakeNewLetter(atRest, g.PlacedRow, g.PlacedCol)) return P::BadMove;
  if (g.PanelHint != H::Keys && g.PanelHint != H::Mouse) return P::BadMove;
  const std::size_t cells = pathCells(g.TracePath);
  if (g.TracePath.size() % 2 != 0 || cells > static_cast<std::size_t>(MaxTracedLetters))
    return P::BadMove;
  for (std::size_t i = 0; i < cells; ++i) {
    const int row = pathRow(g.TracePath, i), col = pathCol(g.TracePath, i);
    if (!inField(row, col) || g.Board.at(row, col) == EmptyCell) return P::BadMove;
    if (pathHolds(g.TracePath.substr(0, 2 * i), row, col)) return P::BadMove;
    if (i > 0 && !areNeighbours(pathRow(g.TracePath, i - 1), pathCol(g.TracePath, i - 1), row, col))
      return P::BadMove;
  }
  return P::None;
}

// A game in which nothing has happened since it started (no word on either side, no move under
// way, no letter picked, the level every game starts with and the sound as the program starts)
// holds nothing to continue: a page opened later starts afresh and greets the player.
bool untouched(const GameState& s) {
  return s.PlayerWordCount == 0 && s.ComputerWordCount == 0 && s.MoveStage == 0 &&
         pickedLetterOf(s) == 0 && s.Level == TopLevel && !s.SoundOn;
}

// The fields that the saved game and the state hold alike, each named once: `copy(to, from)`
// for each pair, in either direction. The words, the move under way and the picked letter take
// their own forms (below).
template <typename To, typename From, typename Copy>
void sharedFields(To& to, From& from, Copy copy) {
  copy(to.Board, from.Board);
  copy(to.StartWord, from.StartWord);
  copy(to.Level, from.Level);
  copy(to.SoundOn, from.SoundOn);
  copy(to.CursorRow, from.CursorRow);
  copy(to.CursorCol, from.CursorCol);
}
constexpr auto assign = [](auto& to, const auto& from) { to = from; };

std::vector<Text> wordsOf(const Slots<Text, MaxWordsPerSide>& slots) {
  std::vector<Text> out;
  for (const Text& word : slots)
    if (!word.empty()) out.push_back(word);
  return out;
}

std::int32_t setWords(Slots<Text, MaxWordsPerSide>& slots, const std::vector<Text>& words) {
  slots.fill("");
  for (std::size_t i = 0; i < words.size(); ++i) slots[static_cast<int>(i) + 1] = words[i];
  return static_cast<std::int32_t>(words.size());
}

}  // namespace

std::optional<SavedGame> savedGameOf(const GameState& s) {
  if (s.GameOver || !s.InputEnabled || untouched(s)) return std::nullopt;
  if (s.StartWord.size() != StartWordLength ||
      s.Board.row(StartWordRow).substr(FieldFirst - 1, FieldSize) != s.StartWord)
    return std::nullopt;
  SavedGame g;
  sharedFields(g, s, assign);
  g.PlayerWords = wordsOf(s.PlayerWords);
  g.ComputerWords = wordsOf(s.ComputerWords);
  g.MoveStage = s.MoveStage;
  g.PlacedRow = s.PlacedRow;
  g.PlacedCol = s.PlacedCol;
  g.TracePath = s.TracePath;
  g.PickedLetter = pickedLetterOf(s);
  using H = SavedGame::Hint;
  if (s.MoveStage == 0)
    g.PanelHint = g.PickedLetter != 0 && s.HintOnView == H::Place ? H::Place : H::Arrows;
  else
    g.PanelHint = s.HintOnView == H::Mouse ? H::Mouse : H::Keys;
  return g;
}

// `body` must end with a newline, since the reader finds the sum line by the newline before it.
// The sum covers the header too.
std::string sealSavedGame(std::string body) { return body + "sum " + hex8(checksum(body)) + "\n"; }

std::string writeSavedGame(const SavedGame& g) {
  std::string out = std::string(Header) + " " + std::to_string(SavedGameVersion) + "\n";
  for (int r = FieldFirst; r <= FieldLast; ++r) {
    Text row = g.Board.row(r).substr(FieldFirst - 1, FieldSize);
    for (char& c : row)
      if (c == EmptyCell) c = EmptyMark;
    out += "row " + lettersToUtf8(row) + "\n";
  }
  out += "start " + lettersToUtf8(g.StartWord) + "\n";
  out += wordsLine("player", g.PlayerWords);
  out += wordsLine("computer", g.ComputerWords);
  out += "level " + g.Level + "\n";
  out += std::string("sound ") + (g.SoundOn ? "1" : "0") + "\n";
  out += "stage " + std::to_string(g.MoveStage) + "\n";
  out += "cursor " + std::to_string(g.CursorRow) + " " + std::to_string(g.CursorCol) + "\n";
  out += "placed " + std::to_string(g.PlacedRow) + " " + std::to_string(g.PlacedCol) + "\n";
  out += g.TracePath.empty() ? "path\n" : "path " + g.TracePath + "\n";
  out += "picked " +
         (g.PickedLetter ? lettersToUtf8(Text(1, g.PickedLetter)) : Text(1, NoPickMark)) + "\n";
  for (const auto& [h, name] : HintNames)
    if (h == g.PanelHint) out += "hint " + std::string(name) + "\n";
  // The body is complete here; a line added after sealing would make the record read as damaged.
  return sealSavedGame(std::move(out));
}

SavedGameRead readSavedGame(std::string_view record) {
  using P = SavedGameProblem;
  SavedGameRead result;
  if (record.empty()) {
    result.problem = P::NoRecord;
    return result;
  }
  const std::size_t headerEnd = record.find('\n');
  const std::string_view first = record.substr(0, headerEnd);
  if (first.substr(0, Header.size() + 1) != std::string(Header) + " ") {
    result.problem = P::NotASave;
    return result;
  }
  // Tested before the checksum and the syntax, so a record of another version is reported as that
  // and not as damage.
  if (first.substr(Header.size() + 1) != std::to_string(SavedGameVersion)) {
    result.problem = P::OtherVersion;
    return result;
  }
  // The last line is the checksum of everything before it.
  const std::size_t sumAt = record.rfind("\nsum ");
  // The part before the sum line is sealed again and compared with the whole record. That checks
  // the sum and also catches anything added after it.
  if (headerEnd == std::string_view::npos || sumAt == std::string_view::npos ||
      sealSavedGame(std::string(record.substr(0, sumAt + 1))) != record) {
    result.problem = P::Damaged;
    return result;
  }
  try {
    // The body runs from after the header's newline up to and including the newline at sumAt,
    // because Lines needs it to end the hint line. With headerEnd at 18 and sumAt at 100 it is the
    // 82 characters 19..100.
    result.game = parse(record.substr(headerEnd + 1, sumAt - headerEnd));
  } catch (const Malformed&) {
    result.problem = P::Damaged;
    return result;
  } catch (const Refused& r) {
    result.problem = r.problem;
    return result;
  }
  result.problem = check(result.game);
  // A game that broke a rule is cleared, so the caller cannot pick up its partly checked values.
  if (!result.ok()) result.game = SavedGame{};
  return result;
}

// An empty text means there is nothing to continue; readSavedGame() answers it with NoRecord.
std::string savedGameRecord(const GameState& s) {
  const std::optional<SavedGame> g = savedGameOf(s);
  return g ? writeSavedGame(*g) : std::string();
}

SavedGameProblem continueSavedGame(TForm1& form, std::string_view record) {
  SavedGameRead read = readSavedGame(record);
  if (!read.ok()) return read.problem;
  const SavedGame& g = read.game;
  GameState& s = form.State;

  sharedFields(s, g, assign);
  s.WordListLine = g.StartWord;
  s.PlayerWordCount = setWords(s.PlayerWords, g.PlayerWords);
  s.ComputerWordCount = setWords(s.ComputerWords, g.ComputerWords);
  s.CandidateWords.fill("");
  s.SearchLength = searchLengthOf(s.Level);

  // The move under way, entered again: its letter placed (it stands on the board already),
  // then its path traced cell by cell.
  player::resetMove(s);
  if (g.MoveStage == 1) {
    player::placeLetter(s, g.PlacedRow, g.PlacedCol, g.Board.at(g.PlacedRow, g.PlacedCol));
    for (std::size_t i = 0; i < pathCells(g.TracePath); ++i)
      player::traceCell(s, pathRow(g.TracePath, i), pathCol(g.TracePath, i));
  }
  if (g.PickedLetter != 0) {
    const int k = static_cast<unsigned char>(g.PickedLetter) - 0xC0;
    s.MouseLetter = s.MarkedLetter = Text(1, g.PickedLetter);
    s.MarkedLetterRow = k / layout::AlphabetRowLetters;
    s.MarkedLetterCol = layout::AlphabetFirstCol + 2 * (k % layout::AlphabetRowLetters);
  } else {
    s.MouseLetter = "0";
    s.MarkedLetter.clear();
    s.MarkedLetterRow = s.MarkedLetterCol = 0;
  }
  s.Command = CmdNone;
  s.LetterChosen = false;
  s.WordAccepted = false;
  s.ShowArrowsHint = true;
  s.ShowPlaceHint = false;
  s.MouseTracing = false;
  s.InputEnabled = true;
  s.GameOver = false;
  s.GameEndedNow = false;

  using H = SavedGame::Hint;
  switch (g.PanelHint) {
    case H::Place: form.setMessage(msg::placeHint()); break;
    case H::Keys: form.setMessage(msg::confirmKeysHint()); break;
    case H::Mouse: form.setMessage(msg::mouseHint()); break;
    default: form.setMessage(msg::arrowsHint()); break;
  }
  return SavedGameProblem::None;
}

// The texts are string literals: they stay valid and must not be freed. A value outside the
// enumeration gives an empty text.
const char* describe(SavedGameProblem problem) {
  using P = SavedGameProblem;
  switch (problem) {
    case P::None: return "the saved game is sound";
    case P::NoRecord: return "no game was saved";
    case P::NotASave: return "the saved record is not a saved game";
    case P::OtherVersion: return "the saved game is of another version";
    case P::Damaged: return "the saved game is damaged";
    case P::BadBoard: return "the saved game's board holds what no game can";
    case P::BadWords: return "the saved game's words do not fit its board";
    case P::BadCounts: return "the saved game's letters do not match its words";
    case P::BadSettings: return "the saved game's level or sound is wrong";
    case P::BadMove: return "the saved game's move in progress is impossible";
  }
  return "";
}

namespace {

// A game in which a move has been made: a letter placed, a word played, or the end.
bool hasMoved(const GameState& s) {
  return s.MoveStage != 0 || s.PlayerWordCount + s.ComputerWordCount > 0 || s.GameOver;
}

}  // namespace

KeptRecords GameKeeper::afterEvent(const GameState& s, bool ending) {
  KeptRecords out;
  if (!usable_) return out;
  const bool newGame = seen_ && s.GamesStarted != game_;
  seen_ = true;
  game_ = s.GamesStarted;
  if (ending || newGame) {
    // Esc keeps the game as it stood; a new game has replaced it already, and stored_ holds it.
    // Only a game with a move is worth bringing back (and taking the place of one on offer).
    const std::string ended = ending ? savedGameRecord(s) : stored_;
    if (!ended.empty() && (ending ? hasMoved(s) : storedMoved_)) {
      out.setAside = ended;
      offered_ = true;
    }
    if (!stored_.empty()) out.game = "";
    stored_.clear();
    if (ending) return out;
  }
  if (offered_ && hasMoved(s)) {
    out.setAside = "";
    offered_ = false;
  }
  const std::string record = savedGameRecord(s);
  if (record != stored_) {
    out.game = record;
    stored_ = record;
  }
  storedMoved_ = hasMoved(s);
  return out;
}

}  // namespace zurvo
