#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {

// Base of the components that the AnimationSystem advances once per frame, after the after-update pass.
// They are advanced only while enabled with their object active in the hierarchy.
class AnimatedComponent : public Component {
 public:
  void enabled() final;
  void disabled() final;
  void destroyed() override;

  // One animation step of `dt` scaled seconds.
  virtual void advance(double dt) = 0;

 protected:
  AnimatedComponent() = default;
  AnimatedComponent(const AnimatedComponent& other) : Component(other) {}

  virtual void onEnabled() {}
  // Playback state is lost here: deactivating the object or disabling the component resets it.
  virtual void onDisabled() {}

 private:
  friend class AnimationSystem;
  bool inSystem_ = false;
  uint32_t registration_ = 0;  // grows on every add and remove, so a slot of an earlier add goes stale
};

}  // namespace eng
