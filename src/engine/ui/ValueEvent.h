#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace eng {

// A value-changed event: like Event, but listeners receive the new value. A scene-bound call to an
// operation taking a float gets the value unless the scene gives it a fixed "arg".
class ValueEvent {
 public:
  using Token = int;
  struct Call {
    PersistentCall call;
    bool passValue = false;
  };

  ValueEvent() = default;
  // A copy keeps the scene-bound calls, not the listeners code added to the original.
  ValueEvent(const ValueEvent& other) : persistent_(other.persistent_) {}
  ValueEvent& operator=(const ValueEvent& other);

  Token addListener(std::function<void(float)> fn);
  void removeListener(Token token);
  void removeAllListeners() { runtime_.clear(); }
  void invoke(float value);

  std::vector<Call>& persistent() { return persistent_; }
  const std::vector<Call>& persistent() const { return persistent_; }
  std::size_t runtimeCount() const { return runtime_.size(); }

 private:
  std::vector<Call> persistent_;
  std::vector<std::pair<Token, std::function<void(float)>>> runtime_;
  Token next_ = 1;
};

// Scene JSON: the shape of Event's: [{"target": "/Path", "component": "Type", "op": "Name", "arg": 3}];
// "arg" may be left out for an operation that takes a float, which then receives the value.
template <>
struct FieldTraits<ValueEvent> {
  static void read(const nlohmann::json& j, ValueEvent& v, FieldReader& r);
  static void remap(ValueEvent& v, const RemapTable& t);
  static constexpr bool kRefs = true;
};

}  // namespace eng
