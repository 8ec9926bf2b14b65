#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Sequence.h"

namespace eng {

class Component;
class GameObject;
struct TypeInfo;

// Maps the objects and components of a copied template to their copies.
struct RemapTable {
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;

  GameObject* map(GameObject* o) const {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
  }
  Component* map(Component* c) const {
    auto it = components.find(c);
    return it == components.end() ? c : it->second;
  }
};

// What a field needs from the scene loader while it reads its value. References are resolved after every
// object of the file exists, so they are handed over as callbacks.
class FieldReader {
 public:
  virtual ~FieldReader() = default;
  [[noreturn]] virtual void fail(const std::string& reason) = 0;
  // One JSON Pointer segment: an object key or an array index.
  virtual void pushPath(const std::string& segment) = 0;
  virtual void popPath() = 0;
  virtual void object(const nlohmann::json& ref, std::function<void(GameObject*)> assign) = 0;
  virtual void component(const nlohmann::json& ref, const std::string& wanted,
                         std::function<Component*(GameObject&)> pick, std::function<void(Component*)> assign) = 0;
  virtual const TypeInfo* type(const std::string& name) const = 0;
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;
  std::function<void(Component&, const RemapTable&)> remap;  // only for fields holding references
};

struct OperationInfo {
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Arg&)> call;  // the argument has been checked against `arg`
};

struct SequenceInfo {
  ArgKind arg = ArgKind::None;
  std::function<Sequence(Component&, const Arg&)> make;
};

// Everything the engine knows about one component class: how to make and copy it, its serialised fields,
// and its operations and sequences callable by name.
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;  // empty when not copyable
  std::vector<FieldInfo> fields;
  std::unordered_map<std::string, OperationInfo> operations;
  std::unordered_map<std::string, SequenceInfo> sequences;
  bool hasPhysicsStep = false;
  bool hasUpdate = false;
  bool hasLateUpdate = false;

  const FieldInfo* field(const std::string& n) const {
    for (const auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  const OperationInfo* operation(const std::string& n) const {
    auto it = operations.find(n);
    return it == operations.end() ? nullptr : &it->second;
  }
  const SequenceInfo* sequence(const std::string& n) const {
    auto it = sequences.find(n);
    return it == sequences.end() ? nullptr : &it->second;
  }
};

// Calls an operation by name with a checked argument; returns false (and says why) when it cannot.
[[nodiscard]] bool callOperation(Component& c, const std::string& op, const Arg& arg, std::string* why = nullptr);

}  // namespace eng
