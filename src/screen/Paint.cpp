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

}  // namespace zurvo
