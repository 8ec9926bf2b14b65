#pragma once
#include <optional>

// Puts a freshly loaded ad into its member. A member never holds two ads: when two loads for it were
// out, the later result finds it filled and is destroyed, so an ad that may be on screen is never
// pulled away by a load result.
template <class Ad>
bool storeLoadedAd(std::optional<Ad>& member, const Ad& ad) {
  if (member) {
    Ad spare = ad;
    spare.destroy();
    return false;
  }
  member = ad;
  return true;
}

// Destroys the ad a member holds, through the SDK, and empties the member.
template <class Ad>
void destroyAd(std::optional<Ad>& member) {
  if (!member) return;
  member->destroy();
  member.reset();
}
