/*
 * Runs the ads manager in simulated time against a sandbox network and records what the network is
 * asked to do. A test normally calls startAds, which creates the manager, injects a configuration
 * response and lets enough frames pass for the first requests. After that it calls the manager's
 * static methods, moves time on with frames or seconds, and reads the results from the record
 * list, the banner states or the manager's slots.
 */
#pragma once
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTypes.h"
#include "ads/AdsUnitClass.h"
#include "ads/_AdsManager.h"
#include "engine/ads/AdsLogWriter.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/core/Engine.h"
#include "engine/remoteconfig/RemoteConfig.h"

namespace adstest {

constexpr double kFrame = 0.02;

// An engine with the sandbox network, a remote configuration without URL (responses are injected), the
// shipped ad unit identifiers and a local clock the test moves. The class-wide ads state starts fresh.
class AdsManagerFixture : public ::testing::Test {
 protected:
  using Clock = std::chrono::system_clock;

  AdsManagerFixture() : ads(eng::AdsSandbox::install(engine)) {
    // The manager's slots and tier numbers are static and outlive a fixture, so they are reset
    // here and again in the destructor. Otherwise a test could start with slots filled by the one
    // before it.
    _AdsManager::resetClassWideState();
    engine.log().setStderr(false);
    engine.log().startCapture();
    remote = &engine.addSystem(std::make_unique<eng::RemoteConfig>(engine.log(), eng::RemoteConfigSettings{}));
    registerAdsTypes(engine.types());
    std::string error;
    if (!AdsUnitClass::load(SHARK_TEST_DIR "/../assets/config/ads_units.json", error)) ADD_FAILURE() << error;
    _AdsManager::setLocalClock([this] { return localTime; });
    ads.addObserver([this](const eng::AdsLogRecord& r) { records.push_back(r); });
  }
  ~AdsManagerFixture() override { _AdsManager::resetClassWideState(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Rounds to whole frames, since a plain cast could lose one to floating-point error: 0.7 s at
  // 0.02 s a frame gives 35 frames.
  void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }
  double now() { return engine.time().time(); }

  _AdsManager& startManager() {
    auto& object = engine.createObject("AdsManager");
    manager = object.addComponent<_AdsManager>();
    frames(1);
    return *manager;
  }
  void respond(std::map<std::string, bool> values, eng::ConfigOrigin origin = eng::ConfigOrigin::Remote) {
    // The frame after the injection lets the engine act on the response before the caller goes on.
    remote->inject({origin, std::move(values)});
    frames(1);
  }
  // A manager, a remote response with these switches, and the start-up requests all made.
  void startAds(std::map<std::string, bool> values = {{"Ads_Enabler", true}}) {
    startManager();
    respond(std::move(values));
    seconds(0.7);
  }

  // "format unit" of every request since the last call (banners with size and position).
  std::vector<std::string> newRequests() {
    std::vector<std::string> out;
    // The position is kept between calls and also moves past records that are not requests, so
    // each request is returned once. Clear the record list only while this position is still 0, or
    // later requests would be skipped.
    for (; seen < records.size(); ++seen) {
      const auto& r = records[seen];
      if (r.verb != eng::AdsVerb::Request) continue;
      std::string line = eng::AdsLogWriter::format(r);
      // Keeps what follows the word "request " (8 characters), so a test compares format and unit
      // without the start of the line.
      out.push_back(line.substr(line.find("request ") + 8));
    }
    return out;
  }
  size_t count(eng::AdsVerb verb, eng::AdFormat format) const {
    size_t n = 0;
    for (const auto& r : records) n += r.verb == verb && r.format == format;
    return n;
  }
  // Gives a copy of the state, or nothing both for an empty slot and for a view the sandbox no
  // longer lists. Callers that use the result with -> need a filled slot with a live view.
  std::optional<eng::BannerState> banner(const std::optional<eng::BannerView>& slot) const {
    if (!slot) return std::nullopt;
    for (const auto& b : ads.banners())
      if (b.id == slot->id()) return b;
    return std::nullopt;
  }
  bool showing(eng::AdFormat format) const { return ads.fullScreen() && ads.fullScreen()->format == format; }
  void setUnit(const std::string& unit, double fillRate, double latency = 0.5) {
    // The configuration is read, changed in one entry and set again as a whole, which keeps the
    // units set earlier.
    auto config = ads.config();
    config.units[unit] = {fillRate, latency};
    ads.setConfig(config);
  }

  // Must stay declared before the sandbox reference, which is initialised from the engine.
  eng::Engine engine;
  eng::AdsSandbox& ads;
  eng::RemoteConfig* remote = nullptr;
  _AdsManager* manager = nullptr;
  // A fixed start, 50 years of 365 days after the clock's epoch, keeps results independent of the
  // day the tests run.
  Clock::time_point localTime = Clock::time_point(std::chrono::hours(24 * 365 * 50));
  std::vector<eng::AdsLogRecord> records;
  size_t seen = 0;
};

}  // namespace adstest
