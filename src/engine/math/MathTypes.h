#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Left-handed frame: +X right, +Y up, +Z forward. Angles in the engine API are degrees.
namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kIdentityQuat{1.0f, 0.0f, 0.0f, 0.0f};  // glm order is (w, x, y, z)

}  // namespace eng
