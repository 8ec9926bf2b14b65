#pragma once
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/OverlayLayer.h"

namespace eng {

class Engine;

// The engine's overlay layers, in the order they are drawn (the last one on top). Whoever owns
// something to draw over the game registers a layer here; a renderer that draws overlays asks for
// them each frame, and a window hands them its pointer presses.
class OverlayLayers final : public EngineSystem {
 public:
  // The engine's layers, added as a system on first use.
  static OverlayLayers& of(Engine& engine);

  OverlayLayer& add(std::unique_ptr<OverlayLayer> layer);

  void paint(Vec2 screen, OverlayCanvas& canvas) const;
  void press(Vec2 point, Vec2 screen);
  void release(Vec2 point, Vec2 screen);

 private:
  std::vector<std::unique_ptr<OverlayLayer>> layers_;
};

}  // namespace eng
