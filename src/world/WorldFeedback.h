#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>

#include "engine/audio/ClipRef.h"
#include "engine/core/Core.h"

// What prey and pick-ups show the player when the shark touches them. Each step is skipped when what
// it needs (mission controller, sound manager, device, effect) is not in the scene.
namespace world {

// The mission controller's score pop-up, activated and given `text`.
void showScorePopup(const std::string& text);
// A short buzz of the device.
void vibrate(eng::Engine& engine);
// A bite the player feels: a jolt of the camera and the pads' rumble.
void feelBite(eng::Engine& engine);
// A boat or a crate rammed: a harder jolt and a longer rumble.
void feelStrike(eng::Engine& engine);
// A clip played once through the scene's sound manager, heard from `where`; an empty clip plays nothing.
void playClip(const eng::ClipRef& clip, eng::Vec3 where);
// Starts the particle effect on `effect`, if it has one.
void playEffect(eng::GameObject* effect);
// A copy of an effect template at a world pose, removed again after `lifetime` seconds.
void spawnEffect(eng::Engine& engine, const eng::GameObject* effectTemplate, eng::Vec3 position, eng::Quat rotation,
                 double lifetime = 2);
// Deactivates the children of `object` at the given indices, each if present.
void hideChildren(eng::GameObject& object, std::initializer_list<std::size_t> indices);
// Disables the first component of type C on `object`, if it has one.
template <class C>
void disableFirst(eng::GameObject& object) {
  if (C* c = object.getComponent<C>()) c->setEnabled(false);
}

}  // namespace world
