/*
 * Stores and fires the calls of an event, and reads the scene-data ones from JSON. Reading checks
 * the component type and operation by name, while the target and any object argument are filled in
 * by callbacks handed to FieldReader. Invoking looks the component up again by name on the live
 * target, so a missing one is only found then. Remapping passes the same two references through
 * the table of a template copy.
 */
#include "engine/core/Event.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

Event::Token Event::addListener(std::function<void()> fn) {
  // The stored token is the one returned: the first listener gets 1, the next 2, and removal does
  // not free a number for reuse.
  runtime_.emplace_back(next_, std::move(fn));
  return next_++;
}

void Event::removeListener(Token token) {
  std::erase_if(runtime_, [token](const auto& p) { return p.first == token; });
}

void Event::invoke() {
  // Works on a copy, since an operation may change the persistent list while the loop runs.
  auto calls = persistent_;
  for (const auto& call : calls) {
    GameObject* target = call.target.get();
    // A target that no longer exists is skipped silently; a missing component or a failed
    // operation is logged, and the remaining calls still run.
    if (!target) continue;
    Component* c = target->componentOfType(call.component);
    std::string why;
    if (!c) {
      target->engine().log().error("Event target " + target->name() + " has no " + call.component);
    } else if (!callOperation(*c, call.op, call.arg, &why)) {
      target->engine().log().error(why);
    }
  }
  auto listeners = runtime_;  // a listener may add or remove others while we run
  // A listener removed during this loop is still called this time, and one added waits for the
  // next invoke.
  for (auto& [token, fn] : listeners) fn();
}

namespace {

Arg readArg(const nlohmann::json& j, PersistentCall& call, FieldReader& r) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  // Tested before is_number, which also accepts integers: 3 becomes an int, 3.0 a float.
  if (j.is_number_integer())
    return static_cast<int>(readInteger(j, r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  if (j.is_number()) {
    float f = j.get<float>();
    if (!std::isfinite(f)) r.fail("expected a finite number");
    return f;
  }
  if (j.is_string()) return j.get<std::string>();
  if (!j.is_object() || !j.contains("object")) r.fail("expected a number, bool, string or {\"object\": path}");
  r.pushPath("object");
  r.object(j["object"], [&call](GameObject* o) { call.arg = o; });
  r.popPath();
  // Gives the argument its object kind at once, so the kind check can run before the reference is
  // known. The caller assigns this null to call.arg, so the callback above has to run after that.
  return static_cast<GameObject*>(nullptr);
}

}  // namespace

CallRead readPersistentCall(const nlohmann::json& e, PersistentCall& call, FieldReader& r) {
  if (!e.is_object()) r.fail("expected an object with target, component and op");
  // Keys are checked before they are indexed, because operator[] on a const JSON object requires
  // the key to exist. The code relies on fail not returning.
  for (const char* key : {"target", "component", "op"}) {
    if (!e.contains(key)) r.fail(std::string("missing \"") + key + "\"");
  }
  for (const auto& [key, value] : e.items())
    if (key != "target" && key != "component" && key != "op" && key != "arg") r.fail("unknown key \"" + key + "\"");
  if (!e["component"].is_string() || !e["op"].is_string()) r.fail("component and op must be strings");
  call.component = e["component"].get<std::string>();
  call.op = e["op"].get<std::string>();
  const TypeInfo* type = r.type(call.component);
  if (!type) r.fail("unknown component type \"" + call.component + "\"");
  const OperationInfo* op = type->operation(call.op);
  if (!op) r.fail(call.component + " has no operation \"" + call.op + "\"");
  r.pushPath("target");
  r.object(e["target"], [&call](GameObject* o) { call.target = o; });
  r.popPath();
  // Tells a written null from an absent key, which the argument alone cannot show.
  const bool argGiven = e.contains("arg");
  if (argGiven) {
    r.pushPath("arg");
    call.arg = readArg(e["arg"], call, r);
    r.popPath();
  }
  return {op, argGiven};
}

void FieldTraits<Event>::read(const nlohmann::json& j, Event& v, FieldReader& r) {
  if (!j.is_array()) r.fail("expected an array of calls");
  auto& calls = v.persistent();
  calls.clear();
  // Sized before reading: the callbacks hold references to these elements, which a growing vector
  // would move.
  calls.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    auto& call = calls[i];
    r.pushPath(std::to_string(i));
    const OperationInfo& op = *readPersistentCall(j[i], call, r).op;
    if (!argFits(op.arg, argKindOf(call.arg)))
      r.fail(call.component + "." + call.op + " takes " + argKindName(op.arg) + ", not " +
             argKindName(argKindOf(call.arg)));
    r.popPath();
  }
}

void FieldTraits<Event>::remap(Event& v, const RemapTable& t) {
  for (auto& call : v.persistent()) {
    // Number, bool and string arguments hold no reference, so besides the target only an object
    // argument is mapped.
    call.target = t.map(call.target.get());
    if (auto* o = std::get_if<GameObject*>(&call.arg)) *o = t.map(*o);
  }
}

}  // namespace eng
