/*
 * Drives objects and components through their lives and sets the order of a frame. Mounting links
 * a tree to its scene without callbacks; activation then runs created() and enabled() and queues
 * started() for the next startPass. An immediate destroy only queues a request, which
 * processDestroys carries out at set points between passes. Passes walk their lists by index, and
 * a removed component leaves a null entry until the frame ends, so callbacks may add components
 * while a pass is running.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/CoreAccess.h"

namespace eng {

Engine::Engine()
    : scheduler_(
          time_, log_, [this](Component& c, const std::string& op) { invokeByName(c, op); },
          [this](GameObject& o) { destroy(o); }),
      scenes_(*this),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      active_(std::make_unique<Scene>("Untitled", -1)) {}

Engine::~Engine() {
  // Components are torn down without callbacks; nothing may reach back into a half-destroyed engine.
  active_.reset();
  persistent_.reset();
}

// ---- objects and activation ----

void Engine::mountTree(GameObject& root, Scene& scene) {
  // Only links are written here, so a tree that is already mounted can go through again when it
  // moves to another scene.
  root.mounted_ = true;
  root.scene_ = &scene;
  for (auto& c : root.components_) {
    CoreAccess::object(*c) = &root;
  }
  for (auto& ch : root.children_) {
    ch->parent_ = &root;
    mountTree(*ch, scene);
  }
}

void Engine::propagateActive(GameObject& o, bool active) {
  // Without a change there are no callbacks, and the walk ends here for a subtree already in the
  // wanted state.
  if (o.activeInHierarchy_ == active) return;
  o.activeInHierarchy_ = active;
  if (active) {
    // The size and the flag are read again on each turn: a callback may add a component, or switch
    // the object off, which leaves the remaining components for the next activation.
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) activateComponent(*o.components_[i]);
  } else {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      scheduler_.stopSequences(c);
      if (CoreAccess::enabledCalled(c)) {
        // Cleared before the callback, so that a disabled() which switches things off again cannot
        // be called twice.
        CoreAccess::enabledCalled(c) = false;
        c.disabled();
      }
    }
  }
  for (size_t i = 0; i < o.children_.size(); ++i) {
    GameObject& ch = *o.children_[i];
    // Uses the object's present flag, not `active`, because a callback above may have flipped it.
    // If an object switched itself off in enabled(), its children get false here and stay
    // inactive.
    propagateActive(ch, ch.activeSelf_ && o.activeInHierarchy_);
  }
}

void Engine::activateComponent(Component& c) {
  if (!CoreAccess::created(c)) {
    // Set before created() runs, so a nested activation cannot create the component twice. It also
    // joins its lists first, which lets a lookup made inside created() find it.
    CoreAccess::created(c) = true;
    for (int l : {kAll, kPhysics, kUpdate, kLate}) {
      bool wants = l == kAll || (l == kPhysics && CoreAccess::type(c)->hasPhysicsStep) ||
                   (l == kUpdate && CoreAccess::type(c)->hasUpdate) ||
                   (l == kLate && CoreAccess::type(c)->hasLateUpdate);
      if (wants) lists_[l].add(c);
    }
    c.created();
    if (mountingFirstScene_) c.appPause(false);
  }
  // Everything is tested again because created() may have disabled the component, switched its
  // object off or asked for its destruction.
  if (CoreAccess::enabled(c) && !CoreAccess::enabledCalled(c) && CoreAccess::object(c)->activeInHierarchy_ &&
      !CoreAccess::object(c)->destroyPending_) {
    CoreAccess::enabledCalled(c) = true;
    c.enabled();
    queueStart(c);
  }
}

void Engine::enableChanged(Component& c) {
  // A component not created yet, or on an inactive object, gets its callback from activation
  // instead.
  if (!CoreAccess::created(c) || !CoreAccess::object(c)->activeInHierarchy_) return;
  if (CoreAccess::enabled(c) && !CoreAccess::enabledCalled(c)) {
    CoreAccess::enabledCalled(c) = true;
    c.enabled();
    queueStart(c);
  } else if (!CoreAccess::enabled(c) && CoreAccess::enabledCalled(c)) {
    CoreAccess::enabledCalled(c) = false;
    c.disabled();
  }
}

void Engine::queueStart(Component& c) {
  // Keeps a component from having two pending entries, and from being started a second time after
  // it is disabled and enabled again.
  if (CoreAccess::started(c) || CoreAccess::startQueued(c)) return;
  CoreAccess::startQueued(c) = true;
  startQueue_.push_back(&c);
}

void Engine::startPass() {
  // Components started here may enable others; those are started in this pass too.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    CoreAccess::startQueued(*c) = false;
    // A component that is disabled or inactive by now leaves the queue unstarted; its next
    // enabled() queues it again.
    if (CoreAccess::started(*c) || !CoreAccess::enabled(*c) || !CoreAccess::object(*c)->activeInHierarchy_) continue;
    CoreAccess::started(*c) = true;
    c->started();
  }
  startQueue_.clear();
}

GameObject& Engine::createObject(std::string name) {
  GameObject& o = active_->addRoot(makeDetached(std::move(name)));
  mountTree(o, *active_);
  propagateActive(o, true);
  return o;
}

std::vector<std::unique_ptr<GameObject>>& Engine::siblingsOf(GameObject& o) {
  return o.parent_ ? o.parent_->children_ : o.scene_->roots_;
}

void Engine::dontDestroyOnLoad(GameObject& o) {
  // Only a mounted root moves; a child, or a root that is already persistent, is left where it is.
  if (o.parent_ || o.scene_ == persistent_.get() || !o.scene_) return;
  auto owned = o.scene_->takeRoot(o);
  if (!owned) return;
  GameObject& moved = persistent_->addRoot(std::move(owned));
  // Rewrites the scene pointer through the whole tree. The active state is untouched, so the move
  // triggers no callbacks.
  mountTree(moved, *persistent_);
}

// ---- template copies ----

std::unique_ptr<GameObject> Engine::cloneTree(const GameObject& src, RemapTable& table) {
  auto copy = makeDetached(src.name_);
  copy->tag_ = src.tag_;
  copy->activeSelf_ = src.activeSelf_;
  copy->transform_.setLocalPosition(src.transform_.localPosition());
  copy->transform_.setLocalRotation(src.transform_.localRotation());
  copy->transform_.setLocalScale(src.transform_.localScale());
  // Each original is recorded with its copy, for the remapping that follows once the whole tree
  // exists.
  table.objects[&src] = copy.get();
  for (const auto& c : src.components_) {
    if (!CoreAccess::type(*c)->clone) {
      log_.error("Component " + c->typeName() + " on " + src.name_ + " cannot be copied");
      // The component is left out, but the rest of the object is still copied.
      continue;
    }
    auto cc = CoreAccess::type(*c)->clone(*c);
    // Component's copy constructor carries over only the enabled flag, so type and object must be
    // set by hand; the copy starts as not created and not started.
    CoreAccess::type(*cc) = CoreAccess::type(*c);
    CoreAccess::object(*cc) = copy.get();
    table.components[c.get()] = cc.get();
    copy->components_.push_back(std::move(cc));
  }
  for (const auto& ch : src.children_) {
    auto cch = cloneTree(*ch, table);
    cch->parent_ = copy.get();
    copy->children_.push_back(std::move(cch));
  }
  return copy;
}

std::unique_ptr<GameObject> Engine::cloneDetached(const GameObject& tpl) {
  RemapTable table;
  auto copy = cloneTree(tpl, table);
  // Remapping waits for the complete table, because a field may refer to an object or component
  // copied later in the tree.
  for (auto [from, to] : table.components) {
    for (const auto& f : CoreAccess::type(*to)->fields)
      if (f.remap) f.remap(*to, table);
  }
  return copy;
}

GameObject& Engine::attachCopy(std::unique_ptr<GameObject> copy, GameObject* parent,
                               std::optional<std::pair<Vec3, Quat>> pose) {
  GameObject* raw = copy.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(copy));
    mountTree(*raw, *parent->scene_);
  } else {
    active_->addRoot(std::move(copy));
    mountTree(*raw, *active_);
  }
  // The pose is applied after the parent is linked and before activation, so created() and
  // enabled() already see the object in place.
  if (pose) raw->transform_.setPositionAndRotation(pose->first, pose->second);
  bool parentActive = !parent || parent->activeInHierarchy_;
  // A copy of an inactive template, or one placed under an inactive parent, is mounted but gets no
  // callbacks until it becomes active.
  propagateActive(*raw, raw->activeSelf_ && parentActive);
  return *raw;
}

GameObject& Engine::instantiate(const GameObject& tpl, GameObject* parent) {
  auto copy = cloneDetached(tpl);
  copy->name_ += "(Clone)";
  return attachCopy(std::move(copy), parent, std::nullopt);
}

GameObject& Engine::instantiate(const GameObject& tpl, Vec3 position, Quat rotation, GameObject* parent) {
  auto copy = cloneDetached(tpl);
  copy->name_ += "(Clone)";
  return attachCopy(std::move(copy), parent, std::make_pair(position, rotation));
}

// ---- destruction ----

void Engine::destroy(GameObject& o, double delay) {
  if (delay > 0) {
    scheduler_.destroyLater(o, delay);
    return;
  }
  // Repeated requests count once. The pending flag also stops activateComponent from enabling
  // components on this object.
  if (o.destroyPending_) return;
  o.destroyPending_ = true;
  destroyQueue_.emplace_back(&o);
}

// Nothing marks the component as pending, so it may be queued twice; the second Ref reads empty
// once the component is gone.
void Engine::destroy(Component& c) { componentDestroyQueue_.emplace_back(&c); }

void Engine::unregister(Component& c) {
  // The scheduler, the lists and the start queue refer to the component without owning it, so all
  // must let go before it is freed.
  scheduler_.dropOwner(c);
  for (auto& l : lists_) l.remove(c);
  // The entry is nulled, not erased, because startPass walks this queue by index and skips nulls.
  if (CoreAccess::startQueued(c))
    std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
}

void Engine::destroyNow(GameObject& root) {
  std::vector<GameObject*> tree;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    o.destroyPending_ = true;
    tree.push_back(&o);
    for (auto& ch : o.children_) collect(*ch);
  };
  collect(root);
  // Every disabled() in the tree runs before the first destroyed(). For a root and one child with
  // a component each, the order is root disabled, child disabled, root destroyed, child destroyed.
  for (GameObject* o : tree)
    for (auto& c : o->components_)
      if (CoreAccess::enabledCalled(*c)) {
        CoreAccess::enabledCalled(*c) = false;
        c->disabled();
      }
  for (GameObject* o : tree)
    for (auto& c : o->components_)
      if (CoreAccess::created(*c)) c->destroyed();
  // Only now does the tree count as inactive, so lookups made in the callbacks above could still
  // find its active objects.
  for (GameObject* o : tree) {
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_) unregister(*c);
  }
  auto& siblings = siblingsOf(root);
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &root; });
  // The sibling list owns the root, so erasing the entry frees the whole tree and leaves `root`
  // dangling.
  if (it != siblings.end()) siblings.erase(it);
}

void Engine::destroyComponentNow(Component& c) {
  GameObject& o = *CoreAccess::object(c);
  if (CoreAccess::enabledCalled(c)) {
    CoreAccess::enabledCalled(c) = false;
    c.disabled();
  }
  if (CoreAccess::created(c)) c.destroyed();
  // Must come before the erase below, which frees the component.
  unregister(c);
  std::erase_if(o.components_, [&](const auto& p) { return p.get() == &c; });
}

void Engine::processDestroys() {
  // Callbacks may ask for more destruction, which lands in the fresh queues and is handled by
  // another round, until both are empty. If a parent and its child are both queued, destroying the
  // parent frees the child, whose Ref then reads empty and is skipped.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::exchange(componentDestroyQueue_, {});
    for (auto& ref : components)
      if (Component* c = ref.get()) destroyComponentNow(*c);
    auto objects = std::exchange(destroyQueue_, {});
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) destroyNow(*o);
  }
}

// ---- scenes ----

void Engine::replaceScene(std::unique_ptr<Scene> next) {
  // Systems hear of the unloading while the old scene's objects still exist.
  for (auto& s : systems_) s->sceneUnloading(*active_);
  while (!active_->roots_.empty()) destroyNow(*active_->roots_.front());
  // Requests queued by the teardown callbacks are settled before the old scene is replaced.
  processDestroys();
  active_ = std::move(next);
  // All roots are mounted before one is activated, so created() in the first root can already rely
  // on the links of the others.
  for (auto& r : active_->roots_) mountTree(*r, *active_);
  // True only while the first scene activates; activateComponent then follows each created() with
  // appPause(false).
  mountingFirstScene_ = firstScene_;
  firstScene_ = false;
  // A root may move to the persistent scene while it is being created, so walk a snapshot.
  std::vector<Ref<GameObject>> roots;
  for (auto& r : active_->roots_) roots.emplace_back(r.get());
  for (auto& ref : roots)
    if (GameObject* r = ref.get()) propagateActive(*r, r->activeSelf_);
  mountingFirstScene_ = false;
  for (auto& s : systems_) s->sceneLoaded(*active_);
}

// ---- lookups ----

namespace {
template <class Pred>
GameObject* findInTree(GameObject& o, Pred& pred) {
  // An inactive object hides its whole subtree. Otherwise the search is depth first, with a parent
  // tested before its children.
  if (!o.activeInHierarchy()) return nullptr;
  if (pred(o)) return &o;
  for (const auto& ch : o.children())
    if (GameObject* f = findInTree(*ch, pred)) return f;
  return nullptr;
}
}  // namespace

GameObject* Engine::findByName(std::string_view name) const {
  auto pred = [&](GameObject& o) { return o.name() == name; };
  // The active scene is searched first, so its match wins over one of the same name in the
  // persistent scene.
  for (Scene* s : {active_.get(), persistent_.get()})
    for (const auto& r : s->roots_)
      if (GameObject* f = findInTree(*r, pred)) return f;
  return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  auto pred = [&](GameObject& o) { return o.tag() == tag; };
  for (Scene* s : {active_.get(), persistent_.get()})
    for (const auto& r : s->roots_)
      if (GameObject* f = findInTree(*r, pred)) return f;
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (o.tag() == tag) out.push_back(&o);
    for (const auto& ch : o.children()) walk(*ch);
  };
  for (Scene* s : {active_.get(), persistent_.get()})
    for (const auto& r : s->roots_) walk(*r);
  return out;
}

// ---- the core's own door ----

void CoreAccess::mountTree(Engine& engine, GameObject& root, Scene& scene) { engine.mountTree(root, scene); }
void CoreAccess::propagateActive(Engine& engine, GameObject& object, bool active) {
  engine.propagateActive(object, active);
}
void CoreAccess::activateComponent(Engine& engine, Component& c) { engine.activateComponent(c); }
void CoreAccess::enableChanged(Engine& engine, Component& c) { engine.enableChanged(c); }
SequenceHandle CoreAccess::startSequence(Engine& engine, Component& c, const std::string& name, const Arg& arg) {
  return engine.startSequence(c, name, arg);
}
SequenceHandle CoreAccess::startSequence(Engine& engine, Component& c, Sequence s) {
  return engine.startSequence(c, std::move(s));
}

// ---- operations by name ----

void Engine::invokeByName(Component& c, const std::string& op) {
  std::string why;
  // The argument is empty, so only operations that take nothing or an optional object pass the
  // kind check; others are logged and not run.
  if (!callOperation(c, op, {}, &why)) log_.error(why);
}

// Unknown names, inactive objects and arguments of the wrong kind are each logged and answered
// with a default handle; the sequence is made only after all three checks.
SequenceHandle Engine::startSequence(Component& c, const std::string& name, const Arg& arg) {
  const SequenceInfo* info = CoreAccess::type(c)->sequence(name);
  if (!info) {
    log_.error("Sequence '" + name + "' does not exist on " + c.typeName());
    return {};
  }
  if (!CoreAccess::object(c)->activeInHierarchy_) {
    log_.error("Sequence '" + name + "' couldn't be started because the object '" + CoreAccess::object(c)->name_ +
               "' is inactive");
    return {};
  }
  if (!argFits(info->arg, argKindOf(arg))) {
    log_.error("Sequence '" + name + "' on " + c.typeName() + " takes " + argKindName(info->arg));
    return {};
  }
  return scheduler_.start(c, info->make(c, arg), name, true);
}

SequenceHandle Engine::startSequence(Component& c, Sequence s) {
  if (!CoreAccess::object(c)->activeInHierarchy_) {
    log_.error("Sequence couldn't be started because the object '" + CoreAccess::object(c)->name_ + "' is inactive");
    return {};
  }
  return scheduler_.start(c, std::move(s), {}, false);
}

// ---- the frame ----

const std::vector<Component*>& Engine::componentsOfType(std::type_index type, bool (*isOfType)(Component*)) const {
  const CallbackList& all = lists_[kAll];
  TypeLookup& lookup = lookups_[type];
  // The list is rebuilt only after a component has joined or left. It holds created components,
  // including disabled and inactive ones, and a later call for the same type may refill the
  // returned vector in place.
  if (lookup.version == all.version()) return lookup.components;
  lookup.version = all.version();
  lookup.components.clear();
  for (size_t i = 0; i < all.size(); ++i)
    if (Component* c = all[i]; c && isOfType(c)) lookup.components.push_back(c);
  return lookup.components;
}

template <class Fn>
void Engine::forEachReady(CallbackList& list, Fn&& fn) {
  // The size is read on every turn, so a component added by a callback is reached in the same pass
  // if `ready` accepts it.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (ready(c)) fn(*c);
  }
}

void Engine::deliverNotices() {
  // Taken out first, so a notice posted during delivery waits for the next one and does not
  // disturb this loop.
  auto notices = std::exchange(notices_, {});
  for (const Notice& n : notices) {
    if (n.kind == Notice::Pause)
      for (auto& s : systems_) s->appPaused(n.value);
    CallbackList& all = lists_[kAll];
    for (size_t i = 0; i < all.size(); ++i) {
      Component* c = all[i];
      // Only the object has to be active; a disabled component on it is told as well.
      if (!c || !CoreAccess::object(*c)->activeInHierarchy_) continue;
      if (n.kind == Notice::Pause) {
        c->appPause(n.value);
      } else {
        c->appFocus(n.value);
      }
    }
  }
}

void Engine::runPhysicsSteps() {
  while (time_.appliedScale() > 0 && time_.nextFixedStepDue()) {
    time_.beginFixedStep();
    // Started inside the loop, so components enabled during one step get started() before the
    // physicsStep() of the next.
    startPass();
    forEachReady(lists_[kPhysics], [](Component& c) { c.physicsStep(); });
    for (auto& s : systems_) s->simulate(time_.fixedDeltaTime());
    for (auto& s : systems_) s->afterSimulate();
    time_.endFixedStep();
    // Whatever a step destroyed is gone before the next step begins.
    processDestroys();
  }
}

void Engine::frame(double measuredSeconds) {
  deliverNotices();
  for (auto& s : systems_) s->beginFrame();
  time_.advance(measuredSeconds);
  startPass();
  runPhysicsSteps();

  forEachReady(lists_[kUpdate], [](Component& c) { c.update(); });
  scheduler_.runAfterUpdate();
  // Destruction comes before startPass, so a component created and destroyed in the same pass is
  // never started. The startPass then readies newcomers for lateUpdate().
  processDestroys();
  startPass();

  for (auto& s : systems_) s->animate(time_.deltaTime());
  forEachReady(lists_[kLate], [](Component& c) { c.lateUpdate(); });
  scheduler_.runAfterLate();
  processDestroys();
  startPass();

  for (auto& s : systems_) s->render();
  processDestroys();
  scenes_.endOfFrame();
  for (auto& s : systems_) s->endFrame();
  // Compaction shifts entries, so it has to wait until no pass is walking a list by index.
  for (auto& l : lists_) l.compact();
}

}  // namespace eng
