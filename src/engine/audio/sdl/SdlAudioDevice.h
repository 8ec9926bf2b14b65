#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/sdl/OutputFormat.h"

namespace eng {

// The default SDL audio output, opened for interleaved float samples. Opening may fail (no sound card,
// no audio driver, CI): isOpen() then says so and why() tells the reason. The device starts paused;
// closing it waits until the audio thread has left the callback.
class SdlAudioDevice {
 public:
  using Callback = void (*)(void* userdata, std::uint8_t* stream, int bytes);

  SdlAudioDevice(OutputFormat wanted, Callback callback, void* userdata);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool isOpen() const { return device_ != 0; }
  const std::string& why() const { return why_; }
  OutputFormat format() const { return format_; }
  void setPaused(bool paused);

 private:
  bool subsystemStarted_ = false;
  std::uint32_t device_ = 0;
  OutputFormat format_;
  std::string why_;
};

}  // namespace eng
