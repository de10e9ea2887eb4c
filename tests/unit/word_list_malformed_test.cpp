// Malformed word lists, each run through a new game and a few turns of the computer: the board
// never holds anything but the capitals А..Я, blanks and its edge, and the panel says what is
// wrong with the list in place of the welcome.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "BoardFixtures.h"
#include "Fakes.h"
#include "platform/VirtualKeys.h"
#include "screen/Messages.h"

namespace zurvo::testing {
namespace {

using Problem = WordListCheck::Problem;

// The bundled list's lines, in Windows-1251.
const std::vector<std::string>& goodLines() {
  // Built by the first call and shared by the cases after it, so a case that changes lines must
  // work on a copy.
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    TextFile f;
    f.bind(bundledWordListPath());
    f.reset();
    std::string line;
    while (!f.eof()) {
      f.readLine(line);
      out.push_back(line);
    }
    return out;
  }();
  return lines;
}

// The end goes after each line, the last one too, so 3000 empty strings give 3000 bare line ends.
std::string joined(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string out;
  for (const auto& l : lines) out += l + end;
  return out;
}

// The path is relative, so this writes to whatever folder is current. The temporary stream closes
// at the end of the statement, which puts the bytes on disk before the game opens the file.
void writeList(const std::string& bytes) { std::ofstream("ZURVOD.TXT", std::ios::binary) << bytes; }

// The good list with lines from `first` on (1-based) replaced.
void writeReplaced(int first, const std::vector<std::string>& replacement) {
  auto lines = goodLines();
  for (std::size_t i = 0; i < replacement.size(); ++i)
    lines[static_cast<std::size_t>(first - 1) + i] = replacement[i];
  writeList(joined(lines));
}

struct MalformedCase {
  const char* name;
  std::function<void()> make;  // run in the list's folder
  Problem problem;
  const char* line2;  // UTF-8, the panel's second line after a new game; none: the welcome
  bool needsNonRoot = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MalformedCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

// Kept as a separate string because a hex escape takes in every hex digit after it: an "e" or "1"
// written directly behind \xC0 would become part of the escape.
const Text A = "\xC0";  // А

const MalformedCase kCases[] = {
    {"Good", [] { writeList(joined(goodLines())); }, Problem::None, nullptr},
    {"Utf8",
     [] {
       std::vector<std::string> u;
       for (const auto& l : goodLines()) u.push_back(cp1251ToUtf8(l));
       writeList(joined(u));
     },
     Problem::Utf8, " Windows-1251, а в UTF-8. "},
    {"LowerCase",
     [] {
       auto u = goodLines();
       for (auto& l : u)
         for (auto& c : l) c = static_cast<char>(static_cast<unsigned char>(c) + 0x20);
       writeList(joined(u));
     },
     Problem::NoStartWord, " строка 1000 - не слово   "},
    {"DashDigitsBlanksTabNul",
     [] {
       writeReplaced(
           2, {"-" + A, "1" + A, " " + A, "\t" + A, std::string(1, '\0') + A, A + "-", A + "1",
               A + " ", A + "\t", A + std::string(1, '\0'), "--", "-1-", A + "-" + A});
     },
     Problem::LinesNoWord, " из букв А..Я строк: 13   "},
    {"ThreeLettersWithBlankOrEdge",
     [] {
       writeReplaced(
           130, {A + " " + A, A + "e" + A, "e" + A + A, A + A + " ", " " + A + A, "eee", "   "});
     },
     Problem::LinesNoWord, " из букв А..Я строк: 7    "},
    {"FourLetterStartWords", [] { writeReplaced(1000, std::vector<std::string>(1000, w("КОТЫ"))); },
     Problem::NoStartWord, " строка 1000 - не слово   "},
    {"SixLetterStartWords",
     [] { writeReplaced(1000, std::vector<std::string>(1000, w("КОШКИН"))); }, Problem::NoStartWord,
     " строка 1000 - не слово   "},
    {"OneBadStartLine", [] { writeReplaced(1500, {w("КОТ")}); }, Problem::NoStartWord,
     " строка 1500 - не слово   "},
    {"Empty", [] { writeList(""); }, Problem::TooFewLines, " меньше 1000 строк.       "},
    {"OnlyLineEnds", [] { writeList(joined(std::vector<std::string>(3000, ""))); },
     Problem::NoStartWord, " строка 1000 - не слово   "},
    {"LoneCrLineEnds", [] { writeList(joined(goodLines(), "\r")); }, Problem::TooFewLines,
     " меньше 1000 строк.       "},
    {"EarlyCtrlZ",
     [] {
       const auto& g = goodLines();
       writeList(joined({g.begin(), g.begin() + 500}) + "\x1A" + joined(g));
     },
     Problem::TooFewLines, " меньше 1000 строк.       "},
    {"Binary",
     [] {
       std::mt19937 gen(7);
       std::string bytes;
       for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(gen());
       writeList(bytes);
     },
     Problem::TooFewLines, " меньше 1000 строк.       "},
    {"FewerThan1000Lines",
     [] {
       const auto& g = goodLines();
       writeList(joined({g.begin(), g.begin() + 900}));
     },
     Problem::TooFewLines, " меньше 1000 строк.       "},
    {"LineOf10MB", [] { writeReplaced(50, {std::string(10 << 20, '\xC0')}); }, Problem::LinesNoWord,
     " из букв А..Я строк: 1    "},
    {"Folder", [] { std::filesystem::create_directory("ZURVOD.TXT"); }, Problem::NotRegularFile,
     " словами, а папка или     "},
#ifndef _WIN32  // Windows has no FIFO in its file system
    {"Fifo", [] { ASSERT_EQ(::mkfifo("ZURVOD.TXT", 0644), 0); }, Problem::NotRegularFile,
     " словами, а папка или     "},
#endif
    {"Unreadable",
     [] {
       writeList(joined(goodLines()));
       std::filesystem::permissions("ZURVOD.TXT", std::filesystem::perms::none);
     },
     Problem::CannotRead, " прочитать: нет доступа.  ", true},
    {"Missing", [] {}, Problem::NotFound, " найден в текущей папке.  "},
};

// Edge cells hold the edge, field cells a capital or a blank.
std::string boardFault(const BoardGrid& board) {
  // Rows and columns 1 and 7 are the edge, which leaves 2..6 as the 5 by 5 field. The first bad
  // cell is reported, and an empty string means no fault.
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 7; ++c) {
      const char ch = board.at(r, c);
      const bool edge = r == 1 || r == 7 || c == 1 || c == 7;
      if (edge ? ch != EdgeCell : !(ch == EmptyCell || isCapital(ch)))
        return "cell " + std::to_string(r) + std::to_string(c) + " holds byte " +
               std::to_string(static_cast<unsigned char>(ch));
    }
  return "";
}

class MalformedWordList : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedWordList, BoardHoldsOnlyLettersAndThePanelSaysWhy) {
  const MalformedCase& c = GetParam();
#ifdef _WIN32
  if (c.needsNonRoot) GTEST_SKIP() << "no POSIX permissions: a read-only file is still read";
#else
  if (c.needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root reads every file";
#endif
  WordListDir dir;
  c.make();
  FakeWindow win;
  win.form.FormCreate();
  const GameState& s = win.form.State;
  EXPECT_EQ(win.form.wordListReport().problem, c.problem);
  EXPECT_EQ(boardFault(s.Board), "");

  // The new-game command shows the message where the welcome would be.
  win.form.FormKeyPress(keys::CtrlN);
  EXPECT_EQ(s.MessageLine2, c.line2 != nullptr ? w(c.line2) : msg::welcome().line2);
  for (const Text* line : {&s.MessageLine1, &s.MessageLine2, &s.MessageLine3})
    EXPECT_EQ(line->size(), msg::LineWidth);

  // A few turns of the computer after passes.
  for (int turn = 0; turn < 4 && !s.GameOver; ++turn) {
    win.form.FormKeyDown(keys::Space);
    ASSERT_EQ(boardFault(s.Board), "") << "after pass " << turn + 1;
  }
  // Without a start word the field is empty, so the first pass ends the game.
  if (s.StartWord.empty()) {
    EXPECT_TRUE(s.GameOver);
  }
  if (std::filesystem::is_regular_file("ZURVOD.TXT")) {
    std::filesystem::permissions("ZURVOD.TXT", std::filesystem::perms::owner_all);
  }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, MalformedWordList, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line longer than the reader keeps is cut: what is kept of it is no word, even when it is
// all capitals, and the look-up goes on behind it. A line of exactly the kept length is whole.
TEST(CutLines, NeverMatchAWord) {
  const std::string cutLetters(TextFile::KeptBytes + 6, '\xC6');  // ЖЖЖ...
  const std::string whole(TextFile::KeptBytes, '\xD8');           // ШШШ...
  auto dir = WordListDir::withBytes(w("ДОМ") + "\r\n" + cutLetters + "\r\n" + whole + "\r\n" +
                                    w("КОТ") + "\r\n");
  TextFile list;
  list.bind(WordListName);
  EXPECT_FALSE(inWordList(list, cutLetters.substr(0, TextFile::KeptBytes)));
  EXPECT_FALSE(inWordList(list, cutLetters));
  EXPECT_TRUE(inWordList(list, whole));
  long lines = 0;
  EXPECT_TRUE(inWordList(list, w("КОТ"), &lines));
  EXPECT_EQ(lines, 4);
}

// A list saved as UTF-8 is told as such also when one of its lines is cut inside a letter.
TEST(CutLines, LeaveAUtf8ListAUtf8List) {
  auto lines = goodLines();
  for (auto& line : lines) line = cp1251ToUtf8(line);
  // A Latin letter first, so that the cut falls between the two bytes of a Cyrillic letter.
  std::string longLine = "X";
  while (longLine.size() < TextFile::KeptBytes + 10) longLine += "Ж";
  lines.push_back(longLine);
  WordListDir dir;
  writeList(joined(lines));
  TextFile list;
  list.bind(WordListName);
  EXPECT_EQ(checkWordList(list).problem, Problem::Utf8);
}

}  // namespace
}  // namespace zurvo::testing
