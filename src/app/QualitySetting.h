#pragma once
#include "engine/render/RenderQuality.h"

namespace eng {
class Prefs;
}

namespace app {

// The graphics quality is saved under "GraphicsQuality" as "low", "medium" or "high"; a missing or
// unknown value reads as medium, the level that keeps a frame within budget on software GL.
inline constexpr const char* kQualityKey = "GraphicsQuality";
eng::Quality savedQuality(const eng::Prefs* prefs);
void saveQuality(eng::Prefs& prefs, eng::Quality quality);

}  // namespace app
