#include "shark/ChangeAimColor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "state/Constant.h"

// Trigger volumes are not surfaces: the object's own jaw or hurt volumes, or a ring below it, would
// otherwise hide the floor for good.
void ChangeAimColor::update() {
  eng::PhysicsWorld* physics = engine().system<eng::PhysicsWorld>();
  if (!physics) return;
  const eng::Transform& t = transform();
  auto found = physics->raycast(t.position(), -t.up(), kRayLength, false);
  if (!found) return;
  hit = *found;
  dis = hit.distance;
  if (!hit.collider->gameObject().compareTag("floor")) return;
  if (dis < kFloorClearance)
    Constant::isPlayerMovingDown = false;
  else if (dis > kFloorClearance)
    Constant::isPlayerMovingDown = true;
}
