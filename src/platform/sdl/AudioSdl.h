// The sound device over SDL's audio output (SDL back end).
#pragma once

#include <memory>

#include "platform/Audio.h"

namespace orvel::platform::sdl {

// Opens the desktop's audio output (16-bit stereo at 44,100 Hz, or the rate the
// output offers) and mixes the voices on SDL's audio thread. When no output can be
// opened the reason is logged and the silent device is returned, so sound requests
// still behave.
std::unique_ptr<AudioDevice> OpenAudioDevice();

} // namespace orvel::platform::sdl
