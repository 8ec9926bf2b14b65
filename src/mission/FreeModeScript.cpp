/*
 * Places the environment once at creation and afterwards acts on the button operations registered
 * in describe. Pause and resume swap two panels through one helper, while restart and main menu
 * leave the running scene through the scene manager.
 */
#include "mission/FreeModeScript.h"

#include "mission/PanelSounds.h"

void FreeModeScript::describe(eng::TypeBuilder<FreeModeScript>& b) {
  b.field("Enviroments", &FreeModeScript::Enviroments)
      .field("mainPanel", &FreeModeScript::mainPanel)
      .field("pausePane", &FreeModeScript::pausePane)
      .op("OnPause", &FreeModeScript::OnPause)
      .op("OnResume", &FreeModeScript::OnResume)
      .op("onRestart", &FreeModeScript::onRestart)
      .op("OnMainMenu", &FreeModeScript::OnMainMenu);
}

void FreeModeScript::created() {
  if (eng::GameObject* environment = Enviroments.get())
    engine().instantiate(*environment, kEnvironmentPosition, eng::kIdentityQuat);
}

// The two panels are opposites, so one flag drives both and they cannot both be switched on by it;
// an unset panel is skipped.
void FreeModeScript::showHud(bool hud) {
  if (eng::GameObject* panel = mainPanel.get()) panel->setActive(hud);
  if (eng::GameObject* panel = pausePane.get()) panel->setActive(!hud);
}

void FreeModeScript::OnPause() {
  playButtonSound();
  showHud(false);
}

void FreeModeScript::OnResume() {
  log().line("Resume button Press");
  playButtonSound();
  showHud(true);
}

void FreeModeScript::onRestart() {
  playButtonSound();
  engine().scenes().reload();
}

void FreeModeScript::OnMainMenu() {
  playButtonSound();
  engine().scenes().load("MainMenu");
}
