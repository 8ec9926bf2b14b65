#include "world/BoatAttckScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/NavMarker.h"
#include "shark/SharkController.h"
#include "state/Constant.h"
#include "world/WaypointController.h"
#include "world/WorldFeedback.h"

void BoatAttckScript::triggerEnter(eng::Component& otherCollider) {
  // The mouth is known by its name: other parts of a shark may carry its tag.
  if (wrecked_ || otherCollider.gameObject().name() != kMouthName) return;
  wrecked_ = true;
  world::feelStrike(engine());
  eng::GameObject& boat = gameObject();
  if (auto* collider = boat.getComponent<eng::Collider>()) collider->setEnabled(false);
  if (auto* shark = engine().findFirst<SharkController>()) shark->Attacking();
  if (auto* wreck = boat.getComponent<eng::Animator>()) wreck->setEnabled(true);
  if (auto* sound = boat.getComponent<eng::AudioSource>()) sound->play();
  // This boat's own mover and marker: the scene's first ones may belong to another boat still afloat.
  if (auto* mover = boat.getComponentInParent<WaypointController>()) mover->setEnabled(false);
  if (auto* marker = boat.getComponentInParent<eng::NavMarker>()) marker->setEnabled(false);
  ++Constant::currentBoatDestroy;
  engine().destroy(boat, kRemoveDelay);
}
