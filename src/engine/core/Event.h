#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Ref.h"

namespace eng {

// A call bound in scene data: operation `op` of the first component of type `component` on `target`.
struct PersistentCall {
  Ref<GameObject> target;
  std::string component;
  std::string op;
  Arg arg;
};

// Click-style event: persistent calls from scene data run first, then runtime listeners in the order
// they were added. Code can remove only the listeners it added.
class Event {
 public:
  using Token = int;

  Token addListener(std::function<void()> fn);
  void removeListener(Token token);
  void removeAllListeners() { runtime_.clear(); }
  void invoke();

  std::vector<PersistentCall>& persistent() { return persistent_; }
  const std::vector<PersistentCall>& persistent() const { return persistent_; }
  size_t runtimeCount() const { return runtime_.size(); }

 private:
  std::vector<PersistentCall> persistent_;
  std::vector<std::pair<Token, std::function<void()>>> runtime_;
  Token next_ = 1;
};

// A persistent call as read from scene data: its operation, checked to exist, and whether "arg" was written.
struct CallRead {
  const OperationInfo* op = nullptr;
  bool argGiven = false;
};
// Reads one call {"target": "/Path", "component": "Type", "op": "Name", "arg": 3} of a button or slider
// event: the type and operation must exist and no other key may appear. Whether the argument suits the
// operation is the caller's to check, as a slider may pass its value instead.
CallRead readPersistentCall(const nlohmann::json& e, PersistentCall& call, FieldReader& r);

// Scene JSON: [{"target": "/Path", "component": "Type", "op": "Name", "arg": 3}, ...]; "arg" may be a
// number, bool, string or {"object": "/Path"}.
template <>
struct FieldTraits<Event> {
  static void read(const nlohmann::json& j, Event& v, FieldReader& r);
  static void remap(Event& v, const RemapTable& t);
  static constexpr bool kRefs = true;
};

}  // namespace eng
