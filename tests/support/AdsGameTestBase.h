#pragma once
// The shared scene fixture with the sandbox ads network (every call recorded) and the remote
// configuration, and the ads manager kept across loads and switched on remotely.
#include <map>
#include <string>
#include <vector>

#include "ads/AdsUnitClass.h"
#include "ads/_AdsManager.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/remoteconfig/RemoteConfig.h"
#include "support/GameTestBase.h"

class AdsGameTestBase : public GameTestBase {
 protected:
  void addAdsAndRemoteConfig() {
    ads_ = &eng::AdsSandbox::install(*engine_);
    ads_->addObserver([this](const eng::AdsLogRecord& r) { adsRecords_.push_back(r); });
    remote_ = &engine_->addSystem(std::make_unique<eng::RemoteConfig>(engine_->log(), eng::RemoteConfigSettings{}));
  }
  // The ads manager on an object kept across scene loads, switched on with `flags` and given two
  // seconds to load its first ads.
  void switchAdsOn(std::map<std::string, bool> flags = {{"Ads_Enabler", true}}) {
    std::string error;
    ASSERT_TRUE(AdsUnitClass::load(SHARK_TEST_DIR "/../assets/config/ads_units.json", error)) << error;
    eng::GameObject& holder = engine_->createObject("AdsManager");
    holder.addComponent<_AdsManager>();
    engine_->dontDestroyOnLoad(holder);
    frames(1);
    remote_->inject({eng::ConfigOrigin::Remote, std::move(flags)});
    seconds(2);
  }
  // The next start of the game on the store this one leaves: the fixture's SetUp again, in the same
  // folder. Returns the new store.
  eng::Store& restartGame() {
    keepFolder_ = true;
    closeEngine();
    _AdsManager::resetClassWideState();
    SetUp();
    return prefs_->store();
  }
  // The engine goes first, then the ads manager's class-wide state it left behind.
  void closeGame() {
    closeEngine();
    _AdsManager::resetClassWideState();
    removeFolder();
  }

  size_t adsCount(eng::AdsVerb verb, eng::AdFormat format) const {
    size_t n = 0;
    for (const auto& r : adsRecords_) n += r.verb == verb && r.format == format;
    return n;
  }
  bool nativeBannerVisible() const {
    for (const auto& b : ads_->banners())
      if (_AdsManager::_bannerNativeView0 && b.id == _AdsManager::_bannerNativeView0->id()) return b.visible;
    return false;
  }

  eng::AdsSandbox* ads_ = nullptr;
  eng::RemoteConfig* remote_ = nullptr;
  std::vector<eng::AdsLogRecord> adsRecords_;
};
