#pragma once

union SDL_Event;

namespace eng {

// Receives every SDL event the window pumps, once per frame before the engine's frame starts.
class SdlEventSink {
 public:
  virtual ~SdlEventSink() = default;
  virtual void handle(const SDL_Event& event) = 0;
};

}  // namespace eng
