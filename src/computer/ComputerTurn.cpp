// The computer's turn: check the player's word, search the board from the level's word length
// down to two letters, play the trial cell with the most candidates, and end the game when the
// field is full or the computer finds no move.
#include <algorithm>
#include <cmath>

#include "app/TForm1.h"
#include "computer/Search.h"
#include "screen/Messages.h"

namespace zurvo {

namespace {

constexpr int ProgressY = 396;
constexpr int ProgressFirstMarkX = 18;  // the i-th mark stands at 11·i + 7
constexpr int ProgressLineX = 29;
constexpr int ProgressLineMarks = 26;
constexpr char ProgressMark = '\xD8';  // "Ш"
constexpr int MaxDraws = 30;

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
  canvas.textOut(x, ProgressY, Text(static_cast<std::size_t>(marks), ProgressMark));
  canvas.setFontColor(colors::White);
  canvas.setBrushColor(colors::Navy);
  canvas.present();
}

// The start word and every word either side has played.
bool playedAlready(const GameState& s, const Text& word) {
  if (word == s.StartWord) return true;
  const auto has = [&](const auto& words) { return std::find(words.begin(), words.end(), word) != words.end(); };
  return has(s.PlayerWords) || has(s.ComputerWords);
}

// A cell with more candidates than the present choice gets up to 30 random draws for an
// unplayed candidate; if every draw is a played word the cell is passed over.
void chooseFromTrialCell(TForm1& form) {
  GameState& s = form.State;
  if (s.CandidateCount <= 0 || s.CandidateCount <= s.ChosenCount) return;
  for (int draw = 0; draw < MaxDraws; ++draw) {
    const double r = form.random().next();
    s.DrawnIndex = std::clamp(static_cast<int>(std::trunc(r * s.CandidateCount + 1)), 1, s.CandidateCount);
    if (playedAlready(s, s.CandidateWords[s.DrawnIndex])) continue;
    s.ComputerWord = s.CandidateWords[s.DrawnIndex];
    s.ComputerPath = s.CandidatePaths[s.DrawnIndex];
    s.ChosenCount = s.CandidateCount;
    return;
  }
}

// One search pass at `length` letters over the 25 field cells, row by row.
void searchPass(TForm1& form, int length) {
  GameState& s = form.State;
  s.ChosenCount = 0;
  s.CandidateCount = 0;
  clearShapeRows(s);
  form.clearProgressLine();
  int visited = 0;
  for (int row = 2; row <= 6; ++row) {
    for (int col = 2; col <= 6; ++col) {
      ++visited;
      drawProgress(form, ProgressFirstMarkX, visited);
      if (!canTakeNewLetter(s.Board, row, col)) continue;
      searchTrialCell(form, length, row, col);
      chooseFromTrialCell(form);
    }
  }
  drawProgress(form, ProgressLineX, ProgressLineMarks);
}

// The sum of the lengths of a side's words, up to its first empty slot.
int letterCount(const Slots<Text, MaxWordsPerSide>& words) {
  int letters = 0;
  for (const Text& word : words) {
    if (word.empty()) break;
    letters += static_cast<int>(word.size());
  }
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
  while (s.PauseCounter < s.PauseUnit) {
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
  if (fieldFull(s)) return endGame(*this);

  for (;;) {
    const int length = s.SearchLength;
    searchPass(*this, length);
    if (s.ChosenCount > 0) break;
    if (length > MinSearchLength) {
      --s.SearchLength;
      continue;
    }
    reportNoMove(*this);
    return endGame(*this);
  }

  s.SearchLength = s.Level == "5" ? 5 : 4;
  beepIfSoundOn(2);
  zur000();
  beepIfSoundOn(6);
  zur40();
  if (fieldFull(s)) endGame(*this);
}

}  // namespace zurvo
