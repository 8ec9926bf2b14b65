#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

// Fades a full-screen image from opaque black to clear over `val` seconds and then hides it; scenes
// start it through a bound event.
class CameraFade : public eng::Component {
 public:
  static constexpr const char* kTypeName = "CameraFade";
  static void describe(eng::TypeBuilder<CameraFade>& b);

  eng::Ref<eng::Image> img;
  float val = 1;

  // The first fade created that is still alive.
  static inline eng::Ref<CameraFade> _instance;

  void created() override;
  // Starts the fade; a fade already running starts over.
  void FadeInFadeOut();
  void hide();

 private:
  eng::Sequence FadeImage();
};
