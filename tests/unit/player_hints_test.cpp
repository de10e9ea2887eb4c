// The hint that the message panel shows after each step of a move, keyboard and mouse mixed.
#include <gtest/gtest.h>

#include "PlayerGame.h"

namespace zurvo {
namespace {

using testing::PlayerGame;

struct HintStep {
  const char* what;
  void (*act)(PlayerGame&);
  const msg::Message& (*hint)();
};

// One move after another, each step with the hint it must leave in the panel (stored and
// drawn).
TEST(EntryHints, FollowEachStep) {
  const HintStep steps[] = {
      {"a key without a command leaves the welcome message", [](PlayerGame& g) { g.key(16); },
       msg::welcome},
      {"first cursor key", [](PlayerGame& g) { g.key(keys::Right); }, msg::arrowsHint},
      {"letter that cannot be placed", [](PlayerGame& g) { g.place(2, 2, "С"); }, msg::arrowsHint},
      {"letter placed", [](PlayerGame& g) { g.place(3, 3, "С"); }, msg::confirmKeysHint},
      {"first cell confirmed", [](PlayerGame& g) { g.confirm(3, 3); }, msg::confirmKeysHint},
      {"cell clicked", [](PlayerGame& g) { g.clickCell(4, 3); }, msg::mouseHint},
      {"cursor key after a click", [](PlayerGame& g) { g.key(keys::Left); }, msg::confirmKeysHint},
      {"step not allowed", [](PlayerGame& g) { g.confirm(5, 5); }, msg::confirmKeysHint},
      {"cancel", [](PlayerGame& g) { g.key(keys::Escape); }, msg::arrowsHint},
      {"letter picked on the alphabet", [](PlayerGame& g) { g.clickLetter("С"); }, msg::placeHint},
      {"picked letter clicked onto a cell that cannot take it",
       [](PlayerGame& g) { g.clickCell(2, 2); }, msg::placeHint},
      {"picked letter placed with a click", [](PlayerGame& g) { g.clickCell(3, 3); },
       msg::mouseHint},
      {"enter on the placed letter", [](PlayerGame& g) { g.confirm(3, 3); }, msg::confirmKeysHint},
      {"click on the next cell", [](PlayerGame& g) { g.clickCell(4, 3); }, msg::mouseHint},
      {"cancel with Esc after clicks", [](PlayerGame& g) { g.key(keys::Escape); }, msg::arrowsHint},
  };
  PlayerGame g;
  g.form.showWelcome();
  for (const auto& step : steps) {
    step.act(g);
    EXPECT_TRUE(g.panelShows(step.hint())) << step.what << ": the panel shows\n"
                                           << g.panel(1) << "\n"
                                           << g.panel(2) << "\n"
                                           << g.panel(3);
  }
}

// A word finished without the placed letter takes the letter back with no message of its own:
// with keys the arrows hint follows, after clicks the panel keeps the mouse hint.
TEST(EntryHints, WordWithoutThePlacedLetter) {
  {
    PlayerGame g;
    g.place(3, 3, "С");
    g.confirmCells({{4, 2}, {4, 3}, {4, 3}});
    EXPECT_EQ(g.s.MoveStage, 0);
    EXPECT_TRUE(g.panelShows(msg::arrowsHint()));
  }
  {
    PlayerGame g;
    g.place(3, 3, "С");
    g.clickCells({{4, 2}, {4, 3}, {4, 3}});
    EXPECT_EQ(g.s.MoveStage, 0);
    EXPECT_EQ(g.row(3), "     ");
    EXPECT_TRUE(g.panelShows(msg::mouseHint()));
    // The flag stays until a key with a command clears it.
    EXPECT_EQ(g.s.MouseTracing, true);
    g.key(keys::Up);
    EXPECT_TRUE(g.panelShows(msg::arrowsHint()));
  }
}

}  // namespace
}  // namespace zurvo
