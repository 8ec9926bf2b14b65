#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace eng {

// Loads `sceneName` in the background when it receives the message "LoadNextLevel", showing the
// progress on an optional slider (as its normalised value) and an optional filled image. The new scene
// replaces the current one once it has loaded, the bar has shown full for a frame and the bar has been
// on screen for `minimumSeconds` of real time. Messages while a load is on the way are
// ignored; a load that fails (the engine logs why) leaves the bar ready for another message.
class LoadingBar : public Component {
 public:
  static constexpr const char* kTypeName = "LoadingBar";
  static void describe(TypeBuilder<LoadingBar>& b);

  // A background load stops here until its activation is allowed.
  static constexpr float kHeldProgress = 0.9f;

  std::string sceneName;
  Ref<Slider> slider;
  Ref<Image> fillImage;
  float minimumSeconds = 0;

  void LoadNextLevel();

  bool isLoading() const { return load_ && !load_->isDone(); }
  // 0 to 1: the smaller of the load's share and the share of the minimum time gone by.
  float shownProgress() const { return shown_; }

  void update() override;
  // A bar taken off the screen mid-load lets the load finish rather than hold it forever.
  void disabled() override;

 private:
  void show(float progress);
  bool isKnownScene() const;

  std::shared_ptr<AsyncLoad> load_;
  double elapsed_ = 0;
  float shown_ = 0;
};

}  // namespace eng
