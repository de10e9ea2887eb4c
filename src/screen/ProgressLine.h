// The progress line of the computer's search, one text row above the message panel: it is
// cleared to black, then filled with one red "Ш" on green per field cell as the search goes.
#pragma once

namespace zurvo::progress {

inline constexpr int Y = 396;
inline constexpr int LineX = 29;       // the cleared line starts here
inline constexpr int LineMarks = 26;   // as wide as a panel line
inline constexpr int FirstMarkX = 18;  // the i-th mark of a pass stands at 11·i + 7
inline constexpr char Mark = '\xD8';   // "Ш"

}  // namespace zurvo::progress
