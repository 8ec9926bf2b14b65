#pragma once
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"

// Removes an effect object once every particle effect on it and its active children has stopped: for
// effect copies that nothing else removes. An effect that loops keeps its object alive.
class ParticleAutoDestruction : public eng::Component {
 public:
  static constexpr const char* kTypeName = "ParticleAutoDestruction";
  static void describe(eng::TypeBuilder<ParticleAutoDestruction>&) {}

  std::vector<eng::Ref<eng::ParticleSystem>> particleSystems;  // collected at start

  void started() override;
  // Checked late in the frame, after every effect has advanced, so the object goes in the very frame its
  // last effect stops, whichever order the effects update in.
  void lateUpdate() override;

 private:
  bool allStopped() const;
};
