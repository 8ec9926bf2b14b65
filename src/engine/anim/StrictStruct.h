#pragma once
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"

namespace eng {

// Forwards everything to the loader's reader and notes which keys of the struct being read were used,
// so that a key no field names (a typo such as "exitTme") is reported instead of silently ignored.
class KeyRecorder final : public FieldReader {
 public:
  explicit KeyRecorder(FieldReader& inner) : inner_(inner) {}

  [[noreturn]] void fail(const std::string& reason) override {
    inner_.fail(reason);
    std::abort();  // not reached: the compiler cannot see through the virtual call that fail never returns
  }
  void pushPath(const std::string& segment) override {
    if (depth_++ == 0) used_.push_back(segment);
    inner_.pushPath(segment);
  }
  void popPath() override {
    --depth_;
    inner_.popPath();
  }
  void object(const nlohmann::json& ref, std::function<void(GameObject*)> assign) override {
    inner_.object(ref, std::move(assign));
  }
  void component(const nlohmann::json& ref, const std::string& wanted, std::function<Component*(GameObject&)> pick,
                 std::function<void(Component*)> assign) override {
    inner_.component(ref, wanted, std::move(pick), std::move(assign));
  }
  const TypeInfo* type(const std::string& name) const override { return inner_.type(name); }

  void rejectUnusedKeys(const nlohmann::json& j) {
    for (const auto& key : jsonKeys(j)) {
      if (std::find(used_.begin(), used_.end(), key) != used_.end()) continue;
      inner_.pushPath(key);
      inner_.fail("unknown key \"" + key + "\"");
    }
  }

 private:
  FieldReader& inner_;
  std::vector<std::string> used_;
  int depth_ = 0;
};

// A problem found in animation data after it was read: where (JSON Pointer segments below the value
// being checked) and why.
struct DataProblem {
  std::vector<std::string> path;
  std::string reason;
};

// Builds a problem located at `path`; later segments are appended by `under`.
inline DataProblem problemAt(std::vector<std::string> path, std::string reason) {
  return {std::move(path), std::move(reason)};
}
inline DataProblem under(std::vector<std::string> prefix, DataProblem inner) {
  prefix.insert(prefix.end(), inner.path.begin(), inner.path.end());
  return {std::move(prefix), std::move(inner.reason)};
}

[[noreturn]] inline void failAt(FieldReader& r, const DataProblem& p) {
  for (const auto& segment : p.path) r.pushPath(segment);
  r.fail(p.reason);
  std::abort();  // not reached, as above
}

// FieldTraits for the plain structs of animation data: fields through `describeFields`, unknown keys
// refused, then the struct's own `problem()` check (if it has one) reported at the place it names.
template <class S>
struct StrictStructTraits {
  static void read(const nlohmann::json& j, S& v, FieldReader& r) {
    requireJsonObject(j, r);
    KeyRecorder keys(r);
    StructFields<S> fields(v, j, keys);
    S::describeFields(fields);
    keys.rejectUnusedKeys(j);
    if constexpr (requires { v.problem(); }) {
      if (auto p = v.problem()) failAt(r, *p);
    }
  }
  static void remap(S&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

}  // namespace eng
