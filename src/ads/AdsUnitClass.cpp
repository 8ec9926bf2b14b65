/*
 * Fills the static identifiers from a JSON file in two stages. readUnits first collects and checks
 * each value in a map of its own, and load copies the map into the members only once the whole
 * file has passed. The table from members() drives both stages, so the accepted names and the
 * assigned members cannot drift apart.
 */
#include "ads/AdsUnitClass.h"

#include <array>
#include <map>
#include <utility>

#include "engine/ads/AdsConfigFile.h"

namespace {

constexpr size_t kMaxIdLength = 256;

using Member = std::pair<const char*, std::string*>;

// The size has to equal the number of rows: a row too few would leave a null name and a null
// pointer at the end, which the loops below would use.
std::array<Member, 21> members() {
  using A = AdsUnitClass;
  return {{{"AppId", &A::AppId},
           {"_bannerIdHigh", &A::_bannerIdHigh},
           {"_bannerIdMedium", &A::_bannerIdMedium},
           {"_bannerIdOptimize", &A::_bannerIdOptimize},
           {"_bannerNativeIdHigh", &A::_bannerNativeIdHigh},
           {"_bannerNativeIdMedium", &A::_bannerNativeIdMedium},
           {"_bannerNativeIdOptimize", &A::_bannerNativeIdOptimize},
           {"_interstitialAdIdHigh", &A::_interstitialAdIdHigh},
           {"_interstitialAdIdMedium", &A::_interstitialAdIdMedium},
           {"_interstitialAdIdOptimize", &A::_interstitialAdIdOptimize},
           {"_appOpenAdId", &A::_appOpenAdId},
           {"_rewardedAdId", &A::_rewardedAdId},
           {"_rewardedInterstitalAdId", &A::_rewardedInterstitalAdId},
           {"_appOpenAdIdTest", &A::_appOpenAdIdTest},
           {"_bannerIdLeftTest", &A::_bannerIdLeftTest},
           {"_bannerIdRightTest", &A::_bannerIdRightTest},
           {"_bannerIdCenterTest", &A::_bannerIdCenterTest},
           {"_bannerNativeIdTest", &A::_bannerNativeIdTest},
           {"_interstitialAdIdTest", &A::_interstitialAdIdTest},
           {"_rewardedInterstitalAdIdTest", &A::_rewardedInterstitalAdIdTest},
           {"_rewardedAdIdTest", &A::_rewardedAdIdTest}}};
}

std::string readIdentifier(const eng::AdsConfigCursor& c, bool mustBeEmpty) {
  std::string id = c.text();
  if (mustBeEmpty) {
    if (!id.empty()) c.fail("must be the empty text: the game has no live rewarded interstitial");
    return id;
  }
  if (id.empty()) c.fail("an identifier cannot be empty");
  if (id.size() > kMaxIdLength) c.fail("longer than " + std::to_string(kMaxIdLength) + " characters");
  // Read as unsigned, so bytes from 0x80 up pass; as signed chars they would be negative and count
  // as blanks.
  for (unsigned char ch : id)
    if (ch <= 0x20 || ch == 0x7f) c.fail("an identifier cannot hold blanks or control characters");
  return id;
}

std::map<std::string, std::string> readUnits(const eng::AdsConfigCursor& root) {
  root.expectObject();
  std::map<std::string, std::string> values;
  // Indexing creates an empty entry for each known name, which the count() test below relies on.
  for (const auto& [name, member] : members()) values[name];
  root.forEachMember([&](const std::string& key, const eng::AdsConfigCursor& value) {
    if (!values.count(key)) value.fail("not a member of AdsUnitClass");
  });
  for (auto& [name, value] : values) value = readIdentifier(root.at(name), name == "_rewardedInterstitalAdId");
  // Comparing two of them with the left one is enough to make all three equal.
  for (const char* name : {"_bannerIdRightTest", "_bannerIdCenterTest"})
    if (values[name] != values["_bannerIdLeftTest"])
      root.at(name).fail("must be the same as \"_bannerIdLeftTest\": the top banners share one test identifier");
  return values;
}

}  // namespace

bool AdsUnitClass::load(const std::filesystem::path& file, std::string& error) {
  auto values = eng::readAdsConfigFile(file, error, readUnits);
  if (!values) return false;
  // Reached only with a complete map, so a refused file changes no member.
  for (const auto& [name, member] : members()) *member = (*values)[name];
  return true;
}
