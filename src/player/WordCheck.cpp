// The word check: the word the player has traced counts if it has not been played in this game
// (the start word counts as played) and stands on a line of the word list. An accepted word
// joins the player's column; a refused one takes the placed letter back off the board. The
// verdict and its record in the game state are player/Move.h's; this shows them with their
// message, beeps and pause.
#include "app/TForm1.h"
#include "player/Move.h"
#include "screen/Messages.h"

namespace zurvo {

namespace {

// The divisors of the pauses that keep the verdict in view (pause()): a refusal stays about
// three times as long as an acceptance.
constexpr double RefusalPause = 1.3;
constexpr double AcceptancePause = 4;
constexpr int RefusalBeeps = 4;

}  // namespace

void TForm1::zur19() {
  GameState& s = State;
  const Text word = player::tracedWord(s);
  const player::WordVerdict verdict = player::judgeWord(s, word);
  player::recordWord(s, word, verdict);

  switch (verdict) {
    case player::WordVerdict::Accepted:
      // The new word shows in the player's column.
      zur40();
      showMessage(msg::wordAccepted(word));
      clearProgressLine();
      pause(AcceptancePause);
      return;
    case player::WordVerdict::PlayedBefore:
      showMessage(msg::wordPlayedBefore(word));
      beepIfSoundOn(RefusalBeeps);
      // The move entry redraws the board once the computer's turn has returned.
      pause(RefusalPause);
      return;
    case player::WordVerdict::NotInList:
      showMessage(msg::wordNotInList(word));
      beepIfSoundOn(RefusalBeeps);
      pause(RefusalPause);
      zur40();
      return;
  }
}

void TForm1::beepIfSoundOn(int times) {
  if (State.SoundOn)
    for (int i = 0; i < times; ++i) beeper().beep();
}

}  // namespace zurvo
