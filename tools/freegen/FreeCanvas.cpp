#include "FreeCanvas.h"

#include <string>

#include "levelgen/UiJson.h"

namespace freegen {
namespace {

using levelgen::addChild;
using levelgen::addComponent;
using levelgen::button;
using levelgen::call;
using levelgen::component;
using levelgen::holdButton;
using levelgen::label;
using levelgen::panel;
using levelgen::uiElement;

Json scriptCall(const std::string& op) { return call(kScriptPath, "FreeModeScript", op); }
Json inputCall(const std::string& op, Json arg) { return call(kScriptPath, "InputControl", op, std::move(arg)); }

// The HUD is visible from the start; FreeModeScript hides it while the pause panel shows.
Json hudPanel() {
  Json hud = panel("MainPanel", true);
  hud["components"][1]["fields"]["color"] = "#00000000";
  addChild(hud, label("Title", {"top", 0, -60, 600, 60}, "Free Mode", 44, "center"));
  addChild(hud, button("PauseButton", {"topRight", -80, -80, 110, 110}, "II", scriptCall("OnPause")));
  Json& controls = addChild(hud, uiElement("Controls", {"stretch", 0, 0, 0, 0}));
  Json& stick = addChild(controls, uiElement("StickArea", {"bottomLeft", 260, 260, 420, 420}));
  addComponent(stick, component("Image", {{"color", "#ffffff30"}}));
  Json& upDown = addChild(controls, uiElement("UpDownControls", {"bottomRight", -180, 330, 160, 360}));
  // The shark pitches nose-down for a positive command, so climbing asks for a negative one.
  addChild(upDown, button("UpButton", {"top", 0, -80, 150, 150}, "Up", inputCall("OnMoveUpDown", -1)));
  addChild(upDown, button("DownButton", {"bottom", 0, 80, 150, 150}, "Down", inputCall("OnMoveUpDown", 1)));
  addChild(controls, holdButton("SprintButton", {"bottomRight", -400, 160, 200, 200}, "Sprint",
                                inputCall("OnSprint", true), inputCall("OnSprint", false)));
  return hud;
}

Json pausePanel() {
  Json p = panel("PausePanel");
  addChild(p, label("Title", {"top", 0, -200, 800, 120}, "Paused", 72, "center"));
  addChild(p, button("ResumeButton", {"center", 0, 140, 420, 120}, "Resume", scriptCall("OnResume")));
  addChild(p, button("RestartButton", {"center", 0, 0, 420, 120}, "Restart", scriptCall("onRestart")));
  addChild(p, button("MenuButton", {"center", 0, -140, 420, 120}, "Menu", scriptCall("OnMainMenu")));
  return p;
}

}  // namespace

Json buildFreeCanvas() {
  Json canvas = levelgen::object("Canvas");
  addComponent(canvas, component("Canvas", {{"referenceSize", Json::array({1920, 1080})}, {"match", 0.5}}));
  addComponent(canvas, component("UiRect", {{"anchor", "stretch"}}));
  addChild(canvas, hudPanel());
  addChild(canvas, pausePanel());
  return canvas;
}

}  // namespace freegen
