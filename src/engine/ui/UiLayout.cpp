/*
 * Finds where an object lies by starting from its canvas's frame and applying childFrame once per
 * level down to it. A frame keeps its rectangle unscaled beside a scale and offset that map it to
 * canvas units, so a parent's scale reaches its descendants through the map alone. toScreen then
 * turns canvas units into pixels.
 */
#include "engine/ui/UiLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace eng {

LayoutFrame UiLayout::canvasFrame(const Canvas& canvas) const { return {{0, 0}, canvas.sizeFor(screen_)}; }

LayoutFrame UiLayout::childFrame(const GameObject& object, const LayoutFrame& parent) {
  LayoutFrame f;
  Vec2 pivotPoint;
  if (const UiRect* r = object.getComponent<UiRect>()) {
    Vec2 span = parent.max - parent.min;
    Vec2 anchorMin = parent.min + r->anchors().min * span;
    Vec2 anchorMax = parent.min + r->anchors().max * span;
    // In a parent 100 wide, anchors 0 and 1 with size -20 give 80; with pivot 0.5 and position 0
    // that runs from 10 to 90.
    Vec2 size = anchorMax - anchorMin + r->size();
    Vec2 anchorPoint = anchorMin + (anchorMax - anchorMin) * r->pivot();
    f.min = anchorPoint + r->position() - r->pivot() * size;
    f.max = f.min + size;
    pivotPoint = f.min + r->pivot() * size;
  } else {
    f.min = parent.min;
    f.max = parent.max;
    pivotPoint = (f.min + f.max) * 0.5f;
  }
  Vec3 s = object.transform().localScale();
  Vec2 k{s.x, s.y};
  // The transform's own position moves the element on top of its rect, so animation clips can slide it.
  Vec3 moved = object.transform().localPosition();
  // Own scale about the pivot, then the move, then the parent's map:
  // canvas = (pivot + (p - pivot) k + move) * ps + po.
  f.scale = k * parent.scale;
  f.offset = (pivotPoint - pivotPoint * k + Vec2{moved.x, moved.y}) * parent.scale + parent.offset;
  return f;
}

Canvas* UiLayout::canvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (Canvas* c = o->getComponent<Canvas>()) return c;
  return nullptr;
}

std::optional<LayoutFrame> UiLayout::frameOf(const GameObject& object) const {
  std::vector<const GameObject*> chain;
  const Canvas* canvas = nullptr;
  for (const GameObject* o = &object; o && !canvas; o = o->parent()) {
    canvas = o->getComponent<Canvas>();
    if (!canvas) chain.push_back(o);
  }
  if (!canvas) return std::nullopt;
  LayoutFrame f = canvasFrame(*canvas);
  // The chain was gathered upwards, so it is read backwards. The canvas object is not in it: its
  // own rect and transform are not applied.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = childFrame(**it, f);
  return f;
}

ScreenRect UiLayout::toScreen(const LayoutFrame& frame, const Canvas& canvas) const {
  float px = canvas.scaleFor(screen_);
  Vec2 lo = frame.canvasMin() * px;
  Vec2 hi = frame.canvasMax() * px;
  // Pixels count downwards, so the upper edge gives y: hi.y 700 on a 720 high screen becomes 20.
  return {lo.x, screen_.y - hi.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace eng
