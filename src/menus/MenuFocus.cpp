/*
 * Lets keys move a focus among the buttons of the panel enabled last and click the focused one.
 * Panels enter stack_ when enabled and leave it when disabled, so closing one gives the keys back
 * to the one below. takesKeys() answers other components, such as KeyShortcut, from the same
 * stack. In each frame the top panel gathers its clickable buttons, makes sure one is focused,
 * applies moves, shows the marker and handles Confirm last.
 */
#include "menus/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "state/ControlBindings.h"

namespace {

constexpr eng::Color kMarkerColor{1.0f, 0.88f, 0.25f, 1.0f};
constexpr float kBarThickness = 8;
constexpr float kBarOverhang = 16;
// Sideways distance counts this much more than distance along the way when picking the next button.
constexpr float kSidewaysWeight = 2;

void addBar(eng::Engine& engine, eng::GameObject& marker, bool top) {
  eng::GameObject& bar = engine.createObject(top ? "Top" : "Bottom");
  bar.setParent(&marker, false);
  auto* rect = bar.addComponent<eng::UiRect>();
  // Both anchors share one y, 1 for the top edge and 0 for the bottom, and the pivot is the bar's
  // opposite edge, so the bar lies outside the button.
  rect->setAnchors({{0, top ? 1.f : 0.f}, {1, top ? 1.f : 0.f}});
  rect->setPivot({0.5f, top ? 0.f : 1.f});
  rect->setSize({kBarOverhang, kBarThickness});
  bar.addComponent<eng::Image>()->setColor(kMarkerColor);
}

}  // namespace

void MenuFocus::describe(eng::TypeBuilder<MenuFocus>& b) { b.field("startOn", &MenuFocus::startOn); }

void MenuFocus::enabled() {
  enabledFrame_ = time().frameCount();
  // Taking out its own entry first keeps one entry per panel and moves a panel enabled again to
  // the top.
  std::erase_if(stack_, [this](const eng::Ref<MenuFocus>& f) { return !f || f.get() == this; });
  stack_.emplace_back(this);
}

void MenuFocus::disabled() {
  std::erase_if(stack_, [this](const eng::Ref<MenuFocus>& f) { return !f || f.get() == this; });
  dropMarker();
}

MenuFocus* MenuFocus::top() {
  std::erase_if(stack_, [](const eng::Ref<MenuFocus>& f) { return !f; });
  return stack_.empty() ? nullptr : stack_.back().get();
}

bool MenuFocus::takesKeys(const eng::GameObject& object) {
  if (captured_) return false;
  // The nearest enabled MenuFocus on the object or above it decides. An object outside such a
  // panel gets keys only while the stack is empty.
  for (const eng::GameObject* o = &object; o; o = o->parent())
    if (const auto* own = o->getComponent<MenuFocus>(); own && own->isActiveAndEnabled()) return top() == own;
  return top() == nullptr;
}

std::vector<eng::Button*> MenuFocus::candidates() const {
  std::vector<eng::Button*> out;
  const auto* ui = engine().system<eng::UiSystem>();
  // The reading order and the direction search use the screen rectangle without a test, so buttons
  // that have none must be left out here.
  for (eng::Button* b : gameObject().getComponentsInChildren<eng::Button>())
    if (b->canClick() && ui && ui->screenRectOf(b->gameObject())) out.push_back(b);
  return out;
}

eng::Button* MenuFocus::firstInReadingOrder(const std::vector<eng::Button*>& buttons) const {
  const auto* ui = engine().system<eng::UiSystem>();
  auto key = [ui](eng::Button* b) {
    const eng::Vec2 c = ui->screenRectOf(b->gameObject())->centre();
    // Centres at y 105 and 130 both round to row 3, so the smaller x comes first; y 70 is row 2
    // and precedes both.
    return std::pair{std::round(c.y / 40), c.x};  // rows of about a button's height, then left to right
  };
  auto it = std::ranges::min_element(buttons, [&](eng::Button* a, eng::Button* b) { return key(a) < key(b); });
  return it == buttons.end() ? nullptr : *it;
}

eng::Button* MenuFocus::startingButton(const std::vector<eng::Button*>& buttons) const {
  auto named = std::ranges::find_if(buttons, [this](eng::Button* b) { return b->gameObject().name() == startOn; });
  return startOn.empty() || named == buttons.end() ? firstInReadingOrder(buttons) : *named;
}

eng::Button* MenuFocus::nearestToward(const std::vector<eng::Button*>& buttons, eng::Vec2 direction) const {
  const auto* ui = engine().system<eng::UiSystem>();
  const eng::Vec2 from = ui->screenRectOf(focused_->gameObject())->centre();
  eng::Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (eng::Button* b : buttons) {
    if (b == focused_.get()) continue;
    const eng::Vec2 d = ui->screenRectOf(b->gameObject())->centre() - from;
    const float along = d.x * direction.x + d.y * direction.y;
    // Drops buttons behind or level with the focused one. If none is left the result is null and
    // the focus stays.
    if (along <= 1) continue;
    const float sideways = std::fabs(d.x * direction.y - d.y * direction.x);
    // Moving right, a button 100 ahead scores 100, while one 60 ahead and 30 to the side scores 60
    // + 2 * 30 = 120 and loses, though it is nearer.
    const float score = along + kSidewaysWeight * sideways;
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  return best;
}

void MenuFocus::update() {
  const auto* input = engine().system<eng::Input>();
  if (!input || captured_ || top() != this || time().frameCount() == enabledFrame_) return;
  const ControlBindings& keys = ControlBindings::of(engine());
  const std::vector<eng::Button*> buttons = candidates();
  if (buttons.empty()) return;
  // A focused button that was hidden or can no longer be clicked is not in the list, so the focus
  // starts afresh.
  if (!focused_ || std::ranges::find(buttons, focused_.get()) == buttons.end()) focus(startingButton(buttons));

  struct Move {
    ControlAction action;
    eng::Vec2 direction;  // screen y grows downwards
  };
  static constexpr Move kMoves[] = {{ControlAction::MenuUp, {0, -1}},
                                    {ControlAction::MenuDown, {0, 1}},
                                    {ControlAction::MenuLeft, {-1, 0}},
                                    {ControlAction::MenuRight, {1, 0}}};
  bool used = false;
  for (const Move& m : kMoves) {
    if (!keys.pressed(*input, m.action)) continue;
    used = true;
    if (keysUsed_)
      if (eng::Button* next = nearestToward(buttons, m.direction)) focus(next);
  }
  if (keys.pressed(*input, ControlAction::MenuNext)) {
    used = true;
    if (keysUsed_) {
      auto it = std::ranges::find(buttons, focused_.get());
      // Follows the order of the list, not the places on screen, and goes from the last button
      // back to the first.
      focus(*(++it == buttons.end() ? buttons.begin() : it));
    }
  }
  if (used && !keysUsed_) keysUsed_ = true;  // the first key only shows where the focus is
  if (keysUsed_) showMarker();
  // Tested after the moves, so it clicks the button they reached in this frame. It also works as
  // the very first key.
  if (keys.pressed(*input, ControlAction::Confirm) && focused_) {
    keysUsed_ = true;
    focused_->click();
  }
}

void MenuFocus::focus(eng::Button* button) {
  if (button == focused_.get()) return;
  // The marker is a child of the old button; dropping it lets showMarker(), which does nothing
  // while one exists, build a new one on the new button.
  dropMarker();
  focused_ = button;
}

// Two bars over and under the focused button, as its last children so that they are drawn on top.
void MenuFocus::showMarker() {
  eng::Button* button = focused_.get();
  if (!button || marker_) return;
  eng::GameObject& marker = engine().createObject("FocusMarker");
  marker.setParent(&button->gameObject(), false);
  auto* rect = marker.addComponent<eng::UiRect>();
  rect->setAnchors({{0, 0}, {1, 1}});
  addBar(engine(), marker, true);
  addBar(engine(), marker, false);
  marker_ = &marker;
}

void MenuFocus::dropMarker() {
  if (eng::GameObject* marker = marker_.get()) engine().destroy(*marker);
  marker_ = nullptr;
}
