// Reading the word list file line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fakes.h"
#include "game/TextFile.h"

namespace zurvo {
namespace {

using testing::WordListDir;

// Reads the file of the current folder until the end test says so.
std::vector<std::string> readAll() {
  TextFile f;
  f.bind("ZURVOD.TXT");
  f.reset();
  std::vector<std::string> lines;
  std::string line;
  while (!f.eof()) {
    f.readLine(line);
    lines.push_back(line);
  }
  return lines;
}

struct LineEndCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

class TextFileLineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(TextFileLineEnds, YieldsExactlyTheLines) {
  auto dir = WordListDir::withBytes(GetParam().bytes);
  EXPECT_EQ(readAll(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileLineEnds,
    ::testing::Values(
        LineEndCase{"CrLf", "AB\r\nCD\r\n", {"AB", "CD"}},
        LineEndCase{"Lf", "AB\nCD\n", {"AB", "CD"}},
        LineEndCase{"MixedEnds", "AB\r\nCD\nEF\r\n", {"AB", "CD", "EF"}},
        LineEndCase{"NoFinalLineEnd", "AB\r\nCD", {"AB", "CD"}},
        LineEndCase{"EmptyLineInside", "AB\r\n\r\nCD\r\n", {"AB", "", "CD"}},
        LineEndCase{"CtrlZEndsTheFile", "AB\r\nCD\x1A" "EF\r\nGH\r\n", {"AB", "CD"}},
        LineEndCase{"CtrlZAtLineStart", "AB\r\n\x1A" "CD\r\n", {"AB"}},
        LineEndCase{"TrailingBlankKept", "AB \r\n", {"AB "}},
        // Only CR LF and LF end a line; a lone CR is a character of the line.
        LineEndCase{"LoneCrKept", "AB\rCD\r\nEF\r", {"AB\rCD", "EF\r"}},
        LineEndCase{"EmptyFile", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, ReadsAVeryLongLineWhole) {
  const std::string longLine(1 << 20, 'X');
  auto dir = WordListDir::withBytes(longLine + "\r\nAB\r\n");
  const auto lines = readAll();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], longLine);
  EXPECT_EQ(lines[1], "AB");
}

TEST(TextFile, ReadingPastTheEndGivesEmptyTexts) {
  auto dir = WordListDir::withBytes("AB\r\n");
  TextFile f;
  f.bind("ZURVOD.TXT");
  f.reset();
  std::string line;
  f.readLine(line);
  EXPECT_EQ(line, "AB");
  EXPECT_TRUE(f.eof());
  for (int i = 0; i < 3; ++i) {
    line = "junk";
    f.readLine(line);
    EXPECT_EQ(line, "");
  }
}

TEST(TextFile, MissingFileHasNoLinesAndNoError) {
  WordListDir dir;  // no file
  TextFile f;
  f.bind("ZURVOD.TXT");
  f.reset();
  EXPECT_FALSE(f.isOpen());
  EXPECT_TRUE(f.eof());
  std::string line = "junk";
  f.readLine(line);
  EXPECT_EQ(line, "");
  f.close();
  f.close();  // closing a closed handle does nothing
}

TEST(TextFile, OpeningAgainStartsAtTheFirstLine) {
  auto dir = WordListDir::withBytes("AB\r\nCD\r\n");
  TextFile f;
  f.bind("ZURVOD.TXT");
  f.reset();
  std::string line;
  f.readLine(line);
  f.readLine(line);
  EXPECT_EQ(line, "CD");
  f.reset();  // open while open: closes first
  f.readLine(line);
  EXPECT_EQ(line, "AB");
}

}  // namespace
}  // namespace zurvo
