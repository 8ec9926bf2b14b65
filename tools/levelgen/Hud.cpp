#include "Hud.h"

#include <string>

#include "ScreenNoticeJson.h"
#include "SettingsPanelJson.h"
#include "SharkLooks.h"
#include "UiJson.h"

namespace levelgen {
namespace {

const std::string kMission = kMissionPath;

Json missionCall(const std::string& op) { return call(kMission, "GamePlayController", op); }

Json hudPanel() {
  Json hud = panel("MainPanel");
  hud["components"][1]["fields"]["color"] = "#00000000";
  // One row per objective: its caption, then the progress the mission controller writes.
  // Each row starts with a drawn icon of its kind, so it reads at a glance.
  Json& objectives = addChild(hud, uiElement("Objectives", {"topLeft", 272, -150, 300, 280}));
  const char* names[] = {"PeopleLabel", "BirdLabel", "RingLabel", "BoatLabel", "FishLabel"};
  const char* captions[] = {"PEOPLE", "BIRDS", "RINGS", "BOATS", "FISH"};
  const char* icons[] = {"swimmer", "bird", "ring", "boat", "fish"};
  for (int i = 0; i < 5; ++i) {
    Json& row = addChild(objectives, label(names[i], {"top", 60, -28.0f - 52.0f * i, 180, 48}, "0/0"));
    Json caption = label("Caption", {"left", -78, 0, 130, 48}, captions[i], 26, "right");
    caption["components"][1]["fields"]["color"] = "#bfe6ff";
    addChild(row, std::move(caption));
    addChild(row, icon("Icon", {"left", -178, 0, 54, 54}, icons[i]));
  }
  // The ring chain of a level shows its counter; levels without one never do.
  Json& kills = addChild(hud, label("KillLabel", {"top", 0, -60, 300, 60}, "0", 44));
  kills["active"] = false;
  addChild(hud, pauseButton(kMission, missionCall("OnPause")));
  addComponent(hud, touchControls("/Canvas/MainPanel/Controls"));
  Json& controls = addChild(hud, sharkControls(kMission));
  // Shown by the level set-up in surface hunting levels only.
  Json& hint = addChild(controls, label("SurfaceHint", {"bottom", 0, 60, 700, 50}, "Swim along the surface", 28));
  hint["active"] = false;
  return hud;
}

Json objectivePanel() {
  Json p = panel("ObjectivePanel");
  addComponent(p, component("MenuFocus"));
  Json& briefing = addChild(p, label("Briefing", {"center", 0, 80, 1100, 500}, "Reach every target.", 40, "center"));
  addComponent(briefing, component("UITextTypeWriter"));
  addChild(p, button("OkButton", {"bottom", 0, 160, 300, 120}, "OK", missionCall("OKButton")));
  return p;
}

Json pausePanel() {
  Json p = panel("PausePanel");
  addComponent(p, component("MenuFocus"));
  addChild(p, label("Title", {"top", 0, -200, 800, 120}, "Paused", 72, "center"));
  addChild(p, resumeButton(kMission, missionCall("OnResume")));
  // Reloaded at once: the loading panel's steps would stand still at the paused time scale.
  addChild(p,
           button("RestartButton", {"center", 0, 0, 420, 120}, "Restart", call(kMission, "pauseScript", "_OnRestart")));
  addChild(p, button("MenuButton", {"center", 0, -140, 420, 120}, "Menu", missionCall("MainMenu")));
  addChild(p, settingsButton({"center", 0, -280, 420, 120}, "/Canvas/PausePanel", "/Canvas/SettingsPanel"));
  return p;
}

Json failPanel() {
  Json p = panel("FailPanel");
  addComponent(p, component("MenuFocus"));
  addChild(p, label("Title", {"top", 0, -200, 800, 120}, "Level Failed", 72, "center"));
  addChild(p, button("RestartButton", {"center", 0, 0, 420, 120}, "Restart", missionCall("OnRestart")));
  addChild(p, button("MenuButton", {"center", 0, -140, 420, 120}, "Menu", missionCall("MainMenu")));
  return p;
}

Json completePanel() {
  Json p = panel("CompletePanel");
  addComponent(p, component("MenuFocus"));
  addChild(p, label("Title", {"top", 0, -160, 900, 120}, "Level Complete", 72, "center"));
  // Three stars for the level won, the middle one raised; the total is cash, so a coin stands before it.
  Json& stars = addChild(p, uiElement("Stars", {"center", 0, 265, 460, 130}));
  for (int i = 0; i < 3; ++i) {
    const float size = i == 1 ? 126.0f : 100.0f;
    addChild(stars, icon("Star" + std::to_string(i + 1),
                         {"center", 140.0f * float(i - 1), i == 1 ? 10.0f : -8.0f, size, size}, "star"));
  }
  const char* rows[][2] = {{"LevelScore", "Level score"}, {"DamageScore", "Damage score"}, {"TotalScore", "Total"}};
  for (int i = 0; i < 3; ++i) {
    const float y = 180.0f - 100.0f * i;
    addChild(p, label(std::string(rows[i][0]) + "Caption", {"center", -180, y, 400, 80}, rows[i][1], 44, "right"));
    addChild(p, label(rows[i][0], {"center", 230, y, 300, 80}, "0", 44));
  }
  addChild(p, icon("TotalCoin", {"center", -132, -20, 58, 58}, "coin"));
  addChild(p, button("MenuButton", {"bottom", -440, 160, 360, 120}, "Menu", missionCall("MainMenu")));
  addChild(p, button("RestartButton", {"bottom", 0, 160, 360, 120}, "Restart", missionCall("OnRestart")));
  addChild(p, button("NextButton", {"bottom", 440, 160, 360, 120}, "Next", missionCall("NextLevel")));
  return p;
}

// The mission controller hides the two decorations of the banner (child 0, its child 1) once the
// victory has shown for a while. The title sits on a gold ribbon; the decorations are two bursts of
// confetti, scattered the same way every build.
Json victoryPanel() {
  Json p = panel("VictoryPanel");
  p["components"][1]["fields"]["color"] = "#00000000";
  Json& banner = addChild(p, uiElement("Banner", {"center", 0, 120, 1000, 300}));
  // The ribbon goes before the text among the title's components, so it is drawn under it.
  Json title = label("Title", {"center", 0, 0, 760, 150}, "Victory!", 96, "center");
  auto& parts = title["components"];
  parts.insert(parts.begin() + 1, component("Image", {{"color", "#e0a028"}}));
  addChild(banner, std::move(title));
  Json& decorations = addChild(banner, uiElement("Decorations", {"stretch", 0, 0, 0, 0}));
  constexpr const char* kConfetti[] = {"#ff5a5a", "#ffd040", "#50d0ff", "#70e070", "#ff80d0", "#ffffff"};
  unsigned seed = 7;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(range));
  };
  for (const char* side : {"ConfettiLeft", "ConfettiRight"}) {
    Json& d = addChild(decorations, uiElement(side, {"center", side[8] == 'L' ? -560.0f : 560.0f, 0, 240, 320}));
    for (int i = 0; i < 18; ++i) {
      const float size = 8.0f + float(next(9));
      Json& piece =
          addChild(d, uiElement("Piece" + std::to_string(i), {"center", float(next(220) - 110), float(next(300) - 150),
                                                              size, size * (next(2) ? 1.0f : 1.8f)}));
      addComponent(piece, component("Image", {{"color", kConfetti[next(6)]}}));
    }
  }
  return p;
}

// Preparing is on screen while the offer is prepared; two frames later NewSharkUnlock swaps it for the
// Offer with its picture, Watch and Close. The success frame's first child holds one picture per
// reward index.
Json newSharkPanel() {
  const std::string base = "/Canvas/NewSharkPanel";
  Json offerPictures = uiElement("Pictures", {"center", 0, 100, 500, 300});
  Json successPictures = offerPictures;
  Json sharkRefs = Json::array();
  // Picture i shows shark i + 1 in its own colours.
  for (size_t i = 0; i < kSharkLooks.size(); ++i) {
    const std::string name = "Shark" + std::to_string(i);
    Json picture = uiElement(name, {"stretch", 0, 0, 0, 0});
    picture["active"] = false;
    addComponent(picture, component("Image", {{"color", kSharkLooks[i].skin}}));
    Json belly = uiElement("Belly", {"bottom", 0, 40, 440, 70});
    addComponent(belly, component("Image", {{"color", kSharkLooks[i].belly}}));
    addChild(picture, std::move(belly));
    addChild(picture, label("Name", {"center", 0, 30, 480, 90}, "SHARK " + std::to_string(i + 1), 60, "center"));
    addChild(offerPictures, picture);
    addChild(successPictures, picture);
    sharkRefs.push_back(base + "/Offer/Pictures/" + name);
  }

  Json offer = uiElement("Offer", {"center", 0, 0, 1000, 700});
  addChild(offer, std::move(offerPictures));
  addChild(offer, label("Caption", {"top", 0, -60, 900, 80}, "New shark!", 56, "center"));
  addChild(offer, button("WatchButton", {"bottom", -220, 100, 380, 120}, "Watch video",
                         call(base, "NewSharkUnlock", "OnVideoCalling")));
  addChild(offer, button("CloseButton", {"bottom", 220, 100, 380, 120}, "No thanks",
                         call(base, "NewSharkUnlock", "OnClickCloseBtn")));

  Json frame = uiElement("Frame", {"stretch", 0, 0, 0, 0});
  addChild(frame, std::move(successPictures));
  addChild(frame, button("OkButton", {"bottom", 0, 100, 300, 120}, "OK", call(base, "NewSharkUnlock", "OkButton")));
  Json success = uiElement("Success", {"center", 0, 0, 1000, 700});
  success["active"] = false;
  addChild(success, std::move(frame));

  Json p = panel("NewSharkPanel");
  addComponent(p, component("MenuFocus"));
  // The offer comes up once it is ready; the note stands in for it meanwhile.
  offer["active"] = false;
  addChild(p, std::move(offer));
  addChild(p, label("Preparing", {"center", 0, 0, 900, 100}, "A new shark is waiting...", 48, "center"));
  addChild(p, std::move(success));
  addComponent(p, component("NewSharkUnlock", {{"shark", sharkRefs},
                                               {"startsObj", base + "/Preparing"},
                                               {"rewardObjt", base + "/Offer"},
                                               {"succesPaanel", base + "/Success"}}));
  return p;
}

Json rateUsPanel() {
  const std::string self = "/Canvas/RateUsPanel";
  Json p = panel("RateUsPanel");
  addComponent(p, component("MenuFocus"));
  addComponent(p, component("RateUsScript"));
  addChild(p, label("Question", {"center", 0, 160, 1000, 120}, "Enjoying the hunt? Rate us!", 56));
  addChild(p, button("RateButton", {"center", -440, -80, 360, 120}, "Rate", call(self, "RateUsScript", "Rate")));
  addChild(p, button("LaterButton", {"center", 0, -80, 360, 120}, "Later", call(self, "RateUsScript", "Later")));
  addChild(p, button("NeverButton", {"center", 440, -80, 360, 120}, "Never", call(self, "RateUsScript", "Never")));
  return p;
}

Json loadingPanel() {
  Json p = panel("LoadingPanel");
  p["components"][1]["fields"]["color"] = "#05182a";
  addChild(p, label("Caption", {"center", 0, 120, 800, 100}, "Loading...", 56));
  // The fill runs along a darker track of the same size.
  Json& track = addChild(p, uiElement("Track", {"center", 0, -40, 910, 60}));
  addComponent(track, component("Image", {{"color", "#00000099"}, {"raycastTarget", false}}));
  Json& bar = addChild(p, uiElement("Bar", {"center", 0, -40, 900, 50}));
  addComponent(
      bar, component("Image",
                     {{"color", "#3aa0e0"}, {"imageType", "filled"}, {"fillMethod", "horizontal"}, {"fillAmount", 0}}));
  addComponent(p, component("Loading", {{"bar", "/Canvas/LoadingPanel/Bar"}}));
  return p;
}

Json scorePopUp() {
  Json s = label("ScoreText", {"center", 0, 220, 600, 100}, "+100", 64);
  s["active"] = false;
  addComponent(s, component("AutoHide", {{"delay", 1}}));
  return s;
}

}  // namespace

Json buildCanvas() {
  Json canvas = object("Canvas");
  addComponent(canvas, component("Canvas", {{"referenceSize", Json::array({1920, 1080})}, {"match", 0.5}}));
  addComponent(canvas, component("UiRect", {{"anchor", "stretch"}}));
  for (Json child :
       {hudPanel(), objectivePanel(), pausePanel(), failPanel(), completePanel(), victoryPanel(), newSharkPanel(),
        rateUsPanel(), loadingPanel(), scorePopUp(), settingsPanel("/Canvas/SettingsPanel", "/Canvas/PausePanel", 1.5f),
        screenNotice("/Canvas/Notice", 1.5f, 110)})
    addChild(canvas, std::move(child));
  return canvas;
}

}  // namespace levelgen
