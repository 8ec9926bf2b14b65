#pragma once
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A loading panel that fills over `dNumber` seconds and then loads its target at once. On the level
// selection scene the target is the selected mode's scene, whatever the panel was given.
class LoadingScreen1 : public eng::Component {
 public:
  static constexpr const char* kTypeName = "LoadingScreen1";
  static void describe(eng::TypeBuilder<LoadingScreen1>& b);

  eng::Ref<eng::Image> fillImage;
  eng::Ref<eng::Text> counter;
  std::string levelName = "LevelSelectionScene";
  float number = 0;
  float dNumber = 4;

  void enabled() override;
  void update() override;

  void OnClickTapToContinue();

 private:
  void showPercent(double percent);

  // The target was asked for; the switch comes at the end of the frame.
  bool continued_ = false;
};
