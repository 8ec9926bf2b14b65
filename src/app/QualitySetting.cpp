/*
 * Stores the quality by its name and reads it back, falling back to low also when there are no
 * prefs at all.
 */
#include "app/QualitySetting.h"

#include "engine/store/Prefs.h"

namespace app {

eng::Quality savedQuality(const eng::Prefs* prefs) {
  if (!prefs) return eng::Quality::Low;
  return eng::parseQuality(prefs->getString(kQualityKey, "low")).value_or(eng::Quality::Low);
}

void saveQuality(eng::Prefs& prefs, eng::Quality quality) { prefs.setString(kQualityKey, eng::qualityName(quality)); }

}  // namespace app
