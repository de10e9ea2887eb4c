// The moves as the game state keeps them, without any screen: the computer's move written into
// the board and its column, the player's word judged and recorded.
#include <gtest/gtest.h>

#include "BoardFixtures.h"
#include "Fakes.h"
#include "computer/PlayMove.h"
#include "player/Move.h"

namespace zurvo::testing {
namespace {

// ПАРОМ in row 4; the computer's words go through the empty cell (3, 5) above О.
struct ComputerMoveCase {
  const char* name;
  const char* word;
  const char* path;
  std::vector<bool> placed;
};

TEST(ComputerMoveRules, TheNewLetterGoesIntoTheOneEmptyCellAndTheWordIntoTheColumn) {
  for (const ComputerMoveCase& c :
       {ComputerMoveCase{"new letter last", "РОТ", "444535", {false, false, true}},
        ComputerMoveCase{"new letter first", "ТОМ", "354546", {true, false, false}}}) {
    SCOPED_TRACE(c.name);
    GameState s;
    setField(s.Board, {".....", ".....", "ПАРОМ", ".....", "....."});
    s.ComputerWords[1] = w("ДОМ");
    s.ComputerWordCount = 1;
    s.ComputerWord = w(c.word);
    s.ComputerPath = c.path;
    BoardGrid expected = s.Board;
    expected.at(3, 5) = w("Т")[0];

    recordComputerWord(s);
    EXPECT_EQ(placeComputerLetter(s), c.placed);
    EXPECT_EQ(s.Board, expected);
    EXPECT_EQ(s.ComputerWordCount, 2);
    EXPECT_EQ(s.ComputerWords[1], w("ДОМ"));
    EXPECT_EQ(s.ComputerWords[2], w(c.word));
  }
}

// Only a broken word list gives a move that fills no cell; the column still ends at twenty.
TEST(ComputerMoveRules, TheColumnNeverTakesMoreThanTwentyWords) {
  GameState s;
  for (int i = 1; i <= MaxWordsPerSide; ++i) s.ComputerWords[i] = w("ДОМ");
  s.ComputerWordCount = MaxWordsPerSide;
  s.ComputerWord = w("РОТ");
  recordComputerWord(s);
  EXPECT_EQ(s.ComputerWordCount, MaxWordsPerSide);
  EXPECT_EQ(s.ComputerWords[MaxWordsPerSide], w("ДОМ"));
}

// С placed at (3, 3) above the О of КОШКА and СОК traced through (3,3) (4,3) (4,2).
struct WordCase {
  const char* name;
  std::vector<std::string> list;
  const char* playedBefore;  // a word of the computer's column, or none
  player::WordVerdict verdict;
};

TEST(PlayerWordRules, TheVerdictDecidesTheColumnTheLetterAndTheMove) {
  using player::WordVerdict;
  for (const WordCase& c :
       {WordCase{"in the list", {"ЖУК", "СОК"}, nullptr, WordVerdict::Accepted},
        WordCase{"played by the computer", {"СОК"}, "СОК", WordVerdict::PlayedBefore},
        WordCase{"not in the list", {"ЖУК"}, nullptr, WordVerdict::NotInList}}) {
    SCOPED_TRACE(c.name);
    WordListDir dir(cp1251Lines(c.list));
    GameState s;
    s.WordListFile.bind(WordListName);
    setField(s.Board, {".....", ".....", "КОШКА", ".....", "....."});
    s.StartWord = w("КОШКА");
    if (c.playedBefore) {
      s.ComputerWords[1] = w(c.playedBefore);
      s.ComputerWordCount = 1;
    }
    player::placeLetter(s, 3, 3, w("С")[0]);
    s.TracePath = "334342";
    s.TracedCount = 3;
    s.TracedLetters[1] = w("С");
    s.TracedLetters[2] = w("О");
    s.TracedLetters[3] = w("К");
    s.NewLetterTraced = true;
    s.ShowArrowsHint = true;
    const Text word = player::tracedWord(s);
    ASSERT_EQ(word, w("СОК"));

    const WordVerdict verdict = player::judgeWord(s, word);
    EXPECT_EQ(verdict, c.verdict);
    player::recordWord(s, word, verdict);

    const bool accepted = c.verdict == WordVerdict::Accepted;
    EXPECT_EQ(s.WordAccepted, accepted);
    EXPECT_EQ(s.PlayerWordCount, accepted ? 1 : 0);
    EXPECT_EQ(s.PlayerWords[1], accepted ? word : Text());
    EXPECT_EQ(s.Board.at(3, 3), accepted ? w("С")[0] : EmptyCell);
    EXPECT_EQ(s.ShowArrowsHint, accepted);
    EXPECT_EQ(s.MoveStage, 0);
    EXPECT_FALSE(s.NewLetterTraced);
    // A word played before only goes back to the placing stage; the others start afresh.
    EXPECT_EQ(s.TracePath.empty(), c.verdict != WordVerdict::PlayedBefore);
  }
}

TEST(PlayerWordRules, TheStartWordCountsAsPlayed) {
  WordListDir dir(cp1251Lines({"КОШКА"}));
  GameState s;
  s.WordListFile.bind(WordListName);
  s.StartWord = w("КОШКА");
  EXPECT_EQ(player::judgeWord(s, w("КОШКА")), player::WordVerdict::PlayedBefore);
}

}  // namespace
}  // namespace zurvo::testing
