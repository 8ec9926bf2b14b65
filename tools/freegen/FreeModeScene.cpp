#include "FreeModeScene.h"

#include <string>

#include "FreeCanvas.h"
#include "FreePrey.h"
#include "FreeScenery.h"

namespace freegen {
namespace {

using levelgen::addChild;
using levelgen::addComponent;
using levelgen::component;
using levelgen::loopingSource;
using levelgen::object;
using levelgen::pathList;
using levelgen::sharkCameraRig;

// The controller copies the environment in when it is created; InputControl on the same object is the
// bridge the on-screen controls talk to.
Json freeModeController() {
  Json o = object(std::string(kScriptPath).substr(1));
  addComponent(o, component("FreeModeScript", {{"Enviroments", {{"prefab", "prefabs/free_mode_environment.json"}}},
                                               {"mainPanel", kHudPath},
                                               {"pausePane", kPausePath}}));
  addComponent(o, component("InputControl", {{"sharkControl", "/Player"}}));
  addComponent(o, component("pauseScript", {{"pPanel", kPausePath}}));
  return o;
}

// Just under the surface, facing the beach with the swimmers and birds ahead. Free mode roams the whole
// depth, so the surface holder is off and the water ceiling keeps the shark in the sea.
Json player() {
  Json shark = levelgen::playerShark({303, 89.5f, -60});
  shark["overrides"][""]["components"]["SetYPostionScript"]["enabled"] = false;
  return shark;
}

// The environment's water plane lies at y 90 once FreeModeScript has copied it in.
Json waterCeiling() { return levelgen::waterCeiling("WaterCeiling", {303, 0, 0}, 90, 800, true); }

// Free mode has no level end, so only the clips of clicks and kills are set.
Json audioManager() {
  Json o = object("AudioManager");
  addComponent(o, component("AudioSource", {{"playOnEnable", false}}));
  addComponent(o, component("AudioManager",
                            {{"adSource", pathList({"/AudioManager", "/AudioManager/Music", "/AudioManager/Ambience"})},
                             {"ButtonClick", "ButtonClick"},
                             {"ButtonClick1", "ButtonClick1"},
                             {"bottleBreak", "bottleBreak"},
                             {"enemyDiedSound", "enemyDiedSound"},
                             {"splashSound", "splashSound"},
                             {"birdDiedClip", "birdDiedClip"},
                             {"femaleDieClip", Json::array({"femaleDie1", "femaleDie2", "femaleDie3"})},
                             {"maleDieClip", Json::array({"maleDie1", "maleDie2", "maleDie3"})}}));
  // Nothing in free mode starts the music later, so music and ambience play from the start.
  addChild(o, loopingSource("Music", "bgMusic", true));
  addChild(o, loopingSource("Ambience", "underwaterAmbience", true));
  return o;
}

}  // namespace

Json buildFreeModeScene() {
  Json objects = Json::array();
  objects.push_back(freeModeController());
  objects.push_back(audioManager());
  objects.push_back(player());
  objects.push_back(waterCeiling());
  objects.push_back(sharkCameraRig({303, 93, -70}));
  objects.push_back(buildFreeCanvas());
  objects.push_back(buildPrey());
  objects.push_back(buildScenery());
  return Json{{"name", "FreeMode"}, {"objects", std::move(objects)}};
}

}  // namespace freegen
