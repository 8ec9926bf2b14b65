/*
 * Shared feedback helpers for the components that react to the shark's touch. They keep no state:
 * each call looks up the service, component or controller it needs and skips that part if it is
 * absent, so callers need no checks of their own.
 */
#include "world/WorldFeedback.h"

#include "engine/input/Input.h"
#include "engine/platform/DeviceServices.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "mission/GamePlayController.h"
#include "shark/CameraShake.h"
#include "state/AudioManager.h"

namespace world {

void showScorePopup(const std::string& text) {
  GamePlayController* controller = GamePlayController::Instance.get();
  // Both must exist: the controller may be present without a pop-up assigned to it.
  if (!controller || !controller->scoreTxt) return;
  eng::GameObject& popup = *controller->scoreTxt;
  popup.setActive(true);
  if (auto* label = popup.getComponent<eng::Text>()) label->setText(text);
}

namespace {

constexpr float kBiteRumble = 0.6f;
constexpr int kBiteRumbleMs = 150;
constexpr float kStrikeRumble = 1;
constexpr int kStrikeRumbleMs = 300;

void rumble(eng::Engine& engine, float strength, int milliseconds) {
  if (auto* input = engine.system<eng::Input>()) input->rumble(strength, milliseconds);
}

}  // namespace

void vibrate(eng::Engine& engine) {
  if (auto* device = engine.system<eng::DeviceServices>()) device->vibrate();
}

void feelBite(eng::Engine& engine) {
  if (auto* shake = engine.findFirst<CameraShake>()) shake->Bite();
  rumble(engine, kBiteRumble, kBiteRumbleMs);
}

void feelStrike(eng::Engine& engine) {
  if (auto* shake = engine.findFirst<CameraShake>()) shake->Strike();
  rumble(engine, kStrikeRumble, kStrikeRumbleMs);
}

void playClip(const eng::ClipRef& clip, eng::Vec3 where) {
  if (AudioManager* sound = AudioManager::_Instance.get()) sound->OnHuntingFishSound(clip, where);
}

void playEffect(eng::GameObject* effect) {
  if (!effect) return;
  if (auto* particles = effect->getComponent<eng::ParticleSystem>()) particles->play();
}

// Removal is scheduled as soon as the copy is made, so callers have nothing to keep or clean up.
void spawnEffect(eng::Engine& engine, const eng::GameObject* effectTemplate, eng::Vec3 position, eng::Quat rotation,
                 double lifetime) {
  if (!effectTemplate) return;
  eng::GameObject& copy = engine.instantiate(*effectTemplate, position, rotation);
  engine.destroy(copy, lifetime);
}

void hideChildren(eng::GameObject& object, std::initializer_list<std::size_t> indices) {
  // An index with no child is skipped, so one index list can serve models with fewer children.
  for (std::size_t i : indices)
    if (eng::GameObject* child = object.child(i)) child->setActive(false);
}

}  // namespace world
