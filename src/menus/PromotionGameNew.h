#pragma once
#include "engine/core/Core.h"

// The promotion panel before level selection: "play now" opens the promoted game's store page and half
// a second later goes on to level selection; "later" goes on at once.
class PromotionGameNew : public eng::Component {
 public:
  static constexpr const char* kTypeName = "PromotionGameNew";
  static void describe(eng::TypeBuilder<PromotionGameNew>& b);

  static constexpr const char* kNextScene = "LevelSelection";
  static constexpr double kDelayAfterLink = 0.5;
  // A page that did not open leaves its notice up long enough to be read before the scene changes.
  static constexpr double kDelayAfterFailedLink = 2;

  void PlayNow();
  void Later();

 private:
  eng::Sequence Link();

  eng::SequenceHandle link_;
};
