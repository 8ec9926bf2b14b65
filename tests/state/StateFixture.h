#pragma once
// A headless engine with a real settings store in a temporary folder, the null audio and render
// backends, the user-interface system and the real scene loader.
#include "engine/audio/AudioTypes.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "state/StateTypes.h"
#include "support/GameTestBase.h"

class StateFixture : public GameTestBase {
 protected:
  void SetUp() override {
    openFolder("state-test", "audio");
    openEngine();
  }
  void TearDown() override {
    closeEngine();
    removeFolder();
  }
  // A new engine on the same folder, as when the game starts again.
  void openEngine() {
    GameTestBase::openEngine();
    addAudio(dir_ / "audio");
    auto renderer = std::make_unique<eng::NullRenderer>();
    renderer_ = renderer.get();
    engine_->addSystem(std::make_unique<eng::RenderSystem>(*engine_, std::move(renderer)));
    addUi();
    eng::registerAudioTypes(engine_->types());
    eng::registerRenderTypes(engine_->types());
    eng::registerUiTypes(engine_->types());
    registerStateTypes(engine_->types());
    installLoader(SHARK_TEST_DIR "/state/fixtures");
  }
  void closeEngine() {
    GameTestBase::closeEngine();
    renderer_ = nullptr;
  }

  eng::NullRenderer* renderer_ = nullptr;
};
