/*
 * Scrolls by moving the content's rectangle against the viewport, driven by two positions from 0
 * to 1: horizontal 0 lines up the left edges, vertical 1 the top edges. Setters, creation and
 * focusing all go through place(), which clamps, stores and then moves. Focusing works out a
 * target position and either jumps there or starts a glide that update() advances.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void ScrollView::describe(TypeBuilder<ScrollView>& b) {
  b.field("content", &ScrollView::content_)
      .field("viewport", &ScrollView::viewport_)
      .field("horizontal", &ScrollView::horizontalScroll_)
      .field("vertical", &ScrollView::verticalScroll_)
      .field("horizontalPosition", &ScrollView::horizontal_)
      .field("verticalPosition", &ScrollView::vertical_);
}

// A glide under way is not copied.
ScrollView::ScrollView(const ScrollView& other)
    : Component(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontalScroll_(other.horizontalScroll_),
      verticalScroll_(other.verticalScroll_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_) {}

void ScrollView::created() { place({horizontal_, vertical_}); }

void ScrollView::setVerticalPosition(float v) {
  if (!std::isnan(v)) place({horizontal_, v});
}

void ScrollView::setHorizontalPosition(float h) {
  if (!std::isnan(h)) place({h, vertical_});
}

void ScrollView::place(Vec2 position) {
  horizontal_ = clamp01(position.x);
  vertical_ = clamp01(position.y);
  moveContent();
}

// Without a user-interface system there is no window; the reference size stands in for it.
UiLayout ScrollView::layout() const {
  const UiSystem* ui = engine().system<UiSystem>();
  return ui ? ui->layout() : UiLayout(Canvas::kReferenceSize);
}

const GameObject& ScrollView::viewportObject() const {
  const GameObject* v = viewport_.get();
  return v ? *v : gameObject();
}

std::optional<ScrollView::Frames> ScrollView::frames(const UiLayout& layout) const {
  const GameObject* content = content_.get();
  if (!content) return std::nullopt;
  auto viewport = layout.frameOf(viewportObject());
  auto contentFrame = layout.frameOf(*content);
  if (!viewport || !contentFrame) return std::nullopt;
  return Frames{*viewport, *contentFrame};
}

// Shifts the content so that its top-left corner sits where the position asks, whatever it is anchored to.
void ScrollView::moveContent() {
  GameObject* content = content_.get();
  UiRect* rect = content ? content->getComponent<UiRect>() : nullptr;
  if (!rect || !content->parent()) return;
  UiLayout l = layout();
  auto f = frames(l);
  auto parent = l.frameOf(*content->parent());
  if (!f || !parent) return;
  Vec2 vMin = f->viewport.canvasMin(), vMax = f->viewport.canvasMax();
  Vec2 cMin = f->content.canvasMin(), cMax = f->content.canvasMax();
  // How far the content overhangs the viewport, in canvas units. Smaller content gets 0 and stays
  // against the left and top edges.
  Vec2 slack = glm::max((cMax - cMin) - (vMax - vMin), Vec2(0));
  Vec2 delta{0, 0};
  if (horizontalScroll_) delta.x = (vMin.x - horizontal_ * slack.x) - cMin.x;
  // With a viewport 200 high and content 500 high, slack is 300: position 0 puts the content's top
  // 300 above the viewport's, so the bottoms meet.
  if (verticalScroll_) delta.y = (vMax.y + (1 - vertical_) * slack.y) - cMax.y;
  // The shift is in canvas units; dividing by the parent's scale converts it to the units of the
  // rect's position.
  rect->setPosition(rect->position() + delta / parent->scale);
}

std::optional<Vec2> ScrollView::focusTarget(const GameObject& item) const {
  UiLayout l = layout();
  auto f = frames(l);
  auto itemFrame = l.frameOf(item);
  if (!f || !itemFrame) return std::nullopt;
  Vec2 vSize = f->viewport.canvasMax() - f->viewport.canvasMin();
  Vec2 cMin = f->content.canvasMin(), cMax = f->content.canvasMax();
  Vec2 slack = (cMax - cMin) - vSize;
  Vec2 target{horizontal_, vertical_};
  if (horizontalScroll_) {
    // Item and content move together, so this offset does not depend on the current scroll.
    float x = itemFrame->canvasMin().x - cMin.x;
    target.x = slack.x <= 0 ? 0 : clamp01(x / slack.x);
  }
  if (verticalScroll_) {
    float y = cMax.y - itemFrame->canvasMax().y;
    // An item whose top is 90 below the content's, with slack 300, gives 1 - 0.3 = 0.7. Offsets
    // beyond the slack clamp to 0, the bottom.
    target.y = slack.y <= 0 ? 1 : 1 - clamp01(y / slack.y);
  }
  return target;
}

bool ScrollView::focusOn(const GameObject& item, float speed) {
  auto target = focusTarget(item);
  if (!target) {
    log().line("ScrollView " + gameObject().name() + ": cannot focus on " + item.name() + ", it is not laid out");
    return false;
  }
  // Written as a negation so that NaN also jumps straight to the target.
  if (!(speed > 0) || !std::isfinite(speed)) {
    focus_.running = false;
    place(*target);
    return true;
  }
  focus_ = {true, {horizontal_, vertical_}, *target, time().unscaledTicks(), speed};
  return true;
}

void ScrollView::update() {
  if (!focus_.running) return;
  double elapsed = Time::toSeconds(time().unscaledTicks() - focus_.startTicks);
  // Speed is glides per second, not distance: 2 finishes in half a second however far the target
  // is.
  float t = static_cast<float>(std::min(elapsed * focus_.speed, 1.0));
  if (t < 1) {
    // Interpolates from the stored start, so a position set during the glide is overwritten at the
    // next update.
    place(focus_.from + (focus_.to - focus_.from) * t);
    return;
  }
  focus_.running = false;
  place(focus_.to);
}

}  // namespace eng
