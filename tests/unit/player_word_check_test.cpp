// The word check: accepted, played before, not in the list; the panel lines, the beeps and
// what happens to the placed letter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PlayerGame.h"

namespace zurvo {
namespace {

using testing::PlayerGame;

// С placed at (3, 3) above the О of КОШКА, the word СОК traced, the finish about to be
// handed over.
void traceSOK(PlayerGame& g) {
  g.place(3, 3, "С");
  g.confirmCells({{3, 3}, {4, 3}, {4, 2}});
  g.s.Command = CmdWordFinished;
  g.s.InputEnabled = false;
}

enum class Outcome { Accepted, PlayedBefore, NotInList };

struct CheckCase {
  const char* name;
  std::vector<const char*> head;  // first lines of the word list
  void (*before)(GameState&);     // words played earlier
  Outcome outcome;
  friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

class WordCheckOutcome : public ::testing::TestWithParam<std::tuple<CheckCase, bool>> {};

TEST_P(WordCheckOutcome, PanelBoardBeepsAndLists) {
  const auto& [c, soundOn] = GetParam();
  PlayerGame g("КОШКА", c.head);
  g.s.SoundOn = soundOn;
  c.before(g.s);
  const std::int32_t wordsBefore = g.s.PlayerWordCount;
  traceSOK(g);
  g.form.zur19();

  const Text word = w("СОК");
  const Text line1Start = c.outcome == Outcome::NotInList ? w(" Слова ") : w(" Слово ");
  EXPECT_EQ(g.s.MessageLine1, line1Start + word + Text(16, ' '));
  EXPECT_EQ(g.s.MessageLine1.size(), 26u);
  switch (c.outcome) {
    case Outcome::Accepted:
      EXPECT_EQ(g.s.MessageLine2, w(" есть в словаре.          "));
      EXPECT_EQ(g.s.MessageLine3, w(" Компьютер думает...      "));
      break;
    case Outcome::PlayedBefore:
      EXPECT_EQ(g.s.MessageLine2, w(" уже было !               "));
      EXPECT_EQ(g.s.MessageLine3, Text(26, ' '));
      break;
    case Outcome::NotInList:
      EXPECT_EQ(g.s.MessageLine2, w(" нет  в словаре.          "));
      EXPECT_EQ(g.s.MessageLine3, Text(26, ' '));
      break;
  }
  // The panel is drawn as stored.
  EXPECT_EQ(g.win.canvas.textAt(33, 440, 26), g.s.MessageLine1);
  EXPECT_EQ(g.win.canvas.textAt(33, 462, 26), g.s.MessageLine2);
  EXPECT_EQ(g.win.canvas.textAt(33, 484, 26), g.s.MessageLine3);

  const bool accepted = c.outcome == Outcome::Accepted;
  EXPECT_EQ(g.s.WordAccepted, accepted);
  EXPECT_EQ(g.win.beeper.beeps, !accepted && soundOn ? 4 : 0);
  EXPECT_EQ(g.s.PlayerWordCount, wordsBefore + (accepted ? 1 : 0));
  if (accepted)
    EXPECT_EQ(g.s.PlayerWords[g.s.PlayerWordCount], word);
  else
    EXPECT_EQ(g.s.PlayerWords[wordsBefore + 1], "");
  // The letter stays on an acceptance and is taken back on a refusal.
  EXPECT_EQ(g.row(3), accepted ? " С   " : "     ");
  EXPECT_EQ(g.row(4), "КОШКА");
  // Refusals keep their message until the next command.
  EXPECT_EQ(g.s.ShowArrowsHint, accepted);
  EXPECT_EQ(g.s.MoveStage, 0);
  EXPECT_EQ(g.s.NewLetterTraced, false);
  if (c.outcome != Outcome::PlayedBefore) {
    EXPECT_EQ(g.s.TracePath, "");
    EXPECT_EQ(g.s.TracedCount, 0);
    EXPECT_EQ(g.s.TracedLetters[1], "");
    EXPECT_EQ(g.s.PlacedRow, 0);
    EXPECT_EQ(g.s.PlacedCol, 0);
  } else {
    // A word played before only ends the tracing and takes the letter back; the move entry
    // resets the rest of the move after the computer's turn.
    EXPECT_EQ(g.s.TracePath, "334342");
    EXPECT_EQ(g.s.TracedCount, 3);
    EXPECT_EQ(g.s.PlacedRow, 3);
    EXPECT_EQ(g.s.PlacedCol, 3);
  }
}

void none(GameState&) {}
void computerPlayedIt(GameState& s) {
  s.ComputerWords[1] = w("КОТ");
  s.ComputerWords[2] = w("СОК");
  s.ComputerWordCount = 2;
}
void playerPlayedIt(GameState& s) {
  s.PlayerWords[1] = w("СОК");
  s.PlayerWordCount = 1;
}
void startWordIsIt(GameState& s) { s.StartWord = w("СОК"); }
// Played words further down the lists count too, as far as entry 20.
void playedAsTheTwentiethWord(GameState& s) { s.ComputerWords[20] = w("СОК"); }
void otherWordsPlayed(GameState& s) {
  s.PlayerWords[1] = w("СОКИ");
  s.ComputerWords[1] = w("СО");
  s.PlayerWordCount = 1;
  s.ComputerWordCount = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordCheckOutcome,
    ::testing::Combine(
        ::testing::Values(
            CheckCase{"InTheList", {"ДА", "СОК", "ТОК"}, none, Outcome::Accepted},
            CheckCase{"OtherWordsPlayedOnly", {"СОК"}, otherWordsPlayed, Outcome::Accepted},
            CheckCase{"PlayedByTheComputer", {"СОК"}, computerPlayedIt, Outcome::PlayedBefore},
            CheckCase{"PlayedByThePlayer", {"СОК"}, playerPlayedIt, Outcome::PlayedBefore},
            CheckCase{"TheStartWord", {"СОК"}, startWordIsIt, Outcome::PlayedBefore},
            CheckCase{"TwentiethEntry", {"СОК"}, playedAsTheTwentiethWord, Outcome::PlayedBefore},
            CheckCase{"NotInTheList", {"ДА", "ТОК"}, none, Outcome::NotInList},
            CheckCase{"OnlyInSmallLetters", {"сок", "Сок"}, none, Outcome::NotInList},
            CheckCase{"OnlyWithABlank", {"СОК ", " СОК", "СОКИ"}, none, Outcome::NotInList}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "SoundOn" : "SoundOff");
    });

TEST(WordCheck, FindsAWordOnTheListsLastLine) {
  PlayerGame g;
  std::vector<std::string> lines = PlayerGame::lines("КОШКА", {});
  lines.push_back(w("СОК"));
  lines.push_back(w("ЯЩИК"));
  {
    std::ofstream out("ZURVOD.TXT", std::ios::binary | std::ios::trunc);
    for (const auto& l : lines) out << l << "\r\n";
  }
  traceSOK(g);
  g.form.zur19();
  EXPECT_EQ(g.s.WordAccepted, true);
  // The scan stops at the match and leaves the file open: the next line is the one after it.
  ASSERT_TRUE(g.s.WordListFile.isOpen());
  std::string next;
  g.s.WordListFile.readLine(next);
  EXPECT_EQ(next, w("ЯЩИК"));
}

TEST(WordCheck, ReadsTheListAfreshEachTime) {
  PlayerGame g("КОШКА", {"СОК"});
  // A scan that stopped half way.
  g.s.WordListFile.reset();
  for (int i = 0; i < 10; ++i) g.s.WordListFile.readLine(g.s.WordListLine);
  traceSOK(g);
  g.form.zur19();
  EXPECT_EQ(g.s.WordAccepted, true);
}

TEST(WordCheck, WithoutTheWordListEveryWordIsRefused) {
  PlayerGame g("КОШКА", {"СОК"});
  std::filesystem::remove("ZURVOD.TXT");
  traceSOK(g);
  g.form.zur19();
  EXPECT_EQ(g.s.WordAccepted, false);
  EXPECT_EQ(g.s.MessageLine2, w(" нет  в словаре.          "));
  EXPECT_EQ(g.row(3), "     ");
}

// Line 1 is 26 characters for every word of up to 19 letters, and the traced word is built
// from the letters up to the first empty slot.
TEST(WordCheck, FirstLineIsTwentySixCharactersForEveryLength) {
  for (int n = 2; n <= MaxTracedLetters; ++n) {
    PlayerGame g;
    g.s.TracedLetters.fill("");
    for (int i = 1; i <= n; ++i) g.s.TracedLetters[i] = w("Я");
    g.form.zur19();
    EXPECT_EQ(g.s.MessageLine1, w(" Слова ") + Text(n, w("Я")[0]) + Text(19 - n, ' ')) << n;
  }
  for (int n = 1; n <= 19; ++n) {
    const Text word(n, w("Ж")[0]);
    EXPECT_EQ(msg::wordPlayedBefore(word).line1.size(), 26u) << n;
    EXPECT_EQ(msg::wordAccepted(word).line1.size(), 26u) << n;
    EXPECT_EQ(msg::wordNotInList(word).line1.size(), 26u) << n;
  }
}

TEST(WordCheck, WordEndsAtTheFirstEmptySlot) {
  PlayerGame g("КОШКА", {"СОК"});
  traceSOK(g);
  g.s.TracedLetters[5] = w("А");  // after the empty slot 4: not part of the word
  g.form.zur19();
  EXPECT_EQ(g.s.PlayerWords[1], w("СОК"));
}

}  // namespace
}  // namespace zurvo
