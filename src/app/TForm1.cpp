#include "app/TForm1.h"

#include "screen/Layout.h"

namespace zurvo {

// The one error policy of the game. An event is applied whole or not at all: when its work
// fails with an exception, the game state goes back to what it was before the event, the
// screen is drawn again from it, and the exception goes on to the event loop, which reports
// it and takes the next event. So no fault ever leaves a move half made (a word added but its
// letter not written, the input shut off, ...). Ending the program is never done from inside
// an event: it is a request (Lifecycle::endProgram) that the event loop carries out after the
// handler has returned.
template <typename Work>
void asOneStep(TForm1& form, Work&& work) {
  const GameState before = form.State;
  try {
    work();
  } catch (...) {
    form.State = before;
    try {
      form.zur40();
    } catch (...) {
      // The screen stays as it is; the first fault is the one reported.
    }
    throw;
  }
}

void TForm1::FormPaint() {
  asOneStep(*this, [&] { paint(); });
}
void TForm1::FormKeyDown(int key) {
  asOneStep(*this, [&] { keyDown(key); });
}
void TForm1::FormKeyPress(unsigned char ch) {
  asOneStep(*this, [&] { keyPress(ch); });
}
void TForm1::FormMouseDown(int x, int y) {
  asOneStep(*this, [&] { mouseDown(x, y); });
}

// Creation and close are events like the others: a failed creation leaves the state as it
// was (and the program's start-up then ends it), a failed close is reported like any event.
void TForm1::FormCreate() {
  asOneStep(*this, [&] {
    State.CalibrationDone = false;
    // The font (fixed pitch, Cyrillic) is the canvas's own; creation sets its colours.
    canvas().setFontColor(colors::White);
    canvas().setBrushColor(colors::Navy);
    State.BoardRowOffset = layout::BoardRowOffset;
    State.BoardColOffset = layout::BoardColOffset;
    State.Level = TopLevel;
    zur39();
  });
}

void TForm1::FormClose() {
  asOneStep(*this, [&] { State.WordListFile.close(); });
}

}  // namespace zurvo
