#pragma once
// A headless gameplay-side engine for the panel and briefing components: a real settings store in a
// temporary folder, the null audio backend, the user-interface system, the sandbox ads network and the
// real scene loader with a small build list of fixture scenes.
#include "ads/AdsTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/ui/UiTypes.h"
#include "mission/MissionTypes.h"
#include "state/StateTypes.h"
#include "support/AdsGameTestBase.h"

class PanelsFixture : public AdsGameTestBase {
 protected:
  void SetUp() override {
    _AdsManager::resetClassWideState();
    openFolder("panels-test", "audio");
    openEngine();
    addAudio(dir_ / "audio");
    addUi();
    addAdsAndRemoteConfig();

    eng::registerAudioTypes(engine_->types());
    eng::registerUiTypes(engine_->types());
    registerAdsTypes(engine_->types());
    registerStateTypes(engine_->types());
    registerMissionTypes(engine_->types());
    installLoader(SHARK_TEST_DIR "/mission/fixtures");
    engine_->scenes().setBuildList({{"Start", "menu_stub.json"},
                                    {"MainMenu", "menu_stub.json"},
                                    {"PausePanel", "pause_panel.json"},
                                    {"FreeMode", "free_mode.json"},
                                    {"Briefing", "typewriter.json"}});
  }
  void TearDown() override { closeGame(); }

  void startAds() { switchAdsOn(); }
  size_t interstitialsShown() const { return adsCount(eng::AdsVerb::Show, eng::AdFormat::Interstitial); }
  double timeScale() const { return engine_->time().timeScale(); }
};
