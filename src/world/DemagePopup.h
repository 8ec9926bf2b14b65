#pragma once
#include "engine/core/Core.h"
#include "engine/render/Text3D.h"

// A floating damage number: it flies up and to one side, slowing down, grows for the first half of its
// rise and shrinks after, then fades out and removes itself. Whoever spawns one calls Setup.
class DemagePopup : public eng::Component {
 public:
  static constexpr const char* kTypeName = "DemagePopup";
  static void describe(eng::TypeBuilder<DemagePopup>& b);

  static constexpr float DISAPPER_TIMER_MAX = 0.5f;  // seconds of rise before the fade
  static constexpr float kLaunchSpeed = 13;          // units per second, up and per sideways step
  static constexpr float kSlowDown = 8;              // share of the velocity lost per second
  static constexpr float kFadeRate = 3;              // alpha lost per second

  eng::Ref<eng::Text3D> text;
  float disappearTime = 0;  // seconds left before the fade starts
  float moveYSpeed = 5;
  float xVlaue = 0;  // sideways direction, a whole number
  eng::Color textColor{0, 0, 0, 0};
  eng::Vec3 moveVector{0};  // world units per second

  void created() override;
  void update() override;

  void Setup(float damgeAmount);
};
