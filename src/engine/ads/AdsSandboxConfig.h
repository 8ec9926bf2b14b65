#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace eng {

// How the sandbox network answers the loads and shows of one ad unit.
struct AdsUnitBehaviour {
  double fillRate = 1;            // share of loads that fill, 0..1
  double latencySeconds = 0.5;    // real seconds from a load to its result
  std::string error = "No fill";  // message of a load that does not fill
  double showFailRate = 0;        // share of shows that fail, 0..1
  int64_t paidMicros = 1000;      // value reported for each impression
  std::string currency = "USD";
};

// The sandbox network's behaviour. Without a file every load fills after 0.5 s.
struct AdsSandboxConfig {
  AdsUnitBehaviour defaults;
  std::map<std::string, AdsUnitBehaviour> units;  // by ad unit identifier; others use `defaults`
  double initSeconds = 0;                         // real seconds from initialize() to its completion
  double closeButtonSeconds = 2;                  // a full-screen ad can be closed this long after it opened
  double rewardedSeconds = 5;                     // length of a rewarded video's countdown
  double headlessCloseSeconds = 6;                // headless runs press the close button after this long

  const AdsUnitBehaviour& unit(const std::string& unitId) const {
    auto it = units.find(unitId);
    return it == units.end() ? defaults : it->second;
  }
};

// Reads a sandbox file:
//   {"default": {"fillRate": 1, "latencySeconds": 0.5, "error": "No fill", "showFailRate": 0,
//                "paidMicros": 1000, "currency": "USD"},
//    "units": {"<unit id>": {<any of the keys of "default">}},
//    "initSeconds": 0, "closeButtonSeconds": 2, "rewardedSeconds": 5, "headlessCloseSeconds": 6}
// Every key is optional; a unit's missing keys come from "default". Nothing, with `error` =
// "<file>: <JSON pointer>: <reason>", when the file cannot be used.
[[nodiscard]] std::optional<AdsSandboxConfig> loadAdsSandboxConfig(const std::filesystem::path& file,
                                                                   std::string& error);

}  // namespace eng
