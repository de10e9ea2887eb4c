// Where the pieces of the screen stand, in pixels of the 440 × 550 client area. The drawing
// (screen/) and the mouse (player/Mouse.cpp) read the same numbers, so that a click hits what
// is drawn under it. The board's place is the game state's BoardRowOffset and BoardColOffset,
// which screen/Grid.h turns into pixels and back.
#pragma once

#include "platform/Platform.h"

namespace zurvo::layout {

// The key legend: its text lines one text row apart from (11, 154); the five boxes lie between
// the lines drawn through its hyphens and bars, in two bands.
inline constexpr int LegendTextX = 11;
inline constexpr int LegendTextY = 154;
inline constexpr int LegendLeft = 16;
inline constexpr int LegendRight = 214;
inline constexpr int LegendTop = 164;
inline constexpr int LegendMiddle = 208;  // between the upper and the lower band
inline constexpr int LegendBottom = 252;
inline constexpr int NewEscDivider = 82;       // upper band: New | Esc
inline constexpr int EscSpaceDivider = 148;    // upper band: Esc | Space
inline constexpr int SoundLevelDivider = 104;  // lower band: Sound | Level

// The alphabet: four rows of eight letters, one text row apart from (22, 286), each letter
// after a bar; letter k of a row stands in text column AlphabetFirstCol + 2k.
inline constexpr int AlphabetX = 22;
inline constexpr int AlphabetY = 286;
inline constexpr int AlphabetRows = 4;
inline constexpr int AlphabetRowLetters = 8;
inline constexpr int AlphabetFirstRow = AlphabetY / LineHeight;     // text row 13
inline constexpr int AlphabetFirstCol = AlphabetX / CharWidth + 1;  // text column 3
inline constexpr int AlphabetLastCol = AlphabetFirstCol + 2 * (AlphabetRowLetters - 1);

// The message panel: its three lines inside a frame of text lines, one text row apart from
// (11, 418).
inline constexpr int PanelX = 33;
inline constexpr int PanelLine1Y = 440;
inline constexpr int PanelLine2Y = PanelLine1Y + LineHeight;
inline constexpr int PanelLine3Y = PanelLine2Y + LineHeight;
inline constexpr int PanelFrameX = 11;
inline constexpr int PanelFrameTopY = PanelLine1Y - LineHeight;
inline constexpr int PanelFrameBottomY = PanelLine3Y + LineHeight;

}  // namespace zurvo::layout
