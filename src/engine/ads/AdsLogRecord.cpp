/*
 * Maps each ads verb to the fixed word that stands for it in the ads log.
 */
#include "engine/ads/AdsLogRecord.h"

namespace eng {

const char* adsVerbName(AdsVerb verb) {
  switch (verb) {
    case AdsVerb::Request: return "request";
    case AdsVerb::Loaded: return "loaded";
    case AdsVerb::Failed: return "failed";
    case AdsVerb::Show: return "show";
    case AdsVerb::Hide: return "hide";
    case AdsVerb::Closed: return "closed";
    case AdsVerb::ShowFailed: return "show-failed";
    case AdsVerb::Reward: return "reward";
    case AdsVerb::Destroy: return "destroy";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "unknown";
}

}  // namespace eng
