// Every value of the running game, in one record that lives from program start to exit.
// All texts are Windows-1251 bytes. Lists are numbered from 1, as the game counts them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/Board.h"
#include "game/Slots.h"
#include "game/Text.h"
#include "game/TextFile.h"
#include "game/WordList.h"

namespace zurvo {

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

// Why the game did not take the player's last step, for the views beside the picture (the
// message panel says nothing of most of these).
enum class Refusal : std::uint8_t {
  None,
  NoLetterPicked,      // a field cell clicked before a letter was picked on the alphabet
  CellTaken,           // the cell for the new letter holds a letter
  CellAlone,           // the cell for the new letter touches no letter
  CellEmpty,           // a traced cell must hold a letter
  NotNextToLast,       // a traced cell must touch the last one traced
  AlreadyInWord,       // a cell is traced at most once
  WordTooShort,        // a word has at least two letters
  WordTooLong,         // a word has at most MaxTracedLetters letters
  WithoutNewLetter,    // the word missed the new letter, which is taken back
  NotInList,           // the word check found no such word
  PlayedBefore,        // the word check found the word played already
  LetterWhileTracing,  // the alphabet does nothing while a word is traced
  PassWhileTracing,    // Space does nothing while a word is traced
};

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
  // The candidates of the trial cell that gave the computer's move (its last search pass).
  Slots<Text, MaxCandidates> CandidateWords;
  Slots<Text, MaxCandidates> CandidatePaths;
  std::int32_t CandidateCount = 0;
  Text ComputerWord;
  Text ComputerPath;
  // The cell that took the new letter of the computer's last move in this game; 0 before it.
  std::int32_t ComputerLetterRow = 0, ComputerLetterCol = 0;
  bool WordAccepted = false;
  std::int32_t ChosenCount = 0;
  std::int32_t DrawnIndex = 0;

  // --- Settings ---
  Text Level;  // TopLevel or LowerLevel
  bool SoundOn = false;

  // --- Screen ---
  Text MessageLine1, MessageLine2, MessageLine3;
  bool RedrawLegend = false;
  std::int8_t BoardRowOffset = 0;
  std::int8_t BoardColOffset = 0;
  bool CalibrationDone = false;

  // --- What the player's last step came to, until the next one ---
  Refusal StepRefused = Refusal::None;
  bool ComputerMoveOnView = false;  // the computer answered it with a move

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
  // What is wrong with the word list of the present game, so that the player is told; none
  // until first asked for (TForm1::wordListReport()).
  std::optional<WordListCheck> WordListReport;
};

// The start word and every word either side has played count as played.
inline bool playedAlready(const GameState& s, const Text& word) {
  if (word == s.StartWord) return true;
  for (int i = 1; i <= MaxWordsPerSide; ++i)
    if (word == s.PlayerWords[i] || word == s.ComputerWords[i]) return true;
  return false;
}

// A side's score: the letters of its words (PlayerWords or ComputerWords), up to the first
// empty slot.
inline int scoreOf(const Slots<Text, MaxWordsPerSide>& words) {
  int letters = 0;
  for (int i = 1; i <= words.used(); ++i) letters += static_cast<int>(words[i].size());
  return letters;
}

// The two levels, as Level holds them and the key legend shows them: the length of the words
// the computer looks for first. Every game starts at the top level.
inline constexpr std::string_view TopLevel = "5";
inline constexpr std::string_view LowerLevel = "4";

// The computer's first word length at a level: the longest word at the top level, else a
// letter fewer.
inline std::uint8_t searchLengthOf(const Text& level) {
  return static_cast<std::uint8_t>(level == TopLevel ? LongestComputerWord
                                                     : LongestComputerWord - 1);
}

// The level that the level switch turns `level` into.
inline Text otherLevel(const Text& level) {
  return Text(level == TopLevel ? LowerLevel : TopLevel);
}

// The letter picked on the on-screen alphabet, which a click on a field cell places; it stays
// picked from move to move. 0 while none is picked (MouseLetter holds "0" then).
inline char pickedLetterOf(const GameState& s) {
  return !s.MouseLetter.empty() && isCapital(s.MouseLetter[0]) ? s.MouseLetter[0] : 0;
}

}  // namespace zurvo
