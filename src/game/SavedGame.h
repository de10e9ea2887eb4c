// A game in progress as a text record, so that the web edition can keep it in the browser and
// continue it after a reload. The record holds what a continued game needs: the field, the
// start word, both word columns (the scores are their letters), the level, the sound, and the
// move entry's stage with its cursor, placed cell, traced path, the letter picked on the
// alphabet and the hint the panel shows. Everything else (the computer's search lists, the
// pauses' unit, the word list's handle) is either rebuilt by the game or kept by the running
// program.
//
// Reading checks the whole record: its version, a checksum over its text, and every rule a
// game at rest obeys (only capitals on the field, the start word in the middle row, as many
// letters on the field as the words put there, every word traceable on the board, a move entry
// in a stage it can be in). A record that fails any check is refused whole.
//
// The record is UTF-8 text (the letters as Cyrillic characters), one "name value" per line:
//
//   zurvo-saved-game 1
//   row ..... (five lines, the field's rows 2..6; '.' is an empty cell)
//   start КОШКА
//   player СОК НОША (the words in the order played, separated by blanks)
//   computer ША
//   level 5
//   sound 0
//   stage 1 (0 placing, 1 tracing)
//   cursor 3 3
//   placed 3 3 (0 0 while no letter is placed)
//   path 3343 (the traced cells, two digits each; empty while none is traced)
//   picked С (the letter picked on the alphabet, '-' while none is)
//   hint keys (the panel's hint: arrows or place while placing, keys or mouse while tracing)
//   sum 89abcdef (FNV-1a of every byte above this line, 8 hex digits)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Board.h"
#include "game/GameState.h"
#include "game/Text.h"

namespace zurvo {

class TForm1;

inline constexpr int SavedGameVersion = 1;

struct SavedGame {
  using Hint = zurvo::PanelHint;  // never None

  BoardGrid Board;
  Text StartWord;
  std::vector<Text> PlayerWords, ComputerWords;
  Text Level;
  bool SoundOn = false;
  int MoveStage = 0;
  int CursorRow = 2, CursorCol = 2;
  int PlacedRow = 0, PlacedCol = 0;
  Text TracePath;
  char PickedLetter = 0;  // 0 while no letter is picked
  Hint PanelHint = Hint::Arrows;

  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// Why a record was refused.
enum class SavedGameProblem {
  None,
  NoRecord,      // empty: nothing was saved
  NotASave,      // the first line is not a saved game's
  OtherVersion,  // a saved game of another version of the record
  Damaged,       // cut, garbled or altered: a line missing or malformed, the checksum wrong
  BadBoard,      // the field holds something other than capitals and blanks, or the start
                 // word is not in the middle row
  BadWords,      // a word that is no word of capitals, played twice, or not on the board
  BadCounts,     // the field's letters do not match the words, too many words, a full field
  BadSettings,   // the level or the sound
  BadMove,       // the stage, the cursor, the placed cell, the path, the picked letter, the hint
};

struct SavedGameRead {
  SavedGame game;
  SavedGameProblem problem = SavedGameProblem::None;
  bool ok() const { return problem == SavedGameProblem::None; }
};

// The game to keep, or nothing when there is none to continue: the game has ended, no start
// word stands on the board (the word list was missing), or the game is not at rest (the
// computer's turn runs).
std::optional<SavedGame> savedGameOf(const GameState& s);

// The record of a game, with its version line and checksum.
std::string writeSavedGame(const SavedGame& game);

// Reads and checks a record.
SavedGameRead readSavedGame(std::string_view record);

// Appends the checksum line to the lines of a record (each ending in '\n').
std::string sealSavedGame(std::string body);

// The record of the form's game, or "" when there is none to keep — the game has ended, or
// nothing has happened in it since it started — (then any saved one is to be removed).
std::string savedGameRecord(const GameState& s);

// Continues the game of `record` in the form, after the first paint: the state takes the
// record's game, its move entered again as the move entry enters it, and the panel's hint for
// the stage (the screen is the caller's to draw: TForm1::redrawWhole). A record that is
// refused changes nothing. Returns what was wrong.
SavedGameProblem continueSavedGame(TForm1& form, std::string_view record);

// What a page is to store after an event: the record of the game to continue, and the record
// of a game that Esc ended or a new game replaced, which the player may bring back. Each is
// left as it is when unset; "" removes it.
struct KeptRecords {
  std::optional<std::string> game;
  std::optional<std::string> setAside;
  friend bool operator==(const KeptRecords&, const KeptRecords&) = default;
};

// Decides, after each event of one page, what it stores, so that nothing the player would
// want back is lost:
// - the game under way is stored whenever its record changes; a game where nothing has
//   happened yet stores nothing, so it never removes a game another page keeps;
// - a game with a move that Esc (`ending`) ended or a new game replaced is set aside and its
//   record removed; the set-aside game stays on offer until the next game's first move (a
//   placed letter, a pass or its end), and a page opened meanwhile offers it too;
// - a game ended by its rules (a full field, no computer's move) is removed, nothing set aside;
// - without a usable word list nothing is stored or removed: the game kept from an earlier
//   page waits until the list is there.
class GameKeeper {
 public:
  explicit GameKeeper(bool wordListUsable) : usable_(wordListUsable) {}
  KeptRecords afterEvent(const GameState& s, bool ending);

 private:
  bool usable_;
  bool seen_ = false;
  std::uint32_t game_ = 0;
  std::string stored_;        // the record this page stored last, "" when none
  bool storedMoved_ = false;  // its game had a move
  bool offered_ = true;       // a set-aside game may be on offer (from this page or an earlier one)
};

// A line of English that says why a record was refused.
const char* describe(SavedGameProblem problem);

}  // namespace zurvo
