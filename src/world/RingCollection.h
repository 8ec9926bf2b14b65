#pragma once
#include "engine/audio/ClipRef.h"
#include "engine/core/Core.h"

// A ring that the shark's head collects: sound, ring hidden, `currentRingCount` + 1, a coin effect, and
// in hunting mode the next ring of the chain shown; removed 1 s later.
class RingCollection : public eng::Component {
 public:
  static constexpr const char* kTypeName = "RingCollection";
  static void describe(eng::TypeBuilder<RingCollection>& b);

  eng::ClipRef clip;
  eng::Ref<eng::GameObject> coinParticle;

  void triggerEnter(eng::Component& otherCollider) override;

 private:
  bool collected_ = false;
};
