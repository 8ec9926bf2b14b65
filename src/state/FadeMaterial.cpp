/*
 * Accepts colour writes for the property "_Color" and ignores writes to other ids.
 */
#include "state/FadeMaterial.h"

int FadeMaterial::propertyId(std::string_view name) { return name == "_Color" ? kColorProperty : 0; }

void FadeMaterial::setColor(int property, const eng::Color& color) {
  if (property != kColorProperty) return;
  color_ = color;
  ++revision_;
}
