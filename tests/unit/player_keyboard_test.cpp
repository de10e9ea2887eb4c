// The keyboard: the key-down table, Esc, the letter table of both layouts and the control keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <tuple>

#include "PlayerGame.h"

namespace zurvo {
namespace {

using testing::PlayerGame;

// Every capital with the characters that must give it (UTF-8), as the player's keyboard
// carries them.
const std::vector<std::pair<const char*, std::vector<const char*>>> LetterTable = {
    {"А", {"f", "F", "а", "А"}}, {"Б", {",", "б", "Б"}},      {"В", {"d", "D", "в", "В"}},
    {"Г", {"u", "U", "г", "Г"}}, {"Д", {"l", "L", "д", "Д"}}, {"Е", {"t", "T", "е", "Е"}},
    {"Ж", {";", "ж", "Ж"}},      {"З", {"p", "P", "з", "З"}}, {"И", {"b", "B", "и", "И"}},
    {"Й", {"q", "Q", "й", "Й"}}, {"К", {"r", "R", "к", "К"}}, {"Л", {"k", "K", "л", "Л"}},
    {"М", {"v", "V", "м", "М"}}, {"Н", {"y", "Y", "н", "Н"}}, {"О", {"j", "J", "о", "О"}},
    {"П", {"g", "G", "п", "П"}}, {"Р", {"h", "H", "р", "Р"}}, {"С", {"c", "C", "с", "С"}},
    {"Т", {"n", "N", "т", "Т"}}, {"У", {"e", "E", "у", "У"}}, {"Ф", {"a", "A", "ф", "Ф"}},
    {"Х", {"[", "х", "Х"}},      {"Ц", {"w", "W", "ц", "Ц"}}, {"Ч", {"x", "X", "ч", "Ч"}},
    {"Ш", {"i", "I", "ш", "Ш"}}, {"Щ", {"o", "O", "щ", "Щ"}}, {"Ъ", {"]", "ъ", "Ъ"}},
    {"Ы", {"s", "S", "ы", "Ы"}}, {"Ь", {"m", "M", "ь", "Ь"}}, {"Э", {"'", "э", "Э"}},
    {"Ю", {".", "ю", "Ю"}},      {"Я", {"z", "Z", "я", "Я"}},
};

// The letter that each of the 256 characters gives; every character not in the table gives
// none (digits, shifted punctuation "{", "}", ":", "\"", "<", ">", Ё, ё, ...).
TEST(KeyPressLetters, EveryCharacterGivesItsLetterOrNone) {
  std::map<unsigned char, std::string> expected;
  for (const auto& [capital, chars] : LetterTable)
    for (const char* c : chars) expected[static_cast<unsigned char>(w(c).at(0))] = w(capital);
  ASSERT_EQ(expected.size(), 32u * 4 - 6);

  PlayerGame g;
  g.place(3, 3, "С");  // the tracing stage keeps the board as it is whatever the letter
  for (int ch = 0; ch < 256; ++ch) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == keys::CtrlN || c == keys::CtrlL || c == keys::CtrlS) continue;
    g.s.TypedLetter = "?";
    g.s.LetterChosen = true;
    g.form.FormKeyPress(c);
    const auto it = expected.find(c);
    if (it == expected.end()) {
      EXPECT_EQ(g.s.TypedLetter, "?") << "character " << ch;
      EXPECT_EQ(g.s.LetterChosen, false) << "character " << ch;
    } else {
      EXPECT_EQ(g.s.TypedLetter, it->second) << "character " << ch;
      EXPECT_EQ(g.s.LetterChosen, true) << "character " << ch;
    }
  }
}

TEST(KeyPressLetters, ShiftedPunctuationYoFiguresAndDigitsGiveNothing) {
  PlayerGame g;
  for (const char* c : {"{", "}", ":", "\"", "<", ">", "Ё", "ё", "0", "1", "9", "/", "`", "?"}) {
    g.s.TypedLetter = "?";
    g.form.FormKeyPress(static_cast<unsigned char>(w(c).at(0)));
    EXPECT_EQ(g.s.TypedLetter, "?") << c;
  }
}

TEST(KeyPressLetters, LatinAndRussianLayoutsPlaceTheSameLetter) {
  for (const char* c : {"f", "F", "а", "А"}) {
    PlayerGame g;
    g.place(3, 3, c);
    EXPECT_EQ(g.row(3), " А   ") << c;
    EXPECT_EQ(g.s.MoveStage, 1);
  }
}

struct KeyDownCase {
  const char* name;
  int key;
  CommandCode command;
  friend void PrintTo(const KeyDownCase& c, std::ostream* os) { *os << c.name; }
};

class KeyDownTable : public ::testing::TestWithParam<KeyDownCase> {};

// Each key sets its command in the tracing stage, where none of them ends anything; the
// command is visible after the step because the entry reads it only.
TEST_P(KeyDownTable, SetsTheCommand) {
  PlayerGame g;
  g.place(3, 3, "С");
  g.s.MouseTracing = true;
  g.s.Command = static_cast<CommandCode>(99);  // no command of the game
  g.key(GetParam().key);
  EXPECT_EQ(g.s.Command, GetParam().command);
  // A key with a command hands it to the move entry with the keyboard hints.
  EXPECT_EQ(g.s.MouseTracing, GetParam().command == CmdNone);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDownTable,
    ::testing::Values(KeyDownCase{"Enter", 13, CmdConfirm}, KeyDownCase{"Space", 32, CmdPass},
                      KeyDownCase{"Left", 37, CmdLeft}, KeyDownCase{"Up", 38, CmdUp},
                      KeyDownCase{"Right", 39, CmdRight}, KeyDownCase{"Down", 40, CmdDown},
                      KeyDownCase{"LetterKey", 0x43, CmdNone}, KeyDownCase{"Shift", 16, CmdNone},
                      KeyDownCase{"Home", 36, CmdNone}, KeyDownCase{"Zero", 0, CmdNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyDown, EscInTheTracingStageCancelsTheMove) {
  PlayerGame g;
  g.place(3, 3, "С");
  g.confirm(3, 3);
  g.key(keys::Escape);
  EXPECT_EQ(g.win.lifecycle.ended, 0);
  EXPECT_EQ(g.s.MoveStage, 0);
  EXPECT_EQ(g.row(3), "     ");
  EXPECT_EQ(g.s.TracePath, "");
  // The cursor stays where it was.
  EXPECT_EQ(g.s.CursorRow, 3);
  EXPECT_EQ(g.s.CursorCol, 3);
  // A second Esc, now in the placing stage, ends the program.
  g.key(keys::Escape);
  EXPECT_EQ(g.win.lifecycle.ended, 1);
}

TEST(KeyDown, EscInThePlacingStageClosesTheListAndEndsTheProgram) {
  PlayerGame g;
  g.s.WordListFile.reset();  // left open by a word check
  ASSERT_TRUE(g.s.WordListFile.isOpen());
  g.win.canvas.clearLog();
  g.key(keys::Escape);
  EXPECT_EQ(g.win.lifecycle.ended, 1);
  EXPECT_FALSE(g.s.WordListFile.isOpen());
  EXPECT_TRUE(g.win.canvas.ops.empty());  // nothing asked, nothing drawn
}

TEST(KeyDown, EscAfterTheEndOfTheGameEndsTheProgram) {
  PlayerGame g;
  g.s.GameOver = true;
  g.key(keys::Escape);
  EXPECT_EQ(g.win.lifecycle.ended, 1);
}

TEST(KeyHandlers, IgnoreEverythingWhileInputIsShutOff) {
  PlayerGame g;
  g.s.InputEnabled = false;
  g.s.Command = static_cast<CommandCode>(99);  // no command of the game
  g.win.canvas.clearLog();
  for (int k : {keys::Escape, keys::Enter, keys::Right, keys::Space}) g.key(k);
  for (unsigned char c : {keys::CtrlN, keys::CtrlL, keys::CtrlS, static_cast<unsigned char>('f')})
    g.form.FormKeyPress(c);
  EXPECT_EQ(g.win.lifecycle.ended, 0);
  EXPECT_EQ(g.s.Command, static_cast<CommandCode>(99));
  EXPECT_EQ(g.s.Level, "5");
  EXPECT_EQ(g.s.SoundOn, false);
  EXPECT_EQ(g.s.LetterChosen, false);
  EXPECT_TRUE(g.win.canvas.ops.empty());
}

TEST(KeyPress, CommandCharactersOfEnterEscSpaceDoNothing) {
  PlayerGame g;
  g.place(3, 3, "С");
  for (unsigned char c : {13, 27, 32}) g.form.FormKeyPress(c);
  EXPECT_EQ(g.s.MoveStage, 1);
  EXPECT_EQ(g.win.lifecycle.ended, 0);
  EXPECT_EQ(g.row(3), " С   ");
}

// A letter typed right after a word finished with clicks keeps the mouse hints.
TEST(KeyPress, LetterKeepsTheMouseTracingFlag) {
  PlayerGame g;
  g.s.MouseTracing = true;
  g.place(3, 3, "С");
  EXPECT_TRUE(g.panelShows(msg::mouseHint()));
  EXPECT_EQ(g.s.MouseTracing, false);  // showing the mouse hint clears it
}

TEST(KeyPress, LevelTogglesAndRedrawsTheLegend) {
  PlayerGame g;
  g.win.canvas.clearLog();
  g.form.FormKeyPress(keys::CtrlL);
  EXPECT_EQ(g.s.Level, "4");
  EXPECT_EQ(g.s.SearchLength, 4);
  EXPECT_EQ(g.s.RedrawLegend, false);
  g.form.FormKeyPress(keys::CtrlL);
  EXPECT_EQ(g.s.Level, "5");
  EXPECT_EQ(g.s.SearchLength, 5);
  // A new game puts the level back at 5.
  g.form.FormKeyPress(keys::CtrlL);
  g.form.FormKeyPress(keys::CtrlN);
  EXPECT_EQ(g.s.Level, "5");
  EXPECT_EQ(g.s.SearchLength, 5);
}

TEST(KeyPress, LevelAfterAGameWithoutMoveRestartsTheSearchLength) {
  PlayerGame g;
  g.s.SearchLength = 2;
  g.s.GameOver = true;
  g.form.FormKeyPress(keys::CtrlL);
  EXPECT_EQ(g.s.Level, "4");
  EXPECT_EQ(g.s.SearchLength, 4);
}

TEST(KeyPress, SoundTogglesAndOutlivesANewGame) {
  PlayerGame g;
  g.form.FormKeyPress(keys::CtrlS);
  EXPECT_EQ(g.s.SoundOn, true);
  g.form.FormKeyPress(keys::CtrlN);
  EXPECT_EQ(g.s.SoundOn, true);
  g.form.FormKeyPress(keys::CtrlS);
  EXPECT_EQ(g.s.SoundOn, false);
}

TEST(KeyPress, NewGameInTheTracingStageDropsTheMove) {
  PlayerGame g;
  g.place(3, 3, "С");
  g.confirm(3, 3);
  g.s.GameOver = false;
  g.win.canvas.clearLog();
  g.form.FormKeyPress(keys::CtrlN);
  EXPECT_EQ(g.s.MoveStage, 0);
  EXPECT_EQ(g.row(3), "     ");
  EXPECT_EQ(g.row(4), "КОШКА");
  EXPECT_EQ(g.s.TracePath, "");
  EXPECT_EQ(g.s.CursorRow, 2);
  EXPECT_EQ(g.s.CursorCol, 2);
  EXPECT_EQ(g.win.random.reseeds, 2);
  // The window is cleared navy with a navy outline, before anything else is drawn.
  ASSERT_FALSE(g.win.canvas.ops.empty());
  const auto& first = g.win.canvas.ops.front();
  EXPECT_EQ(first.kind, testing::DrawOp::RectOp);
  ASSERT_EQ(g.win.canvas.rects.size(), 1u);
  const auto& r = g.win.canvas.rects[0];
  EXPECT_EQ(std::tie(r.x1, r.y1, r.x2, r.y2), std::make_tuple(0, 0, 440, 550));
  EXPECT_EQ(r.brush, colors::Navy);
  EXPECT_EQ(r.pen, colors::Navy);
  EXPECT_TRUE(g.panelShows(msg::welcome()));
}

TEST(KeyPress, NewGameAfterTheEndAcceptsInputAgain) {
  PlayerGame g;
  g.s.GameOver = true;
  g.form.FormKeyPress(keys::CtrlN);
  EXPECT_EQ(g.s.GameOver, false);
  g.place(3, 3, "С");
  EXPECT_EQ(g.s.MoveStage, 1);
}

TEST(KeyPress, NewGameWithoutWordListSaysSo) {
  PlayerGame g;
  std::filesystem::remove("ZURVOD.TXT");
  g.form.FormKeyPress(keys::CtrlN);
  EXPECT_TRUE(g.panelShows(msg::wordListMissing()));
}

}  // namespace
}  // namespace zurvo
