#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/JsonPointer.h"
#include "engine/scene/PrefabSource.h"

namespace eng {

// The reading of one scene or prefab file: where in the file we are, what its references point at, and
// how a problem becomes the one message "<file>: <JSON pointer>: <reason>".
class LoadContext final : public FieldReader {
 public:
  LoadContext(const TypeRegistry& types, PrefabSource& prefabs, std::string file, bool isPrefab)
      : types_(types), prefabs_(prefabs), file_(std::move(file)), isPrefab_(isPrefab) {}

  [[noreturn]] void fail(const std::string& reason) override;
  void pushPath(const std::string& segment) override { pointer_.push(segment); }
  void popPath() override { pointer_.pop(); }
  void object(const nlohmann::json& ref, std::function<void(GameObject*)> assign) override;
  void component(const nlohmann::json& ref, const std::string& wanted, std::function<Component*(GameObject&)> pick,
                 std::function<void(Component*)> assign) override;
  const TypeInfo* type(const std::string& name) const override { return types_.find(name); }

  const std::string& file() const { return file_; }
  bool isPrefab() const { return isPrefab_; }
  // "<file>: <JSON pointer>" of the value being read.
  std::string location() const { return file_ + ": " + pointer_.str(); }
  // The template named by a prefab file value (a string) at the current path.
  GameObject& prefab(const nlohmann::json& fileValue);
  // Binds every path reference read so far, now that all objects of the file exist.
  void resolveReferences(const std::vector<GameObject*>& roots);

  // Runs `read`, turning any JSON library error that slips through into a located failure.
  template <class Fn>
  auto guarded(Fn&& read) {
    try {
      return read();
    } catch (const nlohmann::json::exception& e) {
      fail(std::string("unreadable value: ") + e.what());
    }
  }

 private:
  // A path reference waiting for every object to exist; `bind` returns why it cannot bind, or "".
  struct PendingRef {
    std::string where;
    std::string path;
    std::function<std::string(GameObject&)> bind;
  };
  [[noreturn]] void failAt(const std::string& where, const std::string& reason) const;
  GameObject& prefabRef(const nlohmann::json& ref);
  void defer(const nlohmann::json& ref, std::function<std::string(GameObject&)> bind);

  const TypeRegistry& types_;
  PrefabSource& prefabs_;
  std::string file_;
  bool isPrefab_;
  JsonPointer pointer_;
  std::vector<PendingRef> pending_;
};

}  // namespace eng
