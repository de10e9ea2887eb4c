// The word check: the word the player has traced counts if it has not been played in this game
// (the start word counts as played) and stands on a line of the word list. An accepted word
// joins the player's column; a refused one takes the placed letter back off the board.
#include "app/TForm1.h"
#include "game/WordList.h"
#include "player/Move.h"
#include "screen/Messages.h"

namespace zurvo {

namespace {

// Pause lengths: a refusal stays on view about three times as long as an acceptance.
constexpr double RefusalPause = 1.3;
constexpr double AcceptancePause = 4;
constexpr int RefusalBeeps = 4;

}  // namespace

void TForm1::zur19() {
  GameState& s = State;
  const Text word = player::tracedWord(s);

  if (playedAlready(s, word)) {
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

  if (inWordList(s.WordListFile, word)) {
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
