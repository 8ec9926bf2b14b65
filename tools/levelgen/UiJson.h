#pragma once
// Canvas elements: a rectangle, a label, a framed panel and a button with its click event.
#include <string>

#include "SceneJson.h"

namespace levelgen {

struct Rect {
  std::string anchor = "center";
  float x = 0, y = 0, w = 100, h = 100;
};

Json uiElement(const std::string& name, const Rect& rect);
Json label(const std::string& name, const Rect& rect, const std::string& text, int fontSize = 36,
           const std::string& alignment = "left");
// One of the drawn icons ("coin", "star", "swimmer", "bird", "ring", "boat", "fish", ...); it lets
// clicks through to what lies under it.
Json icon(const std::string& name, const Rect& rect, const std::string& kind);
// Full-screen, dimmed backdrop; starts hidden unless `visible`.
Json panel(const std::string& name, bool visible = false);
Json button(const std::string& name, const Rect& rect, const std::string& caption, Json onClick);
// A control that acts while held: one call as the finger goes down, another as it lets go.
Json holdButton(const std::string& name, const Rect& rect, const std::string& caption, Json onPress, Json onRelease);
// The on-screen stick area, the up/down controls and the sprint control, calling the InputControl at
// `inputControlPath`.
Json sharkControls(const std::string& inputControlPath);
// Lets Esc / Start (a bound action by name) press the button too; with `onFocusLost` the window
// losing focus presses it as well.
void addKeyShortcut(Json& button, const std::string& action, bool onFocusLost = false);
// The pause and resume buttons of a gameplay scene: besides `pauseCall` / `resumeCall` of its own
// controller, the pauseScript at `pauseScriptPath` freezes and restores the level's time.
Json pauseButton(const std::string& pauseScriptPath, Json pauseCall);
Json resumeButton(const std::string& pauseScriptPath, Json resumeCall);
// A button that opens the settings panel at `settingsPath` over the panel at `panelPath`.
Json settingsButton(const Rect& rect, const std::string& panelPath, const std::string& settingsPath);
// The HUD's touch controls stay hidden until a finger touches the screen.
Json touchControls(const std::string& controlsPath);

}  // namespace levelgen
