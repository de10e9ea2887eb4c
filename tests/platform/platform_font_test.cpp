// Which faces the grid accepts.
#include <gtest/gtest.h>

#include "platform/sdl/FontLookup.h"

namespace zurvo::sdl {
namespace {

struct FaceCase {
  const char* name;
  int spacing;  // -1: not given
  FcChar32 firstChar, lastChar;  // the characters the face holds
  bool serves;
};

class GridFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(GridFace, ServesOnlyWhenFixedPitchWithCyrillicCapitals) {
  const auto& c = GetParam();
  FcPattern* face = FcPatternCreate();
  if (c.spacing >= 0) FcPatternAddInteger(face, FC_SPACING, c.spacing);
  FcCharSet* chars = FcCharSetCreate();
  for (FcChar32 ch = c.firstChar; ch <= c.lastChar; ++ch) FcCharSetAddChar(chars, ch);
  FcPatternAddCharSet(face, FC_CHARSET, chars);
  EXPECT_EQ(servesGrid(face), c.serves);
  FcCharSetDestroy(chars);
  FcPatternDestroy(face);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, GridFace,
    ::testing::Values(FaceCase{"MonoWithCyrillic", FC_MONO, 0x20, 0x45F, true},
                      FaceCase{"ProportionalWithCyrillic", FC_PROPORTIONAL, 0x20, 0x45F, false},
                      FaceCase{"DualWidth", FC_DUAL, 0x20, 0x45F, false},
                      FaceCase{"SpacingUnknown", -1, 0x20, 0x45F, false},
                      FaceCase{"MonoLatinOnly", FC_MONO, 0x20, 0x17F, false},
                      // Я (0x42F) missing: the capitals must all be there.
                      FaceCase{"MonoWithoutYa", FC_MONO, 0x20, 0x42E, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridFont, CourierNewAnswersWithAFaceThatServes) {
  const auto file = findGridFont();
  ASSERT_TRUE(file) << "no fixed-pitch font with Cyrillic installed (fonts-liberation)";
  EXPECT_FALSE(file->path.empty());
}

}  // namespace
}  // namespace zurvo::sdl
