/*
 * Loads a scene in the background while a repeating call fills the bar. The two meet in
 * allowActivation, which holds the loaded scene back until the count is far enough or
 * ActivateScene() is called.
 */
#include "menus/Loading.h"

#include "menus/SelectedScene.h"

void Loading::describe(eng::TypeBuilder<Loading>& b) {
  b.field("sceneName", &Loading::sceneName)
      .field("perx", &Loading::perx)
      .field("bar", &Loading::bar)
      .op("ActivateScene", &Loading::ActivateScene)
      .op("ProgressBarCount", &Loading::ProgressBarCount)
      .sequence("LoadAsyncScene", &Loading::LoadAsyncScene);
}

void Loading::enabled() {
  // Without a target for the mode, the name set in the scene stands.
  if (std::string target = sceneOfSelectedMode(engine()); !target.empty()) sceneName = target;
  // Opened again while its load is still on the way: that load goes on, a second one would only queue.
  if (loadInFlight()) return;
  startSequence("LoadAsyncScene");
}

eng::Sequence Loading::LoadAsyncScene() {
  if (sceneName.empty()) co_return;
  ProgressBarCount();
  callRepeating("ProgressBarCount", kStepSeconds, kStepSeconds);
  async = engine().scenes().loadAsync(sceneName);
  // A perx set to 50 in the scene reaches 60 in the first step, before async exists, so the
  // threshold is tested here too.
  async->allowActivation = perx >= kActivationPercent;
  while (!async->isDone()) co_await eng::nextFrame();
}

void Loading::ProgressBarCount() {
  perx += kStepPercent;
  if (perx >= kActivationPercent && async) async->allowActivation = true;
  if (perx >= 100) cancelCalls("ProgressBarCount");
  if (bar) bar->setFillAmount(perx / 100);
}

void Loading::ActivateScene() {
  if (async) async->allowActivation = true;
}
