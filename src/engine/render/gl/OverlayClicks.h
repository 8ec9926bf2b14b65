#pragma once
#include "engine/math/MathTypes.h"
#include "engine/platform/sdl/SdlEventSink.h"

namespace eng {

class Engine;
class SdlWindow;

// Hands the window's left-button and touch presses to the engine's overlay layers, in drawable pixels.
class OverlayClicks final : public SdlEventSink {
 public:
  OverlayClicks(Engine& engine, const SdlWindow& window) : engine_(engine), window_(window) {}

  void handle(const SDL_Event& event) override;
  // The same for a press and release at drawable pixels (top-left origin), for the touch path too.
  void press(Vec2 point);
  void release(Vec2 point);

 private:
  Engine& engine_;
  const SdlWindow& window_;
};

}  // namespace eng
