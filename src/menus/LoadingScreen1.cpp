#include "menus/LoadingScreen1.h"

#include <algorithm>

#include "ads/_AdsManager.h"
#include "menus/RoundHalfEven.h"
#include "menus/SelectedScene.h"

void LoadingScreen1::describe(eng::TypeBuilder<LoadingScreen1>& b) {
  b.field("fillImage", &LoadingScreen1::fillImage)
      .field("counter", &LoadingScreen1::counter)
      .field("levelName", &LoadingScreen1::levelName)
      .field("number", &LoadingScreen1::number)
      .field("dNumber", &LoadingScreen1::dNumber)
      .op("OnClickTapToContinue", &LoadingScreen1::OnClickTapToContinue);
}

void LoadingScreen1::enabled() {
  time().setTimeScale(1);
  number = 0;
  continued_ = false;
  if (fillImage) fillImage->setFillAmount(0);
  showPercent(0);
  _AdsManager::ShowNativeAds();
  eng::Scene* scene = engine().activeScene();
  if (scene && scene->name() == "LevelSelection")
    if (std::string target = sceneOfSelectedMode(engine()); !target.empty()) levelName = target;
}

void LoadingScreen1::update() {
  if (number < 1) {
    // A duration of zero or less would never fill the bar; such a panel is done at once.
    number = dNumber > 0 ? number + static_cast<float>(time().deltaTime() / dNumber) : 1;
    // The bar shows the progress its label names; adding `number` / 100 each frame made it lag far
    // behind the label and jump to full at the end.
    if (fillImage) fillImage->setFillAmount(std::min(number, 1.f));
    showPercent(number * 100.0);
    return;
  }
  if (continued_) return;
  if (fillImage) fillImage->setFillAmount(1);
  showPercent(100);
  OnClickTapToContinue();
}

void LoadingScreen1::OnClickTapToContinue() {
  continued_ = true;
  _AdsManager::HideNativeAds();
  engine().scenes().load(levelName);
}

void LoadingScreen1::showPercent(double percent) {
  if (counter) counter->setText("Loading " + std::to_string(roundHalfEven(percent)) + " %");
}
