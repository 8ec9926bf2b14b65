/*
 * Checks the loader of the ad unit identifiers against the shipped file and against damaged copies
 * of it. The loader fills static members, so each test first loads the shipped file to begin from
 * known values. The failure cases then edit a parsed copy, write it to a temporary folder and
 * compare the error text exactly, and at the end confirm that the members still hold the shipped
 * values.
 */
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

#include "ads/AdsUnitClass.h"
#include "engine/ads/AdsTempDir.h"

namespace adstest {
namespace {

const std::filesystem::path kShipped = SHARK_TEST_DIR "/../assets/config/ads_units.json";

class AdsUnitClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A fatal check, so the test body does not run on identifiers that were not loaded.
    ASSERT_TRUE(AdsUnitClass::load(kShipped, error)) << error;
    std::ifstream in(kShipped);
    shipped = nlohmann::json::parse(in);
  }
  // The error for the shipped file changed by `edit`, with the file name cut off.
  std::string errorFor(const std::function<void(nlohmann::json&)>& edit) {
    // The edit works on a copy, so the cases do not build on each other and each error has a
    // single cause.
    nlohmann::json j = shipped;
    edit(j);
    auto file = dir.write("units.json", j.dump());
    std::string error;
    EXPECT_FALSE(AdsUnitClass::load(file, error));
    // The message starts with the file path and a two-character separator. Cutting both leaves
    // text that does not depend on the temporary folder, such as "(root): expected an object".
    return error.substr(file.string().size() + 2);
  }
  TempDir dir;
  nlohmann::json shipped;
};

TEST_F(AdsUnitClassTest, TheShippedIdentifiersKeepTheThreeFixedFacts) {
  EXPECT_EQ(AdsUnitClass::_rewardedInterstitalAdId, "");
  // Right and centre are each compared with left, which makes all three equal.
  EXPECT_EQ(AdsUnitClass::_bannerIdLeftTest, AdsUnitClass::_bannerIdRightTest);
  EXPECT_EQ(AdsUnitClass::_bannerIdLeftTest, AdsUnitClass::_bannerIdCenterTest);
  EXPECT_FALSE(AdsUnitClass::AppId.empty());
  std::set<std::string> tiers = {AdsUnitClass::_bannerIdHigh,           AdsUnitClass::_bannerIdMedium,
                                 AdsUnitClass::_bannerIdOptimize,       AdsUnitClass::_interstitialAdIdHigh,
                                 AdsUnitClass::_interstitialAdIdMedium, AdsUnitClass::_interstitialAdIdOptimize,
                                 AdsUnitClass::_bannerNativeIdHigh,     AdsUnitClass::_bannerNativeIdMedium,
                                 AdsUnitClass::_bannerNativeIdOptimize};
  // A set drops duplicates, so two tiers with the same identifier would leave 8 entries.
  EXPECT_EQ(tiers.size(), 9u);  // every tier of every format is a unit of its own
}

TEST_F(AdsUnitClassTest, BadFilesAreRefusedWholeWithThePathAndTheReason) {
  struct Case {
    std::function<void(nlohmann::json&)> edit;
    std::string error;
  };
  // The expected text names the place first: a path such as "/_appOpenAdId" for a bad value or an
  // unknown key, and "(root)" when a key is missing or the document is not an object.
  const Case cases[] = {
      {[](auto& j) { j["_rewardedInterstitalAdId"] = "live/ri"; },
       "/_rewardedInterstitalAdId: must be the empty text: the game has no live rewarded interstitial"},
      {[](auto& j) { j["_bannerIdCenterTest"] = "other"; },
       "/_bannerIdCenterTest: must be the same as \"_bannerIdLeftTest\": the top banners share one test identifier"},
      {[](auto& j) { j.erase("_rewardedAdId"); }, "(root): missing key \"_rewardedAdId\""},
      {[](auto& j) { j["_bannerIdHihg"] = "x"; }, "/_bannerIdHihg: not a member of AdsUnitClass"},
      {[](auto& j) { j["_appOpenAdId"] = 7; }, "/_appOpenAdId: expected a string"},
      {[](auto& j) { j["_appOpenAdId"] = "two words"; },
       "/_appOpenAdId: an identifier cannot hold blanks or control characters"},
      {[](auto& j) { j["_bannerIdHigh"] = ""; }, "/_bannerIdHigh: an identifier cannot be empty"},
      {[](auto& j) { j = nlohmann::json::array(); }, "(root): expected an object"},
  };
  // Two of the cases put a bad value into this very member, and others damage different keys. The
  // value must survive all of them, which shows that a refused file is not applied in part.
  const std::string before = AdsUnitClass::_appOpenAdId;
  for (const auto& c : cases) EXPECT_EQ(errorFor(c.edit), c.error);
  EXPECT_EQ(AdsUnitClass::_appOpenAdId, before);
  EXPECT_EQ(AdsUnitClass::_rewardedInterstitalAdId, "");
}

}  // namespace
}  // namespace adstest
