/*
 * Binds the marker's indicator switch, colour and icon to their field names.
 */
#include "engine/render/NavMarker.h"

namespace eng {

void NavMarker::describe(TypeBuilder<NavMarker>& b) {
  b.field("showIndicator", &NavMarker::showIndicator_)
      .field("color", &NavMarker::color_)
      .field("icon", &NavMarker::icon_);
}

}  // namespace eng
