/*
 * Advances the registered players once per frame. Removal only changes the player's registration
 * number, which turns its slot stale; animate() skips such slots and erases them after its loop.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimatedComponent.h"

namespace eng {

void AnimationSystem::add(AnimatedComponent& player) {
  if (player.inSystem_) return;
  player.inSystem_ = true;
  // The first add gives registration 1, a removal makes it 2 and the next add 3, so only the slot
  // holding 3 is live.
  players_.push_back({&player, ++player.registration_});
}

void AnimationSystem::remove(AnimatedComponent& player) {
  if (!player.inSystem_) return;
  player.inSystem_ = false;
  ++player.registration_;
  ++stale_;
}

AnimatedComponent* AnimationSystem::live(const Slot& s) {
  AnimatedComponent* p = s.player.get();
  return p && p->registration_ == s.registration ? p : nullptr;
}

void AnimationSystem::animate(double dt) {
  // Events run game code, which may enable or disable players: those joining now wait for the next frame.
  const size_t count = players_.size();
  // Goes by index because an add() during advance() may reallocate players_; compaction waits
  // until the loop ends so that no slot shifts under it.
  for (size_t i = 0; i < count; ++i)
    if (AnimatedComponent* p = live(players_[i])) p->advance(dt);
  if (stale_) compact();
}

size_t AnimationSystem::playerCount() const {
  return static_cast<size_t>(std::count_if(players_.begin(), players_.end(), [](const Slot& s) { return live(s); }));
}

void AnimationSystem::compact() {
  std::erase_if(players_, [](const Slot& s) { return !live(s); });
  stale_ = 0;
}

}  // namespace eng
