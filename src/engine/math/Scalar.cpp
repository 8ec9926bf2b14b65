/*
 * Stateless scalar arithmetic. The clamped variants bound their parameter and then use the same
 * formula as the unclamped ones, and the bouncing and angle helpers rest on repeat, which folds a
 * value into one period. smoothDamp alone carries something from call to call: the velocity that
 * its caller keeps and passes back in.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

float clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float inverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return clamp01((value - a) / (b - a));
}

float repeat(float t, float length) {
    // The negated test also catches a NaN length.
    if (!(length > 0.0f)) return 0.0f;
    // floor rounds down, so negative values wrap upwards: t = -30 with length 360 gives -30 + 360
    // = 330. The clamp catches rounding just past either end.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
    // A full period is there and back: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    const float wrapped = repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

float deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowards(float current, float target, float maxDelta) {
    const float delta = target - current;
    if (std::fabs(delta) <= maxDelta) return target;
    if (delta == 0.0f) return current;
    return current + (delta > 0.0f ? maxDelta : -maxDelta);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    // With no time passing nothing moves; the overshoot branch below would also divide by dt.
    if (!(dt > 0.0f)) return current;

    // The floor keeps omega finite for a zero or negative smoothTime.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Cheap fit of exp(-x), good for the small x of a frame step.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;

    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;

    // True once output has reached or passed target from either side; it then snaps there and the
    // velocity becomes 0.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

bool approximately(float a, float b) {
    // The denormal floor lets 0 equal 0 under the strict comparison below.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace eng
