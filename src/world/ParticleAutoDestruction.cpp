/*
 * Collects the object's particle effects once at start, then checks them every late update and
 * destroys the object when none is running.
 */
#include "world/ParticleAutoDestruction.h"

#include <algorithm>

void ParticleAutoDestruction::started() {
  particleSystems.clear();
  for (eng::ParticleSystem* effect : gameObject().getComponentsInChildren<eng::ParticleSystem>())
    particleSystems.emplace_back(effect);
}

void ParticleAutoDestruction::lateUpdate() {
  if (allStopped()) engine().destroy(gameObject());
}

// Effects already gone count as stopped, and an empty list counts as all stopped, so an object
// without effects goes at its first check.
bool ParticleAutoDestruction::allStopped() const {
  return std::all_of(particleSystems.begin(), particleSystems.end(),
                     [](const eng::Ref<eng::ParticleSystem>& effect) { return !effect || effect->isStopped(); });
}
