// The key legend, the on-screen alphabet and the message panel frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "Fakes.h"
#include "platform/Encoding.h"
#include "screen_fixture.h"

namespace zurvo {
namespace {

using namespace testing;

// The frame character as one byte in the screen's encoding, so string sizes and substr count
// characters.
const std::string Bar = w("¦");

TEST_F(ScreenTest, LegendAndFrameTexts) {
  win.form.zur42();
  const RecordingCanvas& c = canvas();
  // 30 characters in all, the same width as the side rows, so both span the panel from x = 11.
  const std::string edge = " " + std::string(28, '-') + " ";
  const std::string side = Bar + std::string(28, ' ') + Bar;
  EXPECT_EQ(c.textAt(11, 418, 30), edge);
  EXPECT_EQ(c.textAt(11, 440, 30).substr(0, 1), Bar);  // the message lines cover the inside
  EXPECT_EQ(c.textAt(11, 506, 30), edge);
  EXPECT_EQ(c.textAt(11, 154, 19), " ----- ----- ----- ");
  EXPECT_EQ(c.textAt(11, 176, 19), w("¦^New ¦ Esc ¦Space¦"));
  EXPECT_EQ(c.textAt(11, 198, 19), " ----- - --- ----- ");
  EXPECT_EQ(c.textAt(11, 220, 19), w("¦^Sound ¦^Level 5 ¦"));
  EXPECT_EQ(c.textAt(11, 242, 19), " ------- --------- ");
  EXPECT_EQ(static_cast<unsigned char>(Bar[0]), 0xA6);

  // The message line at y = 462 is drawn over this row's blanks, so the finished screen cannot
  // show the whole side text; the drawing log still holds it.
  bool sawSide = false;
  for (const auto& op : c.texts()) sawSide |= op.x == 11 && op.y == 462 && op.text == side;
  EXPECT_TRUE(sawSide);
}

// The alphabet is four rows of eight letters, 22 pixels apart both ways, each with a bar one
// character to its left. Letter 31 stands at x = 33 + 22 * 7 = 187, y = 286 + 22 * 3 = 352. The
// codes 0xC0 to 0xDF are А to Я in Windows-1251, which has Ё outside that run.
TEST_F(ScreenTest, AlphabetLettersStandInTheirGridCells) {
  win.form.zur42();
  for (int k = 0; k < 32; ++k) {
    const int x = 33 + 22 * (k % 8), y = 286 + 22 * (k / 8);
    EXPECT_EQ(static_cast<unsigned char>(canvas().at(x, y).ch), 0xC0 + k) << "letter " << k;
    EXPECT_EQ(canvas().at(x - 11, y).ch, Bar[0]);
  }
  EXPECT_EQ(canvas().textAt(22, 352, 17), w("¦Ш¦Щ¦Ъ¦Ы¦Ь¦Э¦Ю¦Я¦"));
  // А lies between the grid lines x = 27 and 49, y = 281 and 307.
  EXPECT_TRUE(canvas().hasLine(27, 281, 27, 377));
  EXPECT_TRUE(canvas().hasLine(49, 281, 49, 377));
  EXPECT_TRUE(canvas().hasLine(27, 307, 203, 307));
}

struct SettingCase {
  const char* name;
  const char* level;
  int soundOn;
  // The whole text row at y = 220, converted with w() before the comparison.
  const char* line220;
  // The colour of the ^ before Sound: red with the sound off, lime with it on.
  Color mark;
};

class LegendSettings : public ScreenTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(LegendSettings, LevelAndSoundMarkFollowTheSettings) {
  state().Level = GetParam().level;
  state().SoundOn = static_cast<std::uint8_t>(GetParam().soundOn);
  // The settings reach the screen only through a legend redraw, which zur40 skips unless it is
  // asked for.
  state().RedrawLegend = true;
  win.form.zur40();
  EXPECT_EQ(canvas().textAt(11, 220, 19), w(GetParam().line220));
  EXPECT_EQ(canvas().at(22, 220).ch, '^');
  EXPECT_EQ(canvas().at(22, 220).font, GetParam().mark);
  // The row starts at x = 11 and the second ^ is its tenth character, so it stands at 11 + 9 * 11
  // = 110.
  EXPECT_EQ(canvas().at(110, 220).ch, '^');
  EXPECT_EQ(canvas().at(110, 220).font, colors::White);  // the ^ of ^Level stays white
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegendSettings,
    ::testing::Values(SettingCase{"AtStart", "5", 0, "¦^Sound ¦^Level 5 ¦", colors::Red},
                      SettingCase{"LevelFour", "4", 0, "¦^Sound ¦^Level 4 ¦", colors::Red},
                      SettingCase{"SoundOn", "5", 1, "¦^Sound ¦^Level 5 ¦", colors::Lime}),
    [](const auto& info) { return std::string(info.param.name); });

// The pixels of axis-parallel lines, ends included.
using Pixels = std::set<std::pair<int, int>>;
// Takes the ends in either order. A slanted line would fill its whole bounding rectangle, so the
// exact comparison below first asserts that each line is horizontal or vertical.
void addSegment(Pixels& px, int x1, int y1, int x2, int y2) {
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) px.insert({x, y});
}
// Neighbouring sides share their corner pixels; the set keeps each once.
void addBox(Pixels& px, int left, int top, int right, int bottom) {
  addSegment(px, left, top, right, top);
  addSegment(px, right, top, right, bottom);
  addSegment(px, right, bottom, left, bottom);
  addSegment(px, left, bottom, left, top);
}
// Keeps a failure message short: at most eight pixels in order of x, then y, and the total count
// once there is a ninth.
std::string describe(const Pixels& px) {
  std::ostringstream s;
  int n = 0;
  for (const auto& [x, y] : px) {
    if (n++ == 8) return s.str() + " ... (" + std::to_string(px.size()) + " in all)";
    s << " (" << x << ',' << y << ')';
  }
  return s.str();
}

// What the thin lines show, whatever their order and however they are split: the legend's
// outline, its middle line and dividers, the alphabet's grid, the panel's frame and the three
// key underlines, each pixel white, and nothing else.
TEST_F(ScreenTest, LegendLinesShowTheBoxesTheGridTheFrameAndTheUnderlines) {
  win.form.zur42();
  Pixels want;
  addBox(want, 16, 164, 214, 252);
  addSegment(want, 16, 208, 214, 208);
  addSegment(want, 82, 164, 82, 208);
  addSegment(want, 148, 164, 148, 208);
  addSegment(want, 104, 208, 104, 252);
  addBox(want, 27, 281, 203, 377);
  // Seven inner verticals, x = 49 to 181, split the width of 176 into eight columns of 22.
  for (int x = 49; x < 203; x += 22) addSegment(want, x, 281, x, 377);
  // Listed one by one because the spacing is uneven: the top and bottom rows are 26 pixels high,
  // the two between them 22.
  for (int y : {307, 329, 351}) addSegment(want, 27, y, 203, y);
  addBox(want, 16, 428, 335, 516);
  // The underlines are 11 pixels long, one character, and lie 20 below the top of their text row:
  // under the N of ^New, the S of ^Sound and the L of ^Level.
  addSegment(want, 33, 196, 43, 196);
  addSegment(want, 33, 240, 43, 240);
  addSegment(want, 122, 240, 132, 240);

  Pixels drawn;
  for (const auto& l : canvas().lines) {
    EXPECT_EQ(l.pen, colors::White) << l.x1 << ',' << l.y1 << " to " << l.x2 << ',' << l.y2;
    ASSERT_TRUE(l.x1 == l.x2 || l.y1 == l.y2) << "a slanted line";
    addSegment(drawn, l.x1, l.y1, l.x2, l.y2);
  }
  Pixels missing, extra;
  // Both differences are needed for equality: one finds gaps, the other stray pixels.
  // set_difference requires sorted ranges, which std::set provides.
  std::set_difference(want.begin(), want.end(), drawn.begin(), drawn.end(),
                      std::inserter(missing, missing.end()));
  std::set_difference(drawn.begin(), drawn.end(), want.begin(), want.end(),
                      std::inserter(extra, extra.end()));
  EXPECT_TRUE(missing.empty()) << "not drawn:" << describe(missing);
  EXPECT_TRUE(extra.empty()) << "drawn besides:" << describe(extra);
}

// Each box of the legend, the mouse's click area for its key, is closed by lines all round and
// holds its label inside.
struct DrawnBox {
  const char* name;
  int left, top, right, bottom;  // the lines round the box
  int labelX, labelY;            // the label's first character
  const char* label;
};

class DrawnLegendBoxes : public ScreenTest, public ::testing::WithParamInterface<DrawnBox> {};

// An outline pixel may come from any line, so a side shared by two boxes, such as x = 82 between
// New and Esc, needs drawing only once.
TEST_P(DrawnLegendBoxes, AreClosedAndHoldTheirLabel) {
  const DrawnBox& b = GetParam();
  win.form.zur42();
  Pixels drawn;
  for (const auto& l : canvas().lines) addSegment(drawn, l.x1, l.y1, l.x2, l.y2);
  Pixels outline;
  addBox(outline, b.left, b.top, b.right, b.bottom);
  for (const auto& p : outline)
    ASSERT_TRUE(drawn.count(p)) << "gap in the outline at (" << p.first << ',' << p.second << ')';
  const std::string label = w(b.label);
  EXPECT_EQ(canvas().textAt(b.labelX, b.labelY, static_cast<int>(label.size())), label);
  // The label's end in pixels. For Space it is 154 + 5 * 11 = 209, within the right side at 214.
  const int labelRight = b.labelX + static_cast<int>(label.size()) * CharWidth;
  EXPECT_TRUE(b.left < b.labelX && labelRight <= b.right) << "label beside the box";
  EXPECT_TRUE(b.top < b.labelY && b.labelY + LineHeight <= b.bottom) << "label above or below";
}

// The Level label includes the digit 5, the level set at creation, so a different starting level
// changes this row too.
INSTANTIATE_TEST_SUITE_P(Cases, DrawnLegendBoxes,
                         ::testing::Values(DrawnBox{"New", 16, 164, 82, 208, 22, 176, "^New"},
                                           DrawnBox{"Esc", 82, 164, 148, 208, 99, 176, "Esc"},
                                           DrawnBox{"Space", 148, 164, 214, 208, 154, 176, "Space"},
                                           DrawnBox{"Sound", 16, 208, 104, 252, 22, 220, "^Sound"},
                                           DrawnBox{"Level", 104, 208, 214, 252, 110, 220,
                                                    "^Level 5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The message lines show inside the panel's frame, between its sides, and the texts are white
// on navy but for the sound mark; the colours are left as they were set on entry.
TEST_F(ScreenTest, MessageLinesShowInsideThePanelFrame) {
  state().MessageLine1 = w("Первая строка сообщения.  ");
  state().MessageLine2 = w(" вторая");
  state().MessageLine3 = std::string(26, '#');
  win.form.zur42();
  EXPECT_EQ(canvas().textAt(11, 440, 30), Bar + " " + w("Первая строка сообщения.  ") + " " + Bar);
  // The text starts two characters in, at x = 33. Its seven characters leave 20 of the 28 inner
  // places to the blanks of the side row, so the frame must be drawn before the message lines.
  EXPECT_EQ(canvas().textAt(11, 462, 30), Bar + w("  вторая") + std::string(20, ' ') + Bar);
  EXPECT_EQ(canvas().textAt(11, 484, 30), Bar + " " + std::string(26, '#') + " " + Bar);
  for (const auto& op : canvas().texts()) {
    // The mark is logged as a text of its own at this position, and it is red because the sound is
    // off after creation.
    const bool soundMark = op.x == 22 && op.y == 220;
    EXPECT_EQ(op.font, soundMark ? colors::Red : colors::White) << op.x << ',' << op.y;
    EXPECT_EQ(op.brush, colors::Navy) << op.x << ',' << op.y;
  }
  EXPECT_EQ(canvas().fontColor(), colors::White);
  EXPECT_EQ(canvas().brushColor(), colors::Navy);
}

}  // namespace
}  // namespace zurvo
