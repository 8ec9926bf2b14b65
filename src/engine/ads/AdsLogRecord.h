#pragma once
#include <string>

#include "engine/ads/AdFormat.h"
#include "engine/ads/AdTypes.h"

namespace eng {

enum class AdsVerb { Request, Loaded, Failed, Show, Hide, Closed, ShowFailed, Reward, Destroy };

// request, loaded, failed, show, hide, closed, show-failed, reward, destroy.
const char* adsVerbName(AdsVerb verb);

// One SDK call or event of the sandbox network, as the ads log and observers see it.
struct AdsLogRecord {
  double gameTime = 0;  // seconds of scaled game time
  AdsVerb verb = AdsVerb::Request;
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  AdId ad = 0;
  // Banners only.
  AdSize size;
  BannerPosition position = BannerPosition::Top;
};

}  // namespace eng
