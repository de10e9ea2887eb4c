// The beep on the desktop.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Platform.h"

namespace zurvo::sdl {

// A short tone through the default audio device, which is opened at the first beep. Beeps are
// queued one after another, so that several in a row are heard one by one. Without an audio
// device every beep is silent; the first one says so once on stderr.
class SdlBeeper : public Beeper {
 public:
  ~SdlBeeper() override;
  void beep() override;

 private:
  bool open();

  SDL_AudioDeviceID device_ = 0;
  bool unavailable_ = false;
  std::vector<std::int16_t> tone_;
};

// One beep as 16-bit mono samples at `rate`: a tone of `hz` for `toneMs`, softened at both
// ends, then `silenceMs` of silence that keeps it apart from the next one.
std::vector<std::int16_t> beepSamples(int rate, int hz = 880, int toneMs = 120, int silenceMs = 60);

}  // namespace zurvo::sdl
