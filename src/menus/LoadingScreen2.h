#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// A loading panel into the gameplay scene: its slider fills by half a percent a frame (200 frames),
// a spinner turns, and at the end an interstitial shows before "Level1" loads.
class LoadingScreen2 : public eng::Component {
 public:
  static constexpr const char* kTypeName = "LoadingScreen2";
  static void describe(eng::TypeBuilder<LoadingScreen2>& b);

  static constexpr const char* levelName = "Level1";
  static constexpr float kStepPerFrame = 0.5f;
  static constexpr float kFull = 100;

  // Range 0 to 100.
  eng::Ref<eng::Slider> loadingSlider;
  float LoadingCircleSpeed = 300;
  bool useTimeScale = false;
  eng::Ref<eng::GameObject> LoadingCircle;
  eng::Ref<eng::Text> ProgressText;

  void enabled() override;
  void update() override;

  void OnClickTapToContinue();

 private:
  void turnCircle();

  // The progress in percent, shown on the slider.
  float value_ = 0;
  bool continued_ = false;
};
