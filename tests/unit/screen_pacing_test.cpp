// Pauses, the calibration against the clock, and the window's paint.
#include <gtest/gtest.h>

#include <algorithm>

#include "Fakes.h"
#include "platform/Encoding.h"
#include "screen/Messages.h"
#include "screen_fixture.h"

namespace zurvo {
namespace {

using namespace testing;

// Measures pauses, the calibration of the pause unit and the window's paint by what they leave on
// a recording canvas. Time is counted in stars: the calibration draws one per clock reading until
// a span of seconds is over and turns the count into PauseUnit, and pause() divides that unit to
// get its own number of stars. The clock follows a script, which has to be set before the
// calibration or the first FormPaint runs. The onPresent hook lets a test act in the middle of a
// loop, such as closing the window.
struct PauseCase {
  double unit, divisor;
  int stars;
};

class PauseLength : public ScreenTest, public ::testing::WithParamInterface<PauseCase> {};

// The count is the truncated quotient plus one: 25 / 4 = 6.25 gives 6 + 1 = 7 stars, 25 / 1.3 =
// 19.23 gives 20. The added one is why a unit of 0 still draws a star.
TEST_P(PauseLength, DrawsTruncatedShareOfTheUnitPlusOneStars) {
  state().PauseUnit = GetParam().unit;
  win.form.pause(GetParam().divisor);
  EXPECT_EQ(canvas().stars, GetParam().stars);
  EXPECT_EQ(canvas().presents, GetParam().stars) << "every star is shown at once";
  EXPECT_EQ(state().PauseCounter, GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Divisors, PauseLength,
                         ::testing::Values(PauseCase{25, 4, 7}, PauseCase{25, 1.3, 20},
                                           PauseCase{25, 1.5, 17}, PauseCase{25, 2, 13},
                                           PauseCase{0, 4, 1},  // before calibration: one star
                                           PauseCase{2, 1.5, 2}));

// The window closed during a pause or the calibration: the loop stops at the next step.
TEST_F(ScreenTest, PauseStopsOnceTheWindowIsClosed) {
  state().PauseUnit = 25;
  // Closed holds only from the third present to the fourth, which would clear it again. The loop
  // therefore has to check it after every star; one missed check and it would run on to all 20
  // stars.
  canvas().onPresent = [&](int presents) { win.lifecycle.closed = presents == 3; };
  win.form.pause(1.3);
  EXPECT_EQ(canvas().stars, 3);
}

TEST_F(ScreenTest, CalibrationStopsOnceTheWindowIsClosed) {
  for (const int start : {2, 8}) {  // measuring, and waiting for the digit to leave 7..9
    WordListDir noList;
    FakeWindow w;
    w.form.FormCreate();
    // With the seconds fixed neither loop can end by the clock: from 2 the end digit is never
    // reached, and 8 never leaves 7..9. Only the closed flag ends them, so the waiting loop must
    // keep presenting too.
    w.clock.script = timesWithSeconds({start});  // the clock then stands still
    w.canvas.onPresent = [&](int presents) { w.lifecycle.closed = presents == 5; };
    w.form.zur41();
    EXPECT_LT(w.clock.reads, 10) << start;
    EXPECT_EQ(w.canvas.textAt(33, 440, 26), w.form.welcomeMessage().line1) << start;
  }
}

TEST_F(ScreenTest, StarUsesTheColoursSetAndIsPresentedAfterDrawing) {
  canvas().setFontColor(colors::Yellow);
  canvas().setBrushColor(colors::Black);
  win.form.drawStar();
  // Exactly two operations in this order: a present before the text would leave the new star
  // unseen until the next present.
  ASSERT_EQ(canvas().ops.size(), 2u);
  EXPECT_EQ(canvas().ops[0].kind, DrawOp::Text);
  EXPECT_EQ(canvas().ops[1].kind, DrawOp::Present);
  EXPECT_EQ(canvas().at(0, 0), (Cell{'*', colors::Yellow, colors::Black}));
}

TEST_F(ScreenTest, ClearingTheProgressLineDrawsBlanksOnBlack) {
  win.form.clearProgressLine();
  // The line is 26 cells of 11 pixels, so its last cell starts at 29 + 25 * 11 = 304, the one
  // whose brush is checked.
  EXPECT_EQ(canvas().textAt(29, 396, 26), std::string(26, ' '));
  EXPECT_EQ(canvas().at(29 + 25 * 11, 396).brush, colors::Black);
  EXPECT_EQ(canvas().brushColor(), colors::Navy);
}

// A calibration driven by the seconds a scripted clock shows.
struct CalibrationCase {
  const char* name;
  std::vector<int> seconds;  // every reading, in order
  // The units digit of the second where measuring starts, the amount taken off the end digit, and
  // the stars drawn.
  int startDigit, adjust, steps;
};

class Calibration : public ScreenTest, public ::testing::WithParamInterface<CalibrationCase> {};

TEST_P(Calibration, CountsStepsUntilTheEndOfTheSpan) {
  const CalibrationCase& k = GetParam();
  win.clock.script = timesWithSeconds(k.seconds);
  win.form.zur41();
  // An empty script shows that the loop did not stop early; the count of reads shows that it did
  // not go on after the script ran out.
  EXPECT_TRUE(win.clock.script.empty()) << "the clock was read too few times";
  EXPECT_EQ(win.clock.reads, static_cast<int>(k.seconds.size())) << "read past the end";
  EXPECT_EQ(state().ClockStartDigit, k.startDigit);
  EXPECT_EQ(state().ClockAdjust, k.adjust);
  EXPECT_EQ(canvas().stars, k.steps);
  EXPECT_EQ(state().PauseUnit, static_cast<int>(k.steps * 2.5));
}

// The reading that ends the wait is the start, each later one draws a star, and the digit start +
// 4 - adjust ends the loop. Seconds 32 to 36 run from digit 2 to 6 in ten steps. A start on 6
// would end on 10, which is no digit, so adjust 1 makes it 9. Where the clock jumps from 8 to 10,
// the end digit 9 comes only with second 19, after 14 steps.
INSTANTIATE_TEST_SUITE_P(
    Clock, Calibration,
    ::testing::Values(
        CalibrationCase{"StartOnZero", {10, 10, 11, 12, 13, 14}, 0, 0, 5},
        CalibrationCase{
            "TenStepsGiveUnit25", {32, 32, 32, 33, 33, 34, 34, 35, 35, 35, 36}, 2, 0, 10},
        CalibrationCase{"WaitsWhileSevenEightOrNine", {7, 7, 8, 9, 20, 21, 22, 23, 24}, 0, 0, 4},
        CalibrationCase{"StartOnFiveEndsOnNine", {5, 5, 6, 7, 8, 9}, 5, 0, 5},
        CalibrationCase{"StartOnSixEndsOnNineToo", {6, 6, 7, 8, 9}, 6, 1, 4},
        CalibrationCase{"OneStepWhenTheSpanIsOverAtOnce", {1, 5}, 1, 0, 1},
        CalibrationCase{"SkippedEndWrapsToTheNextRound",
                        {5, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                        5,
                        0,
                        14}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, CalibrationReadsTheDigitTwoPlacesAfterTheSecondColon) {
  // A non-digit counts as 0; so does a time text too short to hold the digit.
  win.clock.script = {"12:34:5x", "9:9", "12:34:03", "1:02:04"};
  // The four texts read as 0, 0, 3 and 4: the first is the start, the last ends the span, so there
  // are three stars and 3 * 2.5 = 7.5 is cut to 7. The one-digit hour in the last text shows that
  // the place is counted from the colon.
  win.form.zur41();
  EXPECT_EQ(state().ClockStartDigit, 0);
  EXPECT_EQ(canvas().stars, 3);
  EXPECT_EQ(state().PauseUnit, 7);
}

TEST_F(ScreenTest, CalibrationDrawsNoStarWhileWaiting) {
  win.clock.script = timesWithSeconds({8, 9, 0, 1, 2, 3, 4});
  win.form.zur41();
  const auto& ops = canvas().ops;
  // The first star follows the third reading; the please-wait message comes before it.
  const auto firstStar = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) {
    return op.kind == DrawOp::Text && op.x == 0 && op.y == 0;
  });
  ASSERT_NE(firstStar, ops.end());
  const auto waitLine = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) {
    return op.kind == DrawOp::Text && op.y == 462 && op.text == msg::pleaseWait().line2;
  });
  // A message never drawn gives end(), which lies behind firstStar, so that case fails here as
  // well.
  EXPECT_LT(waitLine, firstStar);
  // The message is on the screen while the clock is waited for, before any star shows it.
  EXPECT_NE(std::find_if(waitLine, firstStar,
                         [](const DrawOp& op) { return op.kind == DrawOp::Present; }),
            firstStar);
  EXPECT_EQ(canvas().stars, 4);
}

// The indices of the first and last text ops at (x, y) with the given text.
std::pair<long, long> firstAndLast(const std::vector<DrawOp>& ops, int x, int y,
                                   const std::string& t) {
  // -1 means no match and would pass a "comes before" check, so callers first assert that the
  // index is not negative.
  long first = -1, last = -1;
  for (long i = 0; i < static_cast<long>(ops.size()); ++i)
    if (ops[i].kind == DrawOp::Text && ops[i].x == x && ops[i].y == y && ops[i].text == t) {
      if (first < 0) first = i;
      last = i;
    }
  return {first, last};
}

TEST_F(ScreenTest, FirstPaintCalibratesThenWelcomesOnTheWholeScreen) {
  // Start digit 0 and four more readings up to 4: four stars, and a unit of 4 * 2.5 = 10.
  win.clock.script = timesWithSeconds({40, 41, 42, 43, 44});
  win.form.FormPaint();
  const RecordingCanvas& c = canvas();

  const auto wait = firstAndLast(c.ops, 33, 462, msg::pleaseWait().line2);
  const auto stars = firstAndLast(c.ops, 0, 0, "*");
  const auto welcome = firstAndLast(c.ops, 33, 440, msg::welcome().line1);
  ASSERT_GE(wait.first, 0);
  ASSERT_GE(stars.first, 0);
  ASSERT_GE(welcome.first, 0);
  EXPECT_LT(wait.first, stars.first);
  EXPECT_LT(stars.second, welcome.first);
  EXPECT_EQ(c.stars, 4);
  EXPECT_EQ(state().PauseUnit, 10);

  EXPECT_EQ(c.textAt(33, 440, 26), msg::welcome().line1);
  EXPECT_EQ(c.textAt(33, 462, 26), msg::welcome().line2);
  EXPECT_EQ(c.textAt(33, 484, 26), msg::welcome().line3);
  EXPECT_EQ(state().MessageLine2, msg::welcome().line2);

  EXPECT_EQ(c.textAt(55, 66, 5), w("ПАРОМ"));
  EXPECT_EQ(lookAt(c, 55, 22), YellowOnGreen);
  EXPECT_EQ(c.textAt(242, 22, 17), w("Игрок      Компик"));
  EXPECT_EQ(c.textAt(11, 176, 19), w("¦^New ¦ Esc ¦Space¦"));
  EXPECT_EQ(c.textAt(22, 286, 17), w("¦А¦Б¦В¦Г¦Д¦Е¦Ж¦З¦"));
  EXPECT_TRUE(c.hasLine(16, 428, 335, 428));
  EXPECT_EQ(c.textAt(11, 418, 30), " " + std::string(28, '-') + " ");
  EXPECT_EQ(c.textAt(108, 529, 8), "Version ");

  EXPECT_EQ(state().CalibrationDone, 1);
  EXPECT_EQ(state().RedrawLegend, 0);
}

// The edition the front end gives the window decides the welcome's last line, and only that.
TEST_F(ScreenTest, WelcomeEndsWithTheCreditLineOfTheWindowsEdition) {
  RecordingCanvas c;
  FakeClock clock;
  FakeRandom random;
  CountingBeeper beeper;
  RecordingLifecycle lifecycle;
  TForm1 form(Platform{c, clock, random, beeper, lifecycle}, msg::Edition::Windows);
  form.FormCreate();
  clock.script = timesWithSeconds({40, 41, 42, 43, 44});
  form.FormPaint();
  EXPECT_EQ(c.textAt(33, 440, 26), msg::welcome().line1);
  EXPECT_EQ(c.textAt(33, 484, 26), msg::creditLine(msg::Edition::Windows));
}

TEST_F(ScreenTest, LaterPaintsRedrawWithoutCalibrating) {
  // The only reading after the start is already on the end digit: one star, and 2.5 cut to a unit
  // of 2.
  win.clock.script = timesWithSeconds({40, 44});
  win.form.FormPaint();
  const double unit = state().PauseUnit;
  canvas().clearLog();
  const int reads = win.clock.reads;

  win.form.FormPaint();
  EXPECT_EQ(win.clock.reads, reads);
  EXPECT_EQ(canvas().stars, 0);
  EXPECT_EQ(state().PauseUnit, unit);
  EXPECT_EQ(canvas().textAt(11, 176, 19), w("¦^New ¦ Esc ¦Space¦")) << "the legend is redrawn";
  EXPECT_EQ(canvas().textAt(33, 440, 26), msg::welcome().line1);
  EXPECT_EQ(state().RedrawLegend, 0);
}

// The whole list is read for the first game's welcome only once the first picture is shown,
// so reading it does not hold that picture back; what it finds is still told.
TEST(ScreenWithShortWordList, FirstPictureComesBeforeTheListIsReadWhole) {
  WordListDir dir(std::vector<std::string>(500, w("КНИГА")));
  FakeWindow win;
  // Starts as true so that a paint which never presents fails the test too.
  bool readAtFirstPicture = true;
  win.canvas.onPresent = [&](int presents) {
    if (presents == 1) readAtFirstPicture = win.form.State.WordListReport.has_value();
  };
  win.form.FormCreate();
  win.clock.script = timesWithSeconds({0, 4});
  win.form.FormPaint();
  EXPECT_FALSE(readAtFirstPicture);
  const msg::Message m = msg::wordListProblem(win.form.wordListReport());
  EXPECT_EQ(win.form.wordListReport().problem, WordListCheck::Problem::TooFewLines);
  EXPECT_EQ(win.canvas.textAt(33, 462, 26), m.line2);
  EXPECT_EQ(win.form.State.MessageLine2, m.line2);
}

TEST(ScreenWithoutWordList, FirstPaintSaysTheWordListIsMissing) {
  WordListDir empty;
  FakeWindow win;
  win.form.FormCreate();
  win.clock.script = timesWithSeconds({0, 4});
  win.form.FormPaint();
  const auto& m = msg::wordListMissing();
  EXPECT_EQ(win.canvas.textAt(33, 440, 26), m.line1);
  EXPECT_EQ(win.canvas.textAt(33, 462, 26), m.line2);
  EXPECT_EQ(win.canvas.textAt(33, 484, 26), m.line3);
  EXPECT_EQ(win.form.State.MessageLine1, m.line1);
}

}  // namespace
}  // namespace zurvo
