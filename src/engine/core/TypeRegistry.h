/*
 * Builds one TypeInfo per component class and finds it again by name or C++ type. add() collects
 * the factory, the copier, the callback flags and, through TypeBuilder, the described members;
 * insert() then files the result in both maps.
 */
#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeInfo.h"

namespace eng {

// A class without a matching describe can still be added; its fields, operations and sequences are
// then empty.
template <class T>
concept Describable = requires(TypeBuilder<T>& b) {
  T::describe(b);
};

// Component classes by name (for scene files) and by C++ type (for code that adds components).
// A class names itself with `static constexpr const char* kTypeName`.
class TypeRegistry {
 public:
  template <class T>
  const TypeInfo& add() {
    static_assert(std::is_base_of_v<Component, T>);
    if (auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = T::kTypeName;
    info->type = typeid(T);
    info->create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (std::is_copy_constructible_v<T>) {
      info->clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
    }
    // &T::physicsStep has the type of the class that declares it, so the flag is set when T, or a
    // base between it and Component, declares its own.
    info->hasPhysicsStep = !std::is_same_v<decltype(&T::physicsStep), void (Component::*)()>;
    info->hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    info->hasLateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
    if constexpr (Describable<T>) {
      TypeBuilder<T> builder(*info);
      T::describe(builder);
    }
    return insert(std::move(info));
  }

  const TypeInfo* find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
  }
  template <class T>
  const TypeInfo* find() const {
    auto it = byType_.find(typeid(T));
    return it == byType_.end() ? nullptr : it->second;
  }

 private:
  const TypeInfo& insert(std::unique_ptr<TypeInfo> info);

  // Owns the descriptions; byType_ points at the same heap objects, which stay put when either map
  // rehashes.
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace eng
