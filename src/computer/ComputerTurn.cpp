// The computer's turn: check the player's word, search the board from the level's word length
// down to two letters, play the trial cell with the most candidates, and end the game when the
// field is full or the computer finds no move. The search itself is computer/Search.h; the
// turn draws its progress line and keeps the result in the game state.
#include "app/TForm1.h"
#include "computer/Search.h"
#include "screen/Messages.h"
#include "screen/ProgressLine.h"

namespace zurvo {

namespace {

bool fieldFull(const GameState& s) {
  for (int row = 2; row <= 6; ++row)
    for (int col = 2; col <= 6; ++col)
      if (s.Board.at(row, col) == EmptyCell) return false;
  return true;
}

// Red marks on green, then white on navy again; shown at once, since the search gives no
// other sign of life.
void drawProgress(TForm1& form, int x, int marks) {
  Canvas& canvas = form.canvas();
  canvas.setFontColor(colors::Red);
  canvas.setBrushColor(colors::Green);
  canvas.textOut(x, progress::Y, Text(static_cast<std::size_t>(marks), progress::Mark));
  canvas.setFontColor(colors::White);
  canvas.setBrushColor(colors::Navy);
  canvas.present();
}

// One search pass at `length` letters, with its progress line; the choice goes into the state.
// Returns false when the pass stopped because the program is ending (the window was closed
// while it ran): the turn then plays no move.
bool searchPass(TForm1& form, int length) {
  GameState& s = form.State;
  form.clearProgressLine();
  const PassResult pass = zurvo::searchPass(
      s.Board, length, s.WordListFile, [&s](const Text& word) { return playedAlready(s, word); },
      form.random(), [&form](int k) { drawProgress(form, progress::FirstMarkX, k); },
      [&form] { return form.lifecycle().ending(); });
  if (pass.Stopped) return false;
  drawProgress(form, progress::LineX, progress::LineMarks);
  s.ChosenCount = pass.ChosenCount;
  s.DrawnIndex = pass.DrawnIndex;
  s.CandidateWords = pass.CandidateWords;
  s.CandidatePaths = pass.CandidatePaths;
  s.CandidateCount = pass.CandidateCount;
  if (pass.ChosenCount > 0) {
    s.ComputerWord = pass.ComputerWord;
    s.ComputerPath = pass.ComputerPath;
  }
  return true;
}

// The sum of the lengths of a side's words.
int letterCount(const Slots<Text, MaxWordsPerSide>& words) {
  int letters = 0;
  for (int i = 1; i <= words.used(); ++i) letters += static_cast<int>(words[i].size());
  return letters;
}

void endGame(TForm1& form) {
  GameState& s = form.State;
  form.zur40();
  form.showMessage(msg::gameOver(letterCount(s.PlayerWords), letterCount(s.ComputerWords)));
  s.WordListFile.close();
  s.GameEndedNow = true;
  s.GameOver = true;
}

// The no-move message stays on view for a full pause unit.
void reportNoMove(TForm1& form) {
  GameState& s = form.State;
  form.showMessage(msg::noMove());
  s.PauseCounter = 0;
  while (s.PauseCounter < s.PauseUnit && !form.lifecycle().ending()) {
    s.PauseCounter += 1;
    form.drawStar();
  }
}

}  // namespace

void TForm1::zurvo2() {
  GameState& s = State;
  s.GameEndedNow = false;
  s.NewLetterTraced = false;

  if (s.Command != CmdPass) {
    zur19();
    if (!s.WordAccepted) return;
  }
  // The window was closed during the word check's pause: the program ends without a move.
  if (lifecycle().ending()) return;
  if (fieldFull(s)) return endGame(*this);

  for (;;) {
    const int length = s.SearchLength;
    if (!searchPass(*this, length)) return;
    if (s.ChosenCount > 0) break;
    if (length > MinSearchLength) {
      --s.SearchLength;
      continue;
    }
    reportNoMove(*this);
    return endGame(*this);
  }

  s.SearchLength = searchLengthOf(s.Level);
  beepIfSoundOn(2);
  zur000();
  beepIfSoundOn(6);
  zur40();
  if (fieldFull(s)) endGame(*this);
}

}  // namespace zurvo
