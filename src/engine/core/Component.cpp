/*
 * Forwards a component's convenience calls to the engine that its object belongs to, and runs
 * operations by name. The engine is reached through object_, so those calls need a component
 * already attached to an object; setEnabled and isActiveAndEnabled check for that themselves.
 */
#include "engine/core/Component.h"

#include "engine/core/CoreAccess.h"
#include "engine/core/Engine.h"

namespace eng {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const std::string& Component::typeName() const { return type_->name; }
Time& Component::time() const { return engine().time(); }
Log& Component::log() const { return engine().log(); }
Random& Component::random() const { return engine().random(); }

// On an unmounted object only the flag changes, and activation reads it later. On a mounted one
// enabled() or disabled() may run before this returns, and the flag already has its new value by
// then.
void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (object_ && object_->isMounted()) CoreAccess::enableChanged(engine(), *this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::callLater(const std::string& op, double delay) { engine().scheduler().callLater(*this, op, delay); }

void Component::callRepeating(const std::string& op, double delay, double rate) {
  engine().scheduler().callRepeating(*this, op, delay, rate);
}

void Component::cancelCalls() { engine().scheduler().cancelCalls(*this); }
void Component::cancelCalls(const std::string& op) { engine().scheduler().cancelCalls(*this, op); }
bool Component::isCallPending(const std::string& op) const { return engine().scheduler().isCallPending(*this, op); }

SequenceHandle Component::startSequence(const std::string& name, const Arg& arg) {
  return CoreAccess::startSequence(engine(), *this, name, arg);
}
SequenceHandle Component::startSequence(Sequence sequence) {
  return CoreAccess::startSequence(engine(), *this, std::move(sequence));
}
void Component::stopSequence(const std::string& name) { engine().scheduler().stopByName(*this, name); }
void Component::stopSequence(SequenceHandle handle) { engine().scheduler().stop(handle); }
void Component::stopAllSequences() { engine().scheduler().stopSequences(*this); }
bool Component::isRunning(SequenceHandle handle) const { return engine().scheduler().isRunning(handle); }

// Checks the name, then the argument's kind, and only then calls. False means the operation did
// not run, with the reason in `why` unless that is null; true says only that it was called. An int
// given to an operation that takes a float passes, but a float given to one that takes an int is
// refused.
bool callOperation(Component& c, const std::string& op, const Arg& arg, std::string* why) {
  const OperationInfo* info = c.type().operation(op);
  if (!info) {
    if (why) *why = "Trying to call " + op + " on " + c.typeName() + ", which has no such operation";
    return false;
  }
  ArgKind given = argKindOf(arg);
  if (!argFits(info->arg, given)) {
    if (why) *why = c.typeName() + "." + op + " takes " + argKindName(info->arg) + ", not " + argKindName(given);
    return false;
  }
  info->call(c, arg);
  return true;
}

}  // namespace eng
