/*
 * Assembles the gameplay scene as one JSON document with a flat list of root objects: controllers,
 * sound, shark, camera, helicopter, canvas and the groups and spawn points of two level sets. The
 * objects are tied together by path strings such as "/Player/SurfaceSpray", not by C++ references,
 * so renaming or moving an object means changing each path that names it. The level sets are built
 * first because the game manager needs their path lists, and their objects are moved into the
 * scene at the end.
 */
#include "Level1Scene.h"

#include "Helicopter.h"
#include "Hud.h"
#include "LevelGroups.h"
#include "ScreenExtras.h"

namespace levelgen {
namespace {

// The manager lists three sources by path: the one on this object and those of its two children.
// The names given to the children below must therefore stay "Music" and "Ambience".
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
Json waterCollider() { return waterCeiling("WaterCollider", {303, 0, 0}, 90, 240, false); }

// Spray and glitter about the shark where it breaks the surface; the mission controller shows it in
// surface levels only.
Json surfaceSpray() {
  // A child of the shark, so the position is an offset from it: 0.4 above its origin. The
  // particles fade from alpha 0.8 to 0 over their life, so they thin out instead of vanishing at
  // once.
  Json o = object("SurfaceSpray", {0, 0.4f, 0});
  o["rotation"] = vec({-90, 0, 0});
  addComponent(o, component("ParticleSystem", {{"duration", 1},
                                               {"looping", true},
                                               {"startLifetime", Json::array({0.4, 0.8})},
                                               {"startSpeed", Json::array({1, 2.2})},
                                               {"startSize", Json::array({0.05, 0.12})},
                                               {"startColor", Json::array({1, 1, 1, 0.8})},
                                               {"endColor", Json::array({0.85, 0.95, 1, 0})},
                                               {"emissionRate", 18},
                                               {"shape", "cone"},
                                               {"coneAngle", 40},
                                               {"radius", 0.6},
                                               {"gravity", 1}}));
  return o;
}

// The spray has to be attached here, directly under the shark, because the game manager looks for
// it at /Player/SurfaceSpray.
Json player() {
  Json shark = playerShark({134, 89.5f, -60});
  addChild(shark, surfaceSpray());
  return shark;
}

// Holds the components that run the level. Only the path lists of the two sets are read here;
// their groups and spawn points stay with the caller. The object's name has to agree with
// kMissionPath, since the canvas buttons send their calls to that path.
Json gameManager(const LevelSet& hunting, const LevelSet& fun) {
  const std::string hud = "/Canvas/MainPanel";
  const std::string complete = "/Canvas/CompletePanel";
  Json o = object("GameManager");
  // The panel and label paths repeat names chosen in buildCanvas(), and nothing in this code
  // checks them against each other. The five killTxt entries follow the order of the HUD's
  // objective rows: people, birds, rings, boats, fish. Keep both orders in step when adding a kind
  // of objective.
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
                             {"HelicoterObj", "/Helicopter"},
                             {"surfaceParticle", "/Player/SurfaceSpray"},
                             {"lblLevelScore", complete + "/LevelScore"},
                             {"lblDamageScore", complete + "/DamageScore"},
                             {"lblTotalScore", complete + "/TotalScore"},
                             {"killTxt", pathList({hud + "/Objectives/PeopleLabel", hud + "/Objectives/BirdLabel",
                                                   hud + "/Objectives/RingLabel", hud + "/Objectives/BoatLabel",
                                                   hud + "/Objectives/FishLabel"})}}));
  const std::string controls = hud + "/Controls";
  // The fun levels go to the fields without a suffix and the hunting levels to those ending in 1.
  // Each set supplies both its group list and its spawn list, so the two must be swapped together
  // or not at all. In the environments array, index 0 is the surface and index 1 the deep sea.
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
  // Uses the same two control objects as the level controller above, so a renamed control has to
  // be changed in both components.
  addComponent(o, component("InputControl", {{"sharkControl", "/Player"},
                                             {"upDownControls", controls + "/UpDownControls"},
                                             {"sprintControl", controls + "/SprintButton"}}));
  // Needed on this object because the pause panel's Restart button calls _OnRestart on pauseScript
  // here, unlike the fail and complete panels, whose Restart goes to GamePlayController.
  addComponent(o, component("pauseScript", {{"pPanel", "/Canvas/PausePanel"}}));
  addComponent(o, component("LevelFailWatch", {{"player", "/Player"}}));
  return o;
}

}  // namespace

// The manager comes first in the list although it names objects added later; this works here
// because it stores only their paths as text.
Json buildLevel1Scene() {
  LevelSet hunting = buildHuntingLevels();
  LevelSet fun = buildFunLevels();
  Json objects = Json::array();
  objects.push_back(gameManager(hunting, fun));
  objects.push_back(audioManager());
  objects.push_back(coinSound());
  objects.push_back(player());
  // The camera starts 10 units behind the shark along z and 3.5 above it: (134, 93, -70) against
  // (134, 89.5, -60). The reference points into the array and may dangle once another object is
  // added, so the fade is attached straight away.
  Json& camera = objects.emplace_back(sharkCameraRig({134, 93, -70}));
  addCameraFade(camera);
  objects.push_back(waterCollider());
  objects.push_back(helicopterRoute());
  objects.push_back(helicopter());
  // The canvas is placed in the array first and extended there, so the extras become part of the
  // stored object and not of a copy.
  addScreenExtras(objects.emplace_back(buildCanvas()));
  // Moved, not copied, since the sets are not needed after this. Their path lists were already
  // written into the manager's components above.
  objects.push_back(std::move(hunting.groups));
  objects.push_back(std::move(hunting.spawnPoints));
  objects.push_back(std::move(fun.groups));
  objects.push_back(std::move(fun.spawnPoints));
  return Json{{"name", "Level1"}, {"objects", std::move(objects)}};
}

}  // namespace levelgen
