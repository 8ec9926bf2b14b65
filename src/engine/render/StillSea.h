#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

namespace eng {

// While enabled on an active object, the sea's waves, its caustics and the sky's clouds show the
// moment `shownTime` instead of playing: for backdrops such as the menus', so that an idle screen
// looks the same from frame to frame and need not be drawn again.
class StillSea : public Component {
 public:
  static constexpr const char* kTypeName = "StillSea";
  static void describe(TypeBuilder<StillSea>& b);

  float shownTime() const { return shownTime_; }
  void setShownTime(float seconds) { shownTime_ = seconds; }

 private:
  float shownTime_ = 0;  // seconds of shader time
};

}  // namespace eng
