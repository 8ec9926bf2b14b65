#pragma once
#include "engine/core/Core.h"

class SharkController;

// On the player in surface levels: holds the object at the surface height and leaves a trail of
// water rings, one every 0.15 s while the shark swims forward and one every 0.8 s otherwise. The ring
// copies are never removed here: the ring effect cleans itself up.
class SetYPostionScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SetYPostionScript";
  static void describe(eng::TypeBuilder<SetYPostionScript>& b);

  static constexpr float kForwardSpawnFrequency = 0.15f;
  static constexpr float kIdleSpawnFrequency = 0.8f;

  float yValue = 90;                          // local height the object is held at
  eng::Ref<eng::GameObject> waterRingEffect;  // template
  eng::Ref<eng::GameObject> particlePos;      // where the rings appear
  float timer = 0;                            // seconds since the last ring
  // Seconds between rings, chosen each frame from the shark's forward input; kept while no shark is found.
  float waterRingSpawnFrequency = kIdleSpawnFrequency;

  void update() override;

 private:
  SharkController* shark();
  void spawnRing();

  eng::Ref<SharkController> shark_;
};
