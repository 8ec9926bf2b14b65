/*
 * Reads a camera's settings from scene JSON and derives its view and projection matrices.
 * describe() binds the fields themselves, not the setters, so the limits are applied elsewhere: to
 * the clip planes in setClipPlanes(), to the angle whenever a projection is built.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/NamedEnum.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix.h"

namespace eng {

void FieldTraits<ClearMode>::read(const nlohmann::json& j, ClearMode& v, FieldReader& r) {
  static constexpr EnumNames<ClearMode, 4> kNames{{{"sky", ClearMode::Sky},
                                                   {"color", ClearMode::Color},
                                                   {"depth", ClearMode::Depth},
                                                   {"nothing", ClearMode::Nothing}}};
  readNamedEnum(j, v, r, kNames);
}

void Camera::describe(TypeBuilder<Camera>& b) {
  b.field("fieldOfView", &Camera::fieldOfView_)
      .field("nearClip", &Camera::near_)
      .field("farClip", &Camera::far_)
      .field("clearMode", &Camera::clearMode_)
      .field("clearColor", &Camera::clearColor_)
      .field("depth", &Camera::depth_);
}

// A projection needs 0 < near < far; anything else is pulled into that shape.
void Camera::setClipPlanes(float nearClip, float farClip) {
  // Near goes first because far is measured from it: 0 and 0 become 0.01 and 0.02.
  near_ = std::max(nearClip, 0.01f);
  far_ = std::max(farClip, near_ + 0.01f);
}

// The scale is fixed at one, so a scaled object does not stretch the picture.
Mat4 Camera::viewMatrix() const { return glm::inverse(trs(transform().position(), transform().rotation(), Vec3(1))); }

Mat4 Camera::projectionMatrix(float aspect) const {
  // The projection degenerates at 0 and 180 degrees. An aspect of zero or less is treated as
  // square.
  float fov = std::clamp(fieldOfView_, 1.0f, 179.0f);
  return glm::perspectiveLH_NO(glm::radians(fov), aspect > 0 ? aspect : 1.0f, near_, far_);
}

}  // namespace eng
