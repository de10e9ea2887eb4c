// A failure while the program starts (making the screen, creating the main window) ends it
// with one line on stderr and status 1, never with std::terminate.
#include <gtest/gtest.h>

#include <stdexcept>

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

}  // namespace
}  // namespace zurvo::sdl
