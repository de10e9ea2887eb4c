// Where the pieces of the screen stand, in pixels of the 440 × 550 client area. The drawing
// (screen/), the mouse (player/Mouse.cpp) and the computer's turn (its progress line) read the
// same numbers, so that a click hits what is drawn under it. Most pieces stand on the character
// grid (text column k at x = 11k, text row m at y = 22m); the lines that close the boxes run
// through the middle of the hyphens and bars, and the version line and the progress line stand
// off the grid.
#pragma once

#include "platform/Platform.h"

namespace zurvo::layout {

// The board: field cell (r, c) at text column BoardColOffset + c and text row
// BoardRowOffset + r, which puts the field's top left cell (2, 2) at (55, 22). The window's
// creation copies the offsets into the game state, where screen/Grid.h reads them.
inline constexpr int BoardRowOffset = -1;
inline constexpr int BoardColOffset = 3;

// The word columns under their header: word i of a side one text row below the header per i.
inline constexpr int WordsHeaderY = LineHeight;
inline constexpr int PlayerWordsX = 242;    // "Игрок" of the header, and the player's words
inline constexpr int ComputerWordsX = 363;  // "Компик" of the header, and the computer's words
inline constexpr int WordsHeaderX = PlayerWordsX;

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
// The sound setting's mark: the "^" of "^Sound", one character into the legend's fourth line.
inline constexpr int SoundMarkX = LegendTextX + CharWidth;
inline constexpr int SoundMarkY = LegendTextY + 3 * LineHeight;

// A horizontal line from (x1, y) to (x2, y).
struct Underline {
  int x1, x2, y;
};
// The key letters' underlines: under the N of "^New", the S of "^Sound" and the L of "^Level",
// each on the last pixel row but one of its text line.
inline constexpr Underline NewUnderline{33, 43, 196};
inline constexpr Underline SoundUnderline{33, 43, 240};
inline constexpr Underline LevelUnderline{122, 132, 240};

// The alphabet: four rows of eight letters, one text row apart from (22, 286), each letter
// after a bar; letter k of a row stands in text column AlphabetFirstCol + 2k.
inline constexpr int AlphabetX = 22;
inline constexpr int AlphabetY = 286;
inline constexpr int AlphabetRows = 4;
inline constexpr int AlphabetRowLetters = 8;
inline constexpr int AlphabetFirstRow = AlphabetY / LineHeight;     // text row 13
inline constexpr int AlphabetFirstCol = AlphabetX / CharWidth + 1;  // text column 3
inline constexpr int AlphabetLastCol = AlphabetFirstCol + 2 * (AlphabetRowLetters - 1);
// The alphabet's grid of thin lines: its outline, a column line through every bar (one letter
// and its bar apart) and a row line between each two rows.
inline constexpr int AlphabetGridLeft = 27;
inline constexpr int AlphabetGridRight = 203;
inline constexpr int AlphabetGridTop = 281;
inline constexpr int AlphabetGridBottom = 377;
inline constexpr int AlphabetGridColumnStep = 2 * CharWidth;
inline constexpr int AlphabetGridFirstRowLine = 307;
inline constexpr int AlphabetGridLastRowLine = 351;

// The progress line of the computer's search, one text row above the message panel: cleared
// to black from LineX, then filled with one mark per field cell as the search goes.
inline constexpr int ProgressY = 396;
inline constexpr int ProgressLineX = 29;       // the cleared line starts here
inline constexpr int ProgressLineMarks = 26;   // as wide as a panel line
inline constexpr int ProgressFirstMarkX = 18;  // the i-th mark of a pass stands at 11·i + 7
inline constexpr char ProgressMark = '\xD8';   // "Ш"

// The message panel: its three lines inside a frame of text lines, one text row apart from
// (11, 418), each side of the frame 28 characters long; thin lines close the frame.
inline constexpr int PanelX = 33;
inline constexpr int PanelLine1Y = 440;
inline constexpr int PanelLine2Y = PanelLine1Y + LineHeight;
inline constexpr int PanelLine3Y = PanelLine2Y + LineHeight;
inline constexpr int PanelFrameX = 11;
inline constexpr int PanelFrameTopY = PanelLine1Y - LineHeight;
inline constexpr int PanelFrameBottomY = PanelLine3Y + LineHeight;
inline constexpr int PanelFrameInside = 28;
inline constexpr int PanelBoxLeft = 16;
inline constexpr int PanelBoxRight = 335;
inline constexpr int PanelBoxTop = 428;
inline constexpr int PanelBoxBottom = 516;

// The version line under the panel, off the grid.
inline constexpr int VersionX = 108;
inline constexpr int VersionY = 529;

}  // namespace zurvo::layout
