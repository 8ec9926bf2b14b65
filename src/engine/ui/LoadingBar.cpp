#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void LoadingBar::describe(TypeBuilder<LoadingBar>& b) {
  b.field("sceneName", &LoadingBar::sceneName)
      .field("slider", &LoadingBar::slider)
      .field("fillImage", &LoadingBar::fillImage)
      .field("minimumSeconds", &LoadingBar::minimumSeconds)
      .op("LoadNextLevel", &LoadingBar::LoadNextLevel);
}

void LoadingBar::LoadNextLevel() {
  if (isLoading()) return;
  if (sceneName.empty()) {
    log().error("LoadingBar on " + gameObject().name() + " has no scene to load");
    return;
  }
  elapsed_ = 0;
  show(0);
  // Held until the bar has shown it full, so that even a quick load reads as a loading screen.
  load_ = engine().scenes().loadAsync(sceneName);
  load_->allowActivation = false;
  // The engine logs a name it cannot resolve, and a load of one never finishes.
  if (!isKnownScene()) load_.reset();
}

bool LoadingBar::isKnownScene() const {
  return engine().scenes().buildIndexOf(sceneName) >= 0 || sceneName.ends_with(".json");
}

void LoadingBar::update() {
  if (!load_) return;
  if (load_->isDone()) {
    // Done without switching: the load failed. The next message may try again.
    if (load_->progress() < 1) load_.reset();
    return;
  }
  elapsed_ += time().unscaledDeltaTime();
  const float loaded = std::min(1.0f, load_->progress() / kHeldProgress);
  const float timeShare = minimumSeconds > 0 ? static_cast<float>(std::min(1.0, elapsed_ / minimumSeconds)) : 1.0f;
  show(std::min(loaded, timeShare));
  if (loaded >= 1 && timeShare >= 1) load_->allowActivation = true;
}

void LoadingBar::disabled() {
  if (isLoading()) load_->allowActivation = true;
}

void LoadingBar::show(float progress) {
  shown_ = progress;
  if (slider) slider->setNormalizedValue(progress);
  if (fillImage) fillImage->setFillAmount(progress);
}

}  // namespace eng
