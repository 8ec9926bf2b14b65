/*
 * Builds the list of drawable elements by walking each enabled canvas down its tree, and answers
 * pointer calls by searching that list from its end, so what is drawn last is hit first. The list
 * is not cached: each hit test lays everything out again. Between calls only the pressed and
 * hovered buttons are remembered, and a click needs the button under the release to be the one
 * pressed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

struct Walker {
  const UiLayout& layout;
  const Canvas& canvas;
  std::vector<UiElement>& out;

  void emit(const GameObject& o, const LayoutFrame& frame) {
    ScreenRect rect = layout.toScreen(frame, canvas);
    const Button* button = o.getComponent<Button>();
    // White leaves the colours as they are when multiplied in, so a missing or disabled button has
    // no effect.
    Color tint = button && button->isEnabled() ? button->currentTint() : Color{1, 1, 1, 1};
    for (const auto& c : o.components()) {
      if (!c->isEnabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(c.get())) out.push_back({&o, image, nullptr, rect, tint});
      if (const auto* text = dynamic_cast<const Text*>(c.get())) out.push_back({&o, nullptr, text, rect, tint});
    }
  }
  void walk(const GameObject& o, const LayoutFrame& frame) {
    if (!o.activeInHierarchy()) return;
    emit(o, frame);
    // A nested canvas is left out because elements() walks each canvas as a root of its own;
    // entering it here would list its elements twice.
    for (const auto& child : o.children())
      if (!child->getComponent<Canvas>()) walk(*child, UiLayout::childFrame(*child, frame));
  }
};

bool catchesPointer(const UiElement& e) { return e.image ? e.image->raycastTarget() : e.text->raycastTarget(); }

Button* buttonAt(const GameObject& hit) {
  for (const GameObject* o = &hit; o; o = o->parent()) {
    Button* b = o->getComponent<Button>();
    // The first enabled button settles the search even when it cannot click, so the press does not
    // pass on to a button further up. The canvas test comes afterwards, which lets a button on the
    // canvas object itself count.
    if (b && b->isActiveAndEnabled()) return b->canClick() ? b : nullptr;
    if (o->getComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

void UiSystem::setScreenSize(Vec2 pixels) {
  if (pixels.x > 0 && pixels.y > 0) screen_ = pixels;
}

std::vector<UiElement> UiSystem::elements() const {
  std::vector<Canvas*> canvases = engine_.findAll<Canvas>();
  std::erase_if(canvases, [](const Canvas* c) { return !c->isEnabled(); });
  // A stable sort keeps canvases of equal sort order in the order findAll gave them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
  std::vector<UiElement> out;
  UiLayout l = layout();
  for (const Canvas* c : canvases) Walker{l, *c, out}.walk(c->gameObject(), l.canvasFrame(*c));
  return out;
}

std::optional<ScreenRect> UiSystem::screenRectOf(const GameObject& object) const {
  UiLayout l = layout();
  const Canvas* canvas = UiLayout::canvasOf(object);
  auto frame = l.frameOf(object);
  if (!canvas || !frame) return std::nullopt;
  return l.toScreen(*frame, *canvas);
}

Button* UiSystem::hitTest(Vec2 point) const {
  auto all = elements();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (catchesPointer(*it) && it->rect.contains(point)) return buttonAt(*it->object);
  return nullptr;
}

void UiSystem::pointerMove(Vec2 point) {
  if (tap_) tap_({PointerCall::Move, point, {}});
  Button* now = hitTest(point);
  if (Button* was = hovered_.get(); was && was != now) was->hovered_ = false;
  if (now) now->hovered_ = true;
  hovered_ = now;
}

void UiSystem::pointerDown(Vec2 point) {
  if (tap_) tap_({PointerCall::Down, point, {}});
  // A second press without a release between them lets go of the earlier button first.
  releasePointer();
  Button* b = hitTest(point);
  pressed_ = b;
  if (b) b->press();
}

bool UiSystem::pointerUp(Vec2 point) {
  if (tap_) tap_({PointerCall::Up, point, {}});
  // Read before releasePointer, which clears pressed_; the comparison below needs the old button.
  Button* was = pressed_.get();
  releasePointer();
  Button* b = hitTest(point);
  return b && b == was && b->click();
}

bool UiSystem::tap(Vec2 point) {
  pointerDown(point);
  return pointerUp(point);
}

void UiSystem::releasePointer() {
  Button* b = pressed_.get();
  // Cleared before release() is called, so the system no longer holds a pressed button while that
  // runs.
  pressed_ = nullptr;
  if (b) b->release();
}

GameObject* UiSystem::findObject(const std::string& nameOrPath) const {
  // The empty test must come first, since front() needs at least one character. Paths try the
  // active scene, then the persistent one.
  if (nameOrPath.empty() || nameOrPath.front() != '/') return engine_.findByName(nameOrPath);
  if (Scene* s = engine_.activeScene())
    if (GameObject* o = s->find(nameOrPath)) return o;
  return engine_.persistentScene().find(nameOrPath);
}

bool UiSystem::click(const std::string& nameOrPath) {
  if (tap_) tap_({PointerCall::Click, {}, nameOrPath});
  GameObject* o = findObject(nameOrPath);
  if (!o) {
    engine_.log().error("UI click: no active object \"" + nameOrPath + "\"");
    return false;
  }
  Button* b = o->getComponent<Button>();
  if (!b) {
    engine_.log().error("UI click: \"" + nameOrPath + "\" has no Button");
    return false;
  }
  return b->click();
}

}  // namespace eng
