/*
 * Builds the level selection scene as JSON and returns it as text for a test to load. Small
 * helpers make one button, one mode button and one whole level panel, and the last function joins
 * them under a Canvas. Components refer to each other by full path, so a renamed object must be
 * changed in every path that names it. The layout constants are shared with the tests, which
 * compute scroll positions from them.
 */
#pragma once
// The level selection scene, written out in code because its two level panels repeat one button
// layout twenty times: the mode panel, the hunting and fun level panels (inactive), the free-mode
// panel (inactive) and a loading panel.
#include <nlohmann/json.hpp>
#include <string>

namespace menutest {

constexpr int kLevelButtons = 20;
constexpr float kLevelPitch = 200;  // each level button sits this far right of the one before
constexpr float kListWidth = 1000;  // the visible part of the list
// 20 * 200 = 4000, four times the visible width.
constexpr float kContentWidth = kLevelButtons * kLevelPitch;

inline nlohmann::json button(const std::string& name, const std::string& target, const std::string& type,
                             const std::string& op, nlohmann::json arg = nullptr) {
  // nlohmann reads a braced list whose entries are all pairs starting with a string as an object,
  // and other lists as an array. The extra braces around single entries below are what make them
  // one-element arrays.
  nlohmann::json call = {{"target", target}, {"component", type}, {"op", op}};
  // A null argument leaves the "arg" key out altogether, so the operation is bound without an
  // argument.
  if (!arg.is_null()) call["arg"] = std::move(arg);
  return {{"name", name}, {"components", {{{"type", "Button"}, {"fields", {{"onClick", {call}}}}}}}};
}

// A level panel named `panel` under /Canvas, its buttons "Level1".."Level20" in a horizontal list.
inline nlohmann::json levelPanel(const std::string& panel) {
  const std::string self = "/Canvas/" + panel;
  const std::string content = self + "/List/Content";
  // Created explicitly as arrays, because a default json value is null.
  nlohmann::json levels = nlohmann::json::array(), buttons = nlohmann::json::array(), locks = nlohmann::json::array(),
                 marks = nlohmann::json::array(), stars = nlohmann::json::array();
  for (int n = 1; n <= kLevelButtons; ++n) {
    const std::string name = "Level" + std::to_string(n);
    // The click passes the level number counted from 1, while the position below uses n - 1: level
    // 3 sits at 400.
    nlohmann::json b = button(name, self, "LevelManager", "OnClickLevel", n);
    // button() has already made the component list, so the rectangle is appended. A width of 180
    // on a pitch of 200 leaves a gap of 20.
    b["components"].push_back(
        {{"type", "UiRect"},
         {"fields",
          {{"anchor", "left"}, {"pivot", {0, 0.5}}, {"position", {(n - 1) * kLevelPitch, 0}}, {"size", {180, 180}}}}});
    // Locks and stars start shown and the selection mark hidden, for every level alike. What a
    // test sees after opening is therefore the manager's doing.
    b["children"] = {{{"name", "Lock"}}, {{"name", "Selected"}, {"active", false}}, {{"name", "Star"}}};
    buttons.push_back(b);
    // The four lists are filled in step: entry n - 1 of each belongs to level n.
    levels.push_back(content + "/" + name);
    locks.push_back(content + "/" + name + "/Lock");
    marks.push_back(content + "/" + name + "/Selected");
    stars.push_back(content + "/" + name + "/Star");
  }
  nlohmann::json manager = {{"type", "LevelManager"},
                            {"fields",
                             {{"mainPanel", "/Canvas/ModePanel"},
                              {"loading", "/Canvas/Loading"},
                              {"level", levels},
                              {"lockImg", locks},
                              {"replaceImage", marks},
                              {"stars", stars},
                              {"_next", self + "/Next"},
                              {"myScrollView", self + "/List"}}}};
  // The content is anchored to the left edge over the full height, so its size gives the width
  // alone and 0 adds nothing to the height. Scroll position 0 shows level 1 at the left.
  nlohmann::json list = {
      {"name", "List"},
      {"components",
       {{{"type", "UiRect"}, {"fields", {{"size", {kListWidth, 200}}}}},
        {{"type", "ScrollView"},
         {"fields", {{"content", content}, {"horizontal", true}, {"vertical", false}, {"horizontalPosition", 0}}}}}},
      {"children",
       {{{"name", "Content"},
         {"components",
          {{{"type", "UiRect"},
            {"fields",
             {{"anchor", {{"min", {0, 0}}, {"max", {0, 1}}}}, {"pivot", {0, 0.5}}, {"size", {kContentWidth, 0}}}}}}},
         {"children", buttons}}}}};
  // The panel starts inactive, so its manager first wakes when a test or the mode panel activates
  // it.
  return {
      {"name", panel},
      {"active", false},
      {"components", {manager}},
      {"children",
       {list, button("Next", self, "LevelManager", "NextButton"), button("Back", self, "LevelManager", "BackButton"),
        button("Right", self, "LevelManager", "_OnRight"), button("Left", self, "LevelManager", "_OnLeft")}}};
}

// A mode button: its first child is the selection mark.
inline nlohmann::json modeButton(const std::string& name) {
  // The argument is a reference to the button itself, written as an object with its path, so one
  // operation can tell the buttons apart.
  nlohmann::json b = button(name, "/Canvas/ModePanel", "modeSelection", "_OnModeHandler",
                            {{"object", "/Canvas/ModePanel/Buttons/" + name}});
  b["children"] = {{{"name", "Mark"}, {"active", false}}};
  return b;
}

// `listModeButtons` false leaves the panel's modeButton list empty.
inline std::string levelSelectionScene(bool listModeButtons = true) {
  // An explicit array keeps the field an empty list, not null, when no buttons are to be listed.
  nlohmann::json modeList = nlohmann::json::array();
  if (listModeButtons)
    for (const char* name : {"hunting", "fun", "free"})
      modeList.push_back("/Canvas/ModePanel/Buttons/" + std::string(name));
  // The entries of nextPanel follow the order of modeButton: hunting, fun, free. The survival
  // button is in the scene but in neither list, so it has no panel of its own.
  nlohmann::json modePanel = {
      {"name", "ModePanel"},
      {"components",
       {{{"type", "modeSelection"},
         {"fields",
          {{"modeButton", modeList},
           {"nextPanel", {"/Canvas/HuntingLevels", "/Canvas/FunLevels", "/Canvas/FreePanel"}},
           {"loadingPanel", "/Canvas/Loading"}}}}}},
      {"children",
       {{{"name", "Title"}},
        {{"name", "Buttons"},
         {"children", {modeButton("hunting"), modeButton("fun"), modeButton("free"), modeButton("survival")}}},
        {{"name", "Footer"},
         {"children",
          {button("ModeNext", "/Canvas/ModePanel", "modeSelection", "_OnNext"),
           button("ModeBack", "/Canvas/ModePanel", "modeSelection", "_OnBack")}}}}}};
  // The sound prefab is named by path, so whoever loads this text must be able to find that file.
  // The loading panel is active from the start, unlike the level panels and the free-mode panel.
  nlohmann::json scene = {{"name", "LevelSelection"},
                          {"objects",
                           {{{"prefab", "prefabs/sound.json"}},
                            {{"name", "Canvas"},
                             {"components", {{{"type", "Canvas"}}}},
                             {"children",
                              {modePanel,
                               levelPanel("HuntingLevels"),
                               levelPanel("FunLevels"),
                               {{"name", "FreePanel"}, {"active", false}},
                               {{"name", "Loading"}}}}}}}};
  return scene.dump();
}

}  // namespace menutest
