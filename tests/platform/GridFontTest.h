// A test suite that opens the grid font once for all its tests, as the program does at start.
#pragma once

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "platform/sdl/FontLookup.h"

namespace zurvo::sdl {

class GridFontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const auto file = findGridFont();
    ASSERT_TRUE(file) << "no grid font installed (fonts-liberation)";
    font_ = openGridFont(*file);
    ASSERT_NE(font_, nullptr);
  }
  static void TearDownTestSuite() {
    TTF_CloseFont(font_);
    font_ = nullptr;
    TTF_Quit();
  }

  static inline TTF_Font* font_ = nullptr;
};

}  // namespace zurvo::sdl
