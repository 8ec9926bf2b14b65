/*
 * Lays out the shop as scene JSON: a turning stand with all sharks in one spot, and a canvas of
 * labels and buttons. The PlayerSelection component on /Shop ties them together, since it holds
 * the paths of the sharks, labels and buttons, and the arrows, NEXT and BACK call it. Shark
 * numbers start at 1 and select the object name, the model file and the entry of kSharkLooks, so
 * these three have to stay in step.
 */
#include "SharkSelectionScene.h"

#include <string>

#include "Backdrop.h"
#include "Promotions.h"
#include "Ui.h"
#include "levelgen/SharkLooks.h"

namespace menugen {
namespace {

// Every shark of the price list is on the stand, sharks 8 and 9 too (the new-shark offer grants them).
constexpr int kSharks = static_cast<int>(levelgen::kSharkLooks.size());

// A display-only shark: the meshes of its own model file (its build and markings) in its colours, and
// nothing of the gameplay shark's physics, input or animator.
json displayShark(int number) {
  // number must lie between 1 and kSharks: shark 3 takes entry 2 of the looks and
  // models/shark3.glb.
  const levelgen::SharkLook& s = levelgen::kSharkLooks[number - 1];
  const std::string file = "models/shark" + std::to_string(number) + ".glb";
  // The name is used both for the object and for the mesh in the model file, so a part can't be
  // renamed here alone.
  auto part = [&](const char* name, const char* color) { return modelMesh(name, file, color); };
  json tail = object("Tail", json::array(),
                     {part("TailStem", s.skin), part("TailFinUpper", s.fins), part("TailFinLower", s.fins)});
  // Set on the group, so the stem and both tail fins shift back together.
  tail["position"] = {0, 0, -1.3};
  json jaw = part("LowerJaw", s.belly);
  jaw["position"] = {0, -0.2, 0.75};
  json shark = object("Shark" + std::to_string(number), json::array(),
                      {part("Body", s.skin), part("Snout", s.skin), part("Belly", s.belly), part("EyeL", "#101418"),
                       part("EyeR", "#101418"), part("Gills", "#1c2228"), part("Teeth", "#ffffff"), jaw,
                       part("DorsalFin", s.fins), part("PectoralFinL", s.fins), part("PectoralFinR", s.fins),
                       part("PelvicFinL", s.fins), part("PelvicFinR", s.fins), tail});
  // The sharks share one place on the turntable, so only the first starts active.
  shark["active"] = number == 1;
  return shark;
}

json stand() {
  // Each half turns 180 degrees in 4 seconds, and 450 is 90 plus a full turn, so the loop restarts
  // at the angle where it ended, without a jump.
  json spin = {{"type", "LegacyAnimation"},
               {"fields",
                {{"clip", "Turn"},
                 {"playAutomatically", true},
                 {"clips",
                  {{{"name", "Turn"},
                    {"length", 8},
                    {"wrap", "loop"},
                    {"tracks",
                     {{{"property", "rotation"},
                       {"keys",
                        {{{"t", 0}, {"v", {0, 90, 0}}},
                         {{"t", 4}, {"v", {0, 270, 0}}},
                         {{"t", 8}, {"v", {0, 450, 0}}}}}}}}}}}}}};
  json sharks = json::array();
  for (int n = 1; n <= kSharks; ++n) sharks.push_back(displayShark(n));
  // Spin and scale act on the sharks alone: Base is a sibling of the turntable, not a child, and
  // so keeps still at its own size.
  json turntable = object("Turntable", {spin}, sharks);
  turntable["position"] = {0, 0.9, 0};
  turntable["scale"] = {1.5, 1.5, 1.5};
  json base = mesh("Base", "cylinder", "#d8c9a3", {0, -0.6, 0}, {4, 0.3, 4});
  json o = object("Stand", json::array(), {base, turntable});
  o["position"] = {2, -1, 2};
  return o;
}

json rating(const std::string& name, const std::string& caption, float y) {
  // The value label takes the bare name and the row a suffix, so the name "Speed" gives
  // SpeedRow/Speed, as bSpecArr spells it below.
  return object(name + "Row", json::array(),
                {label(name + "Caption", {140, y, 220, 60, "left"}, caption, 34, "#bfe6ff"),
                 label(name, {330, y, 140, 60, "left"}, "0", 34, "#ffffff")});
}

}  // namespace

json sharkSelectionScene() {
  const std::string shop = "/Shop";
  json models = json::array();
  // Same order as the children of Turntable, so entry 0 is Shark1.
  for (int n = 1; n <= kSharks; ++n) models.push_back("/Stand/Turntable/Shark" + std::to_string(n));
  json selection = {
      {"type", "PlayerSelection"},
      {"fields",
       {{"bikeArr", models},
        {"bSpecArr",
         {"/Canvas/Ratings/SpeedRow/Speed", "/Canvas/Ratings/KillRow/Kill", "/Canvas/Ratings/ImmunityRow/Immunity"}},
        {"_nextBtn", "/Canvas/Next"},
        {"_buyBtn", "/Canvas/Buy"},
        {"loadingPanel", "/Canvas/Loading"},
        {"bikePrice", "/Canvas/Price"},
        {"hint", "/Canvas/Hint"},
        {"lockImage", "/Canvas/Lock"},
        {"leftBtn", "/Canvas/Left"},
        {"rightBtn", "/Canvas/Right"}}}};
  // Holds the plate and its text under one object, so the single lockImage path covers both.
  json lock = object("Lock", json::array(),
                     {image("Shackle", {160, 215, 240, 76}, "#3a3a3acc"),
                      label("LockText", {160, 215, 220, 60}, "LOCKED", 36, "#ff6b6b")});
  json ratings = object("Ratings", json::array(),
                        {rating("Speed", "SPEED", 80), rating("Kill", "KILL", 0), rating("Immunity", "IMMUNITY", -80)});
  // BUY has an empty click list; PlayerSelection is given its path as _buyBtn instead. The loading
  // panel follows the other widgets so that it covers them.
  json canvas = object(
      "Canvas", {{{"type", "Canvas"}, {"fields", {{"referenceSize", {1280, 720}}}}}, menuFocus()},
      {label("Title", {0, -60, 800, 100, "top"}, "SELECT YOUR SHARK", 64, "#ffffff"), ratings,
       label("Price", {160, -125, 300, 70}, "", 44, "#ffd84a"), lock,
       label("Hint", {160, -275, 500, 50}, "", 30, "#ff9a6b"),
       button("Buy", {160, -210, 260, 90}, "BUY", json::array(), "#f08a1c"),
       button("Next", {-160, 80, 260, 90, "bottomRight"}, "NEXT", {call(shop, "PlayerSelection", "OnNext")}, "#2e9e4f"),
       button("Left", {-110, -40, 110, 110}, "<", {call(shop, "PlayerSelection", "OnLeftBtn")}),
       button("Right", {430, -40, 110, 110}, ">", {call(shop, "PlayerSelection", "OnRightBtn")}),
       withShortcut(
           button("Back", {100, -60, 160, 80, "topLeft"}, "BACK", {call(shop, "PlayerSelection", "OnBack")}, "#c0392b"),
           "Cancel"),
       wallet(), promotionCards(), loadingPanel("Loading", "LevelSelection", 2), screenNotice()});
  return {{"name", "SharkSelection"},
          {"objects", {soundManager(), seaBackdrop(), stand(), object("Shop", {selection}), canvas}}};
}

}  // namespace menugen
