#pragma once
#include <memory>
#include <nlohmann/json.hpp>

namespace eng {

class Component;
class Engine;
class GameObject;
class LoadContext;

// Builds detached object trees from the <object> entries of one file: plain objects and prefab
// instances with their overrides. References are left with the context to bind once the file is built.
class ObjectBuilder {
 public:
  ObjectBuilder(Engine& engine, LoadContext& context) : engine_(engine), ctx_(context) {}

  // `entry` is the value at the context's current path.
  std::unique_ptr<GameObject> build(const nlohmann::json& entry);

 private:
  std::unique_ptr<GameObject> buildPlain(const nlohmann::json& entry);
  std::unique_ptr<GameObject> buildInstance(const nlohmann::json& entry);
  void applyName(GameObject& object, const nlohmann::json& entry);
  // tag, active, position, rotation, scale: shared by entries and overrides.
  void applyState(GameObject& object, const nlohmann::json& entry);
  void addComponents(GameObject& object, const nlohmann::json& entry);
  void addComponent(GameObject& object, const nlohmann::json& componentEntry);
  void addChildren(GameObject& object, const nlohmann::json& entry);
  void applyOverrides(GameObject& instance, const nlohmann::json& entry);
  void applyOverride(GameObject& target, const nlohmann::json& change);
  void overrideComponent(GameObject& target, const std::string& typeName, const nlohmann::json& change);
  void setEnabledAndFields(Component& component, const nlohmann::json& componentEntry);

  Engine& engine_;
  LoadContext& ctx_;
};

}  // namespace eng
