/*
 * Binds the light's colour and intensity to their scene field names.
 */
#include "engine/render/Light.h"

namespace eng {

void Light::describe(TypeBuilder<Light>& b) { b.field("color", &Light::color_).field("intensity", &Light::intensity_); }

}  // namespace eng
