#pragma once
#include "engine/anim/ClipEvent.h"
#include "engine/core/GameObject.h"

namespace eng {

// Runs an animation event: its operation on every component of `object` that has one by that name,
// disabled ones included (as with named messages). No receiver at all is logged as an error.
void callClipEvent(GameObject& object, const ClipEvent& event);

}  // namespace eng
