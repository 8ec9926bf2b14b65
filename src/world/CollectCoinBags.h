#pragma once
#include "engine/audio/ClipRef.h"
#include "engine/core/Core.h"

// A bag of coins that the shark's head picks up: sound, "+10", bag hidden, an effect (on the shark
// itself for a bag tagged "coin", else a copy of `coinParticle`), removal 2.2 s later. Credits no cash.
class CollectCoinBags : public eng::Component {
 public:
  static constexpr const char* kTypeName = "CollectCoinBags";
  static void describe(eng::TypeBuilder<CollectCoinBags>& b);

  eng::ClipRef coinSoundClip;
  eng::Ref<eng::GameObject> coinParticle;

  void triggerEnter(eng::Component& otherCollider) override;

 private:
  void playPickupOnShark();

  bool collected_ = false;
};
