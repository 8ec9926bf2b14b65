/*
 * Reads the sandbox's settings from JSON into an AdsSandboxConfig, starting from the struct's
 * built-in values and overwriting those the file gives. The readers contain no error handling: a
 * bad value throws from the cursor, and readAdsConfigFile turns that into the error text.
 */
#include "engine/ads/AdsSandboxConfig.h"

#include "engine/ads/AdsConfigFile.h"

namespace eng {

namespace {

constexpr double kMaxSeconds = 3600;

// b comes in by value holding the fallbacks, and only keys present in the object replace them. If
// the defaults have a latency of 2 and a unit gives just a fillRate of 0, the result is fillRate 0
// with latency 2.
AdsUnitBehaviour readBehaviour(const AdsConfigCursor& c, AdsUnitBehaviour b) {
  c.expectObject({"fillRate", "latencySeconds", "error", "showFailRate", "paidMicros", "currency"});
  if (auto v = c.find("fillRate")) b.fillRate = v->number(0, 1);
  if (auto v = c.find("latencySeconds")) b.latencySeconds = v->number(0, kMaxSeconds);
  if (auto v = c.find("error")) b.error = v->text();
  if (auto v = c.find("showFailRate")) b.showFailRate = v->number(0, 1);
  if (auto v = c.find("paidMicros")) b.paidMicros = v->integer(0, 1'000'000'000'000);
  if (auto v = c.find("currency")) b.currency = v->text();
  return b;
}

AdsSandboxConfig readConfig(const AdsConfigCursor& root) {
  root.expectObject(
      {"default", "units", "initSeconds", "closeButtonSeconds", "rewardedSeconds", "headlessCloseSeconds"});
  AdsSandboxConfig config;
  // Must be read before the units, which start from a copy of these defaults. The order of the
  // keys in the file doesn't matter.
  if (auto v = root.find("default")) config.defaults = readBehaviour(*v, config.defaults);
  if (auto units = root.find("units"))
    units->forEachMember([&](const std::string& id, const AdsConfigCursor& unit) {
      // Stores a complete behaviour, so a later lookup needs no merging with the defaults.
      config.units[id] = readBehaviour(unit, config.defaults);
    });
  if (auto v = root.find("initSeconds")) config.initSeconds = v->number(0, kMaxSeconds);
  if (auto v = root.find("closeButtonSeconds")) config.closeButtonSeconds = v->number(0, kMaxSeconds);
  if (auto v = root.find("rewardedSeconds")) config.rewardedSeconds = v->number(0, kMaxSeconds);
  if (auto v = root.find("headlessCloseSeconds")) config.headlessCloseSeconds = v->number(0, kMaxSeconds);
  return config;
}

}  // namespace

std::optional<AdsSandboxConfig> loadAdsSandboxConfig(const std::filesystem::path& file, std::string& error) {
  return readAdsConfigFile(file, error, readConfig);
}

}  // namespace eng
