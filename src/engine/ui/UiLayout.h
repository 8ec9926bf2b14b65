#pragma once
#include <optional>

#include "engine/ui/LayoutFrame.h"
#include "engine/ui/ScreenRect.h"

namespace eng {

class Canvas;
class GameObject;

// Lays user-interface objects out for a window of a given size in pixels.
class UiLayout {
 public:
  explicit UiLayout(Vec2 screenSize) : screen_(screenSize) {}

  Vec2 screenSize() const { return screen_; }
  // The whole canvas, in its own reference units.
  LayoutFrame canvasFrame(const Canvas& canvas) const;
  // `object` laid out inside its parent's frame.
  static LayoutFrame childFrame(const GameObject& object, const LayoutFrame& parent);
  // The nearest canvas at or above `object`, or none.
  static Canvas* canvasOf(const GameObject& object);
  // `object` laid out from its canvas down; nullopt outside any canvas.
  std::optional<LayoutFrame> frameOf(const GameObject& object) const;

  ScreenRect toScreen(const LayoutFrame& frame, const Canvas& canvas) const;

 private:
  Vec2 screen_;
};

}  // namespace eng
