#pragma once
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"

namespace eng {

class UiBatch;

// Paints one of the game's icons from discs, rings, polygons and strokes into the largest square in
// the middle of `rect`, in the icon's own colours times `tint`. Shapes get a one-pixel soft edge, so
// small icons stay smooth without multisampling. Nothing for UiIcon::None.
void paintIcon(UiIcon icon, const ScreenRect& rect, const Color& tint, UiBatch& out);

}  // namespace eng
