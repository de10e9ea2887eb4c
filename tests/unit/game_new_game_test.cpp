// Starting a game: the window's creation and the new game on the game state.
#include <gtest/gtest.h>

#include "Fakes.h"
#include "platform/Encoding.h"

namespace zurvo {
namespace {

using testing::FakeWindow;
using testing::WordListDir;
using testing::wordListWithStartWord;

// A list whose line n (1000..1999) is a distinct five-letter word, so the drawn line can be told.
std::vector<std::string> numberedStartWords() {
  std::vector<std::string> lines = wordListWithStartWord(w("КНИГА"));
  // File lines count from 1 and the vector from 0, hence the minus one. The three marked lines are
  // both ends of the drawn range and its middle, so a draw that is off by one at an end shows up
  // as КНИГА or as a word too early or too late.
  lines[1000 - 1] = w("ПЕРВО");
  lines[1500 - 1] = w("СРЕДА");
  lines[1999 - 1] = w("КОНЕЦ");
  return lines;
}

// FormCreate alone must leave a playable game: this test never calls zur39 itself, yet it expects
// the start word on the board and input enabled.
TEST(NewGame, FreshStateAfterCreation) {
  // The list has to be in place before FormCreate, because the start word is read from it there.
  WordListDir dir(wordListWithStartWord(w("КНИГА")));
  FakeWindow win;
  win.form.FormCreate();
  const GameState& s = win.form.State;

  // Board rows and columns count from 1 and include the edge. The field of 5 by 5 cells is
  // therefore rows and columns 2 to 6, with the letter e around it and a blank for an empty cell.
  EXPECT_EQ(s.Board.row(1), "eeeeeee");
  EXPECT_EQ(s.Board.row(2), "e     e");
  EXPECT_EQ(s.Board.row(3), "e     e");
  EXPECT_EQ(s.Board.row(4), "e" + w("КНИГА") + "e");
  EXPECT_EQ(s.Board.row(5), "e     e");
  EXPECT_EQ(s.Board.row(6), "e     e");
  EXPECT_EQ(s.Board.row(7), "eeeeeee");
  EXPECT_EQ(s.StartWord, w("КНИГА"));
  EXPECT_EQ(s.WordListLine, w("КНИГА"));
  // The word, candidate and letter arrays are used from index 1 up to and including their maximum,
  // so the loops start at 1 and end with <=.
  for (int i = 1; i <= MaxWordsPerSide; ++i) {
    EXPECT_EQ(s.PlayerWords[i], "");
    EXPECT_EQ(s.ComputerWords[i], "");
  }
  for (int i = 1; i <= MaxCandidates; ++i) EXPECT_EQ(s.CandidateWords[i], "");
  for (int i = 1; i <= MaxTracedLetters; ++i) EXPECT_EQ(s.TracedLetters[i], "");
  EXPECT_EQ(s.PlayerWordCount, 0);
  EXPECT_EQ(s.ComputerWordCount, 0);
  EXPECT_EQ(s.Command, 0);
  EXPECT_EQ(s.MoveStage, 0);
  EXPECT_EQ(s.TracedCount, 0);
  EXPECT_EQ(s.PlacedRow, 0);
  EXPECT_EQ(s.PlacedCol, 0);
  EXPECT_EQ(s.TracePath, "");
  // Row 2, column 2 is the top left cell of the field; 1 would be on the edge.
  EXPECT_EQ(s.CursorRow, 2);
  EXPECT_EQ(s.CursorCol, 2);
  // The two letter fields have different resting values: MouseLetter holds the text "0",
  // MarkedLetter is empty. Code that tests for no letter must use the right one.
  EXPECT_EQ(s.MouseLetter, "0");
  EXPECT_EQ(s.MarkedLetter, "");
  EXPECT_EQ(s.MarkedLetterRow, 0);
  EXPECT_EQ(s.MarkedLetterCol, 0);
  EXPECT_EQ(s.WordAccepted, false);
  EXPECT_EQ(s.NewLetterTraced, false);
  EXPECT_EQ(s.ShowArrowsHint, false);
  EXPECT_EQ(s.ShowPlaceHint, false);
  EXPECT_EQ(s.MouseTracing, false);
  EXPECT_EQ(s.GameOver, false);
  EXPECT_EQ(s.RedrawLegend, true);
  EXPECT_EQ(s.InputEnabled, true);
  // The level is kept twice, as text in Level and as a number in SearchLength. A new game has to
  // set both.
  EXPECT_EQ(s.Level, "5");
  EXPECT_EQ(s.SearchLength, 5);
  // Values that hold for the whole run, set by the window's creation.
  EXPECT_EQ(s.BoardRowOffset, -1);
  EXPECT_EQ(s.BoardColOffset, 3);
  EXPECT_EQ(s.CalibrationDone, false);
  EXPECT_EQ(s.SoundOn, false);
  EXPECT_EQ(s.PauseUnit, 0);
  // The list is closed again, and nobody is told of a missing list.
  EXPECT_FALSE(s.WordListFile.isOpen());
  EXPECT_EQ(win.form.wordListReport().problem, WordListCheck::Problem::None);
}

struct DrawCase {
  double r;
  const char* word;  // UTF-8
};

class NewGameStartLine : public ::testing::TestWithParam<DrawCase> {};

// N = Trunc(r × 1000 + 1000): the start word is line N, from 1000 to 1999.
TEST_P(NewGameStartLine, TakesLineN) {
  WordListDir dir(numberedStartWords());
  FakeWindow win;
  // The forced value is queued before FormCreate because the draw happens during creation; queued
  // later, it would not decide this start word.
  win.random.forced.push_back(GetParam().r);
  win.form.FormCreate();
  EXPECT_EQ(win.form.State.StartWord, w(GetParam().word));
  // Creation reseeds the generator once for its one new game. The second-game test below counts 2
  // after another zur39.
  EXPECT_EQ(win.random.reseeds, 1);
}

INSTANTIATE_TEST_SUITE_P(Draws, NewGameStartLine,
                         ::testing::Values(DrawCase{0.0, "ПЕРВО"}, DrawCase{0.0009, "ПЕРВО"},
                                           DrawCase{0.001, "КНИГА"}, DrawCase{0.5, "СРЕДА"},
                                           DrawCase{0.9989, "КНИГА"}, DrawCase{0.999, "КОНЕЦ"},
                                           DrawCase{0.99999, "КОНЕЦ"}));

// The word in the list and the word the game takes are separate fields, because a refused word
// leaves StartWord empty and is not stored cut or padded.
struct RowCase {
  const char* name;
  const char* word;   // UTF-8 start word on lines 1000..1999
  const char* start;  // UTF-8 start word the game takes
  const char* row4;   // UTF-8 row 4 after the new game
};

class NewGameRowFour : public ::testing::TestWithParam<RowCase> {};

// Row 4 takes only a five-letter word: the edge stays the edge, and the list is reported.
TEST_P(NewGameRowFour, WritesOnlyAFiveLetterStartWord) {
  WordListDir dir(wordListWithStartWord(w(GetParam().word)));
  FakeWindow win;
  win.form.FormCreate();
  EXPECT_EQ(win.form.State.Board.row(4), w(GetParam().row4));
  EXPECT_EQ(win.form.State.StartWord, w(GetParam().start));
}

// Length is counted in letters, and the letters must be capitals: книга has five letters and is
// still refused. Four, six and eight letters leave the row blank between its two edge cells.
INSTANTIATE_TEST_SUITE_P(Lengths, NewGameRowFour,
                         ::testing::Values(RowCase{"Five", "КНИГА", "КНИГА", "eКНИГАe"},
                                           RowCase{"Four", "ДОМА", "", "e     e"},
                                           RowCase{"Six", "МАШИНА", "", "e     e"},
                                           RowCase{"Eight", "ДЕВОЧКИН", "", "e     e"},
                                           RowCase{"SmallLetters", "книга", "", "e     e"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NewGame, MissingWordListLeavesTheFieldEmpty) {
  WordListDir dir;  // no ZURVOD.TXT
  FakeWindow win;
  win.form.FormCreate();
  const GameState& s = win.form.State;
  EXPECT_EQ(s.Board.row(4), "e     e");
  EXPECT_EQ(s.StartWord, "");
  EXPECT_EQ(win.form.wordListReport().problem, WordListCheck::Problem::NotFound);
  // A missing list does not lock the window: the field stays without a start word, but input is
  // accepted.
  EXPECT_EQ(s.InputEnabled, true);
}

TEST(NewGame, ShortFileGivesAnEmptyStartWord) {
  // The lowest line that can be drawn is 1000, so with 500 lines every draw falls past the end and
  // no forced value is needed.
  WordListDir dir(std::vector<std::string>(500, w("КНИГА")));
  FakeWindow win;
  win.form.FormCreate();
  EXPECT_EQ(win.form.State.StartWord, "");
  EXPECT_EQ(win.form.State.Board.row(4), "e     e");
  EXPECT_EQ(win.form.wordListReport().problem, WordListCheck::Problem::TooFewLines);
}

TEST(NewGame, SecondGameResetsTheGameButKeepsTheRunSettings) {
  WordListDir dir(wordListWithStartWord(w("КНИГА")));
  FakeWindow win;
  win.form.FormCreate();
  GameState& s = win.form.State;
  // A game in progress, ended, with the level lowered and the sound on.
  s.Board.at(3, 3) = w("С")[0];
  s.PlayerWords[1] = w("СОК");
  s.PlayerWordCount = 1;
  s.ComputerWords[1] = w("КОТ");
  s.ComputerWordCount = 1;
  s.MoveStage = 1;
  // A path holds two digits per cell, row then column: 3343 is (3,3) and then (4,3), which agrees
  // with the TracedCount of 2.
  s.TracePath = "3343";
  s.TracedCount = 2;
  s.TracedLetters[1] = w("С");
  s.GameOver = true;
  s.InputEnabled = false;
  s.Level = "4";
  s.SearchLength = 2;
  s.SoundOn = true;
  s.PauseUnit = 25;
  s.CalibrationDone = true;
  s.ComputerWord = w("КОТ");
  s.ComputerPath = "424344";
  s.MessageLine1 = "keep";

  // zur39 starts the next game in the same window without FormCreate. What creation alone sets,
  // such as the sound and the pause unit, must therefore survive this call.
  win.form.zur39();

  EXPECT_EQ(s.Board.row(3), "e     e");
  EXPECT_EQ(s.PlayerWords[1], "");
  EXPECT_EQ(s.ComputerWords[1], "");
  EXPECT_EQ(s.PlayerWordCount, 0);
  EXPECT_EQ(s.ComputerWordCount, 0);
  EXPECT_EQ(s.MoveStage, 0);
  EXPECT_EQ(s.TracePath, "");
  EXPECT_EQ(s.TracedCount, 0);
  EXPECT_EQ(s.TracedLetters[1], "");
  EXPECT_EQ(s.GameOver, false);
  EXPECT_EQ(s.InputEnabled, true);
  EXPECT_EQ(s.Level, "5");
  EXPECT_EQ(s.SearchLength, 5);
  // Left as they were.
  EXPECT_EQ(s.SoundOn, true);
  EXPECT_EQ(s.PauseUnit, 25);
  EXPECT_EQ(s.CalibrationDone, true);
  // The computer's last word and path are not cleared by a new game, so code that reads them must
  // not take them as proof of a move in the current game.
  EXPECT_EQ(s.ComputerWord, w("КОТ"));
  EXPECT_EQ(s.ComputerPath, "424344");
  EXPECT_EQ(s.MessageLine1, "keep");
  EXPECT_EQ(win.random.reseeds, 2);
}

TEST(NewGame, DrawsTheMessageLinesAsTheyStand) {
  WordListDir dir(wordListWithStartWord(w("КНИГА")));
  FakeWindow win;
  win.form.FormCreate();
  win.form.State.MessageLine1 = "line one";
  win.form.State.MessageLine2 = "line two";
  win.form.State.MessageLine3 = "line three";
  // Creation has already drawn, so the log is emptied to make texts[0] the first text that zur39
  // itself draws.
  win.canvas.clearLog();
  win.form.zur39();
  const auto texts = win.canvas.texts();
  // The assertion stops the test before the indexing below could read past the end of a shorter
  // list.
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "line one");
  EXPECT_EQ(texts[0].x, 33);
  // The message lines stand 22 apart: 440, 462 and 484.
  EXPECT_EQ(texts[0].y, 440);
  EXPECT_EQ(texts[1].y, 462);
  EXPECT_EQ(texts[2].y, 484);
}

}  // namespace
}  // namespace zurvo
