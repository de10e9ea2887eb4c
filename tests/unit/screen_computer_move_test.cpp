// The display of the computer's move.
#include <gtest/gtest.h>

#include "Fakes.h"
#include "platform/Encoding.h"
#include "screen/Messages.h"
#include "screen_fixture.h"

namespace zurvo {
namespace {

using namespace testing;

// The start word ПАРОМ stands in row 4; the computer plays РОТ through (4,4), (4,5) and the
// empty cell (3,5), or ТОМ through (3,5), (4,5), (4,6).
struct MoveCase {
  const char* name;
  const char* word;
  const char* path;
  int newIndex;  // position of the new letter in the word, from 0
};

class ComputerMove : public ScreenTest, public ::testing::WithParamInterface<MoveCase> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    state().PauseUnit = 25;
    state().ComputerWord = w(GetParam().word);
    state().ComputerPath = GetParam().path;
  }
};

TEST_P(ComputerMove, WritesTheNewLetterAndHighlightsTheWord) {
  const MoveCase& k = GetParam();
  const std::string word = w(k.word);
  win.form.zur000();

  EXPECT_EQ(state().Board.at(3, 5), word[k.newIndex]);
  EXPECT_EQ(state().Board.row(4), "e" + w("ПАРОМ") + "e");
  for (int i = 0; i < static_cast<int>(word.size()); ++i) {
    const int row = k.path[2 * i] - '0', col = k.path[2 * i + 1] - '0';
    EXPECT_EQ(canvas().at(cellX(col), cellY(row)).ch, word[i]) << "letter " << i;
    EXPECT_EQ(lookAt(canvas(), cellX(col), cellY(row)),
              i == k.newIndex ? YellowOnPurple : YellowOnMaroon)
        << "letter " << i;
  }
  EXPECT_EQ(canvas().fontColor(), colors::White);
  EXPECT_EQ(canvas().brushColor(), colors::Navy);
}

INSTANTIATE_TEST_SUITE_P(Words, ComputerMove,
                         ::testing::Values(MoveCase{"NewLetterLast", "РОТ", "444535", 2},
                                           MoveCase{"NewLetterFirst", "ТОМ", "354546", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, ComputerMoveListsTheWordShowsTheHintAndPauses) {
  state().PauseUnit = 25;
  state().ComputerWords[1] = w("ДОМ");
  state().ComputerWordCount = 1;
  state().ComputerWord = w("РОТ");
  state().ComputerPath = "444535";
  win.form.zur000();

  EXPECT_EQ(state().ComputerWordCount, 2);
  EXPECT_EQ(state().ComputerWords[2], w("РОТ"));
  EXPECT_EQ(canvas().textAt(363, 44, 3), w("ДОМ"));
  EXPECT_EQ(canvas().textAt(363, 66, 3), w("РОТ"));

  const auto& hint = msg::arrowsHint();
  EXPECT_EQ(state().MessageLine1, hint.line1);
  EXPECT_EQ(state().MessageLine2, hint.line2);
  EXPECT_EQ(state().MessageLine3, hint.line3);
  EXPECT_EQ(canvas().textAt(33, 440, 26), hint.line1);
  EXPECT_EQ(canvas().textAt(33, 484, 26), hint.line3);

  // The screen is drawn before the letter goes onto the board, and the pause (17 stars for
  // a unit of 25 and divisor 1.5) comes after the highlight.
  EXPECT_EQ(canvas().stars, 17);
  long fieldRow3 = -1, highlight = -1, firstStar = -1;
  const auto& ops = canvas().ops;
  for (long i = 0; i < static_cast<long>(ops.size()); ++i) {
    if (ops[i].kind != DrawOp::Text) continue;
    if (ops[i].x == 55 && ops[i].y == 44 && fieldRow3 < 0) fieldRow3 = i;
    if (ops[i].x == 88 && ops[i].y == 44 && ops[i].brush == colors::Purple) highlight = i;
    if (ops[i].x == 0 && ops[i].y == 0 && firstStar < 0) firstStar = i;
  }
  ASSERT_GE(fieldRow3, 0);
  EXPECT_EQ(ops[fieldRow3].text, "     ");
  EXPECT_LT(fieldRow3, highlight);
  EXPECT_LT(highlight, firstStar);
}

// Only a broken word list gives a move that fills no cell; twenty words is still as far as the
// computer's column goes.
TEST_F(ScreenTest, ComputerMoveNeverListsMoreThanTwentyWords) {
  for (int i = 1; i <= MaxWordsPerSide; ++i) state().ComputerWords[i] = w("ДОМ");
  state().ComputerWordCount = MaxWordsPerSide;
  state().ComputerWord = w("РОТ");
  state().ComputerPath = "444535";
  EXPECT_NO_THROW(win.form.zur000());
  EXPECT_EQ(state().ComputerWordCount, MaxWordsPerSide);
  EXPECT_EQ(state().ComputerWords[MaxWordsPerSide], w("ДОМ"));
  EXPECT_EQ(state().Board.at(3, 5), w("Т")[0]);
}

}  // namespace
}  // namespace zurvo
