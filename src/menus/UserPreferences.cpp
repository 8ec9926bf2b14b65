/*
 * Fills the static links of `UserPreferences` from a config file. `members` pairs each JSON name
 * with its string, and both the checks and the final copy run over that table, so a name is
 * spelled in one place.
 */
#include "menus/UserPreferences.h"

#include <array>
#include <map>
#include <utility>

#include "engine/ads/AdsConfigFile.h"
#include "engine/platform/LinkCheck.h"

namespace {

using Member = std::pair<const char*, std::string*>;

// A new link needs a row here and a larger array size.
std::array<Member, 5> members() {
  using U = UserPreferences;
  return {{{"moreAppsLink", &U::moreAppsLink},
           {"rateUsLink", &U::rateUsLink},
           {"moreAppAmazonLink", &U::moreAppAmazonLink},
           {"rateUsAmazonLink", &U::rateUsAmazonLink},
           {"promotedGameLink", &U::promotedGameLink}}};
}

// Store pages are only ever reached over https; the device's own check comes on top.
std::string readLink(const eng::AdsConfigCursor& c) {
  std::string link = c.text();
  if (!link.starts_with("https://")) c.fail("a store link must start with https://");
  if (std::string why = eng::linkRefusal(link); !why.empty()) c.fail("not a link the device would open: " + why);
  return link;
}

std::map<std::string, std::string> readLinks(const eng::AdsConfigCursor& root) {
  root.expectObject();
  std::map<std::string, std::string> values;
  // Enters each known name with an empty value, so the next loop can recognise a key that does not
  // belong.
  for (const auto& [name, member] : members()) values[name];
  root.forEachMember([&](const std::string& key, const eng::AdsConfigCursor& value) {
    if (!values.count(key)) value.fail("not a link of UserPreferences");
  });
  // Goes by the expected names, not by those found in the file.
  for (auto& [name, value] : values) value = readLink(root.at(name));
  return values;
}

}  // namespace

bool UserPreferences::load(const std::filesystem::path& file, std::string& error) {
  auto values = eng::readAdsConfigFile(file, error, readLinks);
  if (!values) return false;
  for (const auto& [name, member] : members()) *member = (*values)[name];
  return true;
}
