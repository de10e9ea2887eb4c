// Placeholder definitions, replaced one by one as the player's turn is built.
#include "app/TForm1.h"

namespace zurvo {
void TForm1::FormKeyDown(int) {}
void TForm1::FormKeyPress(unsigned char) {}
void TForm1::FormMouseDown(int, int) {}
void TForm1::zur18() {}
void TForm1::zur19() {}
void TForm1::beepIfSoundOn(int times) {
  if (State.SoundOn)
    for (int i = 0; i < times; ++i) beeper().beep();
}
}  // namespace zurvo
