#pragma once
#include <initializer_list>

#include "engine/anim/Animator.h"
#include "engine/audio/ClipRef.h"
#include "world/Edible.h"

// A person or bird that the shark eats: on the bite it also shows "+100", vibrates the device, plays
// the death cry and raises the mission counter of its tag ("Man", "Girl", "Bird"; any other tag counts
// nothing), stops being touchable and, in hunting levels 5 and 13, reveals the next ring of the chain.
class EdibleHuman : public Edible {
 public:
  static void describe(eng::TypeBuilder<EdibleHuman>& b);

  // Declared for the scene; the cry comes from the sound manager.
  eng::ClipRef dieSound;
  eng::Ref<eng::Animator> anim;

  void triggerEnter(eng::Component& otherCollider) override;

 protected:
  struct Pose {
    bool flag;
    const char* parameter;
  };
  // Sets the animator bool of the first pose whose flag is set; none set, nothing is set.
  void applyFirstPose(std::initializer_list<Pose> poses);

 private:
  void countKill();
};
