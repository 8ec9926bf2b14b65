/*
 * Shows a message for a limited time: show fills the box and sets left_, and update counts it down
 * and hides the box once.
 */
#include "menus/ScreenNotice.h"

#include "menus/MenuObjects.h"

void ScreenNotice::describe(eng::TypeBuilder<ScreenNotice>& b) {
  b.field("box", &ScreenNotice::box).field("message", &ScreenNotice::message).field("seconds", &ScreenNotice::seconds);
}

void ScreenNotice::update() {
  if (left_ <= 0) return;
  // Unscaled time keeps the countdown independent of the game's time scale.
  left_ -= time().unscaledDeltaTime();
  if (left_ <= 0) menu::setShown(box, false);
}

void ScreenNotice::show(const std::string& text) {
  menu::setText(message, text);
  menu::setShown(box, true);
  left_ = seconds;
}

// Logs first, so the text is recorded even when the scene has no notice.
void ScreenNotice::say(eng::Engine& engine, const std::string& text) {
  engine.log().line("Notice: " + text);
  if (ScreenNotice* notice = engine.findFirst<ScreenNotice>()) notice->show(text);
}
