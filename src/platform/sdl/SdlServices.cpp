/*
 * Synthesizes the beep's samples once, when the device opens, and queues that same buffer for each
 * beep. A failed opening is remembered, so later beeps return without another try.
 */
#include "platform/sdl/SdlServices.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "platform/sdl/QuietStderr.h"

namespace zurvo::sdl {

std::vector<std::int16_t> beepSamples(int rate, int hz, int toneMs, int silenceMs) {
  const int toneCount = rate * toneMs / 1000;
  const int rampCount = rate * 5 / 1000;  // 5 ms fade in and out against clicks
  // The vector starts zeroed, so the part after the tone is the silence: at 44100 Hz, 5292 tone
  // samples and 2646 silent ones.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(toneCount + rate * silenceMs / 1000));
  for (int i = 0; i < toneCount; ++i) {
    double gain = 0.3;
    if (rampCount > 0)
      gain *= std::min({1.0, double(i) / rampCount, double(toneCount - 1 - i) / rampCount});
    samples[static_cast<std::size_t>(i)] =
        static_cast<std::int16_t>(32767 * gain * std::sin(2 * std::numbers::pi * hz * i / rate));
  }
  return samples;
}

SdlBeeper::~SdlBeeper() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

bool SdlBeeper::open() {
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  {
    // Ends with this block, so that the message below still reaches stderr.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
      device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  if (device_ == 0) {
    std::fprintf(stderr, "zurvo: no sound device (%s); the beeps stay silent\n", SDL_GetError());
    return false;
  }
  // With no changes allowed at opening, SDL converts for the hardware itself, so the wanted rate
  // holds.
  tone_ = beepSamples(wanted.freq);
  // SDL opens devices paused; without this, queued beeps would never play.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlBeeper::beep() {
  if (unavailable_) return;
  if (device_ == 0 && !open()) {
    unavailable_ = true;
    return;
  }
  SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(std::int16_t)));
}

}  // namespace zurvo::sdl
