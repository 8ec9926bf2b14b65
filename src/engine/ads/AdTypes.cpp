/*
 * Maps a banner position to a fixed name, or "unknown" for a value outside the enum. With no
 * default case, compilers that check enum switches can report a position left out.
 */
#include "engine/ads/AdTypes.h"

namespace eng {

const char* bannerPositionName(BannerPosition position) {
  switch (position) {
    case BannerPosition::Top: return "top";
    case BannerPosition::Bottom: return "bottom";
    case BannerPosition::TopLeft: return "top-left";
    case BannerPosition::TopRight: return "top-right";
    case BannerPosition::BottomLeft: return "bottom-left";
    case BannerPosition::BottomRight: return "bottom-right";
    case BannerPosition::Centre: return "centre";
  }
  return "unknown";
}

}  // namespace eng
