/*
 * Each update pins the object's local height, picks the ring interval from the shark's forward
 * input and adds frame time to a timer that spawns a ring when the interval is reached.
 */
#include "shark/SetYPostionScript.h"

#include "shark/SharkController.h"

void SetYPostionScript::describe(eng::TypeBuilder<SetYPostionScript>& b) {
  b.field("yValue", &SetYPostionScript::yValue)
      .field("waterRingEffect", &SetYPostionScript::waterRingEffect)
      .field("particlePos", &SetYPostionScript::particlePos)
      .field("waterRingSpawnFrequency", &SetYPostionScript::waterRingSpawnFrequency);
}

void SetYPostionScript::update() {
  eng::Vec3 p = transform().localPosition();
  p.y = yValue;
  transform().setLocalPosition(p);

  // Chosen before the timer test, so a change acts at once: 0.5 s into an idle wait of 0.8 s,
  // swimming forward spawns a ring this frame.
  if (const SharkController* player = shark())
    waterRingSpawnFrequency = player->forward > 0 ? kForwardSpawnFrequency : kIdleSpawnFrequency;

  timer += static_cast<float>(time().deltaTime());
  if (timer >= waterRingSpawnFrequency) {
    spawnRing();
    // Overshoot is dropped, so a long frame yields one ring, not several.
    timer = 0;
  }
}

// The search runs again only when the shark found last is gone or inactive, not on every frame.
SharkController* SetYPostionScript::shark() {
  SharkController* found = shark_.get();
  if (!found || !found->gameObject().activeInHierarchy()) {
    // A failed search stores null, so the next call searches again.
    found = engine().findFirst<SharkController>();
    shark_ = found;
  }
  return found;
}

void SetYPostionScript::spawnRing() {
  const eng::GameObject* ring = waterRingEffect.get();
  const eng::GameObject* place = particlePos.get();
  if (!ring || !place) return;
  engine().instantiate(*ring, place->transform().position(), place->transform().rotation());
}
