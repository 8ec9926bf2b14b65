/*
 * Fills a slider by a fixed step per frame, then asks for an interstitial and the gameplay scene.
 * Progress counts frames, not time, so 200 frames last about 3.3 seconds at 60 frames a second.
 * Enabling the panel clears the progress and continued_, so it can run again.
 */
#include "menus/LoadingScreen2.h"

#include <algorithm>

#include "ads/_AdsManager.h"
#include "engine/core/Time.h"
#include "menus/RoundHalfEven.h"

void LoadingScreen2::describe(eng::TypeBuilder<LoadingScreen2>& b) {
  b.field("loadingSlider", &LoadingScreen2::loadingSlider)
      .field("LoadingCircleSpeed", &LoadingScreen2::LoadingCircleSpeed)
      .field("useTimeScale", &LoadingScreen2::useTimeScale)
      .field("LoadingCircle", &LoadingScreen2::LoadingCircle)
      .field("ProgressText", &LoadingScreen2::ProgressText)
      .op("OnClickTapToContinue", &LoadingScreen2::OnClickTapToContinue);
}

void LoadingScreen2::enabled() {
  value_ = 0;
  continued_ = false;
  if (loadingSlider) loadingSlider->setValue(value_);
  _AdsManager::ShowNativeAds();
}

void LoadingScreen2::update() {
  value_ = std::min(value_ + kStepPerFrame, kFull);
  if (loadingSlider) loadingSlider->setValue(value_);
  // Once: the load switches scenes at the end of the frame, and one interstitial is enough.
  if (value_ >= kFull && !continued_) OnClickTapToContinue();
  turnCircle();
  if (ProgressText) ProgressText->setText(std::to_string(roundHalfEven(value_)));
}

void LoadingScreen2::turnCircle() {
  if (!LoadingCircle) return;
  // Unscaled time keeps the circle turning while the time scale is 0.
  const double dt = useTimeScale ? time().deltaTime() : time().unscaledDeltaTime();
  LoadingCircle->transform().rotate({0, 0, 1}, -static_cast<float>(dt * LoadingCircleSpeed));
}

// Can also be called before the slider is full; the flag then keeps update() from loading a second
// time.
void LoadingScreen2::OnClickTapToContinue() {
  continued_ = true;
  _AdsManager::ShowInterstitial();
  engine().scenes().load(levelName);
}
