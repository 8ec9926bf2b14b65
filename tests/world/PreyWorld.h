#pragma once
// A headless engine for prey and pick-ups: physics, animation, input, the null mixer, the null renderer,
// a headless device and a real settings store in a temporary folder. Scenes are the JSON fixtures of
// tests/world/fixtures, read by the real loader rooted at the game's assets, so that they place the
// game's own prefabs (the shark and the world objects) by name.
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "mission/GamePlayController.h"
#include "mission/MissionTypes.h"
#include "shark/SharkController.h"
#include "shark/SharkTypes.h"
#include "state/Constant.h"
#include "state/StateTypes.h"
#include "world/HumanEatNew.h"
#include "world/Meat.h"
#include "world/WorldTypes.h"

namespace preytest {

// An effect that plays only when something calls play(), not on its own when it is switched on: put on
// the shark's effect points that the prefab leaves bare, so that a test sees who started them.
class QuietEffect : public eng::ParticleSystem {
 public:
  static constexpr const char* kTypeName = "QuietEffect";
  void enabled() override {}
};

// A folder of its own for each test, removed after the engine that writes into it.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() / ("prey-test-" + std::to_string(getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

enum class Mode { Hunting, Fun };

class PreyWorld : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;  // one physics step per frame

  void SetUp() override {
    engine.log().setStderr(false);
    engine.log().startCapture();
    engine.random().seed(11);
    engine.addSystem(std::make_unique<eng::Input>(engine.log()));
    engine.addSystem(std::make_unique<eng::PhysicsWorld>());
    engine.addSystem(std::make_unique<eng::AnimationSystem>());
    auto mixer = std::make_unique<eng::NullMixer>();
    mixer_ = mixer.get();
    engine.addSystem(std::make_unique<eng::AudioSystem>(engine, std::move(mixer), SHARK_TEST_DIR "/../assets/audio"));
    engine.addSystem(std::make_unique<eng::RenderSystem>(engine, std::make_unique<eng::NullRenderer>()));
    auto device = std::make_unique<eng::HeadlessDevice>();
    device_ = device.get();
    engine.addSystem(std::make_unique<eng::DeviceServices>(engine, std::move(device)));
    prefs_ = &engine.addSystem(
        std::make_unique<eng::Prefs>(eng::Store::open(dir_.path / "prefs.db", nullptr), engine.log()));
    eng::TypeRegistry& types = engine.types();
    eng::registerPhysicsTypes(types);
    eng::registerAnimTypes(types);
    eng::registerRenderTypes(types);
    eng::registerAudioTypes(types);
    eng::registerUiTypes(types);
    registerStateTypes(types);
    registerMissionTypes(types);
    registerSharkTypes(types);
    registerWorldTypes(types);
    loader_ = std::make_unique<eng::SceneLoader>(engine, SHARK_TEST_DIR "/../assets");
    loader_->install(engine.scenes());
  }

  void select(Mode mode, int level) {
    prefs_->setInt("huntingMode", mode == Mode::Hunting);
    prefs_->setInt("funMode", mode == Mode::Fun);
    prefs_->setInt(mode == Mode::Hunting ? "hLevelSelection" : "fLevelSelection", level);
  }

  // Loads a fixture scene, gives the shark's bare effect points an effect and runs the first frame.
  void load(const std::string& fixture) {
    engine.scenes().loadNow(SHARK_TEST_DIR "/world/fixtures/" + fixture);
    if (eng::GameObject* shark = engine.findByName("Shark")) {
      for (const char* point : {"PickupEffect", "Head/HeadEffect", "MeatDetector/BiteEffect"})
        if (eng::GameObject* o = shark->findChild(point); o && !o->getComponent<eng::ParticleSystem>())
          o->addComponent<QuietEffect>();
    }
    frames(1);
  }
  void play(Mode mode, int level, const std::string& fixture) {
    select(mode, level);
    load(fixture);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kStep);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s / kStep))); }

  // The object at a scene path, or a test failure.
  eng::GameObject& object(const std::string& path) const {
    eng::GameObject* o = engine.activeScene()->find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  bool exists(const std::string& path) const { return engine.activeScene()->find(path) != nullptr; }
  template <class T>
  T& component(const std::string& path) const {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(std::string("no ") + T::kTypeName + " at " + path);
    return *c;
  }

  SharkController& shark() const { return component<SharkController>("/Shark"); }
  eng::GameObject& mouth() const { return object("/Shark/MeatDetector"); }
  eng::GameObject& head() const { return object("/Shark/Head"); }
  eng::ParticleSystem& effect(const std::string& path) const {
    return *object(path).getComponent<eng::ParticleSystem>();
  }

  // Puts the object's origin at `offset` from the mouth and opens the mouth for the next physics step.
  void intoMouth(eng::GameObject& prey, eng::Vec3 offset = eng::Vec3(0, 0, 0.3)) {
    shark().AttackSharkWhale();
    prey.transform().setPosition(mouth().transform().position() + offset);
  }
  // Puts the object's origin at `offset` from the shark's head, with the mouth shut.
  void ontoHead(eng::GameObject& target, eng::Vec3 offset = eng::Vec3(0)) {
    shark().DisableAttack();
    target.transform().setPosition(head().transform().position() + offset);
  }

  // The attack a bite asked for: still pending while the shark's animator blends, or already playing.
  bool sharkAttacks() const {
    const eng::Animator& anim = *shark().sharkAnim;
    return anim.getBool("isAttackingTrigger") || anim.currentStateName().rfind("Attack", 0) == 0;
  }

  // The score pop-up, as the player sees it.
  bool popupShown() const { return GamePlayController::Instance->scoreTxt->activeSelf(); }
  std::string popupText() const { return GamePlayController::Instance->scoreTxt->getComponent<eng::Text>()->text(); }
  void hidePopup() const { GamePlayController::Instance->scoreTxt->setActive(false); }

  size_t vibrations() const {
    size_t n = 0;
    for (const auto& call : device_->calls()) n += call.kind == eng::DeviceCall::Kind::Vibrate;
    return n;
  }
  size_t plays(std::string_view clip) const { return mixer_->playCount(clip); }
  size_t playsInAll() const { return mixer_->plays().size(); }
  bool logged(std::string_view line) {
    for (const auto& l : engine.log().captured())
      if (l.text == line) return true;
    return false;
  }
  size_t countLogged(std::string_view line) {
    size_t n = 0;
    for (const auto& l : engine.log().captured()) n += l.text == line;
    return n;
  }
  // Copies of a template made while the game runs, found by their "(Clone)" name.
  size_t copies(const std::string& templateName) const {
    size_t n = 0;
    for (const auto& root : engine.activeScene()->roots()) n += root->name() == templateName + "(Clone)";
    return n;
  }
  eng::GameObject* copy(const std::string& templateName) const {
    for (const auto& root : engine.activeScene()->roots())
      if (root->name() == templateName + "(Clone)") return root.get();
    return nullptr;
  }

  TempDir dir_;
  eng::Engine engine;
  std::unique_ptr<eng::SceneLoader> loader_;
  eng::NullMixer* mixer_ = nullptr;
  eng::HeadlessDevice* device_ = nullptr;
  eng::Prefs* prefs_ = nullptr;
};

inline ::testing::AssertionResult near(eng::Vec3 actual, eng::Vec3 expected, float tolerance = 1e-4f) {
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace preytest
