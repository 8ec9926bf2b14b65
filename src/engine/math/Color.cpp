/*
 * Blends colours channel by channel, alpha included; the unclamped form can leave [0, 1] when t
 * does.
 */
#include "engine/math/Color.h"

#include "engine/math/Scalar.h"

namespace eng {

Color lerp(const Color& a, const Color& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

Color lerpUnclamped(const Color& a, const Color& b, float t) {
    return {lerpUnclamped(a.r, b.r, t), lerpUnclamped(a.g, b.g, t), lerpUnclamped(a.b, b.b, t),
            lerpUnclamped(a.a, b.a, t)};
}

}  // namespace eng
