#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Color.h"

namespace eng {

// A directional light shining along its object's forward (+Z) axis, like the sun.
class Light : public Component {
 public:
  static constexpr const char* kTypeName = "Light";
  static void describe(TypeBuilder<Light>& b);

  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void setIntensity(float i) { intensity_ = i; }

 private:
  Color color_;
  float intensity_ = 1;
};

}  // namespace eng
