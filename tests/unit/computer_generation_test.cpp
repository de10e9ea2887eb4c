// The pattern generators of two to five letters: record counts, record order, abandoned
// walks and reads past the field.
#include <gtest/gtest.h>

#include <array>

#include "BoardFixtures.h"
#include "Fakes.h"
#include "computer/Search.h"

namespace zurvo::testing {
namespace {

// Runs the generator of `length` letters for (row, col) the way a search pass does.
void generate(TForm1& form, int length, int row, int col) {
  startTrialCell(form.Search, row, col);
  generateRecords(form.Search, form.State.Board, length);
}

// The records 1..GeneratedCount as "pattern path" texts (Windows-1251).
std::vector<std::string> records(const SearchLists& s) {
  std::vector<std::string> out;
  for (int i = 1; i <= s.GeneratedCount; ++i) out.push_back(s.PatternList[i] + " " + s.PathList[i]);
  return out;
}

TEST(PatternGeneration, RecordCountsOnAFullBoard) {
  struct Case {
    int length, row, col, records;
  };
  const Case cases[] = {
      {3, 4, 4, 32},  {3, 3, 4, 30},  {3, 2, 2, 14},  //
      {4, 4, 4, 72},  {4, 3, 4, 64},  {4, 2, 2, 26},  //
      {5, 4, 4, 152}, {5, 3, 4, 126}, {5, 2, 2, 60},
      {5, 5, 4, 126}, {5, 6, 6, 60},  // the mirrored places count the same
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " letters at " + std::to_string(c.row) + "," +
                 std::to_string(c.col));
    FakeWindow f;
    GameState& s = f.form.State;
    SearchLists& l = f.form.Search;
    setField(s.Board, {"АБВГД", "ЕЖЗИК", "ЛМНОП", "РСТУФ", "ХЦЧШЩ"});
    s.Board.at(c.row, c.col) = EmptyCell;
    generate(f.form, c.length, c.row, c.col);
    EXPECT_EQ(l.GeneratedCount, c.records);
    for (int i = 1; i <= c.records; ++i) {
      EXPECT_EQ(l.PatternList[i].size(), static_cast<std::size_t>(c.length)) << "record " << i;
      EXPECT_EQ(l.PathList[i].size(), static_cast<std::size_t>(2 * c.length)) << "record " << i;
    }
    EXPECT_TRUE(l.PatternList[c.records + 1].empty());
  }
}

TEST(PatternGeneration, TwoLettersTakeAllFourNeighboursUntested) {
  FakeWindow f;
  GameState& s = f.form.State;
  SearchLists& l = f.form.Search;
  setField(s.Board, {".Ж...", ".....", ".....", ".....", "....."});
  generate(f.form, 2, 2, 2);
  EXPECT_EQ(l.GeneratedCount, 4);
  EXPECT_EQ(records(l), (std::vector<std::string>{"-e 2212", "-  2232", "-e 2221", w("-Ж 2223")}));
}

// Each shape is walked in the eight symmetries of the square, in a fixed order: direct
// placement orientations 1..4, then transposed 1..4; the direct placement's 16 walks (4 shapes
// × 4 orientations) come first. Three-letter shape 1 (straight) gives each board path twice;
// shape 4 (a corner, the last shape) gives eight different paths.
TEST(PatternGeneration, ThreeLetterShapesWalkInOrientationOrder) {
  FakeWindow f;
  GameState& s = f.form.State;
  SearchLists& l = f.form.Search;
  setField(s.Board, {"АБВГД", "ЕЖЗИК", "ЛМ.ОП", "РСТУФ", "ХЦЧШЩ"});
  generate(f.form, 3, 4, 4);
  ASSERT_EQ(l.GeneratedCount, 32);
  struct Case {
    const char* shape;
    int firstDirect, firstTransposed;
    std::array<const char*, 4> direct, transposed;
  };
  const Case cases[] = {
      {"straight",
       1,
       17,
       {"424344", "464544", "464544", "424344"},
       {"243444", "645444", "645444", "243444"}},
      {"corner",
       13,
       29,
       {"334344", "554544", "354544", "534344"},
       {"333444", "555444", "535444", "353444"}},
  };
  for (const Case& c : cases) {
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(std::string(c.shape) + ", orientation " + std::to_string(o + 1));
      EXPECT_EQ(l.PathList[c.firstDirect + o], c.direct[o]);
      EXPECT_EQ(l.PathList[c.firstTransposed + o], c.transposed[o]);
    }
  }
  EXPECT_EQ(l.PatternList[1], w("ЛМ-"));
  EXPECT_EQ(l.PatternList[2], w("ПО-"));
  EXPECT_EQ(l.PatternList[13], w("ЖМ-"));
  EXPECT_EQ(l.PatternList[29], w("ЖЗ-"));
  // Shape 2 puts the trial cell in the middle.
  EXPECT_EQ(l.PathList[5], "434445");
  EXPECT_EQ(l.PatternList[5], w("М-О"));
}

TEST(PatternGeneration, LetterAfterTheTrialCellIsReadWithoutATest) {
  FakeWindow f;
  GameState& s = f.form.State;
  SearchLists& l = f.form.Search;
  setField(s.Board, {".Х...", ".....", "ЖУРАВ", ".....", "....."});
  generate(f.form, 3, 2, 4);
  const std::string x = w("Х");
  EXPECT_EQ(records(l), (std::vector<std::string>{x + "-  232425", x + "-  232425", x + "-e 232414",
                                                  x + "-  232434"}));
  // Abandoned walks leave no gap: the entry after the last record and all later ones are empty.
  for (int i = l.GeneratedCount + 1; i <= PatternCapacity; ++i) {
    ASSERT_TRUE(l.PatternList[i].empty()) << "entry " << i;
    ASSERT_TRUE(l.PathList[i].empty()) << "entry " << i;
  }
}

TEST(PatternGeneration, RecordsDoNotDependOnEarlierTrialCells) {
  for (int length = 2; length <= 5; ++length) {
    SCOPED_TRACE(std::to_string(length) + " letters");
    FakeWindow fresh, reused;
    for (auto* f : {&fresh, &reused})
      setField(f->form.State.Board, {"АБ.ГД", "Е.ЗИК", "ЛМН.П", "Р.ТУФ", "ХЦЧ.Щ"});
    // The reused window first searches a cell with many records, then one with few.
    generate(reused.form, length, 3, 3);
    matchPatterns(reused.form.Search, length, reused.form.State.WordListFile);
    startTrialCell(reused.form.Search, 2, 4);
    generateRecords(reused.form.Search, reused.form.State.Board, length);
    generate(fresh.form, length, 2, 4);
    EXPECT_EQ(records(reused.form.Search), records(fresh.form.Search));
    EXPECT_TRUE(reused.form.Search.PatternList[reused.form.Search.GeneratedCount + 1].empty());
  }
}

// The middle-letter shape reads two cells after the trial cell; near the edge the second one
// lies outside the 7 × 7 board and reads as the edge, and the cleaning drops the record.
TEST(PatternGeneration, MiddleLetterShapeReadsPastTheBoardAsEdge) {
  FakeWindow f;
  GameState& s = f.form.State;
  SearchLists& l = f.form.Search;
  setField(s.Board, {"АБВГД", "ЕЖЗИК", "ЛМНОП", "РСТУФ", "ХЦЧШ."});
  generate(f.form, 5, 6, 6);
  const auto all = records(l);
  // Shape 27, direct, orientation 1 from (6,6): (4,6) (5,6) T, then (6,7) and (6,8).
  const std::string expected = w("ПФ-") + "ee 4656666768";
  EXPECT_NE(std::find(all.begin(), all.end(), expected), all.end());
  matchPatterns(l, 5,
                s.WordListFile);  // no word list: only the cleaning and compaction matter here
  for (int i = 1; i <= l.PatternCount; ++i)
    EXPECT_EQ(l.PatternList[i].find('e'), std::string::npos);
}

}  // namespace
}  // namespace zurvo::testing
