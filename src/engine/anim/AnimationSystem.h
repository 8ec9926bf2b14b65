#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace eng {

class AnimatedComponent;

// The frame's animation update: advances every enabled animator and legacy clip player by the scaled
// frame time, in the order they were enabled.
class AnimationSystem : public EngineSystem {
 public:
  void add(AnimatedComponent& player);
  void remove(AnimatedComponent& player);
  void animate(double dt) override;
  size_t playerCount() const;

 private:
  void compact();

  std::vector<Ref<AnimatedComponent>> players_;
  bool advancing_ = false;
};

}  // namespace eng
