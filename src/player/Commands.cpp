#include "player/Commands.h"

#include "app/TForm1.h"

namespace zurvo::player {

namespace {
// The legend shows the level and the sound mark, so it is drawn again with the board.
void redrawWithLegend(TForm1& form) {
  form.State.RedrawLegend = true;
  form.zur40();
  form.State.RedrawLegend = false;
}
}  // namespace

void newGameCommand(TForm1& form) {
  Canvas& canvas = form.canvas();
  canvas.setPenColor(colors::Navy);
  canvas.setBrushColor(colors::Navy);
  canvas.setFontColor(colors::White);
  canvas.rectangle(0, 0, ClientWidth, ClientHeight);
  form.zur39();
  form.zur40();
  form.showWelcome();
  form.pause(2);
}

void toggleLevel(TForm1& form) {
  GameState& s = form.State;
  s.Level = otherLevel(s.Level);
  s.SearchLength = searchLengthOf(s.Level);
  redrawWithLegend(form);
}

void toggleSound(TForm1& form) {
  form.State.SoundOn = !form.State.SoundOn;
  redrawWithLegend(form);
}

void endProgram(TForm1& form) {
  form.State.WordListFile.close();
  form.lifecycle().endProgram();
}

}  // namespace zurvo::player
