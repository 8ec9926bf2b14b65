/*
 * Turns one JSON object entry into a detached GameObject tree that the caller owns. build chooses
 * between a new object and a clone of a prefab template. Both then go through the same steps for
 * name, state, components and children, with children recursing into build, and an instance
 * applies its overrides last. Overrides reuse applyState and setEnabledAndFields, so a property
 * reads the same in either place. A bad value ends the whole build through ctx_.fail, which does
 * not return.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/ScenePath.h"

namespace eng {

using nlohmann::json;

std::unique_ptr<GameObject> ObjectBuilder::build(const json& entry) {
  requireObject(entry, ctx_);
  // The mere presence of "prefab" selects the instance path, whatever its value.
  return entry.contains("prefab") ? buildInstance(entry) : buildPlain(entry);
}

std::unique_ptr<GameObject> ObjectBuilder::buildPlain(const json& entry) {
  // Checked before rejectUnknownKeys, which would also refuse this key but could not say that a
  // prefab is missing. The step makes the message point at "overrides" itself.
  if (entry.contains("overrides")) {
    PathStep step(ctx_, "overrides");
    ctx_.fail("overrides need a \"prefab\" to apply to");
  }
  rejectUnknownKeys(entry, {"name", "tag", "active", "position", "rotation", "scale", "components", "children"}, ctx_);
  requireKey(entry, "name", ctx_);
  auto object = engine_.makeDetached({});
  applyName(*object, entry);
  applyState(*object, entry);
  addComponents(*object, entry);
  addChildren(*object, entry);
  return object;
}

std::unique_ptr<GameObject> ObjectBuilder::buildInstance(const json& entry) {
  rejectUnknownKeys(
      entry,
      {"prefab", "name", "tag", "active", "position", "rotation", "scale", "components", "children", "overrides"},
      ctx_);
  // build comes here only when "prefab" is present, and ctx_.prefab either returns a template or
  // fails, so tpl is set before it is dereferenced.
  const GameObject* tpl = nullptr;
  ifKey(entry, "prefab", ctx_, [&](const json& file) { tpl = &ctx_.prefab(file); });
  // A scene instance keeps the template's name; "(Clone)" is for copies made while the game runs.
  auto object = engine_.cloneDetached(*tpl);
  applyName(*object, entry);
  applyState(*object, entry);
  addComponents(*object, entry);
  addChildren(*object, entry);
  // Last, so that override paths can also reach children and components this entry has just added.
  applyOverrides(*object, entry);
  return object;
}

void ObjectBuilder::applyName(GameObject& object, const json& entry) {
  ifKey(entry, "name", ctx_, [&](const json& v) {
    std::string name = readString(v, ctx_);
    // Paths are cut at '/', so an object named "A/B" would be looked up as child B of A and not be
    // found.
    if (!isValidObjectName(name)) ctx_.fail("an object name must be non-empty and hold no '/'");
    object.setName(std::move(name));
  });
}

// A missing key leaves its property alone. An instance that gives only "position" therefore keeps
// the rotation and scale of its template, and an override changes just what it lists.
void ObjectBuilder::applyState(GameObject& object, const json& entry) {
  ifKey(entry, "tag", ctx_, [&](const json& v) { object.setTag(readString(v, ctx_)); });
  // Unmounted, this only records the flag: nothing is called until the scene is mounted.
  ifKey(entry, "active", ctx_, [&](const json& v) { object.setActive(readBool(v, ctx_)); });
  Transform& t = object.transform();
  ifKey(entry, "position", ctx_, [&](const json& v) { t.setLocalPosition(readVec3(v, ctx_)); });
  ifKey(entry, "rotation", ctx_, [&](const json& v) { t.setLocalEulerAngles(readVec3(v, ctx_)); });
  ifKey(entry, "scale", ctx_, [&](const json& v) { t.setLocalScale(readVec3(v, ctx_)); });
}

void ObjectBuilder::addComponents(GameObject& object, const json& entry) {
  ifKey(entry, "components", ctx_, [&](const json& list) {
    requireArray(list, ctx_);
    for (size_t i = 0; i < list.size(); ++i) {
      PathStep step(ctx_, i);
      addComponent(object, list[i]);
    }
  });
}

void ObjectBuilder::addComponent(GameObject& object, const json& componentEntry) {
  requireObject(componentEntry, ctx_);
  rejectUnknownKeys(componentEntry, {"type", "enabled", "fields"}, ctx_);
  requireKey(componentEntry, "type", ctx_);
  const TypeInfo* type = nullptr;
  ifKey(componentEntry, "type", ctx_, [&](const json& v) {
    std::string name = readString(v, ctx_);
    type = ctx_.type(name);
    if (!type) ctx_.fail("unknown component type " + quoteText(name));
    // Instances are made by cloning the template, so each component in a prefab file needs a clone
    // function. Checking here reports the problem at the component entry, not at a later use of
    // the prefab. Scene files may use such types.
    if (ctx_.isPrefab() && !type->clone) ctx_.fail(name + " cannot be copied, so it cannot be part of a prefab");
  });
  // Unmounted, adding a component calls nothing on it.
  setEnabledAndFields(*object.addComponent(*type), componentEntry);
}

// Serves new components and overrides alike: fields that are not listed keep their current value.
// The field reader gets ctx_ so that a reference can be queued there until all objects of the file
// exist.
void ObjectBuilder::setEnabledAndFields(Component& component, const json& componentEntry) {
  ifKey(componentEntry, "enabled", ctx_, [&](const json& v) { component.setEnabled(readBool(v, ctx_)); });
  ifKey(componentEntry, "fields", ctx_, [&](const json& fields) {
    requireObject(fields, ctx_);
    for (const auto& [name, value] : fields.items()) {
      PathStep step(ctx_, name);
      const FieldInfo* field = component.type().field(name);
      if (!field) ctx_.fail(component.typeName() + " has no field " + quoteText(name));
      field->read(component, value, ctx_);
    }
  });
}

void ObjectBuilder::addChildren(GameObject& object, const json& entry) {
  ifKey(entry, "children", ctx_, [&](const json& list) {
    requireArray(list, ctx_);
    for (size_t i = 0; i < list.size(); ++i) {
      PathStep step(ctx_, i);
      // Each level of children takes two levels of JSON nesting, an array and an object, so the
      // nesting limit checked before parsing also bounds this recursion.
      object.addChild(build(list[i]));
    }
  });
}

void ObjectBuilder::applyOverrides(GameObject& instance, const json& entry) {
  ifKey(entry, "overrides", ctx_, [&](const json& overrides) {
    requireObject(overrides, ctx_);
    // nlohmann::json keeps object keys sorted, so overrides apply in key order and not in file
    // order.
    for (const auto& [path, change] : overrides.items()) {
      PathStep step(ctx_, path);
      auto names = splitRelativePath(path);
      if (!names) ctx_.fail(quoteText(path) + " is not a child path like \"Child/Sub\" (or \"\" for the root)");
      // "Child/Sub" gives two names to follow. "" gives none, so followPath returns the instance
      // itself.
      GameObject* target = followPath(instance, *names);
      if (!target) ctx_.fail("the prefab instance has no object at " + quoteText(path));
      applyOverride(*target, change);
    }
  });
}

void ObjectBuilder::applyOverride(GameObject& target, const json& change) {
  requireObject(change, ctx_);
  // An override cannot rename, add children or nest further overrides; those keys are rejected as
  // unknown.
  rejectUnknownKeys(change, {"tag", "active", "position", "rotation", "scale", "components"}, ctx_);
  applyState(target, change);
  ifKey(change, "components", ctx_, [&](const json& byType) {
    requireObject(byType, ctx_);
    for (const auto& [typeName, componentChange] : byType.items()) {
      PathStep step(ctx_, typeName);
      overrideComponent(target, typeName, componentChange);
    }
  });
}

void ObjectBuilder::overrideComponent(GameObject& target, const std::string& typeName, const json& change) {
  // Asking the registry first separates a misspelled type from a real type this object lacks.
  // Nothing is added here: an override only changes a component that is already present.
  if (!ctx_.type(typeName)) ctx_.fail("unknown component type " + quoteText(typeName));
  Component* component = target.componentOfType(typeName);
  if (!component) ctx_.fail("that object has no " + typeName + " component");
  requireObject(change, ctx_);
  rejectUnknownKeys(change, {"enabled", "fields"}, ctx_);
  setEnabledAndFields(*component, change);
}

}  // namespace eng
