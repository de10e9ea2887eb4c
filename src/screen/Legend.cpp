// The key legend with its five boxes, the on-screen alphabet and the message panel frame:
// text on the character grid, closed by thin white lines through the hyphens and bars.
#include "app/TForm1.h"
#include "platform/Encoding.h"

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
  const GameState& s = State;
  Canvas& c = canvas();

  c.textOut(11, 418, frameEdge());
  c.textOut(11, 440, frameSide());
  c.textOut(11, 462, frameSide());
  c.textOut(11, 484, frameSide());
  c.textOut(11, 506, frameEdge());

  c.textOut(11, 154, " ----- ----- ----- ");
  c.textOut(11, 176, "¦^New ¦ Esc ¦Space¦"_w);
  c.textOut(11, 198, " ----- - --- ----- ");
  c.textOut(11, 220, "¦^Sound ¦^Level "_w + s.Level + " ¦"_w);
  c.textOut(11, 242, " ------- --------- ");

  c.setFontColor(s.SoundOn ? colors::Lime : colors::Red);
  c.textOut(22, 220, "^");
  c.setFontColor(colors::White);

  for (int row = 0; row < 4; ++row) c.textOut(22, 286 + LineHeight * row, alphabetRow(row));

  c.setPenColor(colors::White);
  polygon(c, {{16, 164}, {214, 164}, {214, 252}, {16, 252}});
  c.line(16, 208, 214, 208);
  c.line(82, 208, 82, 164);
  c.line(148, 208, 148, 164);
  c.line(104, 208, 104, 252);
  c.line(27, 281, 203, 281);
  c.line(27, 377, 203, 377);
  for (int x = 27; x <= 203; x += 22) c.line(x, 281, x, 377);
  polygon(c, {{16, 428}, {335, 428}, {335, 516}, {16, 516}});

  drawMessageLines();

  for (int y = 307; y <= 351; y += 22) c.line(27, y, 203, y);

  c.line(33, 196, 43, 196);
  c.line(33, 240, 43, 240);
  c.line(122, 240, 132, 240);
}

}  // namespace zurvo
