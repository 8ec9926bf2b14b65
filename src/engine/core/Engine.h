#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/LocalDate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// One running game: its clock, log, random generator, component types, scenes and subsystems, and the
// frame loop that calls every component in the engine's fixed order.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  LocalDate& date() { return date_; }
  TypeRegistry& types() { return types_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return scenes_; }

  template <class S>
  S& addSystem(std::unique_ptr<S> system) {
    S& ref = *system;
    systemsByType_[typeid(S)] = system.get();
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class S>
  S* system() const {
    auto it = systemsByType_.find(typeid(S));
    return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
  }

  Scene* activeScene() const { return active_.get(); }
  Scene& persistentScene() { return *persistent_; }
  // Unloads the active scene (disabled, destroyed) and mounts `next` in its place.
  void replaceScene(std::unique_ptr<Scene> next);

  std::unique_ptr<GameObject> makeDetached(std::string name) {
    return std::make_unique<GameObject>(*this, std::move(name));
  }
  // A new empty active root object in the active scene.
  GameObject& createObject(std::string name);
  // A detached copy of a template, references inside it remapped; nothing is called on it yet.
  std::unique_ptr<GameObject> cloneDetached(const GameObject& tpl);
  // Copies a template (mounted or not): the copy keeps its local pose under `parent` (or world root).
  GameObject& instantiate(const GameObject& tpl, GameObject* parent = nullptr);
  // Copies a template at a world position and rotation.
  GameObject& instantiate(const GameObject& tpl, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  void destroy(GameObject& object, double delay = 0);
  void destroy(Component& component);
  // Keeps a root object (and its subtree) across scene loads.
  void dontDestroyOnLoad(GameObject& object);

  template <class T>
  T* findFirst() const;
  template <class T>
  std::vector<T*> findAll() const;
  GameObject* findByName(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

  // Runs one whole frame that took `measuredSeconds` of real time.
  void frame(double measuredSeconds);
  // Platform notices, delivered between frames.
  void notifyPause(bool paused) { notices_.push_back({Notice::Pause, paused}); }
  void notifyFocus(bool focused) { notices_.push_back({Notice::Focus, focused}); }
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class CoreAccess;

  // Activation and sequences, reached by objects and components through CoreAccess.
  void mountTree(GameObject& root, Scene& scene);
  void propagateActive(GameObject& object, bool active);
  void activateComponent(Component& c);
  void enableChanged(Component& c);
  SequenceHandle startSequence(Component& c, const std::string& name, const Arg& arg);
  SequenceHandle startSequence(Component& c, Sequence s);

  struct Notice {
    enum Kind { Pause, Focus } kind;
    bool value;
  };
  enum ListId { kAll = 0, kPhysics = 1, kUpdate = 2, kLate = 3 };

  static bool ready(const Component* c) {
    return c && c->isStarted() && c->isEnabled() && c->gameObject().activeInHierarchy();
  }
  template <class Fn>
  void forEachReady(CallbackList& list, Fn&& fn);
  // Every registered component of one type (or derived from it), active or not, in creation order.
  // The type test runs over all components only when a component has come or gone since the last
  // lookup of that type: lookups run every frame and a cast per component is the expensive part.
  const std::vector<Component*>& componentsOfType(std::type_index type, bool (*isOfType)(Component*)) const;
  void deliverNotices();
  void startPass();
  void queueStart(Component& c);
  void runPhysicsSteps();
  void processDestroys();
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& c);
  void unregister(Component& c);
  void invokeByName(Component& c, const std::string& op);
  std::unique_ptr<GameObject> cloneTree(const GameObject& src, RemapTable& table);
  GameObject& attachCopy(std::unique_ptr<GameObject> copy, GameObject* parent,
                         std::optional<std::pair<Vec3, Quat>> pose);
  std::vector<std::unique_ptr<GameObject>>& siblingsOf(GameObject& object);

  Log log_;
  Time time_;
  Random random_;
  LocalDate date_;
  TypeRegistry types_;
  Scheduler scheduler_;
  SceneManager scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  CallbackList lists_[4] = {CallbackList(kAll), CallbackList(kPhysics), CallbackList(kUpdate), CallbackList(kLate)};
  struct TypeLookup {
    uint64_t version = ~uint64_t{0};
    std::vector<Component*> components;
  };
  mutable std::unordered_map<std::type_index, TypeLookup> lookups_;
  std::vector<Component*> startQueue_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<Notice> notices_;
  bool firstScene_ = true;
  bool mountingFirstScene_ = false;
  bool quitRequested_ = false;
};

template <class T>
T* Engine::findFirst() const {
  for (Component* c : componentsOfType(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }))
    if (c->gameObject().activeInHierarchy()) return static_cast<T*>(c);
  return nullptr;
}

template <class T>
std::vector<T*> Engine::findAll() const {
  std::vector<T*> out;
  for (Component* c : componentsOfType(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }))
    if (c->gameObject().activeInHierarchy()) out.push_back(static_cast<T*>(c));
  return out;
}

template <class T>
T* GameObject::addComponent() {
  return static_cast<T*>(addComponent(engine_->types().template add<T>()));
}

}  // namespace eng
