// The saved game's record: what reads back whole, what is refused and why, and a game that
// is continued from its record goes on as the original would.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "PlayerGame.h"
#include "game/SavedGame.h"

namespace zurvo {
namespace {

using testing::PlayerGame;
using P = SavedGameProblem;

// The lines of a record (UTF-8, without the version line and the checksum), by name.
struct Record {
  // Rows run from board row 2 to 6 and cells from column 2 to 6, so the second row puts С at (3,3)
  // and А at (3,4). СОК then runs (3,3) (4,3) (4,2) and ША (4,4) (3,4): two words for two letters
  // added to the start word, the balance a record in the placing stage must keep.
  std::vector<std::pair<std::string, std::string>> lines{
      {"row", "....."},  {"row", ".СА.."},   {"row", "КОШКА"},  {"row", "....."},
      {"row", "....."},  {"start", "КОШКА"}, {"player", "СОК"}, {"computer", "ША"},
      {"level", "5"},    {"sound", "0"},     {"stage", "0"},    {"cursor", "2 2"},
      {"placed", "0 0"}, {"path", ""},       {"picked", "-"},   {"hint", "arrows"},
  };
  std::string header = "zurvo-saved-game 1";

  // Changes the `nth` line of that name, counted from 0, so for rows `nth` 1 is board row 3. A
  // name that isn't there changes nothing, which is why an extra line has to be pushed onto
  // `lines` directly.
  Record& set(const std::string& name, const std::string& value, int nth = 0) {
    // `nth` is counted down only on lines whose name matches and is negative after the hit, so at
    // most one line changes.
    for (auto& [n, v] : lines)
      if (n == name && nth-- == 0) v = value;
    return *this;
  }
  std::string body() const {
    std::string out = header + "\n";
    // An empty value leaves the bare name with no space after it. The round trip compares whole
    // records, so a stray space here would fail it.
    for (const auto& [n, v] : lines) out += v.empty() ? n + "\n" : n + " " + v + "\n";
    return out;
  }
  // Sealing after the change gives an altered record a fitting checksum, so it is refused for the
  // rule it breaks and not as Damaged by the checksum.
  std::string sealed() const { return sealSavedGame(body()); }
};

// The player has placed С above О and traced С, О: the tracing stage.
Record tracing() {
  // The chain yields a reference into a temporary; returning by value copies it before the
  // temporary goes. Both word columns are emptied because С is now the only added letter and
  // belongs to the move under way: one letter more than there are words.
  return Record()
      .set("row", ".С...", 1)
      .set("computer", "")
      .set("player", "")
      .set("stage", "1")
      .set("placed", "3 3")
      .set("cursor", "4 3")
      .set("path", "3343")
      .set("hint", "keys");
}

TEST(SavedGame, GoodRecordsReadBackWhole) {
  const std::vector<std::pair<const char*, std::string>> good{
      {"a word each, placing", Record().sealed()},
      {"a fresh game",
       Record().set("row", ".....", 1).set("player", "").set("computer", "").sealed()},
      {"a picked letter, level 4, sound on", Record()
                                                 .set("picked", "Я")
                                                 .set("hint", "place")
                                                 .set("level", "4")
                                                 .set("sound", "1")
                                                 .sealed()},
      {"tracing", tracing().sealed()},
      {"tracing, nothing traced yet, by mouse",
       tracing().set("path", "").set("hint", "mouse").sealed()},
      {"the computer's words only", Record().set("player", "").set("computer", "ША СА").sealed()},
  };
  for (const auto& [what, record] : good) {
    SCOPED_TRACE(what);
    const SavedGameRead read = readSavedGame(record);
    // An ASSERT, because a refused read leaves no game worth writing back on the next line.
    ASSERT_EQ(read.problem, P::None) << describe(read.problem);
    // Comparing the text rather than single fields means that a value lost in reading or in
    // writing shows, as does any change in the order or form of the lines.
    EXPECT_EQ(writeSavedGame(read.game), record);
  }
}

TEST(SavedGame, BadRecordsAreRefusedWithTheirReason) {
  const std::string good = Record().sealed();
  std::string flipped = good;
  // The second byte of С in UTF-8 goes from A1 to A0, which makes it Р. The text stays valid and
  // the line well formed, so the expected Damaged can come only from the checksum; by its words
  // РОК would have been BadWords.
  flipped[flipped.find("СОК") + 1] ^= 1;
  Record extraLine;
  extraLine.lines.push_back({"score", "3"});
  // Two-letter words АБ, АВ, ... : `n` of them, all different.
  const auto wordsOfA = [](int n) {
    std::string out;
    // In CP1251 0xC0 is А and 0xC1 is Б, so 20 words end at АФ and 21 at АХ. The second letter
    // stays a capital up to `n` = 31.
    for (int i = 0; i < n; ++i)
      out += (i ? " " : "") + cp1251ToUtf8(Text{'\xC0', static_cast<char>(0xC1 + i)});
    return out;
  };
  // Four rows of five letters around КОШКА and twenty words: the counts agree, so what is wrong is
  // that a placing stage has no empty cell left. The words aren't on this board either, so the
  // case also holds the counts to being judged before the words are looked up.
  Record full;
  for (int row : {0, 1, 3, 4}) full.set("row", "ААААА", row);
  full.set("player", "").set("computer", wordsOfA(20));

  // Apart from the cases about the seal or the form of the text, a record is sealed again after
  // its change, and the reason expected is the first rule it breaks. A path is two digits a cell,
  // row then column: 4244 jumps from (4,2) to (4,4), 3342 goes diagonally, 3323 enters the empty
  // (2,3) and 3373 leaves the field at row 7. For the counts, Я in a corner makes three added
  // letters for two words, and an empty computer column leaves two letters for one word.
  const std::vector<std::tuple<const char*, std::string, P>> bad{
      {"nothing saved", "", P::NoRecord},
      {"someone else's data", "{\"board\": []}", P::NotASave},
      {"another version", sealSavedGame(Record{.header = "zurvo-saved-game 2"}.body()),
       P::OtherVersion},
      {"cut short", good.substr(0, good.size() / 2), P::Damaged},
      {"a byte altered", flipped, P::Damaged},
      {"no checksum", Record().body(), P::Damaged},
      {"a line too many", extraLine.sealed(), P::Damaged},
      {"a row of four cells", Record().set("row", "....", 0).sealed(), P::Damaged},
      {"broken UTF-8", Record().set("row", "\xD0....", 0).sealed(), P::Damaged},
      {"a stage that is no number", Record().set("stage", "x").sealed(), P::Damaged},
      {"an unknown hint", Record().set("hint", "welcome").sealed(), P::Damaged},
      {"a small letter on the field", Record().set("row", "а....", 0).sealed(), P::BadBoard},
      {"the edge on the field", Record().set("row", "e....", 0).sealed(), P::BadBoard},
      {"Ё on the field", Record().set("row", "Ё....", 0).sealed(), P::BadBoard},
      {"a blank for an empty cell", Record().set("row", "  ...", 0).sealed(), P::BadBoard},
      {"the start word not in the middle row", Record().set("start", "КОШКИ").sealed(),
       P::BadBoard},
      {"a start word of four letters", Record().set("start", "КОШК").sealed(), P::BadWords},
      {"a word not on the board", Record().set("player", "СОН").sealed(), P::BadWords},
      {"a word played twice", Record().set("computer", "СОК").sealed(), P::BadWords},
      {"the start word played again", Record().set("player", "КОШКА").sealed(), P::BadWords},
      {"a word of one letter", Record().set("player", "С").sealed(), P::BadWords},
      {"a word with a small letter", Record().set("player", "Сок").sealed(), P::BadWords},
      {"a computer's word of six letters",
       Record().set("computer", "ШКОСАК").set("player", "").set("row", ".СА..", 1).sealed(),
       P::BadWords},
      {"a letter more than the words", Record().set("row", "Я....", 0).sealed(), P::BadCounts},
      {"a letter less than the words", Record().set("computer", "").sealed(), P::BadCounts},
      {"more than twenty words", Record().set("computer", wordsOfA(21)).sealed(), P::BadCounts},
      {"a full field while placing", full.sealed(), P::BadCounts},
      {"level 6", Record().set("level", "6").sealed(), P::BadSettings},
      {"sound 2", Record().set("sound", "2").sealed(), P::BadSettings},
      {"stage 2", Record().set("stage", "2").sealed(), P::BadMove},
      {"the cursor on the edge", Record().set("cursor", "7 2").sealed(), P::BadMove},
      {"a placed cell while placing", Record().set("placed", "3 3").sealed(), P::BadMove},
      {"a path while placing", Record().set("path", "44").sealed(), P::BadMove},
      {"the mouse hint while placing", Record().set("hint", "mouse").sealed(), P::BadMove},
      {"the place hint with no letter picked", Record().set("hint", "place").sealed(), P::BadMove},
      {"a small letter picked", Record().set("picked", "я").sealed(), P::BadMove},
      {"the arrows hint while tracing", tracing().set("hint", "arrows").sealed(), P::BadMove},
      {"no placed cell while tracing", tracing().set("placed", "0 0").sealed(), P::BadMove},
      {"the placed cell empty", tracing().set("placed", "2 2").sealed(), P::BadMove},
      {"a path with a gap", tracing().set("path", "4244").sealed(), P::BadMove},
      {"a diagonal step", tracing().set("path", "3342").sealed(), P::BadMove},
      {"a cell traced twice", tracing().set("path", "334333").sealed(), P::BadMove},
      {"a path through an empty cell", tracing().set("path", "3323").sealed(), P::BadMove},
      {"a path off the field", tracing().set("path", "3373").sealed(), P::BadMove},
      {"half a cell in the path", tracing().set("path", "334").sealed(), P::BadMove},
  };
  for (const auto& [what, record, problem] : bad) {
    SCOPED_TRACE(what);
    // EXPECT lets the remaining cases run after a failure; the second read only supplies the
    // reason in words.
    EXPECT_EQ(readSavedGame(record).problem, problem) << describe(readSavedGame(record).problem);
  }
}

// A tracing stage can only follow a placing stage that the record would pass on its own: with
// the move's letter taken off again, the start word and every word must still stand, and the
// letter must have had a neighbour. Otherwise cancelling the move would take back a letter of
// the start word or of a played word.
TEST(SavedGame, ATracingStageMustComeFromAPlacingStageThatCouldBe) {
  // СОК stands on С (3,3), О (4,3), К (4,2); Я (5,2) is the letter of the move under way.
  const Record base = Record()
                          .set("row", ".С...", 1)
                          .set("row", "Я....", 3)
                          .set("computer", "")
                          .set("stage", "1")
                          .set("placed", "5 2")
                          .set("path", "")
                          .set("hint", "keys");
  // The base must be accepted first, or the cases below could be refused for something they all
  // share.
  ASSERT_EQ(readSavedGame(base.sealed()).problem, P::None);
  // All three keep two added letters and one played word, so the counts pass. Taking О off (4,3)
  // breaks КОШКА in the middle row; taking С off (3,3) leaves СОК without its first letter; Я at
  // (2,4) has only empty cells and the edge around it, since row 3 holds just С in column 3.
  const std::vector<std::tuple<const char*, Record, P>> bad{
      {"the placed cell is a letter of the start word", Record(base).set("placed", "4 3"),
       P::BadBoard},
      {"the placed cell is a letter of a played word", Record(base).set("placed", "3 3"),
       P::BadWords},
      {"the placed letter has no neighbour",
       Record(base).set("row", "..Я..", 0).set("row", ".....", 3).set("placed", "2 4"), P::BadMove},
  };
  for (const auto& [what, record, problem] : bad) {
    SCOPED_TRACE(what);
    EXPECT_EQ(readSavedGame(record.sealed()).problem, problem)
        << describe(readSavedGame(record.sealed()).problem);
  }
}

// A game whose word list holds only ША besides the start word: the computer's first move
// plays it, its second finds nothing.
struct SavedGameFixture : ::testing::Test {
  PlayerGame g{"КОШКА", {"ША"}};
};

TEST_F(SavedGameFixture, AMoveInTracingGoesOnAfterTheRecordIsContinued) {
  g.form.FormKeyPress(keys::CtrlS);
  g.key(keys::Space);
  // Makes sure the computer's move is in the game, so that the record carries a played word as
  // well as the move under way.
  ASSERT_EQ(g.s.ComputerWords[1], w("ША"));
  g.place(3, 3, "С");
  g.confirmCells({{3, 3}, {4, 3}});
  const std::string record = savedGameRecord(g.s);
  ASSERT_FALSE(record.empty());

  // The record has no line for the word list, so the continuing game must be given the same one to
  // judge words alike.
  PlayerGame later{"КОШКА", {"ША"}};
  ASSERT_EQ(continueSavedGame(later.form, record), P::None);
  later.form.redrawWhole();
  EXPECT_EQ(later.s.Board, g.s.Board);
  EXPECT_EQ(later.s.ComputerWords[1], w("ША"));
  EXPECT_EQ(later.s.ComputerWordCount, 1);
  EXPECT_EQ(later.s.PlayerWordCount, 0);
  EXPECT_TRUE(later.s.SoundOn);
  EXPECT_EQ(later.s.MoveStage, 1);
  EXPECT_EQ(later.s.PlacedRow * 10 + later.s.PlacedCol, 33);
  EXPECT_EQ(later.s.TracePath, "3343");
  // The count, the traced letters and the flag for the new letter have no lines of their own in
  // the record; they must be worked out again from the path, the board and the placed cell. Traced
  // letters are numbered from 1, so the second is О at (4,3).
  EXPECT_EQ(later.s.TracedCount, 2);
  EXPECT_EQ(later.s.TracedLetters[2], w("О"));
  EXPECT_TRUE(later.s.NewLetterTraced);
  EXPECT_TRUE(later.panelShows(msg::confirmKeysHint()));
  EXPECT_EQ(later.win.canvas.textAt(363, 44, 2), w("ША"));

  // Both hand in СО, which the list does not hold: refused alike, the letter taken back.
  const int beepsBefore = g.win.beeper.beeps;
  // Confirming the last traced cell a second time hands the word in.
  g.confirm(4, 3);
  later.confirm(4, 3);
  EXPECT_EQ(later.s.Board, g.s.Board);
  EXPECT_EQ(later.s.MoveStage, 0);
  EXPECT_EQ(later.s.MessageLine2, g.s.MessageLine2);
  EXPECT_GT(g.win.beeper.beeps, beepsBefore);
  // `g` may have beeped before the record was taken, so only its beeps since then are compared.
  // The check above it keeps this from passing as 0 against 0 and shows that sound is on.
  EXPECT_EQ(later.win.beeper.beeps, g.win.beeper.beeps - beepsBefore);
}

TEST_F(SavedGameFixture, APickedLetterIsPickedAgainWithThePlaceHint) {
  g.clickLetter("Я");
  const std::string record = savedGameRecord(g.s);
  PlayerGame later;
  ASSERT_EQ(continueSavedGame(later.form, record), P::None);
  later.form.redrawWhole();
  EXPECT_TRUE(later.panelShows(msg::placeHint()));
  // The record names only the letter, so its place in the letter panel has to be found again.
  EXPECT_EQ(later.s.MarkedLetter, g.s.MarkedLetter);
  EXPECT_EQ(later.s.MarkedLetterRow, g.s.MarkedLetterRow);
  EXPECT_EQ(later.s.MarkedLetterCol, g.s.MarkedLetterCol);
  later.clickCell(3, 3);
  EXPECT_EQ(later.row(3), " Я   ");
}

TEST_F(SavedGameFixture, TheLevelComesBackAndTheComputerSearchesFromIt) {
  g.form.FormKeyPress(keys::CtrlL);
  PlayerGame later;
  ASSERT_EQ(continueSavedGame(later.form, savedGameRecord(g.s)), P::None);
  later.form.redrawWhole();
  EXPECT_EQ(later.s.Level, "4");
  // The search length isn't in the record either; it must follow from the level, or the computer
  // would go on searching from another length.
  EXPECT_EQ(later.s.SearchLength, 4);
  EXPECT_TRUE(later.panelShows(msg::arrowsHint()));
}

TEST_F(SavedGameFixture, AnEndedGameIsNotKept) {
  g.key(keys::Space);
  ASSERT_FALSE(g.s.GameOver);
  EXPECT_FALSE(savedGameRecord(g.s).empty());
  g.key(keys::Space);
  ASSERT_TRUE(g.s.GameOver);
  EXPECT_EQ(savedGameRecord(g.s), "");
}

// A page opened again on a game where nothing has happened yet greets the player afresh.
TEST_F(SavedGameFixture, AGameWhereNothingHappenedYetIsNotKept) {
  EXPECT_EQ(savedGameRecord(g.s), "");
  g.key(keys::Right);
  EXPECT_EQ(savedGameRecord(g.s), "");
  // Moving the cursor doesn't count as something happening, but a changed setting does.
  g.form.FormKeyPress(keys::CtrlS);
  EXPECT_FALSE(savedGameRecord(g.s).empty());
  // Sound goes back to where it started, so that the picked letter alone must make the game worth
  // keeping.
  g.form.FormKeyPress(keys::CtrlS);
  g.clickLetter("Я");
  EXPECT_FALSE(savedGameRecord(g.s).empty());
}

TEST_F(SavedGameFixture, ARefusedRecordLeavesTheGameAsItWas) {
  const GameState before = g.s;
  // The refused record has another board and other words and fails only on its level, so a reader
  // that filled in the game before checking everything would show in the board.
  EXPECT_EQ(continueSavedGame(g.form, Record().set("level", "6").sealed()), P::BadSettings);
  EXPECT_EQ(g.s.Board, before.Board);
  EXPECT_EQ(g.s.Level, before.Level);
  EXPECT_EQ(g.s.MessageLine2, before.MessageLine2);
}

// What a page stores after each event (GameKeeper). `kept` runs the keeper after an event, as
// the web edition does after each handler.
struct GameKeeperFixture : SavedGameFixture {
  // The flag says whether the word list is usable.
  GameKeeper keeper{true};
  // The first field of the result is the record of the running game, the second that of the game
  // set aside. A text is stored, an empty text removes what is stored, and no value leaves it
  // alone. The keeper remembers between calls, so which events are followed by a call matters.
  KeptRecords kept(bool ending = false) { return keeper.afterEvent(g.s, ending); }
};

TEST_F(GameKeeperFixture, AGameWhereNothingHappenedStoresAndRemovesNothing) {
  // Another page may keep a game: this one must not remove it.
  EXPECT_EQ(kept(), KeptRecords{});
  g.key(keys::Right);
  EXPECT_EQ(kept(), KeptRecords{});
  g.form.FormKeyPress(keys::CtrlN);
  EXPECT_EQ(kept(), KeptRecords{});
  EXPECT_EQ(kept(true), KeptRecords{});
}

TEST_F(GameKeeperFixture, ANewGameSetsTheOldOneAsideUntilItsFirstMove) {
  kept();
  g.key(keys::Space);
  // Taken before Ctrl-N replaces the state, as it is what must turn up in the second field
  // afterwards.
  const std::string played = savedGameRecord(g.s);
  EXPECT_EQ(kept(), (KeptRecords{played, ""}));
  g.form.FormKeyPress(keys::CtrlN);
  EXPECT_EQ(kept(), (KeptRecords{"", played}));
  // Level, sound and a second new game are no move: the old game stays on offer, and the
  // game replaced without a move takes nothing's place.
  g.form.FormKeyPress(keys::CtrlS);
  // The changed sound makes the new game worth a record, but the second field stays without a
  // value, so the old game isn't removed.
  EXPECT_EQ(kept(), (KeptRecords{savedGameRecord(g.s), std::nullopt}));
  g.form.FormKeyPress(keys::CtrlN);
  EXPECT_EQ(kept(), (KeptRecords{savedGameRecord(g.s), std::nullopt}));
  g.place(3, 3, "С");
  // A placed letter is a move even before its word is handed in, and from then on the old game is
  // dropped.
  EXPECT_EQ(kept(), (KeptRecords{savedGameRecord(g.s), ""}));
}

TEST_F(GameKeeperFixture, EscAtRestSetsTheGameAside) {
  kept();
  g.key(keys::Space);
  g.place(3, 3, "С");
  g.key(keys::Escape);  // cancels the move
  g.form.FormKeyPress(keys::CtrlL);
  const std::string record = savedGameRecord(g.s);
  // The keeper wasn't called after the computer's move, so this call is the first to see that a
  // move was made and clears the place of the set-aside game.
  EXPECT_EQ(kept(), (KeptRecords{record, ""}));
  EXPECT_EQ(kept(true), (KeptRecords{"", record}));
}

TEST_F(GameKeeperFixture, AGameEndedByItsRulesIsRemovedAndNotSetAside) {
  kept();
  g.key(keys::Space);
  // The running game is stored here, so there is something to remove once the second Space finds
  // no word and ends the game.
  kept();
  g.key(keys::Space);
  ASSERT_TRUE(g.s.GameOver);
  EXPECT_EQ(kept(), (KeptRecords{"", std::nullopt}));
}

TEST_F(GameKeeperFixture, WithoutAUsableWordListNothingIsTouched) {
  GameKeeper unusable{false};
  // The unary plus turns each lambda into a plain function pointer; without it the three would
  // have different types and couldn't share one list. The events add up on the same game:
  // untouched, then with a move made, then replaced by a new one.
  for (const auto event : {+[](PlayerGame&) {}, +[](PlayerGame& p) { p.key(keys::Space); },
                           +[](PlayerGame& p) { p.form.FormKeyPress(keys::CtrlN); }}) {
    event(g);
    EXPECT_EQ(unusable.afterEvent(g.s, false), KeptRecords{});
  }
  EXPECT_EQ(unusable.afterEvent(g.s, true), KeptRecords{});
}

}  // namespace
}  // namespace zurvo
