/*
 * Runs scene-bound calls first and code listeners second when a value changes. A scene-bound call
 * is resolved at each invoke by component type and operation name, and a failure is logged without
 * stopping the rest. Reading the scene settles whether a call receives the new value or its stored
 * argument.
 */
#include "engine/ui/ValueEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace eng {

ValueEvent& ValueEvent::operator=(const ValueEvent& other) {
  persistent_ = other.persistent_;
  // The assigned-to event drops its own listeners too. next_ is left alone, so tokens already
  // handed out are not issued again.
  runtime_.clear();
  return *this;
}

ValueEvent::Token ValueEvent::addListener(std::function<void(float)> fn) {
  runtime_.emplace_back(next_, std::move(fn));
  return next_++;
}

void ValueEvent::removeListener(Token token) {
  std::erase_if(runtime_, [token](const auto& p) { return p.first == token; });
}

void ValueEvent::invoke(float value) {
  auto calls = persistent_;
  for (const auto& [call, passValue] : calls) {
    GameObject* target = call.target.get();
    if (!target) continue;
    Component* c = target->componentOfType(call.component);
    std::string why;
    if (!c) {
      target->engine().log().error("Event target " + target->name() + " has no " + call.component);
    } else if (!callOperation(*c, call.op, passValue ? Arg(value) : call.arg, &why)) {
      target->engine().log().error(why);
    }
  }
  // Copied after the scene-bound calls have run, so a listener that one of them adds is still
  // called this time.
  auto listeners = runtime_;  // a listener may add or remove others while we run
  for (auto& [token, fn] : listeners) fn(value);
}

namespace {

void readCall(const nlohmann::json& e, ValueEvent::Call& out, FieldReader& r) {
  const CallRead read = readPersistentCall(e, out.call, r);
  // For a float operation, no "arg" means the value is passed; "arg": 3 passes 3 each time.
  out.passValue = read.op->arg == ArgKind::Float && !read.argGiven;
  const ArgKind given = out.passValue ? ArgKind::Float : argKindOf(out.call.arg);
  if (!argFits(read.op->arg, given))
    r.fail(out.call.component + "." + out.call.op + " takes " + argKindName(read.op->arg) + ", not " +
           argKindName(given));
}

}  // namespace

void FieldTraits<ValueEvent>::read(const nlohmann::json& j, ValueEvent& v, FieldReader& r) {
  if (!j.is_array()) r.fail("expected an array of calls");
  auto& calls = v.persistent();
  calls.clear();
  calls.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    r.pushPath(std::to_string(i));
    readCall(j[i], calls[i], r);
    r.popPath();
  }
}

void FieldTraits<ValueEvent>::remap(ValueEvent& v, const RemapTable& t) {
  for (auto& [call, passValue] : v.persistent()) {
    call.target = t.map(call.target.get());
    // An argument that is itself an object must be remapped like the target, or it would still
    // point at the old one.
    if (auto* o = std::get_if<GameObject*>(&call.arg)) *o = t.map(*o);
  }
}

}  // namespace eng
