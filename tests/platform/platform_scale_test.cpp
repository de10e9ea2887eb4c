// The factor a high-density desktop asks for, from GDK_SCALE and the X resource Xft.dpi.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/sdl/DesktopScale.h"

namespace zurvo::sdl {
namespace {

struct ScaleCase {
  const char* name;
  const char* gdkScale;  // nullptr: not set
  const char* resources;
  int scale;  // 0: the settings say nothing
  friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class DesktopScaleSettings : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(DesktopScaleSettings, GiveTheWholeFactor) {
  EXPECT_EQ(scaleFromSettings(GetParam().gdkScale, GetParam().resources), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DesktopScaleSettings,
    ::testing::Values(
        ScaleCase{"Nothing", nullptr, "", 0},
        ScaleCase{"OtherResourcesOnly", nullptr, "Xft.antialias:\t1\nXcursor.size:\t24\n", 0},
        ScaleCase{"Dpi96", nullptr, "Xft.dpi:\t96\n", 1},
        ScaleCase{"Dpi143", nullptr, "Xft.dpi:\t143\n", 1},
        ScaleCase{"Dpi144", nullptr, "Xft.dpi:\t144\n", 2},
        ScaleCase{"Dpi192", nullptr, "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", 2},
        ScaleCase{"Dpi288", nullptr, "Xft.dpi: 288", 3},
        ScaleCase{"DpiWithFraction", nullptr, "Xft.dpi:\t191.5\n", 2},
        ScaleCase{"NoDpiNumber", nullptr, "Xft.dpi:\thigh\n", 0},
        ScaleCase{"SimilarNameIsNotIt", nullptr, "Xft.dpiX:\t192\n", 0},
        ScaleCase{"GdkScaleFirst", "2", "Xft.dpi:\t96\n", 2},
        ScaleCase{"GdkScaleOne", "1", "Xft.dpi:\t192\n", 1}, ScaleCase{"GdkScaleThree", "3", "", 3},
        // A value that is no whole number of at least 1 is ignored.
        ScaleCase{"GdkScaleEmpty", "", "Xft.dpi:\t192\n", 2},
        ScaleCase{"GdkScaleZero", "0", "Xft.dpi:\t192\n", 2},
        ScaleCase{"GdkScaleFraction", "1.5", "", 0}, ScaleCase{"GdkScaleWord", "two", "", 0},
        // No window of ten thousand pixels for a typo.
        ScaleCase{"GdkScaleHuge", "100", "", 8},
        // Past any screen or past what the number's type holds: the factor 1, converted
        // without overflow.
        ScaleCase{"DpiPastAnyScreen", nullptr, "Xft.dpi:\t1e10\n", 1},
        ScaleCase{"DpiPastDouble", nullptr, "Xft.dpi:\t1e999\n", 1},
        ScaleCase{"DpiInfinite", nullptr, "Xft.dpi:\tinf\n", 1},
        ScaleCase{"DpiNotANumber", nullptr, "Xft.dpi:\tnan\n", 1},
        ScaleCase{"GdkScalePastLong", "99999999999999999999999", "Xft.dpi:\t192\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The window of 440 × 550 at (192, 122), enlarged no more than the screen's free area allows.
struct FitCase {
  const char* name;
  int wanted;
  ScreenArea usable;
  int scale;
  friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class DesktopScaleFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(DesktopScaleFit, TakesTheLargestFactorThatFits) {
  EXPECT_EQ(fittingScale(GetParam().wanted, 192, 122, 440, 550, GetParam().usable),
            GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DesktopScaleFit,
    ::testing::Values(
        FitCase{"PlainStaysPlainOnATinyScreen", 1, {0, 0, 640, 480}, 1},
        FitCase{"TwoOn1280x1024IsTooTall", 2, {0, 0, 1280, 1024}, 1},
        FitCase{"TwoOn2048x1536", 2, {0, 0, 2048, 1536}, 2},
        // Exactly to the edge fits; one pixel less does not.
        FitCase{"TwoToTheLastRow", 2, {0, 0, 1072, 1222}, 2},
        FitCase{"TwoOneRowShort", 2, {0, 0, 1072, 1221}, 1},
        FitCase{"TwoOneColumnShort", 2, {0, 0, 1071, 1222}, 1},
        // A panel along the bottom takes rows the window would need.
        FitCase{"PanelAtTheBottom", 2, {0, 0, 2560, 1200}, 1},
        FitCase{"ThreeFallsToTwo", 3, {0, 0, 2560, 1440}, 2},
        FitCase{"ThreeOn4k", 3, {0, 0, 3840, 2160}, 3},
        // The window's corner outside the free area (a panel at the top): nothing larger fits.
        FitCase{"CornerUnderATopPanel", 2, {0, 130, 3840, 2030}, 1},
        // A second screen to the right: its free area does not hold the corner at (192, 122).
        FitCase{"AreaOfAnotherScreen", 2, {2048, 0, 2048, 1536}, 1},
        FitCase{"HugeFactorNoOverflow", 8, {0, 0, 2048, 1536}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zurvo::sdl
