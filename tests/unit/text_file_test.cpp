// Reading the word list file line by line.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>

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
    ::testing::Values(LineEndCase{"CrLf", "AB\r\nCD\r\n", {"AB", "CD"}},
                      LineEndCase{"Lf", "AB\nCD\n", {"AB", "CD"}},
                      LineEndCase{"MixedEnds", "AB\r\nCD\nEF\r\n", {"AB", "CD", "EF"}},
                      LineEndCase{"NoFinalLineEnd", "AB\r\nCD", {"AB", "CD"}},
                      LineEndCase{"EmptyLineInside", "AB\r\n\r\nCD\r\n", {"AB", "", "CD"}},
                      LineEndCase{"CtrlZEndsTheFile",
                                  "AB\r\nCD\x1A"
                                  "EF\r\nGH\r\n",
                                  {"AB", "CD"}},
                      LineEndCase{"CtrlZAtLineStart",
                                  "AB\r\n\x1A"
                                  "CD\r\n",
                                  {"AB"}},
                      LineEndCase{"TrailingBlankKept", "AB \r\n", {"AB "}},
                      // Only CR LF and LF end a line; a lone CR is a character of the line.
                      LineEndCase{"LoneCrKept", "AB\rCD\r\nEF\r", {"AB\rCD", "EF\r"}},
                      LineEndCase{"EmptyFile", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A very long line keeps its first KeptBytes bytes and counts as one line; the lines around it
// read as usual, also on the next scans, which pass over the long line at once.
TEST(TextFile, CutsAVeryLongLineAndPassesOverTheRest) {
  const std::string longLine(1 << 20, 'X');
  auto dir =
      WordListDir::withBytes("AB\r\n" + longLine + "\r\nCD\r\n" + longLine + "\x1A" + "EF\r\n");
  for (int scan = 0; scan < 2; ++scan) {
    SCOPED_TRACE("scan " + std::to_string(scan + 1));
    TextFile f;
    f.bind("ZURVOD.TXT");
    f.reset();
    std::string line;
    f.readLine(line);
    EXPECT_EQ(line, "AB");
    EXPECT_FALSE(f.lineCut());
    f.readLine(line);
    EXPECT_EQ(line, longLine.substr(0, TextFile::KeptBytes));
    EXPECT_TRUE(f.lineCut());
    f.readLine(line);
    EXPECT_EQ(line, "CD");
    EXPECT_FALSE(f.eof());
    f.readLine(line);  // cut, and the Ctrl-Z inside its rest ends the file
    EXPECT_TRUE(f.lineCut());
    EXPECT_TRUE(f.eof());
  }
}

// A line cut right after a lone CR: the look for the LF behind the CR meets the end of the file
// or the end of the read buffer (64 KiB), and the cut must still step back to the CR itself.
TEST(TextFile, CutsALineAtALoneCrBeforeTheEndOfTheFileOrOfTheBuffer) {
  const std::string full(TextFile::KeptBytes, 'X');
  const std::string head((1 << 16) - TextFile::KeptBytes - 1, 'H');
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"at the end of the file", full + "\r", {full}},
      {"at the end of the buffer",
       head.substr(0, head.size() - 1) + "\n" + full + "\rYZ\r\nAB\r\n",
       {head.substr(0, TextFile::KeptBytes), full, "AB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dir = WordListDir::withBytes(c.bytes);
    TextFile f;
    f.bind("ZURVOD.TXT");
    f.reset();
    std::vector<std::string> lines;
    for (std::string line; !f.eof();) {
      f.readLine(line);
      lines.push_back(line);
    }
    EXPECT_EQ(lines, c.lines);
  }
}

// Opening never blocks and takes only a regular file; why it failed is told apart.
TEST(TextFile, OpensOnlyARegularFileAndSaysWhyNot) {
  WordListDir dir;
  TextFile f;
  f.bind("ZURVOD.TXT");
  f.reset();
  EXPECT_EQ(f.openError(), TextFile::OpenError::NotFound);
#ifndef _WIN32  // Windows has no FIFO in its file system
  ASSERT_EQ(::mkfifo("ZURVOD.TXT", 0644), 0);
  f.reset();  // would hang here if it opened the FIFO for reading
  EXPECT_EQ(f.openError(), TextFile::OpenError::NotRegularFile);
  EXPECT_TRUE(f.eof());
  std::filesystem::remove("ZURVOD.TXT");
#endif
  std::filesystem::create_directory("ZURVOD.TXT");
  f.reset();
  EXPECT_EQ(f.openError(), TextFile::OpenError::NotRegularFile);
  std::filesystem::remove("ZURVOD.TXT");
  { std::ofstream("ZURVOD.TXT") << "AB\n"; }
  f.reset();
  EXPECT_EQ(f.openError(), TextFile::OpenError::None);
  EXPECT_TRUE(f.isOpen());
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
