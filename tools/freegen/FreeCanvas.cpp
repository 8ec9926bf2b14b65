/*
 * Builds the JSON of the free-mode canvas from the shared levelgen pieces: a HUD, a pause panel
 * and a settings panel under one root. Buttons carry calls to FreeModeScript at kScriptPath, and
 * panels refer to each other by scene path. The object names used here must therefore agree with
 * the path constants in the header.
 */
#include "FreeCanvas.h"

#include <string>

#include "levelgen/SettingsPanelJson.h"
#include "levelgen/UiJson.h"

namespace freegen {
namespace {

using levelgen::addChild;
using levelgen::addComponent;
using levelgen::button;
using levelgen::call;
using levelgen::component;
using levelgen::label;
using levelgen::panel;
using levelgen::sharkControls;

Json scriptCall(const std::string& op) { return call(kScriptPath, "FreeModeScript", op); }

// The HUD is visible from the start; FreeModeScript hides it while the pause panel shows.
Json hudPanel() {
  Json hud = panel("MainPanel", true);
  // Clears the panel's background by position, so it depends on panel() putting the coloured
  // component second.
  hud["components"][1]["fields"]["color"] = "#00000000";
  addChild(hud, label("Title", {"top", 0, -60, 600, 60}, "Free Mode", 44, "center"));
  addChild(hud, levelgen::pauseButton(kScriptPath, scriptCall("OnPause")));
  addComponent(hud, levelgen::touchControls(std::string(kHudPath) + "/Controls"));
  addChild(hud, sharkControls(kScriptPath));
  return hud;
}

Json pausePanel() {
  Json p = panel("PausePanel");
  addComponent(p, component("MenuFocus"));
  addChild(p, label("Title", {"top", 0, -200, 800, 120}, "Paused", 72, "center"));
  addChild(p, levelgen::resumeButton(kScriptPath, scriptCall("OnResume")));
  addChild(p, button("RestartButton", {"center", 0, 0, 420, 120}, "Restart", scriptCall("onRestart")));
  addChild(p, button("MenuButton", {"center", 0, -140, 420, 120}, "Menu", scriptCall("OnMainMenu")));
  // The three lower buttons step down by 140 at a height of 120, which leaves gaps of 20.
  addChild(p, levelgen::settingsButton({"center", 0, -280, 420, 120}, kPausePath, "/Canvas/SettingsPanel"));
  return p;
}

}  // namespace

Json buildFreeCanvas() {
  Json canvas = levelgen::object("Canvas");
  addComponent(canvas, component("Canvas", {{"referenceSize", Json::array({1920, 1080})}, {"match", 0.5}}));
  addComponent(canvas, component("UiRect", {{"anchor", "stretch"}}));
  addChild(canvas, hudPanel());
  addChild(canvas, pausePanel());
  addChild(canvas, levelgen::settingsPanel("/Canvas/SettingsPanel", kPausePath, 1.5f));
  return canvas;
}

}  // namespace freegen
