/*
 * Keeps a component's place in the AnimationSystem in step with its enabled state, then calls the
 * subclass hook.
 */
#include "engine/anim/AnimatedComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"

namespace eng {

void AnimatedComponent::enabled() {
  if (auto* system = engine().system<AnimationSystem>()) {
    system->add(*this);
  } else {
    log().error(typeName() + " on '" + gameObject().name() + "' will not play: the engine has no AnimationSystem");
  }
  onEnabled();
}

void AnimatedComponent::disabled() {
  if (auto* system = engine().system<AnimationSystem>()) system->remove(*this);
  onDisabled();
}

void AnimatedComponent::destroyed() {
  // May follow disabled(): remove() ignores a player that has already left. onDisabled() is not
  // called from here.
  if (auto* system = engine().system<AnimationSystem>()) system->remove(*this);
}

}  // namespace eng
