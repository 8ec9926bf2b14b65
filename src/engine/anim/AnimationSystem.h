#pragma once
#include <cstdint>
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
  struct Slot {
    Ref<AnimatedComponent> player;
    uint32_t registration;
  };
  static AnimatedComponent* live(const Slot& s);
  void compact();

  // In the order of adding. A removed player's slot stays, stale, until the next compaction, so that
  // adding and removing cost the same however many players there are.
  std::vector<Slot> players_;
  size_t stale_ = 0;
};

}  // namespace eng
