// What a player sees of the game, as data rather than pixels: the board, the cursor, the move
// under way with its word, the message panel, the played words and scores, the settings, the
// computer's last move, why the last step was refused and, at the end, who won; and where on the
// picture a click reaches each board cell, alphabet letter and legend box. The web page builds its
// touch targets and its screen-reader view from it, so that both read the same game as the picture
// and click where the desktop's mouse would.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "screen/Layout.h"

namespace zurvo::screen {

// A field cell as the player counts it: row and column 1..5 from the top left.
struct ViewCell {
  int row = 0, col = 0;
  friend bool operator==(const ViewCell&, const ViewCell&) = default;
};

// A pixel of the 440 × 550 picture.
struct ViewPoint {
  int x = 0, y = 0;
  friend bool operator==(const ViewPoint&, const ViewPoint&) = default;
};

// The move entry's stage as the player meets it.
enum class ViewStage { Placing, Tracing, Over };

// Who won an ended game, by the letters of each side's words.
enum class ViewWinner { None, Player, Computer, Draw };

struct ComputerMoveView {
  char letter = 0;  // Windows-1251
  ViewCell cell;    // where the new letter went
  Text word;
  std::vector<ViewCell> path;  // the word's cells in order
  bool onView = false;         // shown as the latest move, until the player's next step
};

struct PlayerView {
  std::array<Text, FieldSize> board;  // the field's rows; a blank is an empty cell
  ViewCell cursor;
  char pickedLetter = 0;           // the letter marked on the alphabet, 0 when none
  std::optional<ViewCell> placed;  // this move's new letter, while the word is traced
  std::vector<ViewCell> traced;    // the cells of the word being traced, in order
  Text tracedWord;                 // their letters, in the same order
  bool newLetterTraced = false;    // the new letter is among them
  ViewStage stage = ViewStage::Placing;
  bool inputEnabled = false;  // false while the computer's turn runs
  std::array<Text, 3> panel;  // the message panel's lines as stored
  std::vector<Text> playerWords, computerWords;
  int playerScore = 0, computerScore = 0;  // letters of each side's words
  Text level;                              // "5" or "4"
  bool soundOn = false;
  std::optional<ComputerMoveView> computerMove;
  Refusal refusal = Refusal::None;  // why the last step changed nothing, or took a letter back
  ViewWinner winner = ViewWinner::None;
};

PlayerView playerView(const GameState& s);

// The centre pixels of the targets a click can hit: the 25 field cells row by row, the 32
// letters of the alphabet from А, the legend's boxes New, Esc, Space, Sound and Level.
struct ClickTargets {
  std::array<ViewPoint, FieldSize * FieldSize> cells;
  std::array<ViewPoint, layout::AlphabetRows * layout::AlphabetRowLetters> letters;
  std::array<ViewPoint, 5> legend;
};
ClickTargets clickTargets(const GameState& s);

// The view and the targets as one JSON object, texts in UTF-8.
std::string toJson(const PlayerView& view, const ClickTargets& targets);

}  // namespace zurvo::screen
