// A move carried through the word check and the computer's turn: what the player sees in the
// panel, the pauses and beeps in their order, the board afterwards.
#include <gtest/gtest.h>

#include <filesystem>

#include "PlayerGame.h"

namespace zurvo {
namespace {

using testing::PlayerGame;

// Stars of a pause with divisor d at PauseUnit 25: Trunc(25 / d) + 1.
constexpr int StarsAt4 = 7;
constexpr int StarsAt2 = 13;
constexpr int StarsAt13 = 20;  // divisor 1.3

// The position in the drawing log of the first text drawn at (x, y) with `text`, or -1.
int firstDrawing(const testing::RecordingCanvas& c, int x, int y, const std::string& text) {
  for (std::size_t i = 0; i < c.ops.size(); ++i)
    if (c.ops[i].kind == testing::DrawOp::Text && c.ops[i].x == x && c.ops[i].y == y &&
        c.ops[i].text == text)
      return static_cast<int>(i);
  return -1;
}

int starsBetween(const testing::RecordingCanvas& c, int from, int to) {
  int n = 0;
  for (int i = from; i < to; ++i) {
    const auto& op = c.ops[static_cast<std::size_t>(i)];
    if (op.kind == testing::DrawOp::Text && op.x == 0 && op.y == 0 && op.text == "*") ++n;
  }
  return n;
}

// С placed above О and СОК traced with the keyboard, not yet finished.
void traceSOK(PlayerGame& g) {
  g.place(3, 3, "С");
  g.confirm(3, 3);
  g.confirm(4, 3);
  g.confirm(4, 2);
}

TEST(TurnFlow, AcceptedWordJoinsThePlayersColumn) {
  PlayerGame g("КОШКА", {"СОК"});
  traceSOK(g);
  g.win.canvas.clearLog();
  g.confirm(4, 2);
  EXPECT_EQ(g.s.PlayerWords[1], w("СОК"));
  EXPECT_EQ(g.s.PlayerWordCount, 1);
  EXPECT_EQ(g.row(3), " С   ");
  // The checking hint, its pause, then the word check's acceptance and its pause.
  const auto& c = g.win.canvas;
  const int checking = firstDrawing(c, 33, 462, msg::checkingHint().line2);
  const int accepted = firstDrawing(c, 33, 462, msg::wordAccepted(w("СОК")).line2);
  ASSERT_GE(checking, 0);
  ASSERT_GT(accepted, checking);
  EXPECT_EQ(starsBetween(c, checking, accepted), StarsAt4);
  // The progress line is cleared black after the acceptance is shown.
  const int cleared = firstDrawing(c, 29, 396, std::string(26, ' '));
  EXPECT_GT(cleared, accepted);
  EXPECT_EQ(c.ops[static_cast<std::size_t>(cleared)].brush, colors::Black);
  int firstMark = -1;
  for (std::size_t i = static_cast<std::size_t>(cleared); i < c.ops.size() && firstMark < 0; ++i)
    if (c.ops[i].kind == testing::DrawOp::Text && c.ops[i].y == 396 && c.ops[i].x == 18)
      firstMark = static_cast<int>(i);
  ASSERT_GT(firstMark, cleared);
  EXPECT_EQ(starsBetween(c, cleared, firstMark), StarsAt4);
}

struct RefusalCase {
  const char* name;
  std::vector<const char*> head;
  bool playedBefore;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class TurnFlowRefusal : public ::testing::TestWithParam<std::tuple<RefusalCase, bool>> {};

// A refused word: the message, four beeps with the sound on, a pause with divisor 1.3, the
// letter gone; the message stays through the step and the arrows hint comes back with the
// next command.
TEST_P(TurnFlowRefusal, MessageBeepsPauseAndTheLetterTakenBack) {
  const auto& [c, soundOn] = GetParam();
  PlayerGame g("КОШКА", c.head);
  g.s.SoundOn = soundOn;
  if (c.playedBefore) {
    g.s.ComputerWords[1] = w("СОК");
    g.s.ComputerWordCount = 1;
  }
  traceSOK(g);
  g.win.canvas.clearLog();
  g.confirm(4, 2);
  const msg::Message refusal =
      c.playedBefore ? msg::wordPlayedBefore(w("СОК")) : msg::wordNotInList(w("СОК"));
  EXPECT_TRUE(g.panelShows(refusal));
  EXPECT_EQ(g.row(3), "     ");
  EXPECT_EQ(g.s.MoveStage, 0);
  EXPECT_EQ(g.s.TracePath, "");
  EXPECT_EQ(g.s.PlayerWordCount, 0);
  EXPECT_EQ(g.s.ComputerWordCount, c.playedBefore ? 1 : 0);
  EXPECT_EQ(g.win.beeper.beeps, soundOn ? 4 : 0);
  const auto& canvas = g.win.canvas;
  const int shown = firstDrawing(canvas, 33, 462, refusal.line2);
  ASSERT_GE(shown, 0);
  EXPECT_EQ(starsBetween(canvas, shown, static_cast<int>(canvas.ops.size())), StarsAt13);
  // No search ran: no progress marks.
  for (const auto& op : canvas.texts()) EXPECT_NE(op.y, 396);

  g.key(keys::Right);
  EXPECT_TRUE(g.panelShows(msg::arrowsHint()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnFlowRefusal,
    ::testing::Combine(::testing::Values(RefusalCase{"NotInTheList", {"СОКИ"}, false},
                                         RefusalCase{"PlayedBefore", {"СОК"}, true}),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "SoundOn" : "SoundOff");
    });

// The refusal "not in the list" redraws the board after its pause; "played before" leaves the
// redraw to the move entry. Either way the board on screen has lost the letter.
TEST(TurnFlow, RefusedLetterIsGoneFromTheScreen) {
  for (bool playedBefore : {false, true}) {
    PlayerGame g("КОШКА", {"СОК"});
    if (playedBefore) {
      g.s.PlayerWords[1] = w("СОК");
      g.s.PlayerWordCount = 1;
    } else {
      std::filesystem::remove("ZURVOD.TXT");
    }
    traceSOK(g);
    g.confirm(4, 2);
    EXPECT_EQ(g.win.canvas.at(66, 44).ch, ' ') << playedBefore;
  }
}

TEST(TurnFlow, PassShowsThinkingClearsTheProgressLineAndPauses) {
  PlayerGame g("КОШКА", {"КО"});
  g.win.canvas.clearLog();
  g.key(keys::Space);
  const auto& c = g.win.canvas;
  const int thinking = firstDrawing(c, 33, 462, msg::thinkingHint().line2);
  ASSERT_GE(thinking, 0);
  const int cleared = firstDrawing(c, 29, 396, std::string(26, ' '));
  ASSERT_GT(cleared, thinking);
  EXPECT_EQ(c.ops[static_cast<std::size_t>(cleared)].brush, colors::Black);
  // The pause runs before the first progress mark of the search.
  int firstMark = -1;
  for (std::size_t i = 0; i < c.ops.size() && firstMark < 0; ++i)
    if (c.ops[i].kind == testing::DrawOp::Text && c.ops[i].y == 396 && c.ops[i].x == 18)
      firstMark = static_cast<int>(i);
  ASSERT_GT(firstMark, cleared);
  EXPECT_EQ(starsBetween(c, cleared, firstMark), StarsAt4);
  EXPECT_EQ(g.s.InputEnabled, true);
}

// The computer answers a pass with a move next to the start word; the list's only other
// word is КО, which fits above or below the К of КОШКА.
TEST(TurnFlow, ComputerAnswersAPass) {
  PlayerGame g("КОШКА", {"КО"});
  g.key(keys::Space);
  EXPECT_EQ(g.s.ComputerWords[1], w("КО"));
  EXPECT_EQ(g.s.GameOver, false);
  EXPECT_EQ(g.s.MoveStage, 0);
  EXPECT_TRUE(g.panelShows(msg::arrowsHint()));
}

TEST(TurnFlow, ComputerWithoutMoveEndsTheGameAndOnlyEscEndsTheProgram) {
  PlayerGame g;
  g.key(keys::Space);
  EXPECT_EQ(g.s.GameOver, true);
  const msg::Message end = msg::gameOver(0, 0);
  EXPECT_EQ(g.s.MessageLine1, end.line1);
  EXPECT_EQ(g.s.MessageLine2, end.line2);
  EXPECT_EQ(g.s.MessageLine3, end.line3);
  g.place(3, 3, "С");
  EXPECT_EQ(g.row(3), "     ");
  g.key(keys::Escape);
  EXPECT_EQ(g.win.lifecycle.ended, 1);
}

// The window closed during the pause after an accepted word: the pause stops, the computer
// neither searches nor moves, and the handler returns for the event loop to end the program.
TEST(TurnFlow, CloseDuringTheWordChecksPauseEndsTheTurnAtOnce) {
  PlayerGame g("КОШКА", {"СОК", "ША"});
  traceSOK(g);
  g.win.canvas.clearLog();
  g.win.canvas.onPresent = [&](int presents) {
    if (presents == 10) g.win.lifecycle.closed = true;
  };
  g.confirm(4, 2);
  EXPECT_EQ(g.s.PlayerWords[1], w("СОК"));
  EXPECT_EQ(g.s.ComputerWords[1], "");
  EXPECT_EQ(g.win.canvas.presents, 10) << "nothing was drawn after the close";
  EXPECT_EQ(g.s.GameOver, 0);
}

// A turn that fails with an exception (the window reports it and goes on) leaves the game as
// it was before the key: nothing half applied, the keyboard and the mouse not shut off.
TEST(TurnFlow, FailedTurnGivesInputBack) {
  PlayerGame g("КОШКА", {"КО"});
  const Text message = g.s.MessageLine2;
  g.win.random.failNext = true;
  EXPECT_THROW(g.key(keys::Space), std::runtime_error);
  EXPECT_EQ(g.s.InputEnabled, true);
  EXPECT_EQ(g.s.ComputerWordCount, 0);
  EXPECT_EQ(g.s.SearchLength, 5);
  EXPECT_EQ(g.s.MessageLine2, message);
  g.win.random.failNext = false;
  g.key(keys::Space);
  EXPECT_EQ(g.s.ComputerWords[1], w("КО"));
}

// The player's word accepted, then the computer's search fails: the word is not recorded and
// the move stands as it was before the last confirmation, ready to be confirmed again.
TEST(TurnFlow, FailedTurnAfterAWordLeavesTheMoveAsItWas) {
  PlayerGame g("КОШКА", {"СОК", "КО"});
  g.place(3, 3, "С");
  g.confirmCells({{3, 3}, {4, 3}, {4, 2}});
  const std::string board = g.row(2) + g.row(3) + g.row(4);
  g.win.random.failNext = true;
  EXPECT_THROW(g.confirm(4, 2), std::runtime_error);
  EXPECT_EQ(g.s.PlayerWordCount, 0);
  EXPECT_TRUE(g.s.PlayerWords[1].empty());
  EXPECT_EQ(g.s.MoveStage, 1);
  EXPECT_EQ(g.s.TracedCount, 3);
  EXPECT_EQ(g.row(2) + g.row(3) + g.row(4), board);
  EXPECT_TRUE(g.s.InputEnabled);
  g.win.random.failNext = false;
  g.confirm(4, 2);
  EXPECT_EQ(g.s.PlayerWords[1], w("СОК"));
}

TEST(TurnFlow, NewGamePausesWithDivisorTwo) {
  PlayerGame g;
  g.win.canvas.clearLog();
  g.form.FormKeyPress(keys::CtrlN);
  const auto& c = g.win.canvas;
  const int welcome = firstDrawing(c, 33, 440, msg::welcome().line1);
  ASSERT_GE(welcome, 0);
  EXPECT_EQ(starsBetween(c, welcome, static_cast<int>(c.ops.size())), StarsAt2);
}

// Input is kept (handled once the handler returns) only from the moment the computer's move is
// on view with the arrows hint: never during the word check's pauses, the search, a refusal or
// the end of a game without a move.
struct KeepCase {
  const char* name;
  std::vector<const char*> head;  // the word list's first lines
  bool answered;                  // the computer plays a move
};

class TurnFlowKeepsInput : public ::testing::TestWithParam<KeepCase> {};

TEST_P(TurnFlowKeepsInput, OnlyWhileTheComputersMoveIsOnView) {
  const KeepCase& k = GetParam();
  PlayerGame g("КОШКА", k.head);
  traceSOK(g);
  g.win.canvas.clearLog();
  g.confirm(4, 2);
  const auto& c = g.win.canvas;
  if (!k.answered) {
    EXPECT_TRUE(c.keepInputAt.empty());
    return;
  }
  ASSERT_EQ(c.keepInputAt.size(), 1u);
  const int kept = static_cast<int>(c.keepInputAt[0]);
  // After the hint and the word's highlight, after the last progress mark of the search; only
  // the pause of the move on view (divisor 1.5: 17 stars) comes after it.
  const int hint = firstDrawing(c, 33, 440, msg::arrowsHint().line1);
  ASSERT_GE(hint, 0);
  EXPECT_LT(hint, kept);
  for (int i = kept; i < static_cast<int>(c.ops.size()); ++i)
    EXPECT_NE(c.ops[static_cast<std::size_t>(i)].y, 396) << "a progress mark after the call";
  EXPECT_EQ(c.ops[static_cast<std::size_t>(kept - 1)].brush, colors::Purple);
  EXPECT_EQ(starsBetween(c, kept, static_cast<int>(c.ops.size())), 17);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnFlowKeepsInput,
                         ::testing::Values(KeepCase{"Answered", {"СОК", "ША"}, true},
                                           KeepCase{"NoMove", {"СОК"}, false},
                                           KeepCase{"Refused", {"СОКИ", "ША"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zurvo
