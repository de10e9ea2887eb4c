// Pauses are busy loops of stars at the top left corner. Their length comes from a
// calibration against the clock at the first paint, so that a pause lasts about as long on
// any machine. A pause step only draws its star; a calibration step draws its star and reads
// and formats the clock, so it is the slower of the two. Drawing a star that is already there
// changes nothing on the screen and costs no trip to the display server.
//
// Both loops stop early once the end of the program has been asked for (the window was
// closed meanwhile), so that the program ends promptly.
#include <cmath>

#include "app/TForm1.h"
#include "screen/Messages.h"

namespace zurvo {

namespace {

// The units digit of the seconds in "HH:MM:SS": the character two places after the second
// colon; anything that is not a digit counts as 0.
int secondsDigit(Clock& clock) {
  const std::string time = clock.timeOfDay();
  const auto first = time.find(':');
  if (first == std::string::npos) return 0;
  const auto second = time.find(':', first + 1);
  if (second == std::string::npos || second + 2 >= time.size()) return 0;
  const char ch = time[second + 2];
  return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

}  // namespace

void TForm1::drawStar() {
  canvas().textOut(0, 0, "*");
  canvas().present();
}

void TForm1::pause(double divisor) {
  GameState& s = State;
  s.PauseCounter = 0;
  while (s.PauseCounter < std::trunc(s.PauseUnit / divisor) + 1 && !lifecycle().ending()) {
    s.PauseCounter += 1;
    drawStar();
  }
}

void TForm1::zur41() {
  GameState& s = State;
  showMessage(msg::pleaseWait());
  // The screen and the message must be seen while the clock is waited for.
  canvas().present();
  // The word list is read whole for the welcome message now that the first picture is shown,
  // and before the calibration starts to count.
  wordListReport();

  // Measuring from a digit of 7 or more could run past 9 before the span ends.
  s.ClockStartDigit = secondsDigit(clock());
  // Nothing is drawn meanwhile; the window still answers the desktop.
  while (s.ClockStartDigit >= 7 && !lifecycle().ending()) {
    canvas().present();
    s.ClockStartDigit = secondsDigit(clock());
  }
  // From 6 the span ends on 9, one second earlier than from the lower digits.
  s.ClockAdjust = s.ClockStartDigit > 5 ? s.ClockStartDigit - 5 : 0;

  s.ClockDigit = -20;
  s.PauseUnit = 0;
  while (s.ClockDigit - s.ClockStartDigit + s.ClockAdjust <= 3 && !lifecycle().ending()) {
    drawStar();
    s.PauseUnit += 1;
    s.ClockDigit = secondsDigit(clock());
  }
  s.PauseUnit = std::trunc(s.PauseUnit * 2.5);

  setMessage(welcomeMessage());
  zur40();
}

}  // namespace zurvo
