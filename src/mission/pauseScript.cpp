/*
 * Handles the pause panel's buttons: pause and resume pair a time scale change with showing or
 * hiding the panel, while restart and main menu ask for an interstitial before they change the
 * scene.
 */
#include "mission/pauseScript.h"

#include "ads/_AdsManager.h"
#include "mission/PanelSounds.h"

void pauseScript::describe(eng::TypeBuilder<pauseScript>& b) {
  b.field("pPanel", &pauseScript::pPanel)
      .op("_OnPause", &pauseScript::_OnPause)
      .op("_OnResume", &pauseScript::_OnResume)
      .op("_OnRestart", &pauseScript::_OnRestart)
      .op("_OnMain", &pauseScript::_OnMain);
}

void pauseScript::showPanel(bool visible) {
  // With no panel set, pausing and resuming still change the time scale.
  if (eng::GameObject* panel = pPanel.get()) panel->setActive(visible);
}

void pauseScript::_OnPause() {
  playButtonSound();
  time().setTimeScale(0);
  showPanel(true);
}

void pauseScript::_OnResume() {
  playButtonSound();
  time().setTimeScale(1);
  showPanel(false);
}

void pauseScript::_OnRestart() {
  _AdsManager::ShowInterstitial();
  engine().scenes().reload();
}

void pauseScript::_OnMain() {
  _AdsManager::ShowInterstitial();
  engine().scenes().load("MainMenu");
}
