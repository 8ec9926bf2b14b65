#include "app/QualitySetting.h"

#include "engine/store/Prefs.h"

namespace app {

eng::Quality savedQuality(const eng::Prefs* prefs) {
  if (!prefs) return eng::Quality::Medium;
  return eng::parseQuality(prefs->getString(kQualityKey, "medium")).value_or(eng::Quality::Medium);
}

void saveQuality(eng::Prefs& prefs, eng::Quality quality) { prefs.setString(kQualityKey, eng::qualityName(quality)); }

}  // namespace app
