/*
 * Reacts to a trigger contact with a "MeatDetector" collider by playing the clip, disabling a
 * collider on this object, launching the body and showing "+20"; a contact with another tag
 * changes nothing.
 */
#include "world/baloonScript.h"

#include "engine/physics/Collider.h"
#include "world/WorldFeedback.h"

void baloonScript::describe(eng::TypeBuilder<baloonScript>& b) {
  b.field("rb", &baloonScript::rb).field("val", &baloonScript::val).field("clip", &baloonScript::clip);
}

void baloonScript::triggerEnter(eng::Component& otherCollider) {
  if (!otherCollider.gameObject().compareTag("MeatDetector")) return;
  world::playClip(clip, transform().position());
  world::disableFirst<eng::Collider>(gameObject());
  // A missing body skips the launch alone: the sound, the disabled collider and the popup do not
  // depend on it.
  if (rb) {
    // Freed first: a kinematic body would ignore the launch and only drop.
    rb->setKinematic(false);
    rb->addForce(eng::Vec3(0, 1, 0) * val, eng::ForceMode::Acceleration);
    rb->setUseGravity(true);
  }
  world::showScorePopup("+20");
}
