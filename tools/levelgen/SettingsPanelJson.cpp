/*
 * Builds the settings panel as one JSON tree: stepper and toggle rows on the left, a table of
 * actions on the right, and a message, reset and close row below. Buttons call methods of the
 * SettingsPanel component on the panel itself, and that component is given the paths of the labels
 * it works with. Element names are therefore part of the contract: renaming one means changing the
 * matching path at the end of settingsPanel.
 */
#include "SettingsPanelJson.h"

#include <array>

#include "UiJson.h"

namespace levelgen {
namespace {

// The action string is the argument of the remap calls and also the stem of the row's element
// names, so it has to be unique; the caption is just the text shown.
struct ActionRow {
  const char* action;
  const char* caption;
};
// The size has to equal the number of rows: a larger one would leave null pointers at the end,
// which settingsPanel would then turn into std::string.
constexpr std::array<ActionRow, 10> kActions{{{"Forward", "Forward"},
                                              {"Back", "Back"},
                                              {"TurnLeft", "Turn left"},
                                              {"TurnRight", "Turn right"},
                                              {"Dive", "Dive"},
                                              {"Climb", "Climb"},
                                              {"Sprint", "Sprint"},
                                              {"Bite", "Bite"},
                                              {"Pause", "Pause"},
                                              {"Camera", "Camera"}}};

// Holds the panel's path and scale, so the rows can be written in unscaled canvas units and scaled
// in one place.
class Builder {
 public:
  Builder(std::string path, float scale) : path_(std::move(path)), s_(scale) {}

  Rect at(float x, float y, float w, float h) const { return {"center", x * s_, y * s_, w * s_, h * s_}; }
  // The cast drops the fraction: size 26 at scale 0.75 is 19.5 and becomes 19.
  int font(int size) const { return static_cast<int>(size * s_); }
  Json op(const std::string& name, Json arg = nullptr) const {
    return call(path_, "SettingsPanel", name, std::move(arg));
  }
  Json smallButton(const std::string& name, float x, float y, float w, const std::string& caption, Json onClick) const {
    Json b = button(name, at(x, y, w, 44), caption, std::move(onClick));
    // Replaces the fixed caption size of button(), which takes no scale. Child 0 is the caption
    // and its component 1 the Text, after the UiRect.
    b["children"][0]["components"][1]["fields"]["fontSize"] = font(24);
    return b;
  }

  // A caption, a "-" button, the value and a "+" button.
  void stepper(Json& panel, const std::string& name, const std::string& caption, float y, const char* down,
               const char* up) const {
    addChild(panel, label(name + "Caption", at(-420, y, 260, 44), caption, font(26), "right"));
    addChild(panel, smallButton(name + "Down", -250, y, 56, "-", op(down)));
    // Starts empty; the name ending in Value is what the label paths of the SettingsPanel
    // component refer to.
    addChild(panel, label(name + "Value", at(-170, y, 100, 44), "", font(26), "center"));
    addChild(panel, smallButton(name + "Up", -90, y, 56, "+", op(up)));
  }

  const std::string path_;
  const float s_;
};

}  // namespace

Json settingsPanel(const std::string& path, const std::string& returnTo, float scale) {
  const Builder b(path, scale);
  Json p = panel(path.substr(path.rfind('/') + 1));
  // Component 1 of a panel is its Image, so this replaces the default backdrop colour.
  p["components"][1]["fields"]["color"] = "#041c30f0";
  addComponent(p, component("MenuFocus"));
  addChild(p, label("Title", b.at(0, 300, 800, 70), "Settings", b.font(52), "center"));
  b.stepper(p, "Music", "Music", 180, "MusicDown", "MusicUp");
  b.stepper(p, "Effects", "Effects", 120, "EffectsDown", "EffectsUp");
  b.stepper(p, "Sensitivity", "Mouse sensitivity", 60, "SensitivityDown", "SensitivityUp");
  addChild(p, label("InvertCaption", b.at(-420, 0, 260, 44), "Invert climb", b.font(26), "right"));
  addChild(p, b.smallButton("Invert", -170, 0, 216, "Off", b.op("ToggleInvert")));
  addChild(p, label("TouchCaption", b.at(-420, -60, 260, 44), "Touch controls", b.font(26), "right"));
  addChild(p, b.smallButton("Touch", -170, -60, 216, "On touch", b.op("ToggleTouchControls")));

  // Parallel lists: entry i of both belongs to the same action, so they have to be filled
  // together.
  Json labels = Json::array();
  Json actions = Json::array();
  for (std::size_t i = 0; i < kActions.size(); ++i) {
    // Rows go down 46 units at a time: the first is at 200, the tenth at 200 - 9 * 46 = -214,
    // still above the message at -270. Further rows would soon run into it.
    const float y = 200 - 46.0f * static_cast<float>(i);
    const std::string row = kActions[i].action;
    addChild(p, label(row + "Caption", b.at(90, y, 170, 40), kActions[i].caption, b.font(24), "right"));
    addChild(p, label(row + "Keys", b.at(290, y, 220, 40), "", b.font(24), "center"));
    addChild(p, b.smallButton(row + "Key", 450, y, 90, "Key", b.op("RemapKey", row)));
    addChild(p, b.smallButton(row + "Pad", 550, y, 90, "Pad", b.op("RemapPad", row)));
    labels.push_back(path + "/" + row + "Keys");
    actions.push_back(row);
  }
  addChild(p, label("Message", b.at(0, -270, 1100, 44), "", b.font(26), "center"));
  addChild(p, b.smallButton("Reset", 380, -320, 200, "Reset keys", b.op("ResetControls")));
  Json back = b.smallButton("Close", -380, -320, 200, "Back", b.op("Close"));
  // Lets the Cancel action press Back as well, so leaving by key takes the same Close call as a
  // click.
  addKeyShortcut(back, "Cancel");
  addChild(p, std::move(back));
  // The invert and touch labels are the captions inside their buttons, hence the extra path step.
  // The lists are moved in here, so they must not be used afterwards.
  addComponent(p, component("SettingsPanel", {{"musicLabel", path + "/MusicValue"},
                                              {"effectsLabel", path + "/EffectsValue"},
                                              {"sensitivityLabel", path + "/SensitivityValue"},
                                              {"invertLabel", path + "/Invert/Caption"},
                                              {"touchLabel", path + "/Touch/Caption"},
                                              {"message", path + "/Message"},
                                              {"bindingLabels", std::move(labels)},
                                              {"actions", std::move(actions)},
                                              {"returnTo", returnTo}}));
  return p;
}

}  // namespace levelgen
