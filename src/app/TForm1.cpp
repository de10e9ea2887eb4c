#include "app/TForm1.h"

namespace zurvo {

void TForm1::FormCreate() {
  State.CalibrationDone = false;
  // The font (fixed pitch, Cyrillic) is the canvas's own; creation sets its colours.
  canvas().setFontColor(colors::White);
  canvas().setBrushColor(colors::Navy);
  State.BoardRowOffset = -1;
  State.BoardColOffset = 3;
  State.Level = "5";
  zur39();
}

void TForm1::FormClose() { State.WordListFile.close(); }

}  // namespace zurvo
