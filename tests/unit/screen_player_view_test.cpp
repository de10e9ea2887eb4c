// What the page is given of the game: the view of each game situation, its JSON, and the click
// targets, which must hit on the picture what they name.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PlayerGame.h"
#include "platform/VirtualKeys.h"
#include "screen/PlayerView.h"

namespace zurvo {
namespace {

using screen::ViewCell;
using screen::ViewStage;
using screen::ViewWinner;
using testing::PlayerGame;

// Plays short games through keys and clicks on a PlayerGame, takes playerView() from the resulting
// state and compares it with what the player should be told. One table covers the whole view of a
// situation, another the outcome of the last step, and single tests cover the JSON and the click
// targets. Each table row carries its own play function, which runs on a fresh game. Game texts
// are Windows-1251 while the tables are UTF-8, so texts from the view are converted before they
// are compared.
std::vector<std::string> utf8(const std::vector<Text>& texts) {
  std::vector<std::string> out;
  for (const Text& t : texts) out.push_back(cp1251ToUtf8(t));
  return out;
}

// The computer's move as one line: letter, cell, word.
std::string moveLine(const std::optional<screen::ComputerMoveView>& m) {
  // An empty line stands for no move, the same value the table uses for it.
  if (!m) return "";
  return cp1251ToUtf8(Text(1, m->letter)) + " " + std::to_string(m->cell.row) + "," +
         std::to_string(m->cell.col) + " " + cp1251ToUtf8(m->word);
}

struct ViewCase {
  const char* name;
  // The moves use the form's cell numbers, which are one higher than those of the view: the cell
  // played as (3, 3) is ViewCell{2, 2}.
  std::function<void(PlayerGame&)> play;
  std::vector<std::string> board;  // UTF-8, rows 1..5
  ViewCell cursor;
  std::string picked;  // UTF-8, "" when none
  std::optional<ViewCell> placed;
  std::vector<ViewCell> traced;
  ViewStage stage;
  // Left empty in a row of the table, it means that the line is not compared, not that it must be
  // blank.
  std::string panel2;  // UTF-8, the panel's second line
  std::vector<std::string> playerWords, computerWords;
  int playerScore, computerScore;
  std::string level;
  bool sound;
  std::string computerMove;  // letter, cell and word, "" when none
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
  // raw bytes of the struct.
  friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }
};

const std::string Empty = "     ";

// С above О, traced through О to К: the word СОК, not yet handed in.
void traceSOK(PlayerGame& g) {
  // Form row 4 holds КОШКА from column 2 on, so (4, 3) is its О and (4, 2) its К. In the view the
  // trace becomes {2, 2}, {3, 2}, {3, 1}.
  g.place(3, 3, "С");
  g.confirmCells({{3, 3}, {4, 3}, {4, 2}});
}

const ViewCase ViewCases[] = {
    {"a new game",
     [](PlayerGame&) {},
     {Empty, Empty, "КОШКА", Empty, Empty},
     {1, 1},
     "",
     std::nullopt,
     {},
     ViewStage::Placing,
     "",
     {},
     {},
     0,
     0,
     "5",
     false,
     ""},
    {"a letter picked on the alphabet",
     [](PlayerGame& g) { g.clickLetter("Я"); },
     {Empty, Empty, "КОШКА", Empty, Empty},
     {1, 1},
     "Я",
     std::nullopt,
     {},
     ViewStage::Placing,
     " ченную букву на поле в   ",
     {},
     {},
     0,
     0,
     "5",
     false,
     ""},
    {"the cursor moved by keys",
     [](PlayerGame& g) { g.key(keys::Right), g.key(keys::Down); },
     {Empty, Empty, "КОШКА", Empty, Empty},
     {2, 2},
     "",
     std::nullopt,
     {},
     ViewStage::Placing,
     "    место для буквы и     ",
     {},
     {},
     0,
     0,
     "5",
     false,
     ""},
    {"a word being traced",
     traceSOK,
     {Empty, " С   ", "КОШКА", Empty, Empty},
     {3, 1},
     "",
     ViewCell{2, 2},
     {{2, 2}, {3, 2}, {3, 1}},
     ViewStage::Tracing,
     "вательно  на буквах Вашего",
     {},
     {},
     0,
     0,
     "5",
     false,
     ""},
    {"a word and the computer's answer",
     [](PlayerGame& g) {
       traceSOK(g);
       // Confirming the last traced cell a second time hands the word in. СОК scores 3, one point
       // a letter; the computer then puts А above Ш, plays ША and scores 2.
       g.confirm(4, 2);
     },
     {Empty, " СА  ", "КОШКА", Empty, Empty},
     {3, 1},
     "",
     std::nullopt,
     {},
     ViewStage::Placing,
     "    место для буквы и     ",
     {"СОК"},
     {"ША"},
     3,
     2,
     "5",
     false,
     "А 2,3 ША"},
    {"a refused word takes its letter back",
     [](PlayerGame& g) {
       g.place(3, 3, "Я");
       // The repeated (4, 3) hands in ЯО, which is not in the list. The Я is gone from the board,
       // but the cursor stays where the last confirmation was, at {3, 2} in the view.
       g.confirmCells({{3, 3}, {4, 3}, {4, 3}});
     },
     {Empty, Empty, "КОШКА", Empty, Empty},
     {3, 2},
     "",
     std::nullopt,
     {},
     ViewStage::Placing,
     " нет  в словаре.          ",
     {},
     {},
     0,
     0,
     "5",
     false,
     ""},
    {"level and sound switched with the legend's boxes",
     [](PlayerGame& g) {
       // Between them the two clicks take the level from 5 to 4 and turn the sound on; neither
       // disturbs the board or the cursor.
       g.form.FormMouseDown(60, 230);
       g.form.FormMouseDown(159, 230);
     },
     {Empty, Empty, "КОШКА", Empty, Empty},
     {1, 1},
     "",
     std::nullopt,
     {},
     ViewStage::Placing,
     "",
     {},
     {},
     0,
     0,
     "4",
     true,
     ""},
    {"the game over once the computer has no move",
     [](PlayerGame& g) { g.key(keys::Space); },
     {Empty, Empty, "КОШКА", Empty, Empty},
     {1, 1},
     "",
     std::nullopt,
     {},
     ViewStage::Over,
     " Игрок - букв 0 .    ",
     {},
     {},
     0,
     0,
     "5",
     false,
     ""},
};

class PlayerViewOf : public ::testing::TestWithParam<ViewCase> {};

TEST_P(PlayerViewOf, ShowsWhatThePlayerSees) {
  const ViewCase& c = GetParam();
  // The computer can play only ША, in the game where it has a move; СОК is the player's.
  const bool noMove = std::string(c.name).find("no move") != std::string::npos;
  // The list depends on the case's name: one that contains "no move" gets no words, so that a pass
  // ends the game. Renaming a case can therefore change the game it plays.
  PlayerGame g("КОШКА",
               noMove ? std::vector<const char*>{} : std::vector<const char*>{"ША", "СОК"});
  c.play(g);
  const screen::PlayerView v = screen::playerView(g.s);
  EXPECT_EQ(utf8({v.board.begin(), v.board.end()}), c.board);
  EXPECT_EQ(v.cursor, c.cursor);
  // A picked letter of 0 means none; converting it would give a text holding a zero character, not
  // an empty one.
  EXPECT_EQ(v.pickedLetter == 0 ? "" : cp1251ToUtf8(Text(1, v.pickedLetter)), c.picked);
  EXPECT_EQ(v.placed, c.placed);
  EXPECT_EQ(v.traced, c.traced);
  EXPECT_EQ(v.stage, c.stage);
  if (!c.panel2.empty()) {
    EXPECT_EQ(cp1251ToUtf8(v.panel[1]), c.panel2);
  }
  EXPECT_EQ(utf8(v.playerWords), c.playerWords);
  EXPECT_EQ(utf8(v.computerWords), c.computerWords);
  EXPECT_EQ(v.playerScore, c.playerScore);
  EXPECT_EQ(v.computerScore, c.computerScore);
  EXPECT_EQ(cp1251ToUtf8(v.level), c.level);
  EXPECT_EQ(v.soundOn, c.sound);
  EXPECT_EQ(moveLine(v.computerMove), c.computerMove);
  // Holds for the ended game as well, where a new one can still be started.
  EXPECT_TRUE(v.inputEnabled);
}

INSTANTIATE_TEST_SUITE_P(Situations, PlayerViewOf, ::testing::ValuesIn(ViewCases));

// What the player's last step came to: the word traced so far, why a step was refused (until the
// next step), whether the computer's move is the latest news, and who won an ended game.
struct StepCase {
  const char* name;
  std::vector<const char*> words;  // the head of the word list
  std::function<void(PlayerGame&)> play;
  Refusal refusal;
  std::string tracedWord;  // UTF-8
  bool newLetterTraced;
  // Three states: no value before the computer has moved, true while its move is the latest news,
  // false once the player has taken another step.
  std::optional<bool> computerMoveOnView;  // none when the computer has not moved
  ViewWinner winner;
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

// С picked on the alphabet and put above the О of КОШКА with a click.
void clickSAboveO(PlayerGame& g) {
  // The letter has to be picked first; a click on the cell alone is refused with NoLetterPicked.
  g.clickLetter("С");
  g.clickCell(3, 3);
}

// Holds a word for each side, so that the computer can still answer with ША after the player's
// СОК.
const std::vector<const char*> SOK = {"ША", "СОК"};

const StepCase StepCases[] = {
    {"a cell clicked before a letter is picked", SOK, [](PlayerGame& g) { g.clickCell(3, 3); },
     Refusal::NoLetterPicked, "", false, std::nullopt, ViewWinner::None},
    {"a picked letter on a filled cell", SOK,
     [](PlayerGame& g) {
       g.clickLetter("С");
       g.clickCell(4, 3);
     },
     Refusal::CellTaken, "", false, std::nullopt, ViewWinner::None},
    {"a picked letter on a cell no letter touches", SOK,
     [](PlayerGame& g) {
       g.clickLetter("С");
       // Form cell (2, 2) is the top left corner of the board, with an empty row between it and
       // КОШКА.
       g.clickCell(2, 2);
     },
     Refusal::CellAlone, "", false, std::nullopt, ViewWinner::None},
    {"a typed letter on a filled cell", SOK, [](PlayerGame& g) { g.place(4, 3, "С"); },
     Refusal::CellTaken, "", false, std::nullopt, ViewWinner::None},
    {"a typed letter on a cell no letter touches", SOK, [](PlayerGame& g) { g.place(2, 2, "С"); },
     Refusal::CellAlone, "", false, std::nullopt, ViewWinner::None},
    {"a word traced through the new letter", SOK,
     [](PlayerGame& g) {
       clickSAboveO(g);
       g.clickCells({{3, 3}, {4, 3}});
     },
     Refusal::None, "СО", true, std::nullopt, ViewWinner::None},
    {"a word traced not yet through the new letter", SOK,
     [](PlayerGame& g) {
       clickSAboveO(g);
       // К and О are both old letters, so newLetterTraced stays false although С is already on the
       // board.
       g.clickCells({{4, 2}, {4, 3}});
     },
     Refusal::None, "КО", false, std::nullopt, ViewWinner::None},
    {"an empty cell traced", SOK,
     [](PlayerGame& g) {
       clickSAboveO(g);
       // A refused cell is not added and does not undo the trace: С is still the traced word.
       g.clickCells({{3, 3}, {3, 4}});
     },
     Refusal::CellEmpty, "С", true, std::nullopt, ViewWinner::None},
    {"a cell that does not touch the last one", SOK,
     [](PlayerGame& g) {
       clickSAboveO(g);
       // (4, 5) is two columns from (4, 3), so the word stays at СО.
       g.clickCells({{3, 3}, {4, 3}, {4, 5}});
     },
     Refusal::NotNextToLast, "СО", true, std::nullopt, ViewWinner::None},
    {"a cell already in the word", SOK,
     [](PlayerGame& g) {
       clickSAboveO(g);
       // О is in the word but is not its last letter. Only repeating the last cell hands a word
       // in; going back to an earlier one is refused, and СОК stays.
       g.clickCells({{3, 3}, {4, 3}, {4, 2}, {4, 3}});
     },
     Refusal::AlreadyInWord, "СОК", true, std::nullopt, ViewWinner::None},
    {"the only traced letter confirmed again", SOK,
     [](PlayerGame& g) {
       clickSAboveO(g);
       // Repeating the last cell would hand the word in, but one letter is too short. Here the
       // trace is kept, unlike the refusals of a word handed in, which clear it.
       g.clickCells({{3, 3}, {3, 3}});
     },
     Refusal::WordTooShort, "С", true, std::nullopt, ViewWinner::None},
    {"a word without the new letter", SOK,
     [](PlayerGame& g) {
       clickSAboveO(g);
       // Hands in КО, made of old letters alone. A word has to use the letter placed in this move,
       // and the refusal clears the trace.
       g.clickCells({{4, 2}, {4, 3}, {4, 3}});
     },
     Refusal::WithoutNewLetter, "", false, std::nullopt, ViewWinner::None},
    {"a word not in the list", SOK,
     [](PlayerGame& g) {
       g.place(3, 3, "Я");
       g.confirmCells({{3, 3}, {4, 3}, {4, 3}});
     },
     Refusal::NotInList, "", false, std::nullopt, ViewWinner::None},
    {"the start word through a new letter", SOK,
     [](PlayerGame& g) {
       g.place(3, 5, "А");
       // The new А stands above the second К, so КОШКА can be traced with it in place of the old
       // А. The path is new and uses the new letter, but the start word counts as played.
       g.confirmCells({{4, 2}, {4, 3}, {4, 4}, {4, 5}, {3, 5}, {3, 5}});
     },
     Refusal::PlayedBefore, "", false, std::nullopt, ViewWinner::None},
    {"the alphabet while a word is traced", SOK,
     [](PlayerGame& g) {
       clickSAboveO(g);
       g.clickLetter("А");
     },
     Refusal::LetterWhileTracing, "", false, std::nullopt, ViewWinner::None},
    {"Space while a word is traced", SOK,
     [](PlayerGame& g) {
       g.place(3, 3, "С");
       g.key(keys::Space);
     },
     Refusal::PassWhileTracing, "", false, std::nullopt, ViewWinner::None},
    {"the next step forgets the refusal", SOK,
     [](PlayerGame& g) {
       // This click alone leaves NoLetterPicked behind, as in the first case; the key press after
       // it must clear that.
       g.clickCell(3, 3);
       g.key(keys::Right);
     },
     Refusal::None, "", false, std::nullopt, ViewWinner::None},
    {"the computer's answer is the latest news", SOK,
     [](PlayerGame& g) {
       clickSAboveO(g);
       g.clickCells({{3, 3}, {4, 3}, {4, 2}, {4, 2}});
     },
     Refusal::None, "", false, true, ViewWinner::None},
    {"until the player's next step", SOK,
     [](PlayerGame& g) {
       // The pass makes the computer play ША, and the cursor key then ends its time as news. The
       // move itself stays in the view, hence false and not an empty value.
       g.key(keys::Space);
       g.key(keys::Right);
     },
     Refusal::None, "", false, false, ViewWinner::None},
    {"the player wins",
     {"СОК"},
     [](PlayerGame& g) {
       clickSAboveO(g);
       // СОК was the only word in the list, so the computer cannot answer and the game ends with
       // the player ahead.
       g.clickCells({{3, 3}, {4, 3}, {4, 2}, {4, 2}});
     },
     Refusal::None,
     "",
     false,
     std::nullopt,
     ViewWinner::Player},
    {"the computer wins",
     {"ША"},
     [](PlayerGame& g) { g.key(keys::Space), g.key(keys::Space); },
     Refusal::None,
     "",
     false,
     false,
     ViewWinner::Computer},
    {"a draw",
     {},
     [](PlayerGame& g) { g.key(keys::Space); },
     Refusal::None,
     "",
     false,
     std::nullopt,
     ViewWinner::Draw},
};

class StepOutcomeOf : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepOutcomeOf, IsInTheView) {
  const StepCase& c = GetParam();
  PlayerGame g("КОШКА", c.words);
  c.play(g);
  const screen::PlayerView v = screen::playerView(g.s);
  EXPECT_EQ(v.refusal, c.refusal);
  EXPECT_EQ(cp1251ToUtf8(v.tracedWord), c.tracedWord);
  EXPECT_EQ(v.newLetterTraced, c.newLetterTraced);
  // Maps a move to its onView flag and no move to an empty value, so that "not moved" and "no
  // longer news" are told apart.
  EXPECT_EQ(v.computerMove ? std::optional<bool>(v.computerMove->onView) : std::nullopt,
            c.computerMoveOnView);
  // With ША alone the first pass lets the computer score and the second ends the game in its
  // favour. With no words one pass ends it level, a draw.
  EXPECT_EQ(v.winner, c.winner);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepOutcomeOf, ::testing::ValuesIn(StepCases));

// A new game forgets the computer's last move of the game before.
TEST(PlayerView, NewGameForgetsTheComputersMove) {
  PlayerGame g("КОШКА", {"ША"});
  g.key(keys::Space);
  // Without a move to forget, the check after the new game would pass for nothing.
  ASSERT_TRUE(screen::playerView(g.s).computerMove);
  g.form.FormMouseDown(49, 186);
  EXPECT_FALSE(screen::playerView(g.s).computerMove);
}

// The JSON carries the letters in UTF-8 and the panel's quotes escaped.
TEST(PlayerView, JsonInUtf8) {
  PlayerGame g;
  // Written straight into the state, with quotes and a backslash, the characters that JSON needs
  // escaped.
  g.s.MessageLine1 = w(" Игра \"Зурво\"\\");
  const std::string json = screen::toJson(screen::playerView(g.s), screen::clickTargets(g.s));
  EXPECT_NE(json.find(R"("board":["     ","     ","КОШКА","     ","     "])"), std::string::npos);
  EXPECT_NE(json.find(R"("panel":[" Игра \"Зурво\"\\",)"), std::string::npos);
  EXPECT_NE(json.find(R"("picked":null,"placed":null,"traced":[],"word":"",)"
                      R"("newLetterTraced":false,"stage":"placing")"),
            std::string::npos);
  EXPECT_NE(json.find(R"("computerMove":null,"refusal":null,"winner":null,)"), std::string::npos);
  EXPECT_NE(json.find(R"("cells":[[60,33],)"), std::string::npos);
  EXPECT_EQ(json.back(), '}');
}

// Each click target, clicked, does what the picture shows there.
TEST(PlayerView, ClickTargetsHitWhatTheyName) {
  PlayerGame g;
  // Taken once and used for all the clicks below, so the targets have to stay right while cursor,
  // level and stage change.
  const screen::ClickTargets t = screen::clickTargets(g.s);
  // The cells first: with no letter picked a click only moves the cursor.
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 5; ++c) {
      // The targets run row by row from 0, while r and c count from 1: row 2, column 3 is 5 * 1 +
      // 3 - 1 = 7.
      const auto p = t.cells[static_cast<std::size_t>(5 * (r - 1) + c - 1)];
      g.form.FormMouseDown(p.x, p.y);
      EXPECT_EQ(screen::playerView(g.s).cursor, (ViewCell{r, c})) << r << "," << c;
    }
  for (int k = 0; k < 32; ++k) {
    const auto p = t.letters[static_cast<std::size_t>(k)];
    g.form.FormMouseDown(p.x, p.y);
    // Windows-1251 holds the 32 capitals А..Я in one run from 0xC0 to 0xDF, so target k is letter
    // 0xC0 + k. Ё lies outside that run.
    EXPECT_EQ(g.s.MarkedLetter, Text(1, static_cast<char>(0xC0 + k))) << "letter " << k;
  }
  // Sound, Level, then Space (the computer moves), then New (a fresh board).
  g.form.FormMouseDown(t.legend[3].x, t.legend[3].y);
  EXPECT_TRUE(g.s.SoundOn);
  g.form.FormMouseDown(t.legend[4].x, t.legend[4].y);
  EXPECT_EQ(g.s.Level, "4");
  g.form.FormMouseDown(t.legend[2].x, t.legend[2].y);
  EXPECT_TRUE(g.s.GameOver);  // no word in this list for the computer
  g.form.FormMouseDown(t.legend[0].x, t.legend[0].y);
  EXPECT_FALSE(g.s.GameOver);
  // Esc in a move takes the letter back.
  g.form.FormMouseDown(t.letters[0].x, t.letters[0].y);
  // Target 7 is row 2, column 3, the empty cell above Ш, so А may be placed there and the move
  // goes on to tracing.
  g.form.FormMouseDown(t.cells[7].x, t.cells[7].y);
  ASSERT_EQ(g.s.MoveStage, 1);
  g.form.FormMouseDown(t.legend[1].x, t.legend[1].y);
  EXPECT_EQ(g.s.MoveStage, 0);
  // Form row 3 is the view's row 2, where the А stood.
  EXPECT_EQ(g.row(3), "     ");
}

}  // namespace
}  // namespace zurvo
