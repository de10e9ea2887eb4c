// The window's paint handler: the whole display, and on the first paint the calibration of
// the pauses, which ends with the welcome message.
#include "app/TForm1.h"

namespace zurvo {

void TForm1::paint() {
  State.RedrawLegend = true;
  zur40();
  State.RedrawLegend = false;
  if (!State.CalibrationDone) zur41();
  State.CalibrationDone = true;
}

void TForm1::redrawWhole() {
  canvas().setPenColor(colors::Navy);
  canvas().setBrushColor(colors::Navy);
  canvas().setFontColor(colors::White);
  canvas().rectangle(0, 0, ClientWidth, ClientHeight);
  State.RedrawLegend = true;
  zur40();
  State.RedrawLegend = false;
}

}  // namespace zurvo
