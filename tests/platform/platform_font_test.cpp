// Which faces the grid accepts: fontconfig must list the Cyrillic capitals, and the face itself
// must draw every letter the screen shows one character cell wide.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "platform/sdl/FontLookup.h"

namespace zurvo::sdl {
namespace {

struct CharsetCase {
  const char* name;
  FcChar32 firstChar, lastChar;  // the characters the face holds
  bool holds;
};

class GridCharset : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(GridCharset, NeedsAllCyrillicCapitals) {
  const auto& c = GetParam();
  FcPattern* face = FcPatternCreate();
  FcCharSet* chars = FcCharSetCreate();
  for (FcChar32 ch = c.firstChar; ch <= c.lastChar; ++ch) FcCharSetAddChar(chars, ch);
  FcPatternAddCharSet(face, FC_CHARSET, chars);
  EXPECT_EQ(holdsCyrillicCapitals(face), c.holds);
  FcCharSetDestroy(chars);
  FcPatternDestroy(face);
}

INSTANTIATE_TEST_SUITE_P(Faces, GridCharset,
                         ::testing::Values(CharsetCase{"WithCyrillic", 0x20, 0x45F, true},
                                           CharsetCase{"LatinOnly", 0x20, 0x17F, false},
                                           // Я (0x42F) missing: the capitals must all be there.
                                           CharsetCase{"WithoutYa", 0x20, 0x42E, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class GridFont : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_F(GridFont, CourierNewAnswersWithAFaceThatServes) {
  const auto file = findGridFont();
  ASSERT_TRUE(file) << "no fixed-pitch font with Cyrillic installed (fonts-liberation)";
  TTF_Font* font = openGridFont(*file);
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(hasGridAdvance(font));
  TTF_CloseFont(font);
}

// Faces of fonts-liberation, which the game depends on: only the fixed-pitch one serves, however
// fontconfig describes the others.
TEST_F(GridFont, TheFaceItselfDecides) {
  const std::string dir = "/usr/share/fonts/truetype/liberation/";
  TTF_Font* mono = openGridFont({dir + "LiberationMono-Regular.ttf", 0});
  ASSERT_NE(mono, nullptr);
  TTF_CloseFont(mono);
  for (const char* proportional : {"LiberationSans-Regular.ttf", "LiberationSerif-Regular.ttf"})
    EXPECT_EQ(openGridFont({dir + proportional, 0}), nullptr) << proportional;
  // At a size where W and Ж are one cell wide, a proportional face still fails on other letters.
  TTF_Font* sans = TTF_OpenFont((dir + "LiberationSans-Regular.ttf").c_str(), 16);
  ASSERT_NE(sans, nullptr);
  EXPECT_FALSE(hasGridAdvance(sans));
  TTF_CloseFont(sans);
}

}  // namespace
}  // namespace zurvo::sdl
