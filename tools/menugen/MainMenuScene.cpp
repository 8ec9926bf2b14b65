/*
 * Builds the start menu as a tree of scene JSON in which components are named by type and wired
 * together by absolute object paths. The panel functions each return one child of /Canvas, and
 * mainMenuScene sets them under the canvas beside the manager that the menuButton buttons call.
 * Since targets are found by path text, renaming or moving an object means changing every path
 * that leads to it.
 */
#include "MainMenuScene.h"

#include <string>

#include "Backdrop.h"
#include "Ui.h"
#include "levelgen/SettingsPanelJson.h"

namespace menugen {
namespace {

constexpr int kDays = 7;
constexpr int kCoins = 5;
// Indexed by day - 1, so keep one amount for each of the kDays cells; a shorter list would still
// compile and show 0 for the rest.
constexpr int kRewards[kDays] = {1000, 1500, 2000, 2200, 2500, 3000, 4000};

// Every main-menu button hands its own object to the manager, which goes by the name.
json menuButton(const std::string& parent, const std::string& name, const Box& b, const std::string& caption,
                const std::string& color = "#1f7fd0") {
  // The path is joined from parent and name, so the button must become a direct child of parent:
  // playBtn in the main panel is passed as /Canvas/MainPanel/playBtn.
  return button(name, b, caption, {call("/Manager", "mmManager", "_OnButtonPress", {{"object", parent + "/" + name}})},
                color);
}

// Opens the settings panel over the main menu.
json settingsButton() {
  // The click calls the PanelSwitch added below to this same button, so the path has to follow the
  // button's own name and parent.
  json b = button("Settings", {-150, 70, 240, 90, "bottomRight"}, "SETTINGS",
                  {call("/Canvas/MainPanel/Settings", "PanelSwitch", "Switch")}, "#1f7fd0");
  b["components"].push_back(
      {{"type", "PanelSwitch"}, {"fields", {{"show", "/Canvas/SettingsPanel"}, {"hide", "/Canvas/MainPanel"}}}});
  return b;
}

// The same settings panel as in play, at the menu's canvas size.
json settingsPanel() {
  // Dumping to text and parsing again gives the json type used here, whatever JSON type levelgen
  // built.
  return json::parse(levelgen::settingsPanel("/Canvas/SettingsPanel", "/Canvas/MainPanel", 1).dump());
}

// The panel slides in from beyond the left edge of the screen (and back out when played backwards).
json mainPanel() {
  const std::string self = "/Canvas/MainPanel";
  // Starts 1400 units to the left, more than the 1280 reference width, and arrives after half a
  // second. With playAutomatically off, the clip waits until something starts it.
  json slide = {{"type", "LegacyAnimation"},
                {"fields",
                 {{"playAutomatically", false},
                  {"clips",
                   {{{"name", "Slide"},
                     {"tracks",
                      {{{"property", "position"},
                        {"keys", {{{"t", 0}, {"v", {-1400, 0, 0}}}, {{"t", 0.5}, {"v", {0, 0, 0}}}}}}}}}}}}}};
  // The last argument replaces panel's dark default backing with a transparent one, which leaves
  // the sea backdrop in view. "Cancel" is bound to ExitBtn here and to No in the exit panel.
  json p = panel(
      "MainPanel", true,
      {label("Title", {0, 230, 1000, 140}, "SHARK HUNT", 110, "#ffffff"),
       menuButton(self, "playBtn", {0, 40, 360, 110}, "PLAY", "#f08a1c"),
       menuButton(self, "dailyReward", {-420, -150, 260, 90}, "DAILY REWARD"),
       menuButton(self, "moreBtn", {-140, -150, 260, 90}, "MORE GAMES"),
       menuButton(self, "rateBtn", {140, -150, 260, 90}, "RATE US"),
       withShortcut(menuButton(self, "ExitBtn", {420, -150, 260, 90}, "EXIT", "#c0392b"), "Cancel"), settingsButton(),
       button("FreeCoins", {150, 70, 240, 90, "bottomLeft"}, "FREE COINS",
              {call("/FreeCash", "RewardScript", "OnVideoCalling")}, "#2e9e4f"),
       wallet()},
      {slide, menuFocus()}, "#00000000");
  return p;
}

json exitPanel() {
  const std::string self = "/Canvas/ExitPanel";
  // Focus starts on No, so a confirm pressed at once does not pick YES.
  return panel("ExitPanel", false,
               {image("Dialog", {0, 0, 700, 380}, "#0b3556"),
                label("Question", {0, 80, 640, 100}, "Do you really want to quit?", 44),
                menuButton(self, "Yes", {-150, -90, 220, 90}, "YES", "#c0392b"),
                withShortcut(menuButton(self, "No", {150, -90, 220, 90}, "NO", "#2e9e4f"), "Cancel")},
               {menuFocus("No")});
}

// A day cell: children 0..2 show the day's state (not yet, claimable, claimed) by their number.
json dayCell(int day) {
  // Centres the week on day 4: day 1 lands at -510, day 4 at 0 and day 7 at 510. The step of 170
  // leaves 20 units between cells 150 wide.
  const float x = (day - 4) * 170.0f;
  json cell = object("Day" + std::to_string(day),
                     {rect({x, 60, 150, 200}), {{"type", "Image"}, {"fields", {{"color", "#0e4a75"}}}}},
                     {image("NotYet", {0, 0, 150, 200}, "#37546b"), image("Claimable", {0, 0, 150, 200}, "#f0b21c"),
                      image("Claimed", {0, 0, 150, 200}, "#2e9e4f"),
                      label("DayLabel", {0, 60, 150, 50}, "DAY " + std::to_string(day), 30),
                      label("Amount", {0, -50, 150, 50}, std::to_string(kRewards[day - 1]), 30, "#ffe680"),
                      icon("Coin", {0, 4, 64, 64}, "coin")});
  // Hides the three state images, which therefore have to stay first among the children; the
  // labels and the coin after them stay visible.
  for (int state = 0; state < 3; ++state) cell["children"][state]["active"] = false;
  return cell;
}

json rewardPanel() {
  const std::string self = "/Canvas/RewardPanel";
  json cells = json::array(), cellPaths = json::array(), coins = json::array(), coinPaths = json::array();
  json children = {label("Title", {0, 260, 900, 100}, "DAILY REWARD", 72, "#ffcc33")};
  for (int day = 1; day <= kDays; ++day) {
    children.push_back(dayCell(day));
    // Filled in the same order as the cells, so entry 0 of Obj is Day1 and entry 6 is Day7.
    cellPaths.push_back(self + "/Day" + std::to_string(day));
  }
  for (int n = 1; n <= kCoins; ++n) {
    json coin = icon("Coin" + std::to_string(n), {(n - 3) * 70.0f, -110, 56, 56}, "coin");
    coin["active"] = false;
    coins.push_back(coin);
    coinPaths.push_back(self + "/Coins/Coin" + std::to_string(n));
  }
  children.push_back(object("Coins", json::array(), coins));
  json claim =
      button("Claim", {0, -220, 300, 100}, "CLAIM", {call(self, "myDailyRewardScript", "OnClickClaimBtn")}, "#f08a1c");
  claim["components"].push_back({{"type", "AttentionAnimation"}, {"enabled", false}});
  json back = withShortcut(button("Back", {-60, -60, 120, 80, "topRight"}, "X",
                                  {call(self, "myDailyRewardScript", "OnClikBack")}, "#c0392b"),
                           "Cancel");
  back["components"].push_back({{"type", "AttentionAnimation"}, {"enabled", false}});
  children.push_back(claim);
  children.push_back(back);
  json script = {
      {"type", "myDailyRewardScript"},
      {"fields",
       {{"Obj", cellPaths}, {"claimBtn", self + "/Claim"}, {"backBtn", self + "/Back"}, {"coinObjects", coinPaths}}}};
  return panel("RewardPanel", false, children, {script, menuFocus("Claim")}, "#021a30e6");
}

}  // namespace

json mainMenuScene() {
  // These paths must match the names the panels are built with below, and /Manager is the target
  // written into every menuButton.
  json manager = object("Manager", {{{"type", "mmManager"},
                                     {"fields",
                                      {{"exitPanel", "/Canvas/ExitPanel"},
                                       {"mainPanel", "/Canvas/MainPanel"},
                                       {"rewardPanel", "/Canvas/RewardPanel"},
                                       {"loadingPanel", "/Canvas/LoadingPanel"}}}}});
  json freeCash = object("FreeCash", {{{"type", "RewardScript"}}});
  json canvas = object("Canvas", {{{"type", "Canvas"}, {"fields", {{"referenceSize", {1280, 720}}}}}},
                       {mainPanel(), exitPanel(), rewardPanel(), settingsPanel(),
                        loadingPanel("LoadingPanel", "SharkSelection", 2), screenNotice()});
  return {{"name", "MainMenu"}, {"objects", {soundManager(), seaBackdrop(), manager, freeCash, canvas}}};
}

}  // namespace menugen
