// A failure while the program starts (making the screen, creating the main window) ends it
// with one line on stderr and status 1, never with std::terminate; a word list the game cannot
// use is told in one line too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Fakes.h"
#include "platform/Encoding.h"
#include "platform/sdl/SdlApp.h"

namespace zurvo::sdl {
namespace {

using ::testing::ExitedWithCode;

TEST(StartUpStep, GivesBackWhatTheStepMakes) {
  EXPECT_EQ(startUpStep([] { return 42; }), 42);
  int ran = 0;
  startUpStep([&] { ++ran; });
  EXPECT_EQ(ran, 1);
}

TEST(StartUpStepDeathTest, AThrowEndsTheProgramWithOneLine) {
  EXPECT_EXIT(
      startUpStep([]() -> int { throw std::runtime_error("cannot make the screen picture"); }),
      ExitedWithCode(1), "^zurvo: cannot start the game: cannot make the screen picture\n$");
  EXPECT_EXIT(startUpStep([] { throw 7; }), ExitedWithCode(1), "^zurvo: cannot start the game\n$");
}

TEST(StartUpStepDeathTest, AFailedCreationEndsTheProgramWithOneLine) {
  testing::WordListDir dir(testing::wordListWithStartWord(w("КОШКА")));
  testing::FakeWindow win;
  win.random.failNext = true;  // the new game's draw of the start word fails
  EXPECT_EXIT(startUpStep([&] { win.form.FormCreate(); }), ExitedWithCode(1),
              "^zurvo: cannot start the game: random source failed\n$");
}

TEST(WordListProblem, ToldOnceWithTheFolderItWasLookedForIn) {
  const auto told = [](TForm1& form) {
    ::testing::internal::CaptureStderr();
    tellWordListProblem(form, "zurvo-term");
    return ::testing::internal::GetCapturedStderr();
  };
  {
    testing::WordListDir dir(testing::wordListWithStartWord(w("КОШКА")));
    testing::FakeWindow win;
    win.form.FormCreate();
    EXPECT_EQ(told(win.form), "") << "a good list";
  }
  testing::WordListDir dir;  // none at all
  testing::FakeWindow win;
  win.form.FormCreate();
  const std::string line = told(win.form);
  EXPECT_EQ(line.rfind("zurvo-term: ", 0), 0u) << line;
  EXPECT_NE(line.find("ZURVOD.TXT"), std::string::npos) << line;
  const std::string folder = std::filesystem::canonical(dir.path()).string();
  EXPECT_TRUE(line.ends_with(" (looked for in " + folder + ")\n")) << line;
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
}

}  // namespace
}  // namespace zurvo::sdl
