/*
 * Searches the object trees of the active and persistent scenes for a component by type name, and
 * can call a named operation on it. Nothing is cached, so the result follows objects being
 * switched on or off.
 */
#include "mission/NamedLookup.h"

#include "engine/core/Engine.h"

namespace {

eng::Component* findInTree(const eng::GameObject& object, const std::string& typeName) {
  // Objects below an inactive one are inactive in the hierarchy too, so the whole branch can be
  // dropped.
  if (!object.activeInHierarchy()) return nullptr;
  if (eng::Component* c = object.componentOfType(typeName)) return c;
  for (const auto& child : object.children())
    if (eng::Component* c = findInTree(*child, typeName)) return c;
  return nullptr;
}

}  // namespace

eng::Component* findFirstNamed(eng::Engine& engine, const std::string& typeName) {
  if (!engine.types().find(typeName)) return nullptr;
  for (eng::Scene* scene : {engine.activeScene(), &engine.persistentScene()}) {
    if (!scene) continue;
    for (const auto& root : scene->roots())
      if (eng::Component* c = findInTree(*root, typeName)) return c;
  }
  return nullptr;
}

bool callFirstNamed(eng::Engine& engine, const std::string& typeName, const std::string& op) {
  eng::Component* target = findFirstNamed(engine, typeName);
  if (!target) return false;
  std::string why;
  // A failed call is logged but still returns true: the result says whether a component was found,
  // not whether the operation ran.
  if (!eng::callOperation(*target, op, {}, &why)) engine.log().error(why);
  return true;
}
