// The computer's turn: check the player's word, search the board from the level's word length
// down to two letters, play the trial cell with the most candidates, and end the game when the
// field is full or the computer finds no move. The search itself is computer/Search.h; the
// turn draws its progress line and keeps the result in the game state, and zur000 plays the move.
#include "app/TForm1.h"
#include "computer/Search.h"
#include "screen/Layout.h"
#include "screen/Messages.h"

namespace zurvo {

namespace {

// The progress line: cleared at the start of each pass, one more mark per field cell, the
// whole line at the end of the pass. Red marks on green, then white on navy again; shown at
// once, since the search gives no other sign of life. A close of the window stops the search.
class TurnProgress : public SearchWatcher {
 public:
  explicit TurnProgress(TForm1& form) : form_(form) {}
  void passStarts(int length) override {
    form_.State.SearchLength = static_cast<std::uint8_t>(length);
    form_.clearProgressLine();
  }
  void cellVisited(int k) override { drawMarks(layout::ProgressFirstMarkX, k); }
  bool stopRequested() override { return form_.lifecycle().ending(); }
  void passEnds(int, const PassResult&) override {
    drawMarks(layout::ProgressLineX, layout::ProgressLineMarks);
  }

 private:
  void drawMarks(int x, int marks) {
    Canvas& canvas = form_.canvas();
    canvas.setFontColor(colors::Red);
    canvas.setBrushColor(colors::Green);
    canvas.textOut(x, layout::ProgressY,
                   Text(static_cast<std::size_t>(marks), layout::ProgressMark));
    canvas.setFontColor(colors::White);
    canvas.setBrushColor(colors::Navy);
    canvas.present();
  }
  TForm1& form_;
};

// The search from SearchLength down to two letters; the last pass's choice and candidates go
// into the state. Returns false when the search stopped because the program is ending (the
// window was closed while it ran): the turn then plays no move.
bool searchForMove(TForm1& form) {
  GameState& s = form.State;
  TurnProgress watcher(form);
  const TurnSearch search = searchTurn(
      s.Board, s.SearchLength, s.WordListFile,
      [&s](const Text& word) { return playedAlready(s, word); }, form.random(), &watcher);
  const PassResult& pass = search.Pass;
  if (pass.Stopped) return false;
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

void endGame(TForm1& form) {
  GameState& s = form.State;
  form.zur40();
  form.showMessage(msg::gameOver(scoreOf(s.PlayerWords), scoreOf(s.ComputerWords)));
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
  if (fieldFull(s.Board)) return endGame(*this);

  if (!searchForMove(*this)) return;
  if (s.ChosenCount == 0) {
    reportNoMove(*this);
    return endGame(*this);
  }

  s.SearchLength = searchLengthOf(s.Level);
  beepIfSoundOn(2);
  zur000();
  beepIfSoundOn(6);
  zur40();
  if (fieldFull(s.Board)) endGame(*this);
}

}  // namespace zurvo
