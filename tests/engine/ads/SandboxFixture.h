#pragma once
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/ads/AdsSandbox.h"
#include "engine/core/Engine.h"

namespace adstest {

constexpr double kFrame = 0.02;

// An engine with the sandbox network installed, every ads record kept, frames driven by hand.
class SandboxFixture : public ::testing::Test {
 protected:
  SandboxFixture() : ads(eng::AdsSandbox::install(engine)) {
    engine.log().setStderr(false);
    engine.log().startCapture();
    ads.addObserver([this](const eng::AdsLogRecord& r) { records.push_back(r); });
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }
  // Starts the network and lets it complete.
  void initialize() {
    ads.initialize({});
    frames(1);
  }
  double now() { return engine.time().time(); }

  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const auto& r : records) out.push_back(eng::AdsLogWriter::format(r));
    return out;
  }
  size_t count(eng::AdsVerb verb) const {
    size_t n = 0;
    for (const auto& r : records) n += r.verb == verb;
    return n;
  }

  // A loaded interstitial (or other full-screen format) of `unit`; the network must fill it.
  template <class Ad, class Load>
  Ad loaded(Load load, const std::string& unit) {
    std::optional<Ad> out;
    (ads.*load)(unit, eng::AdRequest{}, [&](std::optional<Ad> ad, std::optional<eng::AdError>) { out = ad; });
    for (int i = 0; i < 1000 && !out; ++i) frames(1);
    if (!out) throw std::runtime_error("the load of " + unit + " did not fill");
    return *out;
  }
  eng::InterstitialAd interstitial(const std::string& unit = "u/inter") {
    return loaded<eng::InterstitialAd>(&eng::AdsSandbox::loadInterstitial, unit);
  }
  eng::RewardedAd rewarded(const std::string& unit = "u/rewarded") {
    return loaded<eng::RewardedAd>(&eng::AdsSandbox::loadRewarded, unit);
  }

  eng::Engine engine;
  eng::AdsSandbox& ads;
  std::vector<eng::AdsLogRecord> records;
};

}  // namespace adstest
