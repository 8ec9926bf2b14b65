#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimatedComponent.h"

namespace eng {

void AnimationSystem::add(AnimatedComponent& player) {
  for (const auto& p : players_)
    if (p.get() == &player) return;
  players_.emplace_back(&player);
}

void AnimationSystem::remove(AnimatedComponent& player) {
  for (auto& p : players_)
    if (p.get() == &player) p = nullptr;
  if (!advancing_) compact();
}

void AnimationSystem::animate(double dt) {
  // Events run game code, which may enable or disable players: those joining now wait for the next frame.
  advancing_ = true;
  const size_t count = players_.size();
  for (size_t i = 0; i < count; ++i)
    if (AnimatedComponent* p = players_[i].get()) p->advance(dt);
  advancing_ = false;
  compact();
}

size_t AnimationSystem::playerCount() const {
  return static_cast<size_t>(std::count_if(players_.begin(), players_.end(), [](const auto& p) { return bool(p); }));
}

void AnimationSystem::compact() {
  std::erase_if(players_, [](const auto& p) { return !p; });
}

}  // namespace eng
