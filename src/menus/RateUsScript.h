#pragma once
#include "engine/core/Core.h"

// The rate-us dialog of the gameplay scene, shown between levels until the player rates or refuses.
// Each answer ends the dialog and starts the level's score tally; rating also opens the store page.
class RateUsScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "RateUsScript";
  static void describe(eng::TypeBuilder<RateUsScript>& b);

  static constexpr double kTallyDelayAfterRating = 0.5;

  bool isAmazonPlatform = false;

  void enabled() override { answered_ = false; }

  void Rate();
  void Later();
  void Never();

 private:
  void _callLevel();
  // True when this press is the dialog's first answer; later presses on the open dialog are ignored.
  bool answer();
  void startTally();
  void close() { gameObject().setActive(false); }
  void storeRated();

  bool answered_ = false;
};
