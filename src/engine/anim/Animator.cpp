/*
 * Plays an animator controller on a game object. Parameter writes and advance() both go through
 * machine(), which builds the state machine on first use; disabling the component drops it. Each
 * advance() steps the machine, blends the current and fading states' clips into one pose, applies
 * it, and only then calls the events that came due. Parameters are looked up by name in the
 * controller, and the same index addresses their values in the machine.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipEventCall.h"
#include "engine/anim/EventSweep.h"
#include "engine/core/Engine.h"

namespace eng {

namespace {
// A path of "states", "0", "clip" gives "/states/0/clip: " followed by the reason.
std::string problemText(const DataProblem& p) {
  std::string where;
  for (const auto& s : p.path) where += "/" + s;
  return where + ": " + p.reason;
}
}  // namespace

// The controller is checked only when a machine is built, so a faulty one is logged once per
// machine and again after a reset, not on every frame. The flag passed on tells the machine
// whether the check succeeded.
StateMachine& Animator::machine() {
  if (!machine_) {
    auto problem = controller.problem();
    if (problem)
      log().error("Animator on '" + gameObject().name() + "' cannot play its controller: " + problemText(*problem));
    machine_ = std::make_unique<StateMachine>(controller, !problem);
  }
  return *machine_;
}

void Animator::onDisabled() {
  machine_.reset();
  bindings_.clear();
  // Lets an advance() that is still calling events notice that its machine has gone.
  ++resets_;
}

bool Animator::typeFits(const std::string& name, ParamType actual, ParamType wanted, bool alsoTrigger) const {
  if (actual == wanted || (alsoTrigger && actual == ParamType::Trigger)) return true;
  log().line("Parameter '" + name + "' is " + withArticle(actual) + ", not " + withArticle(wanted) + ".");
  return false;
}

ParameterValue* Animator::writable(const std::string& name, ParamType type) {
  // Tested before machine() is called, so a refused write never builds a machine.
  if (!gameObject().activeInHierarchy()) {
    log().line("Animator on '" + gameObject().name() + "' is inactive: parameter '" + name + "' was not set.");
    return nullptr;
  }
  const int index = controller.parameterIndex(name);
  if (index < 0) {
    log().line("Parameter '" + name + "' does not exist.");
    return nullptr;
  }
  if (!typeFits(name, controller.parameters[static_cast<size_t>(index)].type, type, false)) return nullptr;
  // A write before the first advance() builds the machine here, so the value is already in place
  // for the first step.
  return &machine().parameters()[static_cast<size_t>(index)];
}

std::optional<ParameterValue> Animator::readable(const std::string& name, ParamType type, bool alsoTrigger) const {
  const int index = controller.parameterIndex(name);
  if (index < 0) {
    log().line("Parameter '" + name + "' does not exist.");
    return std::nullopt;
  }
  const AnimatorParameter& def = controller.parameters[static_cast<size_t>(index)];
  if (!typeFits(name, def.type, type, alsoTrigger)) return std::nullopt;
  // With no machine yet (or just reset) the value is the one it will start with.
  if (!machine_) return ParameterValue::initialOf(def);
  return machine_->parameters()[static_cast<size_t>(index)];
}

void Animator::setBool(const std::string& name, bool value) {
  if (auto* p = writable(name, ParamType::Bool)) p->flag = value;
}
void Animator::setInteger(const std::string& name, int value) {
  if (auto* p = writable(name, ParamType::Int)) p->integer = value;
}
void Animator::setFloat(const std::string& name, float value) {
  if (auto* p = writable(name, ParamType::Float)) p->number = value;
}
void Animator::setTrigger(const std::string& name) {
  if (auto* p = writable(name, ParamType::Trigger)) p->flag = true;
}
void Animator::resetTrigger(const std::string& name) {
  if (auto* p = writable(name, ParamType::Trigger)) p->flag = false;
}

bool Animator::getBool(const std::string& name) const {
  auto p = readable(name, ParamType::Bool, true);
  return p && p->flag;
}
int Animator::getInteger(const std::string& name) const {
  auto p = readable(name, ParamType::Int);
  return p ? p->integer : 0;
}
float Animator::getFloat(const std::string& name) const {
  auto p = readable(name, ParamType::Float);
  return p ? p->number : 0.f;
}

std::string Animator::currentStateName() const {
  // Before the machine exists this names the state it would start in; a negative index, as with an
  // empty graph, gives "".
  const int state = machine_ ? machine_->current().state : controller.defaultStateIndex();
  return state < 0 ? std::string() : controller.states[static_cast<size_t>(state)].name;
}

float Animator::currentNormalizedTime() const { return machine_ ? machine_->normalizedTime(machine_->current()) : 0.f; }

void Animator::advance(double dt) {
  StateMachine& m = machine();
  const auto& sweeps = m.step(dt * speed);
  if (m.current().state < 0) return;

  sample(m.current().state, m.current().time, m.currentWeight());
  // The two weights add up to 1: when the current state has 0.25, the one fading out gets 0.75.
  if (const auto* f = m.fading()) sample(f->state, f->time, 1.f - m.currentWeight());
  mixer_.apply();

  // All due events are gathered before the first is called, so the calling loop no longer touches
  // the machine, which an event can destroy by disabling this component.
  std::vector<const ClipEvent*> due;
  for (const auto& s : sweeps) {
    const Clip& clip = controller.clips.clips[static_cast<size_t>(s.clip)];
    for (const ClipEvent* e : eventsSwept(clip, clip.wrap, s.from, s.to, false)) due.push_back(e);
  }
  // An event may deactivate this object; what was due after that point belongs to a machine now gone.
  const uint64_t resets = resets_;
  for (const ClipEvent* e : due) {
    if (resets_ != resets) break;
    callClipEvent(gameObject(), *e);
  }
}

void Animator::sample(int state, double time, float weight) {
  const int clip = machine_->clipOf(state);
  // A state without a clip adds nothing to the pose.
  if (clip < 0) return;
  const Clip& c = controller.clips.clips[static_cast<size_t>(clip)];
  // The state's time keeps growing, so it is wrapped here for sampling, while the event sweep in
  // advance() is given the unwrapped times.
  mixer_.addClip(c, binding(clip), c.wrapTime(time), weight);
}

ClipBinding& Animator::binding(int clip) {
  // Bindings run parallel to the controller's clips. The list is empty after a reset, so each clip
  // is bound again when next sampled; a changed clip count drops every binding.
  if (bindings_.size() != controller.clips.clips.size()) bindings_.assign(controller.clips.clips.size(), {});
  ClipBinding& b = bindings_[static_cast<size_t>(clip)];
  if (!b.isBound()) b.bind(controller.clips.clips[static_cast<size_t>(clip)], gameObject(), log());
  return b;
}

}  // namespace eng
