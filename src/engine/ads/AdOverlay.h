#pragma once
#include <optional>

#include "engine/render/OverlayLayer.h"

namespace eng {

class AdsSandbox;

// The sandbox ads as an overlay layer: drawn over everything, and taking presses on a full-screen ad.
// A release on the close button closes it (once closing is allowed), a tap elsewhere on the ad's
// picture counts as a click on the ad; a press must start and end on the same target.
class AdOverlay final : public OverlayLayer {
 public:
  explicit AdOverlay(AdsSandbox& ads) : ads_(ads) {}

  void paint(Vec2 screen, OverlayCanvas& canvas) const override;
  void press(Vec2 point, Vec2 screen) override;
  void release(Vec2 point, Vec2 screen) override;

 private:
  enum class Target { Close, Ad, Nothing };
  Target targetAt(Vec2 point, Vec2 screen) const;

  AdsSandbox& ads_;
  std::optional<Target> pressed_;
};

}  // namespace eng
