// Every value of the running game, in one record that lives from program start to exit.
// All texts are Windows-1251 bytes. Lists are numbered from 1, as the game counts them.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

#include "game/Slots.h"
#include "game/Text.h"
#include "game/TextFile.h"

namespace zurvo {

// Sizes of the game's lists.
inline constexpr int MaxTracedLetters = 10;
inline constexpr int MaxWordsPerSide = 20;
inline constexpr int MaxCandidates = 100;
// A trial cell can give up to 152 five-letter records, and the reversal doubles them.
inline constexpr int PatternCapacity = 2 * 152;

// Command codes handed to the move entry: the values of `Command`.
enum CommandCode : std::int32_t {
  CmdNone = 0,
  CmdConfirm = 13,
  CmdCancel = 27,
  CmdPass = 32,
  CmdLeft = 19,
  CmdUp = 5,
  CmdRight = 4,
  CmdDown = 24,
  CmdWordFinished = 3222,
};

// Board characters besides the letters.
inline constexpr char EmptyCell = ' ';
inline constexpr char EdgeCell = 'e';

// 7 × 7 cells, rows and columns 1..7; rows and columns 1 and 7 are the edge, 2..6 the field.
class BoardGrid {
 public:
  char& at(int row, int col) { return rows_[index(row)][index(col)]; }
  char at(int row, int col) const { return rows_[index(row)][index(col)]; }
  // Assigns a whole row from its first column: at most 7 characters of `text` are written,
  // the columns beyond them keep what they held.
  void setRow(int row, const Text& text) {
    for (std::size_t i = 0; i < text.size() && i < 7; ++i) rows_[index(row)][i] = text[i];
  }
  Text row(int row) const { return Text(rows_[index(row)].data(), 7); }

 private:
  static std::size_t index(int i) {
    if (i < 1 || i > 7) throw std::out_of_range("board cell outside rows and columns 1..7");
    return static_cast<std::size_t>(i - 1);
  }
  std::array<std::array<char, 7>, 7> rows_{};
};

// A cell holds a letter when it is neither empty nor the edge.
inline bool holdsLetter(char c) { return c != EmptyCell && c != EdgeCell; }

// A new letter, the player's or the computer's, may go into a field cell that is empty and has
// a letter above, below, left or right of it; diagonal neighbours do not count.
inline bool canTakeNewLetter(const BoardGrid& board, int row, int col) {
  if (board.at(row, col) != EmptyCell) return false;
  return holdsLetter(board.at(row - 1, col)) || holdsLetter(board.at(row + 1, col)) ||
         holdsLetter(board.at(row, col - 1)) || holdsLetter(board.at(row, col + 1));
}

struct GameState {
  // --- The board ---
  BoardGrid Board;

  // --- The player's move in progress ---
  std::int32_t CursorRow = 0, CursorCol = 0;
  std::int32_t MoveStage = 0;  // 0 placing, 1 tracing
  std::int32_t PlacedRow = 0, PlacedCol = 0;
  Text TracePath;  // two digits per cell, row digit first
  std::int32_t TracedCount = 0;
  Slots<Text, MaxTracedLetters> TracedLetters;
  bool NewLetterTraced = false;
  CommandCode Command = CmdNone;
  Text MouseLetter;  // "0" while no letter is picked on the alphabet
  Text MarkedLetter;
  std::int32_t MarkedLetterRow = 0, MarkedLetterCol = 0;
  bool ShowArrowsHint = false;
  bool ShowPlaceHint = false;
  bool MouseTracing = false;
  bool LetterChosen = false;
  Text TypedLetter;

  // --- Played words ---
  Slots<Text, MaxWordsPerSide> PlayerWords;
  std::int32_t PlayerWordCount = 0;
  Slots<Text, MaxWordsPerSide> ComputerWords;
  std::int32_t ComputerWordCount = 0;
  Text StartWord;

  // --- The computer's move ---
  std::uint8_t SearchLength = 0;
  Slots<Text, MaxCandidates> CandidateWords;
  Slots<Text, MaxCandidates> CandidatePaths;
  std::int32_t CandidateCount = 0;
  Text ComputerWord;
  Text ComputerPath;
  bool WordAccepted = false;
  std::int32_t ChosenCount = 0;
  std::int32_t DrawnIndex = 0;

  // --- The computer's search: trial cell, patterns and path shapes ---
  std::int32_t NewRow = 0, NewColumn = 0;
  Slots<Text, PatternCapacity> PatternList;
  Slots<Text, PatternCapacity> PathList;
  Slots<Text, PatternCapacity> PatternScratch;
  Slots<Text, PatternCapacity> PathScratch;
  std::int32_t PatternCount = 0;
  std::int32_t GeneratedCount = 0;
  Slots<Text, 7> ShapeRows;
  std::int32_t ShapeNumber = 0;
  std::int32_t ShapeRow = 0, ShapeCol = 0;
  std::int32_t VerticalSign = 0, HorizontalSign = 0;

  // --- Settings ---
  Text Level;  // "5" or "4"
  bool SoundOn = false;

  // --- Screen ---
  Text MessageLine1, MessageLine2, MessageLine3;
  bool RedrawLegend = false;
  std::int8_t BoardRowOffset = 0;
  std::int8_t BoardColOffset = 0;
  bool CalibrationDone = false;

  // --- Turn and game control ---
  bool InputEnabled = false;
  bool GameOver = false;
  bool GameEndedNow = false;

  // --- Pacing ---
  double PauseUnit = 0;
  double PauseCounter = 0;
  std::int32_t ClockStartDigit = 0, ClockDigit = 0, ClockAdjust = 0;

  // --- Word list access ---
  TextFile WordListFile;
  Text WordListLine;
  // Set by a new game that could not open the word list, so that the player is told.
  bool WordListMissing = false;
};

}  // namespace zurvo
