// Reversal, cleaning, compaction and matching of the generator's records against the head of
// the word list.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "BoardFixtures.h"
#include "Fakes.h"
#include "computer/Search.h"
#include "game/WordListLayout.h"

namespace zurvo::testing {
namespace {

using Step = void (TForm1::*)();

struct LengthSteps {
  int length;
  Step reverse, clean, compact, match;
  int lineLimit;  // one line less than the last line the scan reads
};

const LengthSteps kLengths[] = {
    {2, &TForm1::zur34, &TForm1::zur35, &TForm1::zur36, &TForm1::zur37, TwoLetterLastLine - 1},
    {3, &TForm1::zur04, &TForm1::zur05, &TForm1::zur06, &TForm1::zur07, ThreeLetterLastLine - 1},
    {4, &TForm1::zur14, &TForm1::zur15, &TForm1::zur16, &TForm1::zur17, FourLetterLastLine - 1},
    {5, &TForm1::zur24, &TForm1::zur25, &TForm1::zur26, &TForm1::zur27, FiveLetterLastLine - 1},
};

const LengthSteps& steps(int length) { return kLengths[length - 2]; }

// Candidates 1..CandidateCount as "word path" texts (Windows-1251).
std::vector<std::string> candidates(const SearchLists& s) {
  std::vector<std::string> out;
  for (int i = 1; i <= s.CandidateCount; ++i)
    out.push_back(s.CandidateWords[i] + " " + s.CandidatePaths[i]);
  return out;
}

// Sets the surviving patterns that the matching walks, as if compaction had left them.
void setPatterns(SearchLists& s, const std::vector<std::pair<std::string, std::string>>& patterns) {
  s.PatternList.fill("");
  s.PathList.fill("");
  int i = 0;
  for (const auto& [pattern, path] : patterns) {
    ++i;
    s.PatternList[i] = pattern;
    s.PathList[i] = path;
  }
  s.PatternCount = i;
}

// The whole search of one trial cell, with the word list of the current folder.
void search(FakeWindow& f, int length, int row, int col) {
  f.form.State.WordListFile.bind("ZURVOD.TXT");
  searchTrialCell(f.form.Search, f.form.State.Board, length, row, col, f.form.State.WordListFile);
}

TEST(PatternReversal, AppendsEveryRecordReadBackwards) {
  FakeWindow f;
  SearchLists& lists = f.form.Search;
  lists.PatternList[1] = w("АБ-");
  lists.PathList[1] = "222324";
  lists.PatternList[2] = w("-В");
  lists.PathList[2] = "2434";
  f.form.zur04();
  EXPECT_EQ(lists.PatternCount, 3);
  EXPECT_EQ(lists.PatternList[3], w("-БА"));
  EXPECT_EQ(lists.PathList[3], "242322");
  EXPECT_EQ(lists.PatternList[4], w("В-"));
  EXPECT_EQ(lists.PathList[4], "3424");
  EXPECT_TRUE(lists.PatternList[5].empty());
}

TEST(PatternReversal, FullestFiveLetterCellFitsTheLists) {
  FakeWindow f;
  GameState& s = f.form.State;
  SearchLists& lists = f.form.Search;
  setField(s.Board, {"АБВГД", "ЕЖЗИК", "ЛМ.ОП", "РСТУФ", "ХЦЧШЩ"});
  startTrialCell(lists, 4, 4);
  f.form.zur23();
  ASSERT_EQ(lists.GeneratedCount, 152);
  f.form.zur24();
  EXPECT_EQ(lists.PatternCount, 153);
  EXPECT_EQ(lists.PatternList[PatternCapacity],
            Text(lists.PatternList[152].rbegin(), lists.PatternList[152].rend()));
  f.form.zur25();
  f.form.zur26();
  EXPECT_EQ(lists.PatternCount, 2 * 152);
}

TEST(PatternCleaning, MarksPatternsThatCannotGiveAMove) {
  for (const int length : {2, 4, 5}) {
    SCOPED_TRACE(std::to_string(length) + " letters");
    const LengthSteps& l = steps(length);
    const Text letters = w("АБВГ").substr(0, static_cast<std::size_t>(length - 1));
    const Text good = letters + "-";
    const Text otherGood = "-" + w("ЯЮЭЬ").substr(0, static_cast<std::size_t>(length - 1));
    const Text path(static_cast<std::size_t>(2 * length), '4');
    FakeWindow f;
    SearchLists& lists = f.form.Search;
    const std::vector<std::pair<Text, Text>> slots = {
        {good, path},
        {letters.substr(1) + " -", path},       // crosses an empty cell
        {letters.substr(1) + "e-", path},       // leaves the field
        {letters + w("Ж"), path},               // misses the trial cell
        {"-" + letters.substr(1) + "-", path},  // passes it twice
        {good + w("Ж"), path + "44"},           // too long
        {good, path + "4"},                     // its path has the wrong length
        {otherGood, path},
    };
    setPatterns(lists, slots);
    lists.PatternCount = static_cast<int>(slots.size()) / 2 + 1;  // as the reversal leaves it
    (f.form.*l.clean)();
    for (int i = 2; i <= 6; ++i)
      EXPECT_EQ(lists.PatternList[i], Text(static_cast<std::size_t>(length), 'd')) << i;
    EXPECT_EQ(lists.PatternList[1], good);
    (f.form.*l.compact)();
    ASSERT_EQ(lists.PatternCount, 2);
    EXPECT_EQ(lists.PatternList[1], good);
    EXPECT_EQ(lists.PatternList[2], otherGood);
    EXPECT_EQ(lists.PathList[2], path);
  }
}

TEST(PatternCleaning, ThreeLettersKeepOnlyTheFirstPathOfEqualPatterns) {
  // All letters the same: many paths spell "АА-". At three letters one survives; at two, four
  // and five letters every path stays and gives its own candidate.
  WordListDir dir(cp1251Lines({"ХА", "ААХ", "АААХ", "ААААХ"}));
  struct Case {
    int length;
    bool single;
  };
  for (const Case c : {Case{2, false}, Case{3, true}, Case{4, false}, Case{5, false}}) {
    SCOPED_TRACE(std::to_string(c.length) + " letters");
    FakeWindow f;
    setField(f.form.State.Board, {"ААААА", "ААААА", "АА.АА", "ААААА", "ААААА"});
    search(f, c.length, 4, 4);
    if (c.single)
      EXPECT_EQ(f.form.Search.CandidateCount, 1);
    else
      EXPECT_GT(f.form.Search.CandidateCount, 1);
  }
}

TEST(PatternCleaning, ThreeLetterPatternEqualToItsReversalGivesOneCandidate) {
  WordListDir dir(cp1251Lines({"АХА"}));
  FakeWindow f;
  setField(f.form.State.Board, {".....", ".....", ".А.А.", ".....", "....."});
  search(f, 3, 4, 4);
  EXPECT_EQ(candidates(f.form.Search), (std::vector<std::string>{w("АХА 434445")}));
}

TEST(PatternCleaning, FourLetterPathOverAnEmptyCellNeverFits) {
  WordListDir dir(cp1251Lines({"АБВГ", "АБВ"}));
  FakeWindow f;
  setField(f.form.State.Board, {".....", ".....", "АБ...", ".....", "....."});
  search(f, 4, 4, 4);  // "АБ- " would fit АБВГ with any letter in the empty cell
  EXPECT_EQ(f.form.Search.CandidateCount, 0);
  search(f, 3, 4, 4);
  EXPECT_EQ(candidates(f.form.Search), (std::vector<std::string>{w("АБВ 424344")}));
}

TEST(PatternMatching, ScansOnlyTheHeadOfTheWordList) {
  for (const LengthSteps& l : kLengths) {
    SCOPED_TRACE(std::to_string(l.length) + " letters");
    const Text first(static_cast<std::size_t>(l.length), '\xC0');   // АА..
    const Text inside(static_cast<std::size_t>(l.length), '\xC1');  // ББ..
    const Text past(static_cast<std::size_t>(l.length), '\xC2');    // ВВ..
    // Filler lines of another length count toward the limit all the same.
    std::vector<std::string> lines{first};
    while (static_cast<int>(lines.size()) < l.lineLimit) lines.push_back(w("ЖЖЖЖЖЖ"));
    lines.push_back(inside);  // line limit + 1: the last line read
    lines.push_back(past);    // line limit + 2: never read
    WordListDir dir(lines);
    FakeWindow f;
    GameState& s = f.form.State;
    SearchLists& lists = f.form.Search;
    s.WordListFile.bind("ZURVOD.TXT");
    const Text path(static_cast<std::size_t>(2 * l.length), '4');
    setPatterns(lists, {{Text(static_cast<std::size_t>(l.length), '-'), path}});
    EXPECT_EQ(matchRecords(lists, l.length, s.WordListFile), l.lineLimit + 1);
    EXPECT_EQ(candidates(lists),
              (std::vector<std::string>{first + " " + path, inside + " " + path}));

    // Without any pattern the scan still reads the same lines.
    setPatterns(lists, {});
    EXPECT_EQ(matchRecords(lists, l.length, s.WordListFile), l.lineLimit + 1);
    EXPECT_EQ(lists.CandidateCount, 0);
  }
}

// '-' takes any capital; a line that is no word (a digit, a control byte, a small letter, Ё, a
// blank or the edge character in it) never fits, so nothing but capitals reaches the board.
TEST(PatternMatching, TrialPlaceFitsAnyCapitalAndOnlyWordsFit) {
  WordListDir dir({"1" + w("Б"), "\x01" + w("Б"), w("ХБ"), w("хб"), w("Хб"), w("ЁБ"), " " + w("Б"),
                   "e" + w("Б"), w("ЯБ"), w("ХБВ")});
  FakeWindow f;
  GameState& s = f.form.State;
  SearchLists& lists = f.form.Search;
  s.WordListFile.bind("ZURVOD.TXT");
  setPatterns(lists, {{w("-Б"), "3323"}});
  f.form.zur37();
  EXPECT_EQ(candidates(lists), (std::vector<std::string>{w("ХБ 3323"), w("ЯБ 3323")}));
}

TEST(PatternMatching, OrdersCandidatesByLineThenPatternAndStopsAtOneHundred) {
  std::vector<std::string> lines;
  for (int i = 0; i < 60; ++i) lines.push_back(Text(1, static_cast<char>(0xC0 + i % 32)) + w("Б"));
  WordListDir dir(lines);
  FakeWindow f;
  GameState& s = f.form.State;
  SearchLists& lists = f.form.Search;
  s.WordListFile.bind("ZURVOD.TXT");
  // Two patterns with their '-' in different places both fit every line.
  setPatterns(lists, {{w("-Б"), "2232"}, {w("ЯЯ"), "0000"}, {"--", "2223"}});
  f.form.zur37();
  ASSERT_EQ(lists.CandidateCount, MaxCandidates);
  for (int i = 1; i <= MaxCandidates; ++i) {
    const std::size_t line = static_cast<std::size_t>((i - 1) / 2);
    EXPECT_EQ(lists.CandidateWords[i], lines[line]) << "slot " << i;
    EXPECT_EQ(lists.CandidatePaths[i], i % 2 == 1 ? "2232" : "2223") << "slot " << i;
  }
}

TEST(PatternMatching, ReadsTheWordListAgainForEveryScan) {
  WordListDir dir(cp1251Lines({"ХА"}));
  FakeWindow f;
  setField(f.form.State.Board, {".....", ".....", "..А..", ".....", "....."});
  search(f, 2, 3, 4);
  EXPECT_EQ(candidates(f.form.Search), (std::vector<std::string>{w("ХА 3444")}));
  {
    std::ofstream out(dir.path() + "/ZURVOD.TXT", std::ios::binary | std::ios::trunc);
    out << w("ЯА") << "\r\n" << w("ХА") << "\r\n";
  }
  search(f, 2, 3, 4);
  EXPECT_EQ(candidates(f.form.Search), (std::vector<std::string>{w("ЯА 3444"), w("ХА 3444")}));
}

// The plain rule, for comparison: every line of the right length against every pattern.
std::vector<std::string> plainMatch(const SearchLists& s, int length, int lineLimit,
                                    const std::string& file) {
  std::vector<std::string> out;
  TextFile list;
  list.bind(file);
  list.reset();
  std::string line;
  int count = 0;
  while (!list.eof()) {
    list.readLine(line);
    if (static_cast<int>(line.size()) == length) {
      for (int i = 1; i <= s.PatternCount; ++i) {
        const Text& p = s.PatternList[i];
        bool fits = true;
        for (int j = 0; j < length; ++j) fits = fits && (p[j] == '-' || p[j] == line[j]);
        if (fits && out.size() < MaxCandidates) out.push_back(line + " " + s.PathList[i]);
      }
    }
    if (++count > lineLimit) break;
  }
  return out;
}

// The trial cells, told apart here without the game's own test: empty, with a letter straight
// above, below, left or right.
bool emptyNextToALetter(const BoardGrid& b, int r, int c) {
  const auto letter = [&](int row, int col) {
    return b.at(row, col) != ' ' && b.at(row, col) != 'e';
  };
  return b.at(r, c) == ' ' &&
         (letter(r - 1, c) || letter(r + 1, c) || letter(r, c - 1) || letter(r, c + 1));
}

TEST(PatternMatching, FindsWhatPlainComparisonFindsOnRandomBoards) {
  const std::string file = bundledWordListPath();
  const Text letters = w("АОЕИНТРСЛКВМДПУ");
  std::mt19937 gen(20240611);
  int compared = 0, withCandidates = 0;
  for (int board = 0; board < 40; ++board) {
    FakeWindow f;
    GameState& s = f.form.State;
    SearchLists& lists = f.form.Search;
    setField(s.Board, {".....", ".....", ".....", ".....", "....."});
    for (int r = 2; r <= 6; ++r)
      for (int c = 2; c <= 6; ++c)
        if (gen() % 100 < 65) s.Board.at(r, c) = letters[gen() % letters.size()];
    s.WordListFile.bind(file);
    for (const LengthSteps& l : kLengths) {
      for (int r = 2; r <= 6; ++r) {
        for (int c = 2; c <= 6; ++c) {
          if (!emptyNextToALetter(s.Board, r, c)) continue;
          startTrialCell(lists, r, c);
          generateRecords(lists, s.Board, l.length);
          (f.form.*l.reverse)();
          (f.form.*l.clean)();
          (f.form.*l.compact)();
          const auto expected = plainMatch(lists, l.length, l.lineLimit, file);
          (f.form.*l.match)();
          ASSERT_EQ(candidates(lists), expected)
              << "board " << board << ", " << l.length << " letters at " << r << c;
          ++compared;
          if (!expected.empty()) ++withCandidates;
        }
      }
    }
  }
  // The comparison means something only if many cells had candidates.
  EXPECT_GT(withCandidates, compared / 4);
}

}  // namespace
}  // namespace zurvo::testing
