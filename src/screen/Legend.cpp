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
  static const Text line = "¦"_w + Text(layout::PanelFrameInside, ' ') + "¦"_w;
  return line;
}
const Text& frameEdge() {
  static const Text line = " " + Text(layout::PanelFrameInside, '-') + " ";
  return line;
}

// Alphabet row `row`: the row's letters in alphabet order, each after a bar.
Text alphabetRow(int row) {
  const Text bar = "¦"_w;
  Text line;
  for (int k = 0; k < layout::AlphabetRowLetters; ++k)
    line += bar + letterAt(layout::AlphabetRowLetters * row + k);
  return line + bar;
}

void underline(Canvas& c, const layout::Underline& u) { c.line(u.x1, u.y, u.x2, u.y); }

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

  c.setFontColor(s.SoundOn ? colors::Lime : colors::Red);
  c.textOut(SoundMarkX, SoundMarkY, "^");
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
  c.line(AlphabetGridLeft, AlphabetGridTop, AlphabetGridRight, AlphabetGridTop);
  c.line(AlphabetGridLeft, AlphabetGridBottom, AlphabetGridRight, AlphabetGridBottom);
  for (int x = AlphabetGridLeft; x <= AlphabetGridRight; x += AlphabetGridColumnStep)
    c.line(x, AlphabetGridTop, x, AlphabetGridBottom);
  polygon(c, {{PanelBoxLeft, PanelBoxTop},
              {PanelBoxRight, PanelBoxTop},
              {PanelBoxRight, PanelBoxBottom},
              {PanelBoxLeft, PanelBoxBottom}});

  drawMessageLines();

  for (int y = AlphabetGridFirstRowLine; y <= AlphabetGridLastRowLine; y += LineHeight)
    c.line(AlphabetGridLeft, y, AlphabetGridRight, y);

  underline(c, NewUnderline);
  underline(c, SoundUnderline);
  underline(c, LevelUnderline);
}

}  // namespace zurvo
