// The path shapes of the computer's search, as small pictures in code page 866 box-drawing
// bytes. Each shape set draws picture number ShapeNumber into ShapeRows[1..3]; past its
// last picture it answers PicturesUsedUp (the next operation of the same length takes over)
// or, for the last operation of a length, ShapesUsedUp (all shapes of the length are used up).
//
// Symbols (the bytes are only compared, never drawn):
//   start, the trial cell:  ╣ B9  ╦ CB  ╩ CA  ═ CD  ╝ BC  ╗ BB  ╚ C8
//   path, a letter before:  ─ C4  └ C0  │ B3  ┌ DA  ┐ BF  ┘ D9
//   end, the first letter:  ├ C3  ┬ C2  ┴ C1  ┤ B4
// The walk over a picture is in PatternGeneration.cpp.
#include <array>
#include <span>

#include "computer/Search.h"

namespace zurvo {

namespace {

// Rows 1..3 of a picture; unused rows are empty.
using Picture = std::array<const char*, 3>;

// --- Three letters ---
constexpr Picture Three01[] = {
    {"\xC3\xC4\xB9", "", ""},      // 1  ├─╣
    {"\xC3\xCD\xB4", "", ""},      // 2  ├═┤
    {"\x20\xC2", "\xC3\xBC", ""},  // 3  ·┬ / ├╝
};
constexpr Picture Three02[] = {
    {"\xC2", "\xC0\xB9", ""},  // 4  ┬ / └╣
};

// --- Four letters ---
constexpr Picture Four11[] = {
    {"\xC3\xC4\xC4\xB9", "", ""},  // 1  ├──╣
    {"\xC3\xC4\xCD\xB4", "", ""},  // 2  ├─═┤
};
constexpr Picture Four12[] = {
    {"\xC2", "\xC0\xC4\xB9", ""},      // 3   ┬ / └─╣
    {"\xC3\xBF", "\x20\xC0\xB9", ""},  // 4   ├┐ / ·└╣
    {"\xC2", "\xB3", "\xC0\xB9"},      // 5   ┬ / │ / └╣
    {"\xDA\xB4", "\xC0\xB9", ""},      // 6   ┌┤ / └╣
    {"\xC2", "\xC0\xCD\xB4", ""},      // 7   ┬ / └═┤
    {"\xC3\xBF", "\x20\xC8\xB4", ""},  // 8   ├┐ / ·╚┤
    {"\xC2", "\xB3", "\xC8\xB4"},      // 9   ┬ / │ / ╚┤
    {"\xDA\xB4", "\xC8\xB4", ""},      // 10  ┌┤ / ╚┤
};

// --- Five letters ---
constexpr Picture Five20[] = {
    {"\xC3\xC4\xC4\xC4\xB9", "", ""},  // 1  ├───╣
    {"\xC3\xC4\xC4\xCD\xB4", "", ""},  // 2  ├──═┤
};
constexpr Picture Five21[] = {
    {"\x20\x20\x20\xCB", "\xC3\xC4\xC4\xD9", ""},  // 3   ···╦ / ├──┘
    {"\xC2\x20\xCB", "\xC0\xC4\xD9", ""},          // 4   ┬·╦ / └─┘
    {"\xC2", "\xC0\xC4\xBF", "\x20\x20\xCA"},      // 5   ┬ / └─┐ / ··╩
    {"\xC3\xBF\xCB", "\x20\xC0\xD9", ""},          // 6   ├┐╦ / ·└┘
    {"\xC3\xBF", "\x20\xC0\xC4\xB9", ""},          // 7   ├┐ / ·└─╣
    {"\xC3\xBF", "\x20\xC0\xBF", "\x20\x20\xCA"},  // 8   ├┐ / ·└┐ / ··╩
    {"\xC2", "\xB3\xCB", "\xC0\xD9"},              // 9   ┬ / │╦ / └┘
    {"\xC2", "\xB3", "\xC0\xC4\xB9"},              // 10  ┬ / │ / └─╣
    {"\xDA\xB4", "\xC0\xC4\xB9", ""},              // 11  ┌┤ / └─╣
    {"\xC3\xC4\xC4\xBF", "\x20\x20\x20\xCA", ""},  // 12  ├──┐ / ···╩
    {"\xC3\xC4\xBF\x20", "\x20\x20\xC0\xB9", ""},  // 13  ├─┐· / ··└╣
    {"\xC2", "\xC0\xC4\xC4\xB9", ""},              // 14  ┬ / └──╣
};
constexpr Picture Five22[] = {
    {"\x20\x20\x20\xC2", "\xC3\xC4\xC4\xBC", ""},  // 15  ···┬ / ├──╝
    {"\xC2\x20\xC2", "\xC0\xC4\xBC", ""},          // 16  ┬·┬ / └─╝
    {"\xC2", "\xC0\xC4\xBB", "\x20\x20\xC1"},      // 17  ┬ / └─╗ / ··┴
    {"\xC3\xBF\xC2", "\x20\xC0\xBC", ""},          // 18  ├┐┬ / ·└╝
    {"\xC3\xBF", "\x20\xC0\xCD\xB4", ""},          // 19  ├┐ / ·└═┤
    {"\xC3\xBF", "\x20\xC0\xBB", "\x20\x20\xC1"},  // 20  ├┐ / ·└╗ / ··┴
    {"\xC2", "\xB3\xC2", "\xC0\xBC"},              // 21  ┬ / │┬ / └╝
    {"\xC2", "\xB3", "\xC0\xCD\xB4"},              // 22  ┬ / │ / └═┤
    {"\xDA\xB4", "\xC0\xCD\xB4", ""},              // 23  ┌┤ / └═┤
    {"\xC3\xC4\xBF", "\x20\x20\xC8\xB4", ""},      // 24  ├─┐ / ··╚┤
    {"\xDA\xB4", "\xC0\xBF", "\x20\xCA"},          // 25  ┌┤ / └┐ / ·╩
    {"\xC2", "\xC0\xC4\xCD\xB4", ""},              // 26  ┬ / └─═┤
    {"\xC2", "\xB3", "\xC8\xC4\xB4"},              // 27  ┬ / │ / ╚─┤
};

// Empties picture rows 1..3, then draws picture ShapeNumber of `pictures`, or answers
// `pastLast` when the number lies beyond them.
void drawPicture(SearchLists& l, std::span<const Picture> pictures, int pastLast) {
  for (int row = 1; row <= 3; ++row) l.ShapeRows[row].clear();
  const int count = static_cast<int>(pictures.size());
  if (l.ShapeNumber > count) {
    l.ShapeNumber = pastLast;
    return;
  }
  if (l.ShapeNumber < 1) return;
  const Picture& picture = pictures[static_cast<std::size_t>(l.ShapeNumber - 1)];
  for (int row = 1; row <= 3; ++row) l.ShapeRows[row] = picture[static_cast<std::size_t>(row - 1)];
}

constexpr ShapeSet ThreeSets[] = {ShapeSet::Three01, ShapeSet::Three02};
constexpr ShapeSet FourSets[] = {ShapeSet::Four11, ShapeSet::Four12};
constexpr ShapeSet FiveSets[] = {ShapeSet::Five20, ShapeSet::Five21, ShapeSet::Five22};

}  // namespace

void drawShape(SearchLists& l, ShapeSet set) {
  switch (set) {
    case ShapeSet::Three01: return drawPicture(l, Three01, PicturesUsedUp);
    case ShapeSet::Three02: return drawPicture(l, Three02, ShapesUsedUp);
    case ShapeSet::Four11: return drawPicture(l, Four11, PicturesUsedUp);
    case ShapeSet::Four12: return drawPicture(l, Four12, ShapesUsedUp);
    case ShapeSet::Five20: return drawPicture(l, Five20, PicturesUsedUp);
    case ShapeSet::Five21: return drawPicture(l, Five21, PicturesUsedUp);
    case ShapeSet::Five22: return drawPicture(l, Five22, ShapesUsedUp);
  }
}

std::span<const ShapeSet> shapeSetsOf(int length) {
  switch (length) {
    case 3: return ThreeSets;
    case 4: return FourSets;
    case 5: return FiveSets;
    default: return {};
  }
}

}  // namespace zurvo
