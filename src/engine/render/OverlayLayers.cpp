/*
 * Keeps the overlay layers and passes painting and pointer events to each of them in the order
 * they were added. A press is not consumed: every layer gets it, including those covered by a
 * later one.
 */
#include "engine/render/OverlayLayers.h"

#include "engine/core/Engine.h"

namespace eng {

OverlayLayers& OverlayLayers::of(Engine& engine) {
  if (OverlayLayers* layers = engine.system<OverlayLayers>()) return *layers;
  return engine.addSystem(std::make_unique<OverlayLayers>());
}

OverlayLayer& OverlayLayers::add(std::unique_ptr<OverlayLayer> layer) {
  layers_.push_back(std::move(layer));
  return *layers_.back();
}

void OverlayLayers::paint(Vec2 screen, OverlayCanvas& canvas) const {
  for (const auto& layer : layers_) {
    // Drops the clip the previous layer may have left.
    canvas.clip(std::nullopt);
    layer->paint(screen, canvas);
  }
}

void OverlayLayers::press(Vec2 point, Vec2 screen) {
  for (const auto& layer : layers_) layer->press(point, screen);
}

void OverlayLayers::release(Vec2 point, Vec2 screen) {
  for (const auto& layer : layers_) layer->release(point, screen);
}

}  // namespace eng
