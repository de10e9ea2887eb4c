// The key legend with its five boxes, the on-screen alphabet and the message panel frame:
// text on the character grid, closed by thin white lines through the hyphens and bars.
#include "app/TForm1.h"
#include "platform/Encoding.h"
#include "screen/Layout.h"

namespace zurvo {

using namespace literals;

namespace {

// 0xA6, the broken bar of Windows-1251, draws the vertical sides of boxes and keys.
const Text& frameSide() {
  static const Text line = "¦"_w + Text(28, ' ') + "¦"_w;
  return line;
}
const Text& frameEdge() {
  static const Text line = " " + Text(28, '-') + " ";
  return line;
}

// Alphabet row `row` (0..3): eight letters from 0xC0 + 8 × row, each after a bar.
Text alphabetRow(int row) {
  const Text bar = "¦"_w;
  Text line;
  for (int k = 0; k < 8; ++k) line += bar + static_cast<char>(0xC0 + 8 * row + k);
  return line + bar;
}

// A closed polygon through the given points, in the pen colour.
void polygon(Canvas& c, std::initializer_list<std::pair<int, int>> points) {
  const auto* prev = points.begin();
  for (const auto* p = prev + 1; p != points.end(); prev = p++)
    c.line(prev->first, prev->second, p->first, p->second);
  c.line(prev->first, prev->second, points.begin()->first, points.begin()->second);
}

}  // namespace

void TForm1::zur42() {
  using namespace layout;
  const GameState& s = State;
  Canvas& c = canvas();

  c.textOut(PanelFrameX, PanelFrameTopY, frameEdge());
  c.textOut(PanelFrameX, PanelLine1Y, frameSide());
  c.textOut(PanelFrameX, PanelLine2Y, frameSide());
  c.textOut(PanelFrameX, PanelLine3Y, frameSide());
  c.textOut(PanelFrameX, PanelFrameBottomY, frameEdge());

  const auto legendLine = [&](int line, std::string_view text) {
    c.textOut(LegendTextX, LegendTextY + LineHeight * line, text);
  };
  legendLine(0, " ----- ----- ----- ");
  legendLine(1, "¦^New ¦ Esc ¦Space¦"_w);
  legendLine(2, " ----- - --- ----- ");
  legendLine(3, "¦^Sound ¦^Level "_w + s.Level + " ¦"_w);
  legendLine(4, " ------- --------- ");

  // The "^" of "^Sound", one character on.
  c.setFontColor(s.SoundOn ? colors::Lime : colors::Red);
  c.textOut(LegendTextX + CharWidth, LegendTextY + LineHeight * 3, "^");
  c.setFontColor(colors::White);

  for (int row = 0; row < AlphabetRows; ++row)
    c.textOut(AlphabetX, AlphabetY + LineHeight * row, alphabetRow(row));

  // The boxes of the legend: the outline, the line between the bands and the dividers.
  c.setPenColor(colors::White);
  polygon(c, {{LegendLeft, LegendTop},
              {LegendRight, LegendTop},
              {LegendRight, LegendBottom},
              {LegendLeft, LegendBottom}});
  c.line(LegendLeft, LegendMiddle, LegendRight, LegendMiddle);
  c.line(NewEscDivider, LegendMiddle, NewEscDivider, LegendTop);
  c.line(EscSpaceDivider, LegendMiddle, EscSpaceDivider, LegendTop);
  c.line(SoundLevelDivider, LegendMiddle, SoundLevelDivider, LegendBottom);
  // The alphabet's grid, through the middle of its bars, and the panel's frame.
  c.line(27, 281, 203, 281);
  c.line(27, 377, 203, 377);
  for (int x = 27; x <= 203; x += 22) c.line(x, 281, x, 377);
  polygon(c, {{16, 428}, {335, 428}, {335, 516}, {16, 516}});

  drawMessageLines();

  for (int y = 307; y <= 351; y += 22) c.line(27, y, 203, y);

  // Under the N of "^New", the S of "^Sound" and the L of "^Level".
  c.line(33, 196, 43, 196);
  c.line(33, 240, 43, 240);
  c.line(122, 240, 132, 240);
}

}  // namespace zurvo
