// The three lines of the message panel and the clearing of the search's progress line.
#include "app/TForm1.h"
#include "screen/Layout.h"
#include "screen/Messages.h"

namespace zurvo {

void TForm1::setMessage(const msg::Message& m) {
  State.MessageLine1 = m.line1;
  State.MessageLine2 = m.line2;
  State.MessageLine3 = m.line3;
}

void TForm1::showMessage(const msg::Message& m) {
  setMessage(m);
  drawMessageLines();
}

void TForm1::drawMessageLines() {
  canvas().textOut(layout::PanelX, layout::PanelLine1Y, State.MessageLine1);
  canvas().textOut(layout::PanelX, layout::PanelLine2Y, State.MessageLine2);
  canvas().textOut(layout::PanelX, layout::PanelLine3Y, State.MessageLine3);
}

// A word list the game cannot use, or one with lines that are no word, is reported instead.
msg::Message TForm1::welcomeMessage() { return msg::wordListProblem(wordListReport(), edition_); }

void TForm1::showWelcome() { showMessage(welcomeMessage()); }

void TForm1::clearProgressLine() {
  canvas().setBrushColor(colors::Black);
  canvas().textOut(layout::ProgressLineX, layout::ProgressY, msg::blankLine());
  canvas().setBrushColor(colors::Navy);
}

}  // namespace zurvo
