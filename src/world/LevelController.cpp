/*
 * Sets up the level in two phases. `created` picks a `Setup` by mode and level and `apply` carries
 * it out; `started` then shows the level's object group, places the player and hands over to the
 * markers and the mission controller. `OnCallingCutScene` later relies on `tempLevelNo`, which
 * `enterLevel` stores. Free mode and no mode skip both the environment and the level groups.
 */
#include "world/LevelController.h"

#include <algorithm>

#include "ads/_AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/NavigationMarkers.h"
#include "engine/store/Prefs.h"
#include "mission/GamePlayController.h"
#include "shark/SetYPostionScript.h"
#include "state/AudioManager.h"
#include "state/Constant.h"
#include "state/SelectedMode.h"
#include "world/CreateTimeLine.h"

namespace {

// Empty references are skipped, so lists with gaps can be passed through `setAllActive` as they
// are.
void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void setAllActive(const std::vector<eng::Ref<eng::GameObject>>& objects, bool active) {
  for (const auto& o : objects) setActive(o, active);
}

}  // namespace

// Fields in order: index into `Enviroments`, position of the copy, states for the first three
// `UIObj` entries, and whether this is a surface level.
const LevelController::Setup LevelController::kDeepSea{1, kDeepSeaPosition, {true, true, false}, false};
const LevelController::Setup LevelController::kHuntingSurface{0, kSurfacePosition, {false, false, true}, true};
// The third control is `nullopt`, so a fun surface level keeps whatever state the scene gave it,
// while hunting turns it on.
const LevelController::Setup LevelController::kFunSurface{0, kSurfacePosition, {false, true, std::nullopt}, true};

void LevelController::describe(eng::TypeBuilder<LevelController>& b) {
  b.field("_player", &LevelController::_player)
      .field("_camera", &LevelController::_camera)
      .field("_PlayerSP", &LevelController::_PlayerSP)
      .field("_levelObj", &LevelController::_levelObj)
      .field("_levelObj1", &LevelController::_levelObj1)
      .field("_PlayerSP1", &LevelController::_PlayerSP1)
      .field("Enviroments", &LevelController::Enviroments)
      .field("UIObj", &LevelController::UIObj)
      .field("waterCollider", &LevelController::waterCollider)
      .field("tempLevelNo", &LevelController::tempLevelNo);
  // `OnEnableBg` is started by name in `apply`, so the string registered here and the one used
  // there must stay the same.
  b.op("OnHideLevels", &LevelController::OnHideLevels).op("OnCallingCutScene", &LevelController::OnCallingCutScene);
  b.sequence("OnEnableBg", &LevelController::OnEnableBg);
}

// The collider is switched off before the mode is looked at, so modes that never reach `apply`
// keep it off; `apply` turns it on again for deep sea.
void LevelController::created() {
  time().setTimeScale(1);
  _AdsManager::HideNativeAds();
  Constant::isTrailActive = false;
  setActive(waterCollider, false);
  switch (mode()) {
    case SelectedMode::Hunting: apply(Constant::isDeepSeaHunting(selectedLevel()) ? kDeepSea : kHuntingSurface); break;
    case SelectedMode::Fun: apply(Constant::isDeepSeaFun(selectedLevel()) ? kDeepSea : kFunSurface); break;
    case SelectedMode::Free:
    case SelectedMode::None: break;
  }
}

void LevelController::apply(const Setup& setup) {
  // Only deep-sea levels disable this component; on the surface its state is left untouched.
  if (!setup.surface && _player)
    if (auto* holder = _player->getComponent<SetYPostionScript>()) holder->setEnabled(false);
  if (setup.environment < Enviroments.size() && Enviroments[setup.environment])
    engine().instantiate(*Enviroments[setup.environment], setup.position, eng::kIdentityQuat);
  // The first test asks whether a state is given, not whether it is true: `false` still reaches
  // `setActive` and hides the control, while `nullopt` skips it. The size test lets a scene list
  // fewer than three controls.
  for (size_t i = 0; i < std::size(setup.ui); ++i)
    if (setup.ui[i] && i < UIObj.size()) setActive(UIObj[i], *setup.ui[i]);
  startSequence("OnEnableBg", setup.surface);
  setActive(waterCollider, !setup.surface);
}

// `val` is true for surface levels: the music object goes on and the ambience object off, and the
// reverse in deep sea. The sound manager is looked up after the wait, so one that appears during
// the half second is still found.
eng::Sequence LevelController::OnEnableBg(bool val) {
  co_await eng::wait(kMusicDelay);
  AudioManager* sound = AudioManager::_Instance.get();
  if (!sound) co_return;
  if (eng::AudioSource* music = sound->source(AudioManager::kMusic)) music->gameObject().setActive(val);
  if (eng::AudioSource* ambience = sound->source(AudioManager::kAmbience)) ambience->gameObject().setActive(!val);
}

void LevelController::started() {
  // Everything is hidden first, so that only the group `enterLevel` activates next is showing,
  // whatever was left on in the scene.
  OnHideLevels();
  switch (mode()) {
    case SelectedMode::Hunting: enterLevel(_levelObj1, _PlayerSP1); break;
    case SelectedMode::Fun: enterLevel(_levelObj, _PlayerSP); break;
    case SelectedMode::Free:
    case SelectedMode::None: break;
  }
  if (auto* markers = engine().system<eng::NavigationMarkers>()) {
    markers->setPlayerCamera(_camera.get());
    markers->setPlayer(_player.get());
  }
  if (GamePlayController* mission = GamePlayController::Instance.get()) mission->ObjecticeShown();
}

// Groups and spawn points are looked up separately: a level with an empty group entry still moves
// the player, and one without a spawn point leaves the player where the scene put it.
void LevelController::enterLevel(const std::vector<eng::Ref<eng::GameObject>>& groups,
                                 const std::vector<eng::Ref<eng::GameObject>>& spawnPoints) {
  // Replaces the scene value, so that `OnCallingCutScene` finds the same group that was entered
  // here.
  tempLevelNo = selectedLevel();
  if (eng::GameObject* group = entry(groups, tempLevelNo)) group->setActive(true);
  eng::GameObject* spawn = entry(spawnPoints, tempLevelNo);
  if (spawn && _player)
    _player->transform().setPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());
}

void LevelController::OnHideLevels() {
  setAllActive(_levelObj, false);
  setAllActive(_levelObj1, false);
}

// Plays the intro of the current level's group or goes on to the HUD. Free mode and no mode return
// before either happens.
void LevelController::OnCallingCutScene() {
  eng::GameObject* group = nullptr;
  switch (mode()) {
    case SelectedMode::Hunting: group = entry(_levelObj1, tempLevelNo); break;
    case SelectedMode::Fun: group = entry(_levelObj, tempLevelNo); break;
    case SelectedMode::Free:
    case SelectedMode::None: return;
  }
  // An intro counts only if its group is active in the hierarchy; a missing, hidden or intro-less
  // group gives null and takes the HUD path.
  CreateTimeLine* intro = group && group->activeInHierarchy() ? group->getComponent<CreateTimeLine>() : nullptr;
  // A level without an intro goes straight to the HUD, which only the end of an intro would show.
  if (intro)
    intro->startSequence("OnSetAnimation");
  else
    CreateTimeLine::handOverToHud(engine());
}

SelectedMode LevelController::mode() const { return selectedMode(engine()); }

// The `::` reaches the free function, which this member's name would otherwise hide. A stored
// level of 0 becomes 1, and one above `kLevels` becomes `kLevels`.
int LevelController::selectedLevel() const {
  // The same bounds the mission controller reads its tables with.
  return std::clamp(::selectedLevel(engine(), mode()), 1, Constant::kLevels);
}

// Turns a level counted from 1 into a list index: with three entries, level 3 reads index 2 and
// level 4 gives null. The lower bound matters, as level 0 would pass the size test and read index
// -1.
eng::GameObject* LevelController::entry(const std::vector<eng::Ref<eng::GameObject>>& list, int level) {
  if (level < 1 || static_cast<size_t>(level) > list.size()) return nullptr;
  return list[level - 1].get();
}
