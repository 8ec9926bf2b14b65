/*
 * Builds the level selection scene: a mode panel leading to two lists of levels or to the
 * free-mode panel, with the loading panels beside them on one canvas. Buttons call components on
 * the panels or on themselves, and those components switch panels by absolute path. The names of
 * the canvas's children are thus repeated as strings in several functions and have to be changed
 * together.
 */
#include "LevelSelectionScene.h"

#include <string>

#include "Backdrop.h"
#include "Promotions.h"
#include "Ui.h"

namespace menugen {
namespace {

constexpr int kLevelButtons = 20;
constexpr float kLevelPitch = 200;
constexpr float kListWidth = 1100;
// 20 buttons at a pitch of 200 make a strip 4000 wide, seen through a list 1100 wide, so about
// five and a half fit at a time.
constexpr float kContentWidth = kLevelButtons * kLevelPitch;

// The top-left BACK of a panel; Esc, Backspace or the pad's B press it too.
json backButton(const std::string& name, json onClick) {
  return withShortcut(button(name, {100, -60, 160, 80, "topLeft"}, "BACK", {std::move(onClick)}, "#c0392b"), "Cancel");
}

// A level button: a lock mark over it and a selection mark, both children the panel switches.
json levelButton(const std::string& panel, int n) {
  // Levels count from 1, and the same number goes into the name, the caption and the click
  // argument.
  json b = button("Level" + std::to_string(n), {0, 0, 180, 180}, std::to_string(n),
                  {call(panel, "LevelManager", "OnClickLevel", n)}, "#1f7fd0");
  // Replaces the rectangle made by button(), which relies on it being component 0. With the pivot
  // on the left edge, x is where the button begins: level 1 at 10 and level 20 at 3810, ending at
  // 3990 inside the 4000 strip.
  b["components"][0] = {
      {"type", "UiRect"},
      {"fields",
       {{"anchor", "left"}, {"pivot", {0, 0.5}}, {"position", {10 + (n - 1) * kLevelPitch, 0}}, {"size", {180, 180}}}}};
  // The number stays readable through the shade; the word sits below it.
  json lock = object("Lock", {rect({0, 0, 180, 180}), {{"type", "Image"}, {"fields", {{"color", "#1b1b1ba0"}}}}},
                     {label("LockText", {0, -55, 180, 50}, "LOCKED", 24, "#ff6b6b")});
  json selected = image("Selected", {0, -100, 180, 16}, "#ffcc33");
  selected["active"] = false;
  // A drawn star in the corner once the level is done.
  json star = icon("Star", {58, 58, 54, 54}, "star");
  star["active"] = false;
  // The panel's manager is given the paths of these three children, so their names matter. The
  // lock is left active in the file, while the mark and the star start inactive.
  b["children"].push_back(lock);
  b["children"].push_back(selected);
  b["children"].push_back(star);
  return b;
}

// The name has to be that of a direct child of Canvas, since the paths and click targets are built
// from it.
json levelPanel(const std::string& name, const std::string& title) {
  const std::string self = "/Canvas/" + name;
  const std::string content = self + "/List/Content";
  json levels = json::array(), buttons = json::array(), locks = json::array(), marks = json::array(),
       stars = json::array();
  // The path lists run in parallel: index n - 1 in each belongs to level n, so every pass has to
  // add one entry to all of them.
  for (int n = 1; n <= kLevelButtons; ++n) {
    const std::string path = content + "/Level" + std::to_string(n);
    buttons.push_back(levelButton(self, n));
    levels.push_back(path);
    locks.push_back(path + "/Lock");
    marks.push_back(path + "/Selected");
    stars.push_back(path + "/Star");
  }
  // This component sits on the panel itself, where the clicks made with self look for it. Both
  // level panels name the same ModePanel to go back to and the same LevelLoading screen.
  json manager = {{"type", "LevelManager"},
                  {"fields",
                   {{"mainPanel", "/Canvas/ModePanel"},
                    {"loading", "/Canvas/LevelLoading"},
                    {"level", levels},
                    {"lockImg", locks},
                    {"replaceImage", marks},
                    {"_next", self + "/Next"},
                    {"myScrollView", self + "/List"},
                    {"hint", self + "/Hint"},
                    {"stars", stars}}}};
  // Anchored to the list's left edge over its full height, so the height follows the list and size
  // gives just the width. Starting at the left edge puts level 1 in view at horizontal position 0.
  json contentObject =
      object("Content",
             {{{"type", "UiRect"},
               {"fields",
                {{"anchor", {{"min", {0, 0}}, {"max", {0, 1}}}}, {"pivot", {0, 0.5}}, {"size", {kContentWidth, 0}}}}}},
             buttons);
  // The content is a child of the list, and the ScrollView names it by path; the two have to
  // agree.
  json list = object(
      "List",
      {{{"type", "UiRect"}, {"fields", {{"size", {kListWidth, 220}}}}},
       {{"type", "Image"}, {"fields", {{"color", "#00000055"}}}},
       {{"type", "ScrollView"},
        {"fields", {{"content", content}, {"horizontal", true}, {"vertical", false}, {"horizontalPosition", 0}}}}},
      {contentObject});
  return panel(name, false,
               {label("Title", {0, -70, 900, 100, "top"}, title, 64), list,
                label("Hint", {0, -170, 1000, 60}, "", 32, "#ffd84a"),
                button("Next", {-160, 80, 260, 90, "bottomRight"}, "PLAY", {call(self, "LevelManager", "NextButton")},
                       "#2e9e4f"),
                backButton("Back", call(self, "LevelManager", "BackButton")),
                button("Right", {-60, 0, 90, 120, "right"}, ">", {call(self, "LevelManager", "_OnRight")}),
                button("Left", {60, 0, 90, 120, "left"}, "<", {call(self, "LevelManager", "_OnLeft")})},
               {manager, menuFocus()}, "#02162a99");
}

// A mode button: its first child is the selection mark the panel shows on the choice.
json modeButton(const std::string& name, const std::string& caption, float x) {
  // The click passes the button's own path as an object argument. It has to match an entry of
  // modeButton in modePanel, so the name here and the list there go together. The caption is left
  // empty because the children are replaced below.
  json b = button(
      name, {x, 0, 300, 300}, "",
      {call("/Canvas/ModePanel", "modeSelection", "_OnModeHandler", {{"object", "/Canvas/ModePanel/Buttons/" + name}})},
      "#1f7fd0");
  json mark = image("Mark", {0, -170, 300, 16}, "#ffcc33");
  mark["active"] = false;
  // Assigning the list drops whatever button() had put there, which is what makes the mark child
  // 0.
  b["children"] = {mark, label("Caption", {0, 0, 300, 80}, caption, 40)};
  return b;
}

// The panel's first three children are the parts it hides while the level panel opens.
json modePanel() {
  // The two lists pair up by position: hunting with HuntingLevels, fun with FunLevels, free with
  // FreePanel. Reordering one without the other would open the wrong panel.
  json selection = {
      {"type", "modeSelection"},
      {"fields",
       {{"modeButton",
         {"/Canvas/ModePanel/Buttons/hunting", "/Canvas/ModePanel/Buttons/fun", "/Canvas/ModePanel/Buttons/free"}},
        {"nextPanel", {"/Canvas/HuntingLevels", "/Canvas/FunLevels", "/Canvas/FreePanel"}},
        {"loadingPanel", "/Canvas/Loading"}}}};
  json buttons =
      object("Buttons", json::array(),
             {modeButton("hunting", "HUNTING", -360), modeButton("fun", "FUN", 0), modeButton("free", "FREE", 360)});
  // Groups the back and home buttons under one object, so the panel has exactly three children:
  // title, buttons and footer. A button added straight to the panel would fall outside those
  // three.
  json footer = object("Footer", json::array(),
                       {backButton("ModeBack", call("/Canvas/ModePanel", "modeSelection", "_OnBack")),
                        homeButton({-100, -60, 160, 80, "topRight"})});
  return panel("ModePanel", true, {label("Title", {0, -70, 900, 100, "top"}, "SELECT MODE", 64), buttons, footer},
               {selection, menuFocus()}, "#02162a99");
}

// Free mode has no levels: the button opens its own loading screen and the loading bar beside it on the
// button loads the free-mode scene in the background.
json freePanel() {
  const std::string self = "/Canvas/FreePanel/Play";
  // Both components pushed below go on this button, so the click targets the button's own path and
  // not the panel's.
  json play = button("Play", {0, -40, 320, 110}, "PLAY", {call(self, "LoadLevelOnClick", "NextLevel")}, "#2e9e4f");
  play["components"].push_back({{"type", "LoadLevelOnClick"}, {"fields", {{"loadingPanel", "/Canvas/FreeLoading"}}}});
  // The bar fills an image inside FreeLoading, a separate child of the canvas, so that panel has
  // to keep its name and its Fill child.
  play["components"].push_back(
      {{"type", "LoadingBar"},
       {"fields", {{"sceneName", "FreeMode"}, {"fillImage", "/Canvas/FreeLoading/Fill"}, {"minimumSeconds", 2}}}});
  // Going back needs no mode logic here: a PanelSwitch on the panel hides it and shows the mode
  // panel, so its two paths are all that has to be kept right.
  return panel("FreePanel", false,
               {label("Title", {0, -70, 900, 100, "top"}, "FREE MODE", 64),
                label("Hint", {0, 90, 1000, 80}, "Roam the sea with no targets and no clock", 36), play,
                backButton("FreeBack", call("/Canvas/FreePanel", "PanelSwitch", "Switch"))},
               {{{"type", "PanelSwitch"}, {"fields", {{"show", "/Canvas/ModePanel"}, {"hide", "/Canvas/FreePanel"}}}},
                menuFocus()},
               "#02162a99");
}

}  // namespace

json levelSelectionScene() {
  // The children's names have to match the paths used above: the mode panel, both level panels,
  // the free panel and the three loading screens.
  json canvas =
      object("Canvas",
             {{{"type", "Canvas"}, {"fields", {{"referenceSize", {1280, 720}}}}},
              {{"type", "ObjectActive"}, {"fields", {{"Obj", {"/Canvas/ModePanel", "/Canvas/HuntingLevels"}}}}}},
             {modePanel(), levelPanel("HuntingLevels", "HUNTING LEVELS"), levelPanel("FunLevels", "FUN LEVELS"),
              freePanel(), loadingPanel("Loading", "Level1", 2), levelLoadingPanel("LevelLoading"),
              progressPanel("FreeLoading", json::array())});
  // Sound, Backdrop and Canvas are the scene's roots, which is why the absolute paths begin with
  // /Sound or /Canvas.
  return {{"name", "LevelSelection"}, {"objects", {soundManager(), seaBackdrop(), canvas}}};
}

}  // namespace menugen
