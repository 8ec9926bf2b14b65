#include "Level1Scene.h"

#include "Hud.h"
#include "LevelGroups.h"
#include "ScreenExtras.h"

namespace levelgen {
namespace {

Json player() {
  Json shark = prefab("shark", "Player", {134, 89.5f, -60});
  return shark;
}


Json audioManager() {
  Json o = object("AudioManager");
  addComponent(o, component("AudioSource", {{"playOnEnable", false}}));
  addComponent(o, component("AudioManager",
                            {{"adSource", pathList({"/AudioManager", "/AudioManager/Music", "/AudioManager/Ambience"})},
                             {"ButtonClick", "ButtonClick"},
                             {"ButtonClick1", "ButtonClick1"},
                             {"LevelFialSound", "LevelFailSound"},
                             {"LevelCompleteSound", "LevelCompleteSound"},
                             {"textSound", "textSound"},
                             {"bottleBreak", "bottleBreak"},
                             {"enemyDiedSound", "enemyDiedSound"},
                             {"ringCollectSound", "ringCollectSound"},
                             {"splashSound", "splashSound"},
                             {"birdDiedClip", "birdDiedClip"},
                             {"femaleDieClip", Json::array({"femaleDie1", "femaleDie2", "femaleDie3"})},
                             {"maleDieClip", Json::array({"maleDie1", "maleDie2", "maleDie3"})}}));
  addChild(o, loopingSource("Music", "bgMusic", false));
  addChild(o, loopingSource("Ambience", "underwaterAmbience", false));
  return o;
}

// Coin pick-ups call the wallet; the coin clip plays through this source.
Json coinSound() {
  Json o = object("CoinSound");
  addComponent(o, component("AudioSource", {{"clip", "coinCollect"}, {"playOnEnable", false}}));
  return o;
}

// Stops the shark rising out of the deep; LevelController switches it on for deep-sea levels only.
Json waterCollider() {
  Json o = object("WaterCollider", {303, 91, 0});
  o["active"] = false;
  addComponent(o, component("BoxCollider", {{"size", Json::array({240, 2, 240})}}));
  return o;
}

Json gameManager(const LevelSet& hunting, const LevelSet& fun) {
  const std::string hud = "/Canvas/MainPanel";
  const std::string complete = "/Canvas/CompletePanel";
  Json o = object("GameManager");
  addComponent(o, component("GamePlayController",
                            {{"mainPanel", hud},
                             {"pausePanel", "/Canvas/PausePanel"},
                             {"gFailPanel", "/Canvas/FailPanel"},
                             {"gCompletePanel", complete},
                             {"RateDialog", "/Canvas/RateUsPanel"},
                             {"objectivePanel", "/Canvas/ObjectivePanel"},
                             {"loading", "/Canvas/LoadingPanel"},
                             {"victoryPanel", "/Canvas/VictoryPanel"},
                             {"newSharkPanel", "/Canvas/NewSharkPanel"},
                             {"_next", complete + "/NextButton"},
                             {"UIImage", pathList({hud + "/Objectives", hud + "/Controls"})},
                             {"scoreTxt", "/Canvas/ScoreText"},
                             {"lblKill", hud + "/KillLabel"},
                             {"lblLevelScore", complete + "/LevelScore"},
                             {"lblDamageScore", complete + "/DamageScore"},
                             {"lblTotalScore", complete + "/TotalScore"},
                             {"killTxt", pathList({hud + "/Objectives/PeopleLabel", hud + "/Objectives/BirdLabel",
                                                   hud + "/Objectives/RingLabel", hud + "/Objectives/BoatLabel",
                                                   hud + "/Objectives/FishLabel"})}}));
  const std::string controls = hud + "/Controls";
  addComponent(o, component("LevelController",
                            {{"_player", "/Player"},
                             {"_camera", "/Main Camera"},
                             {"_PlayerSP", pathList(fun.spawnPaths)},
                             {"_levelObj", pathList(fun.groupPaths)},
                             {"_levelObj1", pathList(hunting.groupPaths)},
                             {"_PlayerSP1", pathList(hunting.spawnPaths)},
                             {"Enviroments", Json::array({Json{{"prefab", "prefabs/surface_environment.json"}},
                                                          Json{{"prefab", "prefabs/deep_sea_environment.json"}}})},
                             {"UIObj", pathList({controls + "/UpDownControls", controls + "/SprintButton",
                                                 controls + "/SurfaceHint"})},
                             {"waterCollider", "/WaterCollider"}}));
  addComponent(o, component("InputControl", {{"sharkControl", "/Player"},
                                            {"upDownControls", controls + "/UpDownControls"},
                                            {"sprintControl", controls + "/SprintButton"}}));
  addComponent(o, component("pauseScript", {{"pPanel", "/Canvas/PausePanel"}}));
  addComponent(o, component("LevelFailWatch", {{"player", "/Player"}}));
  return o;
}

}  // namespace

Json buildLevel1Scene() {
  LevelSet hunting = buildHuntingLevels();
  LevelSet fun = buildFunLevels();
  Json objects = Json::array();
  objects.push_back(gameManager(hunting, fun));
  objects.push_back(audioManager());
  objects.push_back(coinSound());
  objects.push_back(player());
  Json& camera = objects.emplace_back(sharkCameraRig({134, 93, -70}));
  addCameraFade(camera);
  objects.push_back(waterCollider());
  addScreenExtras(objects.emplace_back(buildCanvas()));
  objects.push_back(std::move(hunting.groups));
  objects.push_back(std::move(hunting.spawnPoints));
  objects.push_back(std::move(fun.groups));
  objects.push_back(std::move(fun.spawnPoints));
  return Json{{"name", "Level1"}, {"objects", std::move(objects)}};
}

}  // namespace levelgen
