#pragma once
// What the gameplay scene's screen holds besides the mission's own panels: the fade from black as play
// begins and the promotion cards of the complete panel.
#include "SceneJson.h"

namespace levelgen {

// Adds the fade image on top of `canvas`, makes the objective panel's OK start both fades, and puts
// the promotion cards on the complete panel.
void addScreenExtras(Json& canvas);
// The camera-wide fade: the view starts covered and OK clears it.
Json& addCameraFade(Json& camera);

}  // namespace levelgen
