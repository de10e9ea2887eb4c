// The computer's turn: the check, the passes from the level's length down to two letters with
// the progress line, the choice of move, no move, and the end of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "BoardFixtures.h"
#include "Fakes.h"
#include "game/WordListLayout.h"
#include "player/Move.h"
#include "screen/Messages.h"

namespace zurvo::testing {
namespace {

constexpr char Mark = '\xD8';  // "Ш"

// A window in the middle of a game, the player having just passed; the word list holds
// `words` (UTF-8), or there is none.
struct Turn {
  Turn(const std::vector<std::string>& words, const std::array<std::string, 5>& field,
       bool withList = true)
      : dir(withList ? WordListDir(cp1251Lines(words)) : WordListDir()) {
    setField(s.Board, field);
    s.Level = "5";
    s.SearchLength = 5;
    s.StartWord = w("ПЯТАК");
    s.PauseUnit = 7;
    s.Command = CmdPass;
    s.CursorRow = 2;
    s.CursorCol = 2;
    s.MouseLetter = "0";
    s.InputEnabled = false;  // the move entry clears it around the turn
    s.WordListFile.bind("ZURVOD.TXT");
  }
  void run() {
    f.canvas.clearLog();
    f.form.zurvo2();
  }
  // The progress drawing of the turn: (x, number of marks) of every text of marks at y = 396,
  // and (x, 0) where the line is cleared with 26 blanks on black.
  std::vector<std::pair<int, int>> progress() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& op : f.canvas.texts()) {
      if (op.y != 396 || op.text.empty()) continue;
      if (op.text.find_first_not_of(Mark) == std::string::npos)
        out.emplace_back(op.x, static_cast<int>(op.text.size()));
      else if (op.text == std::string(26, ' ') && op.brush == colors::Black)
        out.emplace_back(op.x, 0);
    }
    return out;
  }

  WordListDir dir;
  FakeWindow f;
  GameState& s = f.form.State;
};

// The progress of `passes` passes: the line cleared, one more mark per field cell from
// x = 18, then the whole line of 26 marks from x = 29.
std::vector<std::pair<int, int>> fullPasses(int passes) {
  std::vector<std::pair<int, int>> out;
  for (int p = 0; p < passes; ++p) {
    out.emplace_back(29, 0);
    for (int k = 1; k <= 25; ++k) out.emplace_back(18, k);
    out.emplace_back(29, 26);
  }
  return out;
}

TEST(ComputerTurn, RefusedWordEndsTheTurnBeforeAnySearch) {
  Turn t({"БА"}, {".....", ".....", "..А..", ".....", "....."});
  // The player placed Ъ above А and traced ЪА, which the word list does not hold.
  t.s.Board.at(3, 4) = w("Ъ")[0];
  t.s.PlacedRow = 3;
  t.s.PlacedCol = 4;
  t.s.MoveStage = 1;
  t.s.TracePath = "3444";
  t.s.TracedCount = 2;
  t.s.TracedLetters[1] = w("Ъ");
  t.s.TracedLetters[2] = w("А");
  t.s.NewLetterTraced = true;
  t.s.Command = CmdWordFinished;
  t.s.WordAccepted = false;
  t.run();
  EXPECT_TRUE(t.progress().empty());
  EXPECT_TRUE(t.s.ComputerWord.empty());
  EXPECT_EQ(t.s.GameOver, false);
  EXPECT_EQ(t.s.GameEndedNow, false);
}

TEST(ComputerTurn, FullFieldEndsTheGameWithTheLetterCounts) {
  Turn t({"БА"}, {"АБВГД", "ЕЖЗИК", "ЛМНОП", "РСТУФ", "ХЦЧШЩ"});
  t.s.SoundOn = true;
  t.s.PlayerWords[1] = w("АБВ");
  t.s.PlayerWords[2] = w("ГД");
  t.s.PlayerWords[4] = w("ЕЖЗИК");  // after the first empty slot: not counted
  t.s.ComputerWords[1] = w("ЛМНОП");
  t.s.ComputerWords[2] = w("РСТ");
  t.s.ComputerWords[3] = w("УФХЦЧШЩЮ");
  t.s.WordListFile.reset();
  t.run();
  EXPECT_TRUE(t.progress().empty());
  EXPECT_EQ(t.s.MessageLine1, w(" Конец игры. Выход - Esc. "));
  EXPECT_EQ(t.s.MessageLine2, w(" Игрок - букв 5 .    "));
  EXPECT_EQ(t.s.MessageLine3, w(" Компьютер - букв 16 .  "));
  EXPECT_EQ(t.f.canvas.textAt(33, 440, 26), t.s.MessageLine1);
  EXPECT_EQ(t.f.canvas.textAt(33, 462, 21), t.s.MessageLine2);
  EXPECT_EQ(t.f.canvas.textAt(33, 484, 24), t.s.MessageLine3);
  EXPECT_FALSE(t.s.WordListFile.isOpen());
  EXPECT_EQ(t.s.GameOver, true);
  EXPECT_EQ(t.s.GameEndedNow, true);
  EXPECT_EQ(t.f.beeper.beeps, 0);
}

TEST(ComputerTurn, FallsBackToTwoLettersWithTheProgressLineRunFourTimes) {
  Turn t({"БА"}, {".....", ".....", "..А..", ".....", "....."});
  t.s.GameEndedNow = true;
  t.run();
  EXPECT_EQ(t.progress(), fullPasses(4));
  // Every mark is shown at once, and the colours are white on navy again afterwards.
  const auto& ops = t.f.canvas.ops;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind != DrawOp::Text || ops[i].y != 396 ||
        ops[i].text.find(Mark) == std::string::npos)
      continue;
    EXPECT_EQ(ops[i].font, colors::Red);
    EXPECT_EQ(ops[i].brush, colors::Green);
    ASSERT_LT(i + 1, ops.size());
    EXPECT_EQ(ops[i + 1].kind, DrawOp::Present) << "op " << i;
  }
  // All four trial cells tie; the first visited wins.
  EXPECT_EQ(t.s.ComputerWord, w("БА"));
  EXPECT_EQ(t.s.ComputerPath, "3444");
  EXPECT_EQ(t.s.SearchLength, 5);
  EXPECT_EQ(t.s.GameEndedNow, false);
  EXPECT_EQ(t.s.GameOver, false);
}

TEST(ComputerTurn, WithoutAnyMoveShowsNoMovePausesAndEndsTheGame) {
  struct Case {
    const char* name;
    bool withList;
  };
  for (const Case c : {Case{"no fitting word", true}, Case{"no word list", false}}) {
    SCOPED_TRACE(c.name);
    Turn t({"ЯЯЯ"}, {".....", ".....", "..А..", ".....", "....."}, c.withList);
    t.s.SoundOn = true;
    t.s.PlayerWords[1] = w("ЖУК");
    t.run();
    EXPECT_EQ(t.progress(), fullPasses(4));
    const msg::Message& noMove = msg::noMove();
    bool shown = false;
    for (const auto& op : t.f.canvas.texts())
      shown = shown || (op.x == 33 && op.y == 462 && op.text == noMove.line2);
    EXPECT_TRUE(shown);
    EXPECT_EQ(t.s.PauseCounter, 7);  // a whole PauseUnit
    EXPECT_EQ(t.f.canvas.stars, 7);
    EXPECT_EQ(t.s.SearchLength, 2);
    EXPECT_EQ(t.s.MessageLine1, w(" Конец игры. Выход - Esc. "));
    EXPECT_EQ(t.s.MessageLine2, w(" Игрок - букв 3 .    "));
    EXPECT_EQ(t.s.MessageLine3, w(" Компьютер - букв 0 .  "));
    EXPECT_EQ(t.s.GameOver, true);
    EXPECT_EQ(t.s.GameEndedNow, true);
    EXPECT_EQ(t.f.beeper.beeps, 0);
  }
}

// Letters in two corners; with the word list ВА / ГБ / БД the cells next to А have one
// candidate each, those next to Б two.
const std::array<std::string, 5> kCorners = {"А....", ".....", ".....", ".....", "....Б"};

TEST(ComputerTurn, PlaysTheFirstCellWithTheStrictlyLargestCount) {
  Turn t({"ВА", "ГБ", "БД"}, kCorners);
  t.f.random.forced = {0.0, 0.6};  // (2,3) draws slot 1; (5,6), with more, draws slot 2
  t.run();
  EXPECT_EQ(t.s.ComputerWord, w("БД"));
  EXPECT_EQ(t.s.ComputerPath, "6656");
  EXPECT_EQ(t.s.ChosenCount, 2);
}

TEST(ComputerTurn, TiedCellsGoToTheFirstVisited) {
  Turn t({"ВА"}, kCorners);
  t.run();
  EXPECT_EQ(t.s.ComputerWord, w("ВА"));
  EXPECT_EQ(t.s.ComputerPath, "2322");
}

TEST(ComputerTurn, CellWhoseCandidatesAreAllPlayedIsPassedOver) {
  Turn t({"ВА", "ГБ", "БД"}, kCorners);
  t.s.PlayerWords[1] = w("ГБ");
  t.s.ComputerWords[1] = w("БД");
  t.run();
  EXPECT_EQ(t.s.ComputerWord, w("ВА"));
  EXPECT_EQ(t.s.ComputerPath, "2322");
  EXPECT_EQ(t.s.ChosenCount, 1);
}

// ВА, ГА and ДА fit both cells next to А, three candidates each; ВА and ГА are played. The
// first cell, (2, 3), draws until it meets ДА, at most 30 times; when all its draws are played
// words it is passed over, and (3, 2), with as many candidates, draws only then.
TEST(ComputerTurn, RedrawsAPlayedWordUpToThirtyTimes) {
  struct Case {
    const char* name;
    std::deque<double> draws;  // 0.0 draws ВА, 0.4 ГА, 0.8 ДА
    const char* path;
  };
  std::deque<double> thirtyPlayed;
  for (int i = 0; i < 30; ++i) thirtyPlayed.push_back(i % 2 == 0 ? 0.0 : 0.4);
  std::deque<double> thirtyPlayedThenFree = thirtyPlayed;
  thirtyPlayedThenFree.push_back(0.8);
  std::deque<double> twentyNinePlayedThenFree(thirtyPlayed.begin(), thirtyPlayed.end() - 1);
  twentyNinePlayedThenFree.push_back(0.8);
  for (const Case& c : {Case{"played at first", {0.0, 0.4, 0.0, 0.8}, "2322"},
                        Case{"free at the thirtieth draw", twentyNinePlayedThenFree, "2322"},
                        Case{"thirty played draws", thirtyPlayedThenFree, "3222"}}) {
    SCOPED_TRACE(c.name);
    Turn t({"ВА", "ГА", "ДА"}, kCorners);
    t.s.PlayerWords[1] = w("ВА");
    t.s.PlayerWordCount = 1;
    t.s.ComputerWords[1] = w("ГА");
    t.s.ComputerWordCount = 1;
    t.f.random.forced = c.draws;
    t.run();
    EXPECT_EQ(t.s.ComputerWords[2], w("ДА"));
    EXPECT_EQ(t.s.ComputerPath, c.path);
    EXPECT_EQ(t.s.ChosenCount, 3);
    EXPECT_EQ(t.s.DrawnIndex, 3);
  }
}

TEST(ComputerTurn, NeverPlaysTheStartWordOrAPlayedWord) {
  Turn t({"ВА", "ГБ", "БД"}, kCorners);
  t.s.StartWord = w("ВА");
  t.s.PlayerWords[1] = w("ГБ");
  t.s.ComputerWords[1] = w("БД");
  t.run();
  EXPECT_EQ(t.progress(), fullPasses(4));
  EXPECT_EQ(t.s.GameOver, true);
}

TEST(ComputerTurn, LevelDecidesTheLongestWord) {
  struct Case {
    const char* level;
    int searchLength;
    const char* word;
    int passes;
  };
  for (const Case c : {Case{"5", 5, "АБВГД", 1}, Case{"4", 4, "БВГЕ", 1}}) {
    SCOPED_TRACE(std::string("level ") + c.level);
    Turn t({"БВГЕ", "АБВГД"}, {".....", ".....", "АБВГ.", ".....", "....."});
    t.s.Level = c.level;
    t.s.SearchLength = static_cast<std::uint8_t>(c.searchLength);
    t.run();
    EXPECT_EQ(t.s.ComputerWord, w(c.word));
    EXPECT_EQ(t.progress(), fullPasses(c.passes));
    EXPECT_EQ(t.s.SearchLength, c.searchLength);
  }
}

TEST(ComputerTurn, MoveIntoTheLastEmptyCellEndsTheGame) {
  Turn t({"ЯО", "БА"}, {"АБВГД", "ЕЖЗИК", "ЛМНОП", "РСТ.Ф", "ХЦЧШЩ"});
  t.s.PlayerWords[1] = w("ЖУК");
  t.run();
  EXPECT_EQ(t.s.ComputerWords[1], w("ЯО"));
  EXPECT_EQ(t.s.Board.at(5, 5), w("Я")[0]);
  EXPECT_EQ(t.s.MessageLine1, w(" Конец игры. Выход - Esc. "));
  EXPECT_EQ(t.s.MessageLine2, w(" Игрок - букв 3 .    "));
  EXPECT_EQ(t.s.MessageLine3, w(" Компьютер - букв 2 .  "));
  EXPECT_EQ(t.s.GameOver, true);
  EXPECT_EQ(t.s.GameEndedNow, true);
}

// The window closed while the search runs: the pass stops at its next cell and the turn
// plays nothing, also when the pass had already chosen a move before the close.
TEST(ComputerTurn, CloseDuringTheSearchPlaysNoMove) {
  struct Case {
    const char* name;
    int present;  // the close comes with this present of the turn
  };
  // Every mark is presented once, and each pass ends with the full line: 26 presents a pass.
  for (const Case c :
       {Case{"first mark of the first pass", 1}, Case{"first mark of the third pass", 53},
        Case{"last mark of the last pass, after the choice", 103}}) {
    SCOPED_TRACE(c.name);
    Turn t({"БА"}, {".....", ".....", "..А..", ".....", "....."});
    t.s.SoundOn = true;
    const BoardGrid before = t.s.Board;
    int marksAfterClose = 0;
    t.f.canvas.onPresent = [&](int presents) {
      if (presents == c.present)
        t.f.lifecycle.closed = true;
      else if (presents > c.present)
        ++marksAfterClose;
    };
    t.run();
    EXPECT_EQ(marksAfterClose, 0);
    EXPECT_EQ(t.s.ComputerWordCount, 0);
    EXPECT_TRUE(t.s.ComputerWords[1].empty());
    EXPECT_EQ(t.s.Board, before);
    EXPECT_EQ(t.f.beeper.beeps, 0);
    EXPECT_EQ(t.s.GameOver, false);
  }
}

TEST(ComputerTurn, BeepsTwiceBeforeAndSixTimesAfterAMoveOnlyWithSound) {
  for (const std::uint8_t sound : {0, 1}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    Turn t({"БА"}, {".....", ".....", "..А..", ".....", "....."});
    t.s.SoundOn = sound;
    t.run();
    ASSERT_FALSE(t.s.ComputerWord.empty());
    EXPECT_EQ(t.f.beeper.beeps, sound ? 8 : 0);
  }
}

}  // namespace
}  // namespace zurvo::testing

namespace zurvo::testing {
namespace {

// A word list laid out as the line contract asks, with `word` (UTF-8) on line `line` and
// filler that fits no board everywhere else: six-letter words before and after the start
// words, which are all КОШКА.
std::vector<std::string> listWithWordOnLine(const std::string& word, int line) {
  std::vector<std::string> lines;
  const int last = std::max(line, FiveLetterLastLine + 10);
  for (int n = 1; n <= last; ++n) {
    if (n == line)
      lines.push_back(word);
    else if (n >= FirstStartLine && n <= LastStartLine)
      lines.push_back("КОШКА");
    else
      lines.push_back("ЖЖЖЖЖЖ");
  }
  return lines;
}

// A short word in the player's section at the end of the list: the word check takes it, the
// computer never plays it, even where it is the only move on the board. The same word where
// the computer reads words of its length is its move.
TEST(ComputerTurn, NeverPlaysAShortWordFromThePlayersSection) {
  struct Case {
    const char* word;
    int line;
    bool computerPlaysIt;
  };
  const Case cases[] = {
      {"ТРУС", FirstStartLine - 1, true},         // the last line a four-letter word may hold
      {"ТРУС", FiveLetterLastLine + 1, false},    // the first line after the computer's
      {"ТРУС", FiveLetterLastLine + 500, false},  // deep in the player's section
      {"ХАМ", ThreeLetterLastLine, true},         // the last line of three-letter words
      {"ХАМ", ThreeLetterLastLine + 1, false},    // one line too far
      {"ХАМ", FiveLetterLastLine + 7, false},     // in the player's section
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " on line " + std::to_string(c.line));
    const std::string word(c.word);
    const bool four = w(word).size() == 4;
    // The word's letters but the last in the middle row, the rest of the field empty: its
    // last letter to the right is the only move any line of the list allows.
    Turn t(listWithWordOnLine(word, c.line),
           {".....", ".....", four ? "ТРУ.." : "ХА...", ".....", "....."});
    // The player's word check reads the whole list and takes the word wherever it stands.
    EXPECT_EQ(player::judgeWord(t.s, w(word)), player::WordVerdict::Accepted);
    t.run();
    if (c.computerPlaysIt) {
      EXPECT_EQ(t.s.ComputerWord, w(word));
      EXPECT_EQ(t.s.ComputerWordCount, 1);
    } else {
      EXPECT_EQ(t.s.ComputerWordCount, 0);
      EXPECT_TRUE(t.s.GameOver);
    }
  }
}

}  // namespace
}  // namespace zurvo::testing
