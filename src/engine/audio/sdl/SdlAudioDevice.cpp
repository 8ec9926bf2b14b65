#include "engine/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/platform/KeepLibrariesLoaded.h"

namespace eng {

namespace {
constexpr Uint16 kBufferFrames = 1024;  // about 21 ms at 48 kHz: low latency without underruns
}  // namespace

SdlAudioDevice::SdlAudioDevice(OutputFormat wanted, Callback callback, void* userdata) : format_(wanted) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why_ = SDL_GetError();
    return;
  }
  subsystemStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = wanted.sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(wanted.channels);
  want.samples = kBufferFrames;
  want.callback = callback;
  want.userdata = userdata;
  SDL_AudioSpec have{};
  // The device's own rate and channel count are taken as they are; the mixer resamples to them.
  device_ =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  keepLibrariesLoaded();
  if (device_ == 0) {
    why_ = SDL_GetError();
    return;
  }
  format_ = {have.freq, have.channels};
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::setPaused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace eng
