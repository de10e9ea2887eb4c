// zurvo-search run as a program: its output format on a small fixture word list, and its
// refusal of bad boards.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "BoardFixtures.h"
#include "Fakes.h"

namespace zurvo::testing {
namespace {

struct Result {
  std::string out;
  std::string err;
  int status = -1;
};

// Runs the tool in the current folder as `input` | zurvo-search `args` `output`, where `input`
// and `output` are shell redirections or pipes; standard error goes to err.txt.
Result runShell(const std::string& input, const std::string& args, const std::string& output) {
  const std::string command =
      input + std::string(ZURVO_SEARCH_BINARY) + " " + args + " " + output + " 2> err.txt";
  const int raw = std::system(command.c_str());
  Result r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  const auto slurp = [](const char* name) {
    std::ifstream f(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  r.out = slurp("out.txt");
  r.err = slurp("err.txt");
  return r;
}

// Runs the tool in the current folder with `board` on its standard input.
Result runTool(const std::string& board, const std::string& args = "",
               const std::string& output = "> out.txt") {
  {
    std::ofstream in("board.txt", std::ios::binary);
    in << board;
  }
  return runShell("< board.txt ", args, output);
}

TEST(SearchTool, PrintsEveryTrialCellOfEveryLength) {
  WordListDir dir(cp1251Lines({"БА", "АБ", "ЖУК"}));
  const Result r = runTool(".....\n.....\n..А..\n.....\n.....\n");
  EXPECT_EQ(r.status, 0);
  std::string expected;
  for (const int length : {5, 4, 3, 2}) {
    for (const char* cell : {"34", "43", "45", "54"}) {
      const int count = length == 2 ? 2 : 0;
      expected += "L=" + std::to_string(length) + " cell=" + cell +
                  " candidates=" + std::to_string(count) + "\n";
    }
  }
  EXPECT_EQ(r.out, expected);
}

TEST(SearchTool, RecordsShowTheGeneratorsOutputAndTheCandidates) {
  WordListDir dir(cp1251Lines({"БА", "АБ"}));
  const Result r = runTool("А....\n.....\n.....\n.....\n.....\n", "--records");
  EXPECT_EQ(r.status, 0);
  const std::string twoLetters = r.out.substr(r.out.find("L=2 "));
  EXPECT_EQ(twoLetters,
            "L=2 cell=23 candidates=2\n"
            "record -e 2313\n"
            "record -_ 2333\n"
            "record -А 2322\n"
            "record -_ 2324\n"
            "БА 2322\n"
            "АБ 2223\n"
            "L=2 cell=32 candidates=2\n"
            "record -А 3222\n"
            "record -_ 3242\n"
            "record -e 3231\n"
            "record -_ 3233\n"
            "БА 3222\n"
            "АБ 2232\n");
  // A record holding an empty cell and the first five-letter line.
  EXPECT_NE(r.out.find("L=3 cell=23 candidates=0\nrecord А-_ 222324\n"), std::string::npos);
  EXPECT_EQ(r.out.rfind("L=5 cell=23 candidates=0\n", 0), 0u);
}

TEST(SearchTool, RefusesBadBoardsWithOneLineAndStatusTwo) {
  WordListDir dir(cp1251Lines({"БА"}));
  const char* boards[] = {
      ".....\n.....\n..А..\n.....\n",                    // four lines
      ".....\n.....\n..А..\n.....\n.....\n.....\n",      // six lines
      ".....\n.....\n..А.\n.....\n.....\n",              // a short line
      ".....\n.....\n..А...\n.....\n.....\n",            // a long line
      ".....\n.....\n..а..\n.....\n.....\n",             // a small letter
      ".....\n.....\n..Ё..\n.....\n.....\n",             // Ё is not a letter of the game
      ".....\n.....\n..A..\n.....\n.....\n",             // a Latin A
      ".....\n.....\n..\xD0..\n.....\n.....\n",          // broken UTF-8
      ".....\n.....\n..\xC0\x80..\n.....\n.....\n",      // overlong UTF-8 for NUL
      ".....\n.....\n..\xE0\x80\xAE..\n.....\n.....\n",  // overlong UTF-8 for '.'
      ".....\n.....\n..\xED\xA0\x80..\n.....\n.....\n",  // a surrogate
      "",
  };
  for (const char* board : boards) {
    SCOPED_TRACE(board);
    const Result r = runTool(board);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

// A control byte in a refused board is shown escaped, never copied into the message.
TEST(SearchTool, ShowsControlBytesEscaped) {
  WordListDir dir(cp1251Lines({"БА"}));
  const Result r = runTool(".....\n.....\n..\x1B[2J..\n.....\n.....\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.find('\x1B'), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("\\x1B"), std::string::npos) << r.err;
}

// More than a board can hold is refused at once, without reading the rest of the input.
TEST(SearchTool, AnswersAtOnceOnMoreThanABoard) {
  WordListDir dir(cp1251Lines({"БА"}));
  const Result r = runShell("yes ..... | ", "", "> out.txt");  // `yes` never ends by itself
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("more input than a board"), std::string::npos) << r.err;
}

// Output that cannot be written is an error with a message, not a quiet success.
TEST(SearchTool, FailsWhenItsOutputCannotBeWritten) {
  WordListDir dir(cp1251Lines({"БА", "АБ"}));
  const Result r = runTool(".....\n.....\n..А..\n.....\n.....\n", "--records", "> /dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write the output"), std::string::npos) << r.err;
}

// A FIFO named ZURVOD.TXT is not a word list, and the tool does not wait on it.
TEST(SearchTool, DoesNotOpenAFifoAsTheWordList) {
  WordListDir dir;
  ASSERT_EQ(::mkfifo("ZURVOD.TXT", 0644), 0);
  const Result r = runTool(".....\n.....\n..А..\n.....\n.....\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
}

// Binary bytes of `size`, never a Ctrl-Z, with an LF every 256 bytes.
std::string binaryBytes(std::size_t size) {
  std::mt19937 rng(22);
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    char c = static_cast<char>(rng() & 0xFF);
    if (c == '\x1A' || c == '\n') c = '\0';
    bytes[i] = i % 256 == 255 ? '\n' : c;
  }
  return bytes;
}

// The lines a list has are those before its first Ctrl-Z; what the Ctrl-Z hides is said too,
// so that a binary list with hundreds of line ends does not seem to be counted wrong.
TEST(SearchTool, CountsTheLinesOfABinaryListAndWhatACtrlZHides) {
  const std::string binary = binaryBytes(200000);  // 781 LFs, then a line without one
  const std::string head = w("АБ\r\nБА\r\nЖУК\r\n");
  const struct {
    const char* name;
    std::string list;
    std::vector<std::string> said;  // each on a line of its own
  } cases[] = {
      {"binary",
       binary,
       {"zurvo-search: the word list ZURVOD.TXT has 782 lines, fewer than the 1000 it needs for "
        "a start word"}},
      {"Ctrl-Z before binary bytes",
       head + '\x1A' + binary,
       {"zurvo-search: the word list ZURVOD.TXT has 3 lines, fewer than the 1000 it needs for a "
        "start word",
        "zurvo-search: ZURVOD.TXT: the Ctrl-Z (byte 0x1A) at offset " +
            std::to_string(head.size()) +
            " ends the list; the 200000 bytes after it, with 781 "
            "line ends, are not read"}},
      {"Ctrl-Z inside a line",
       w("АБ\r\nБ\x1A\r\nЖУК\r\n"),
       {"zurvo-search: the word list ZURVOD.TXT has 2 lines, fewer than the 1000 it needs for a "
        "start word",
        "zurvo-search: ZURVOD.TXT: the Ctrl-Z (byte 0x1A) at offset 5 ends the list; the 7 bytes "
        "after it, with 2 line ends, are not read"}},
      // A Ctrl-Z as the last byte, as old editors wrote it, hides nothing.
      {"Ctrl-Z at the end",
       head + '\x1A',
       {"zurvo-search: the word list ZURVOD.TXT has 3 lines, fewer than the 1000 it needs for a "
        "start word"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WordListDir dir = WordListDir::withBytes(c.list);
    const Result r = runTool(".....\n.....\n..А..\n.....\n.....\n");
    EXPECT_EQ(r.status, 0);
    std::string expected;
    for (const auto& line : c.said) expected += line + '\n';
    EXPECT_EQ(r.err, expected);
  }
}

}  // namespace
}  // namespace zurvo::testing
