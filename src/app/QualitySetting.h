#pragma once
#include "engine/render/RenderQuality.h"

namespace eng {
class Prefs;
}

namespace app {

// The graphics quality is saved under "GraphicsQuality" as "low", "medium" or "high"; a missing or
// unknown value reads as low: on software GL that is the only level that costs no more than the plain
// look did (medium and high add shadows, caustics, shafts and clouds).
inline constexpr const char* kQualityKey = "GraphicsQuality";
eng::Quality savedQuality(const eng::Prefs* prefs);
void saveQuality(eng::Prefs& prefs, eng::Quality quality);

}  // namespace app
