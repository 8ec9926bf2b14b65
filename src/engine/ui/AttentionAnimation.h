#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/MathTypes.h"

namespace eng {

// Draws the eye to a control by pulsing its scale between 1 and 1 + amplitude, `pulsesPerSecond`
// times a second of real time, while the component is enabled. Disabling it puts the scale back.
class AttentionAnimation : public Component {
 public:
  static constexpr const char* kTypeName = "AttentionAnimation";
  static void describe(TypeBuilder<AttentionAnimation>& b);

  AttentionAnimation() = default;
  AttentionAnimation(const AttentionAnimation& other)
      : Component(other), amplitude_(other.amplitude_), pulsesPerSecond_(other.pulsesPerSecond_) {}

  float amplitude() const { return amplitude_; }
  float pulsesPerSecond() const { return pulsesPerSecond_; }
  // The scale factor it applies now; 1 while it is not running.
  float currentFactor() const { return running_ ? factor_ : 1.0f; }

  void enabled() override;
  void update() override;
  void disabled() override;

 private:
  float amplitude_ = 0.1f;
  float pulsesPerSecond_ = 1;
  bool running_ = false;
  Vec3 restScale_{1, 1, 1};
  std::int64_t startTicks_ = 0;
  float factor_ = 1;
};

}  // namespace eng
