#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace eng {

// What a camera paints before drawing: the sky, a plain colour, only a fresh depth buffer (drawing
// over the cameras before it), or nothing.
enum class ClearMode { Sky, Color, Depth, Nothing };

// Scene JSON: "sky", "color", "depth", "nothing".
template <>
struct FieldTraits<ClearMode> {
  static void read(const nlohmann::json& j, ClearMode& v, FieldReader& r);
  static void remap(ClearMode&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

// A perspective view from its object, looking along the object's forward (+Z) axis. Every enabled
// camera on an active object renders each frame, lowest depth first; right after a camera renders,
// the enabled components of its object get postRender() and may draw over its picture.
class Camera : public Component {
 public:
  static constexpr const char* kTypeName = "Camera";
  static void describe(TypeBuilder<Camera>& b);

  // Vertical, in degrees.
  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClip() const { return near_; }
  float farClip() const { return far_; }
  void setClipPlanes(float nearClip, float farClip);
  ClearMode clearMode() const { return clearMode_; }
  void setClearMode(ClearMode m) { clearMode_ = m; }
  const Color& clearColor() const { return clearColor_; }
  void setClearColor(const Color& c) { clearColor_ = c; }
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }

  // World to camera space (camera at the origin looking along +Z, left-handed, Y up).
  Mat4 viewMatrix() const;
  // Camera space to clip space with depth -1 at the near plane and 1 at the far plane.
  Mat4 projectionMatrix(float aspect) const;

  void created() override { setClipPlanes(near_, far_); }

 private:
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  ClearMode clearMode_ = ClearMode::Sky;
  Color clearColor_{0.19f, 0.30f, 0.47f, 1};
  float depth_ = 0;
};

}  // namespace eng
