// The key legend, the on-screen alphabet and the message panel frame.
#include <gtest/gtest.h>

#include <sstream>

#include "Fakes.h"
#include "platform/Encoding.h"
#include "screen_fixture.h"

namespace zurvo {
namespace {

using namespace testing;

const std::string Bar = w("¦");

TEST_F(ScreenTest, LegendAndFrameTexts) {
  win.form.zur42();
  const RecordingCanvas& c = canvas();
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

  bool sawSide = false;
  for (const auto& op : c.texts()) sawSide |= op.x == 11 && op.y == 462 && op.text == side;
  EXPECT_TRUE(sawSide);
}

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
  const char* line220;
  Color mark;
};

class LegendSettings : public ScreenTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(LegendSettings, LevelAndSoundMarkFollowTheSettings) {
  state().Level = GetParam().level;
  state().SoundOn = static_cast<std::uint8_t>(GetParam().soundOn);
  state().RedrawLegend = true;
  win.form.zur40();
  EXPECT_EQ(canvas().textAt(11, 220, 19), w(GetParam().line220));
  EXPECT_EQ(canvas().at(22, 220).ch, '^');
  EXPECT_EQ(canvas().at(22, 220).font, GetParam().mark);
  EXPECT_EQ(canvas().at(110, 220).ch, '^');
  EXPECT_EQ(canvas().at(110, 220).font, colors::White);  // the ^ of ^Level stays white
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegendSettings,
    ::testing::Values(SettingCase{"AtStart", "5", 0, "¦^Sound ¦^Level 5 ¦", colors::Red},
                      SettingCase{"LevelFour", "4", 0, "¦^Sound ¦^Level 4 ¦", colors::Red},
                      SettingCase{"SoundOn", "5", 1, "¦^Sound ¦^Level 5 ¦", colors::Lime}),
    [](const auto& info) { return std::string(info.param.name); });

// Every drawing of the legend, in order, as "T x,y" for texts and "L x1,y1,x2,y2" for lines.
std::vector<std::string> drawingOrder(const RecordingCanvas& c) {
  std::vector<std::string> out;
  for (const auto& op : c.ops) {
    std::ostringstream s;
    if (op.kind == DrawOp::Text)
      s << "T " << op.x << ',' << op.y;
    else if (op.kind == DrawOp::LineOp)
      s << "L " << op.line.x1 << ',' << op.line.y1 << ',' << op.line.x2 << ',' << op.line.y2;
    else
      continue;
    out.push_back(s.str());
  }
  return out;
}

TEST_F(ScreenTest, LegendIsDrawnInItsStepsWithWhiteLines) {
  state().MessageLine1 = state().MessageLine2 = state().MessageLine3 = "x";
  win.form.zur42();
  const std::vector<std::string> expected = {
      // frame texts, legend texts, sound mark, alphabet
      "T 11,418", "T 11,440", "T 11,462", "T 11,484", "T 11,506", "T 11,154", "T 11,176",
      "T 11,198", "T 11,220", "T 11,242", "T 22,220", "T 22,286", "T 22,308", "T 22,330",
      "T 22,352",
      // legend box, middle line, dividers
      "L 16,164,214,164", "L 214,164,214,252", "L 214,252,16,252", "L 16,252,16,164",
      "L 16,208,214,208", "L 82,208,82,164", "L 148,208,148,164", "L 104,208,104,252",
      // alphabet top, bottom and columns
      "L 27,281,203,281", "L 27,377,203,377", "L 27,281,27,377", "L 49,281,49,377",
      "L 71,281,71,377", "L 93,281,93,377", "L 115,281,115,377", "L 137,281,137,377",
      "L 159,281,159,377", "L 181,281,181,377", "L 203,281,203,377",
      // message panel frame
      "L 16,428,335,428", "L 335,428,335,516", "L 335,516,16,516", "L 16,516,16,428",
      // message lines, alphabet rows, key underlines
      "T 33,440", "T 33,462", "T 33,484", "L 27,307,203,307", "L 27,329,203,329",
      "L 27,351,203,351", "L 33,196,43,196", "L 33,240,43,240", "L 122,240,132,240"};
  EXPECT_EQ(drawingOrder(canvas()), expected);
  for (const auto& l : canvas().lines) EXPECT_EQ(l.pen, colors::White);
  for (const auto& op : canvas().texts())
    if (!(op.x == 22 && op.y == 220)) {
      EXPECT_EQ(op.font, colors::White) << op.x << ',' << op.y;
    }
  EXPECT_EQ(canvas().fontColor(), colors::White);
  EXPECT_EQ(canvas().brushColor(), colors::Navy);
}

}  // namespace
}  // namespace zurvo
