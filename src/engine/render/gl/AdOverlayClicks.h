#pragma once
#include <optional>

#include "engine/math/MathTypes.h"
#include "engine/platform/sdl/SdlEventSink.h"

namespace eng {

class Engine;
class SdlWindow;

// Presses on a full-screen sandbox ad: a release on the close button closes it (once closing is
// allowed), a tap elsewhere on the ad's picture counts as a click on the ad. Mouse and touch alike;
// a press must start and end on the same target.
class AdOverlayClicks final : public SdlEventSink {
 public:
  AdOverlayClicks(Engine& engine, const SdlWindow& window) : engine_(engine), window_(window) {}

  void handle(const SDL_Event& event) override;
  // The same for a press and release at drawable pixels (top-left origin), for the touch path too.
  void press(Vec2 point);
  void release(Vec2 point);

 private:
  enum class Target { Close, Ad, Nothing };
  Target targetAt(Vec2 point) const;

  Engine& engine_;
  const SdlWindow& window_;
  std::optional<Target> pressed_;
};

}  // namespace eng
