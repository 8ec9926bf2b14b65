/*
 * Polls the kill count every frame: two kills leave the boat alone, the third activates it.
 */
#include "world/Level4Script.h"

#include "state/Constant.h"

void Level4Script::describe(eng::TypeBuilder<Level4Script>& b) { b.field("boatObj", &Level4Script::boatObj); }

void Level4Script::update() {
  if (Constant::currentHumanKill > kKillsBeforeBoat && boatObj) boatObj->setActive(true);
}
