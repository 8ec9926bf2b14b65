#pragma once

// Float helpers with the engine's clamping and wrapping rules. Angles are degrees.
namespace eng {

float clamp(float value, float min, float max);
int clamp(int value, int min, int max);
float clamp01(float value);

float lerp(float a, float b, float t);  // t clamped to [0, 1]
float lerpUnclamped(float a, float b, float t);
float inverseLerp(float a, float b, float value);  // clamped to [0, 1]; 0 when a == b

float repeat(float t, float length);    // wraps t into [0, length]; 0 when length <= 0
float pingPong(float t, float length);  // bounces t between 0 and length

float deltaAngle(float current, float target);                   // shortest difference, in (-180, 180]
float lerpAngle(float a, float b, float t);                      // lerp along the shortest way round
float moveTowards(float current, float target, float maxDelta);  // no overshoot; < 0 moves away

// Critically damped spring towards target. Pass infinity as maxSpeed for no limit.
// A non-positive dt leaves both value and velocity untouched.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);

bool approximately(float a, float b);  // equal within a relative tolerance of 1e-6

}  // namespace eng
