/*
 * Feed calls check their arguments and only queue an event; the readable state changes in
 * beginFrame, which clears the previous frame's edges and motion and then applies the queue in the
 * order it was fed. Since bad names, buttons and numbers are turned away before queuing, apply()
 * checks nothing again. The read methods answer from that state and log an unknown name once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/input/KeyNames.h"

namespace eng {

namespace {
// Merges several lambdas into one callable for std::visit. An InputEvent alternative that no
// lambda accepts fails to compile, so a new event type can't be forgotten in apply().
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;
}  // namespace

Input::Input(Log& log)
    : log_(log),
      engineAxes_({"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"}),
      touchAxes_({"Horizontal", "Vertical", "Mouse X", "Mouse Y"}),
      joystickAxes_({"Horizontal", "Vertical", "Mouse X", "Mouse Y"}) {}

AxisBank& Input::bank(AxisSource source) {
  // Casting const away is allowed here because this overload only runs on a non-const Input.
  return const_cast<AxisBank&>(static_cast<const Input*>(this)->bank(source));
}

const AxisBank& Input::bank(AxisSource source) const {
  switch (source) {
    case AxisSource::Touch: return touchAxes_;
    case AxisSource::Joystick: return joystickAxes_;
    // Leaves the switch for the return below, which also covers a value outside the enum.
    case AxisSource::Engine: break;
  }
  return engineAxes_;
}

bool Input::acceptAxis(AxisSource source, const std::string& name, float value) {
  if (!bank(source).has(name)) {
    log_.error(std::string("Input: the ") + axisSourceName(source) + " source has no axis '" + name + "'");
    return false;
  }
  // An infinite or NaN level would stay until the next setAxis, and one such delta would spoil the
  // sum of the whole frame's motion.
  if (!std::isfinite(value)) {
    log_.error("Input: dropped a value for axis '" + name + "' that is not a finite number");
    return false;
  }
  return true;
}

bool Input::acceptKey(const std::string& key) {
  if (isKnownKey(key)) return true;
  log_.error("Input: unknown key name '" + key + "'");
  return false;
}

bool Input::acceptButton(int button) {
  // PointerState's press and release index their button array unchecked, so a bad number has to
  // stop here.
  if (PointerState::validButton(button)) return true;
  log_.error("Input: pointer button " + std::to_string(button) + " does not exist");
  return false;
}

void Input::setAxis(AxisSource source, const std::string& name, float value) {
  if (acceptAxis(source, name, value)) queued_.push_back(AxisSet{source, name, value});
}

void Input::moveAxis(AxisSource source, const std::string& name, float delta) {
  if (acceptAxis(source, name, delta)) queued_.push_back(AxisMove{source, name, delta});
}

void Input::pressKey(const std::string& key) {
  if (acceptKey(key)) queued_.push_back(KeyPress{key});
}

void Input::releaseKey(const std::string& key) {
  if (acceptKey(key)) queued_.push_back(KeyRelease{key});
}

void Input::pressPointer(Vec2 position, int button) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
    log_.error("Input: dropped a pointer position that is not finite");
    return;
  }
  if (acceptButton(button)) queued_.push_back(PointerPress{position, button});
}

void Input::movePointer(Vec2 position) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
    log_.error("Input: dropped a pointer position that is not finite");
    return;
  }
  queued_.push_back(PointerMove{position});
}

void Input::releasePointer(int button) {
  if (acceptButton(button)) queued_.push_back(PointerRelease{button});
}

// Queued like the rest, so it undoes what was fed before it in the same frame, while a press fed
// after it still counts.
void Input::releaseAll() { queued_.push_back(ReleaseEverything{}); }

void Input::touched() { queued_.push_back(TouchSeen{}); }

bool Input::rumble(float strength, int milliseconds) {
  // Written as !(strength > 0) so that NaN is refused too; strength <= 0 would let it through.
  if (!motor_ || !(strength > 0) || milliseconds <= 0) return false;
  // A strength of 1.5 for 5000 ms reaches the motor as 1.0 for 2000 ms.
  return motor_->rumble(std::min(strength, 1.0f), std::min(milliseconds, kLongestRumbleMs));
}

void Input::appPaused(bool paused) {
  if (paused) releaseAll();
}

void Input::beginFrame() {
  // Clearing has to come before the events are applied, or it would wipe the edges and motion they
  // are about to set.
  keys_.clearEdges();
  pointer_.clearEdges();
  for (AxisBank* b : {&engineAxes_, &touchAxes_, &joystickAxes_}) b->dropMotion();
  // Takes the queue out first, so an event fed from inside the tap lands in the next frame's queue
  // and doesn't alter the vector being walked. The clear() is there because a moved-from vector
  // has no guaranteed content.
  auto events = std::move(queued_);
  queued_.clear();
  // Frames without events don't reach the tap.
  if (tap_ && !events.empty()) tap_(events);
  for (const auto& e : events) apply(e);
}

void Input::apply(const InputEvent& e) {
  // Events of one frame build on each other: two AxisMoves of 3 and -1 leave a motion of 2, while
  // of two AxisSets the later one wins.
  std::visit(Overloaded{
                 [this](const AxisSet& a) { bank(a.source).setLevel(a.name, a.value); },
                 [this](const AxisMove& a) { bank(a.source).addMotion(a.name, a.delta); },
                 [this](const KeyPress& k) { keys_.press(k.key); },
                 [this](const KeyRelease& k) { keys_.release(k.key); },
                 [this](const PointerPress& p) { pointer_.press(p.button, p.position); },
                 [this](const PointerMove& p) { pointer_.move(p.position); },
                 [this](const PointerRelease& p) { pointer_.release(p.button); },
                 [this](const ReleaseEverything&) {
                   keys_.releaseAll();
                   pointer_.releaseAll();
                   for (AxisBank* b : {&engineAxes_, &touchAxes_, &joystickAxes_}) b->zero();
                 },
                 [this](const TouchSeen&) { touchSeen_ = true; },
             },
             e);
}

float Input::axis(AxisSource source, const std::string& name) const {
  const AxisBank& b = bank(source);
  // insert().second is true only for a text not seen before, which limits the log to one line per
  // name. The source is part of the text, so the same wrong name is reported separately for each
  // source.
  if (!b.has(name) && reported_.insert(std::string(axisSourceName(source)) + " axis " + name).second)
    log_.error(std::string("Input: the ") + axisSourceName(source) + " source has no axis '" + name + "'");
  return b.value(name);
}

bool Input::knownKeyOnRead(const std::string& name) const {
  if (isKnownKey(name)) return true;
  if (reported_.insert("key " + name).second) log_.error("Input: unknown key name '" + name + "'");
  return false;
}

// The name check comes first, so a misspelt key is reported and reads as false.
bool Input::key(const std::string& name) const { return knownKeyOnRead(name) && keys_.held(name); }
bool Input::keyDown(const std::string& name) const { return knownKeyOnRead(name) && keys_.wentDown(name); }
bool Input::keyUp(const std::string& name) const { return knownKeyOnRead(name) && keys_.wentUp(name); }

}  // namespace eng
