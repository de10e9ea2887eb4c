// The word check: the word the player has traced counts if it has not been played in this game
// (the start word counts as played) and stands on a line of the word list. An accepted word
// joins the player's column; a refused one takes the placed letter back off the board.
#include "app/TForm1.h"
#include "player/Move.h"
#include "screen/Messages.h"

namespace zurvo {

namespace {

bool playedBefore(const GameState& s, const Text& word) {
  for (int i = 1; i <= MaxWordsPerSide; ++i)
    if (word == s.ComputerWords[i] || word == s.PlayerWords[i] || word == s.StartWord) return true;
  return false;
}

// Reads the word list from its first line until a whole line equals the word or the list ends.
// The file stays open.
bool inWordList(GameState& s, const Text& word) {
  s.WordListFile.reset();
  while (!s.WordListFile.eof()) {
    s.WordListFile.readLine(s.WordListLine);
    if (s.WordListLine == word) return true;
  }
  return false;
}

// Pause lengths: a refusal stays on view about three times as long as an acceptance.
constexpr double RefusalPause = 1.3;
constexpr double AcceptancePause = 4;
constexpr int RefusalBeeps = 4;

}  // namespace

void TForm1::zur19() {
  GameState& s = State;
  const Text word = player::tracedWord(s);

  if (playedBefore(s, word)) {
    s.WordAccepted = false;
    s.ShowArrowsHint = false;
    showMessage(msg::wordPlayedBefore(word));
    s.MoveStage = 0;
    beepIfSoundOn(RefusalBeeps);
    player::erasePlacedLetter(s);
    s.NewLetterTraced = false;
    // The move entry redraws the board once the computer's turn has returned.
    pause(RefusalPause);
    return;
  }

  if (inWordList(s, word)) {
    s.WordAccepted = true;
    ++s.PlayerWordCount;
    s.PlayerWords[s.PlayerWordCount] = word;
    player::resetMove(s);
    zur40();
    showMessage(msg::wordAccepted(word));
    clearProgressLine();
    pause(AcceptancePause);
    return;
  }

  s.WordAccepted = false;
  s.ShowArrowsHint = false;
  showMessage(msg::wordNotInList(word));
  beepIfSoundOn(RefusalBeeps);
  player::erasePlacedLetter(s);
  player::resetMove(s);
  pause(RefusalPause);
  zur40();
}

void TForm1::beepIfSoundOn(int times) {
  if (State.SoundOn)
    for (int i = 0; i < times; ++i) beeper().beep();
}

}  // namespace zurvo
