#include "engine/ui/ValueEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace eng {

ValueEvent& ValueEvent::operator=(const ValueEvent& other) {
  persistent_ = other.persistent_;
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
  auto listeners = runtime_;  // a listener may add or remove others while we run
  for (auto& [token, fn] : listeners) fn(value);
}

namespace {

// References are bound after every object of the file exists, so the callbacks write into `call`,
// which lives in the event's own (already sized) list.
void readArg(const nlohmann::json& j, PersistentCall& call, FieldReader& r) {
  if (j.is_boolean()) call.arg = j.get<bool>();
  else if (j.is_number_integer()) call.arg = j.get<int>();
  else if (j.is_number()) call.arg = j.get<float>();
  else if (j.is_string()) call.arg = j.get<std::string>();
  else if (j.is_object() && j.contains("object")) {
    call.arg = static_cast<GameObject*>(nullptr);
    r.pushPath("object");
    r.object(j["object"], [&call](GameObject* o) { call.arg = o; });
    r.popPath();
  } else if (!j.is_null()) {
    r.fail("expected a number, bool, string or {\"object\": path}");
  }
}

void readCall(const nlohmann::json& e, ValueEvent::Call& out, FieldReader& r) {
  PersistentCall& call = out.call;
  if (!e.is_object()) r.fail("expected an object with target, component and op");
  for (const char* key : {"target", "component", "op"})
    if (!e.contains(key)) r.fail(std::string("missing \"") + key + "\"");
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
  if (e.contains("arg")) {
    r.pushPath("arg");
    readArg(e["arg"], call, r);
    r.popPath();
  }
  out.passValue = op->arg == ArgKind::Float && !e.contains("arg");
  ArgKind given = out.passValue ? ArgKind::Float : argKindOf(call.arg);
  if (op->arg != given && !(op->arg == ArgKind::Float && given == ArgKind::Int))
    r.fail(call.component + "." + call.op + " takes " + argKindName(op->arg) + ", not " + argKindName(given));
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
    if (auto* o = std::get_if<GameObject*>(&call.arg)) *o = t.map(*o);
  }
}

}  // namespace eng
