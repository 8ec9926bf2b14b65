/*
 * Resolves what scene values refer to, in two phases. While values are read, null and prefab
 * references are assigned at once, whereas scene paths are queued, since their target may not have
 * been read yet. Once the objects exist, resolveReferences looks up each queued path and runs its
 * binding. Errors are thrown with the file name and the place in it.
 */
#include "engine/scene/LoadContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"  // before SceneManager.h, which needs Scene complete
#include "engine/core/SceneManager.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/PathStep.h"
#include "engine/scene/ScenePath.h"

namespace eng {

void LoadContext::fail(const std::string& reason) { failAt(pointer_.str(), reason); }

void LoadContext::failAt(const std::string& where, const std::string& reason) const {
  throw SceneLoadError(file_ + ": " + where + ": " + reason);
}

GameObject& LoadContext::prefab(const nlohmann::json& fileValue) {
  return prefabs_.prefabFor(readString(fileValue, *this), *this);
}

GameObject& LoadContext::prefabRef(const nlohmann::json& ref) {
  if (ref.size() != 1 || !ref.contains("prefab")) fail("expected {\"prefab\": \"<file>\"}");
  PathStep step(*this, "prefab");
  return prefab(*ref.find("prefab"));
}

void LoadContext::defer(const nlohmann::json& ref, std::function<std::string(GameObject&)> bind) {
  if (!ref.is_string()) fail("expected a path like \"/Root/Child\", {\"prefab\": \"<file>\"} or null");
  auto path = ref.get<std::string>();
  // Rejecting a malformed path here lets resolveReferences dereference the split result unchecked.
  if (!splitScenePath(path)) fail(quoteText(path) + " is not a path like \"/Root/Child\"");
  // The place is saved as text because the pointer will have moved on by the time the reference is
  // bound.
  pending_.push_back({pointer_.str(), std::move(path), std::move(bind)});
}

// The callback may run now or during resolveReferences, so whatever it captures must live until
// then.
void LoadContext::object(const nlohmann::json& ref, std::function<void(GameObject*)> assign) {
  if (ref.is_null()) return assign(nullptr);
  if (ref.is_object()) return assign(&prefabRef(ref));
  defer(ref, [assign](GameObject& o) {
    assign(&o);
    // An empty string means success; any other text is the reason for failure.
    return std::string();
  });
}

void LoadContext::component(const nlohmann::json& ref, const std::string& wanted,
                            std::function<Component*(GameObject&)> pick, std::function<void(Component*)> assign) {
  if (ref.is_null()) return assign(nullptr);
  if (ref.is_object()) {
    Component* c = pick(prefabRef(ref));
    if (!c) fail("the root of that prefab has no " + wanted + " component");
    return assign(c);
  }
  // Captures by value, as the parameters are gone when this runs.
  defer(ref, [wanted, pick, assign](GameObject& o) {
    Component* c = pick(o);
    if (!c) return "that object has no " + wanted + " component";
    assign(c);
    return std::string();
  });
}

// Stops at the first bad reference by throwing; those before it are already bound and the queue is
// not cleared.
void LoadContext::resolveReferences(const std::vector<GameObject*>& roots) {
  ObjectIndex index(roots);
  for (const auto& ref : pending_) {
    GameObject* target = index.find(*splitScenePath(ref.path));
    if (!target) failAt(ref.where, "no object at " + quoteText(ref.path));
    if (std::string why = ref.bind(*target); !why.empty()) failAt(ref.where, quoteText(ref.path) + ": " + why);
  }
  pending_.clear();
}

}  // namespace eng
