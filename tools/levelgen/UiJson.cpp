/*
 * Builds canvas elements as JSON objects, from plain rectangles up to ready-made pause, settings
 * and touch controls. The larger builders are made from the smaller ones: uiElement gives the
 * UiRect, and label, icon and buttonWith add to it. Callers reach into the results by index, so
 * the order in which components and children are added is part of the interface.
 */
#include "UiJson.h"

namespace levelgen {

// The UiRect goes in first, so whatever a builder adds next is component 1.
Json uiElement(const std::string& name, const Rect& rect) {
  Json o = object(name);
  addComponent(o, component("UiRect", {{"anchor", rect.anchor},
                                       {"position", Json::array({rect.x, rect.y})},
                                       {"size", Json::array({rect.w, rect.h})}}));
  return o;
}

// The Text is component 1; the notice and settings builders change its colour, font size or
// raycast flag through that index.
Json label(const std::string& name, const Rect& rect, const std::string& text, int fontSize,
           const std::string& alignment) {
  Json o = uiElement(name, rect);
  addComponent(
      o, component("Text", {{"text", text}, {"fontSize", fontSize}, {"color", "#ffffff"}, {"alignment", alignment}}));
  return o;
}

Json icon(const std::string& name, const Rect& rect, const std::string& kind) {
  Json o = uiElement(name, rect);
  addComponent(o, component("Image", {{"color", "#ffffff"}, {"icon", kind}, {"raycastTarget", false}}));
  return o;
}

// The active key is written just for a hidden panel. The Image has to stay component 1, because
// settingsPanel recolours it there.
Json panel(const std::string& name, bool visible) {
  Json o = object(name);
  if (!visible) o["active"] = false;
  addComponent(o, component("UiRect", {{"anchor", "stretch"}}));
  addComponent(o, component("Image", {{"color", "#0a2a40c0"}}));
  return o;
}

namespace {
// Shared by the click and hold buttons, which differ in the event lists they pass. The caption has
// to stay child 0, as smallButton resizes it by that index.
Json buttonWith(const std::string& name, const Rect& rect, const std::string& caption, Json events) {
  Json o = uiElement(name, rect);
  addComponent(o, component("Image", {{"color", "#f0a020"}}));
  // The events object becomes the Button's whole fields object, so its keys are the field names.
  addComponent(o, component("Button", std::move(events)));
  addChild(o, label("Caption", {"stretch", 0, 0, 0, 0}, caption, 32, "center"));
  return o;
}
}  // namespace

Json button(const std::string& name, const Rect& rect, const std::string& caption, Json onClick) {
  return buttonWith(name, rect, caption, {{"onClick", std::move(onClick)}});
}

Json holdButton(const std::string& name, const Rect& rect, const std::string& caption, Json onPress, Json onRelease) {
  return buttonWith(name, rect, caption, {{"onPress", std::move(onPress)}, {"onRelease", std::move(onRelease)}});
}

Json sharkControls(const std::string& inputControlPath) {
  auto input = [&](const std::string& op, Json arg) {
    return call(inputControlPath, "InputControl", op, std::move(arg));
  };
  Json controls = uiElement("Controls", {"stretch", 0, 0, 0, 0});
  // This reference and upDown below point into the children array of controls. Finish with each
  // before adding the next child there, since growing the array can move its elements.
  Json& stick = addChild(controls, uiElement("StickArea", {"bottomLeft", 260, 260, 420, 420}));
  addComponent(stick, component("Image", {{"color", "#ffffff30"}}));
  Json& upDown = addChild(controls, uiElement("UpDownControls", {"bottomRight", -180, 330, 160, 360}));
  // The shark pitches nose-down for a positive command, so climbing asks for a negative one.
  addChild(upDown, button("UpButton", {"top", 0, -80, 150, 150}, "Up", input("OnMoveUpDown", -1)));
  addChild(upDown, button("DownButton", {"bottom", 0, 80, 150, 150}, "Down", input("OnMoveUpDown", 1)));
  // One method serves both events: true as the hold begins, false as it ends.
  addChild(controls, holdButton("SprintButton", {"bottomRight", -400, 160, 200, 200}, "Sprint", input("OnSprint", true),
                                input("OnSprint", false)));
  return controls;
}

void addKeyShortcut(Json& button, const std::string& action, bool onFocusLost) {
  addComponent(button, component("KeyShortcut", {{"action", action}, {"onFocusLost", onFocusLost}}));
}

namespace {
// Both lists of bound calls, one after the other.
Json calls(Json first, const Json& then) {
  // Appends in order, so the calls in first stay ahead of those in then.
  for (const Json& c : then) first.push_back(c);
  return first;
}
}  // namespace

Json pauseButton(const std::string& pauseScriptPath, Json pauseCall) {
  // The controller's own calls are listed before the one that freezes time; resumeButton lists
  // them the other way round, restoring time first.
  Json b = button("PauseButton", {"topRight", -80, -80, 110, 110}, "II",
                  calls(std::move(pauseCall), call(pauseScriptPath, "pauseScript", "_OnPause")));
  // Losing the window's focus presses this button but not the resume button, so the game can pause
  // by itself but does not resume that way.
  addKeyShortcut(b, "Pause", true);
  return b;
}

Json resumeButton(const std::string& pauseScriptPath, Json resumeCall) {
  Json b = button("ResumeButton", {"center", 0, 140, 420, 120}, "Resume",
                  calls(call(pauseScriptPath, "pauseScript", "_OnResume"), resumeCall));
  addKeyShortcut(b, "Pause");
  return b;
}

Json settingsButton(const Rect& rect, const std::string& panelPath, const std::string& settingsPath) {
  // The button calls the PanelSwitch on itself, so this path holds only if the caller adds the
  // button directly under the panel at panelPath.
  const std::string self = panelPath + "/SettingsButton";
  Json b = button("SettingsButton", rect, "Settings", call(self, "PanelSwitch", "Switch"));
  addComponent(b, component("PanelSwitch", {{"show", settingsPath}, {"hide", panelPath}}));
  return b;
}

// Gives a bare component rather than an element; the caller adds it to an object.
Json touchControls(const std::string& controlsPath) { return component("TouchControls", {{"controls", controlsPath}}); }

}  // namespace levelgen
