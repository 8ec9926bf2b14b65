/*
 * Drives LevelController through whole scene loads: the mode and level go into the preferences,
 * the scene is mounted, and the outcome is read back from the objects. The preferences must come
 * first, because the environment and HUD are already set up before any frame has run. Checks
 * follow in stages, since creation, the first frame and a half-second delay each bring their own
 * changes. The intro tests go on to the mission controller's OKButton, which leads to the HUD
 * either through a level's cut camera or at once.
 */
#include <optional>

#include "HeadlessWorld.h"
#include "mission/GamePlayController.h"
#include "shark/SetYPostionScript.h"
#include "world/LevelController.h"

namespace {

using worldtest::nearVec;

enum class Mode { Hunting, Fun };

struct LevelControllerTest : worldtest::HeadlessWorld {
  // Writes the mode keys as the mode panel does and loads the gameplay scene; nothing has run a frame.
  void play(Mode mode, int level) {
    prefs->setInt("huntingMode", mode == Mode::Hunting);
    prefs->setInt("funMode", mode == Mode::Fun);
    prefs->setInt("freeMode", 0);
    // Each mode has its own level key, so choosing hunting level 12 leaves the fun selection
    // untouched.
    prefs->setInt(mode == Mode::Hunting ? "hLevelSelection" : "fLevelSelection", level);
    mountFixture("level_setup.json");
  }
  LevelController& controller() { return get<LevelController>("LevelSetUp"); }
  // Gathers the copies of both kinds, so a size of 1 also shows that the other environment was not
  // created alongside.
  std::vector<eng::GameObject*> environments() {
    auto out = rootsNamed("SurfaceEnvironment(Clone)");
    for (eng::GameObject* deep : rootsNamed("DeepSeaEnvironment(Clone)")) out.push_back(deep);
    return out;
  }
  // The order is joystick, up/down buttons, surface buttons; the hud entries of the cases below
  // rely on it.
  std::vector<bool> hud() {
    return {active("Canvas/Joystick"), active("Canvas/UpDownButtons"), active("Canvas/SurfaceButtons")};
  }
  eng::GameObject& cutCamera(const std::string& group) { return object("Levels/" + group + "/CutCamera"); }
  bool ringChainOn() { return object("RingChain").componentOfType("RingCalaculate")->isEnabled(); }
};

TEST_F(LevelControllerTest, EachLevelGetsItsEnvironmentHudWaterMusicGroupAndSpawnPoint) {
  struct Case {
    Mode mode;
    int level;
    const char* environment;
    eng::Vec3 at;
    std::vector<bool> hud;  // the surface HUD of fun levels leaves entry 2 as the scene has it
    bool deep;
    const char* group;
  };
  // The cases sit on both sides of each mode's change of environment: hunting goes from surface at
  // 12 to deep sea at 13, fun from deep sea at 8 to surface at 9.
  const Case cases[] = {
      {Mode::Hunting, 12, "SurfaceEnvironment(Clone)", {134, 89, 0}, {false, false, true}, false, "H12"},
      {Mode::Hunting, 13, "DeepSeaEnvironment(Clone)", {303, 96, 0}, {true, true, false}, true, "H13"},
      {Mode::Fun, 8, "DeepSeaEnvironment(Clone)", {303, 96, 0}, {true, true, false}, true, "F8"},
      {Mode::Fun, 9, "SurfaceEnvironment(Clone)", {134, 89, 0}, {false, true, false}, false, "F9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode == Mode::Hunting ? "hunting " : "fun ") + std::to_string(c.level));
    // Both values are deliberately wrong before the load, so the later checks for a scale of 1 and
    // an inactive trail pass only if loading the level resets them.
    engine.time().setTimeScale(0.5);
    Constant::isTrailActive = true;
    play(c.mode, c.level);

    // At creation: the environment copy, the HUD controls, the water collider and the surface holder.
    auto copies = environments();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->name(), c.environment);
    EXPECT_EQ(copies[0]->parent(), nullptr);
    EXPECT_TRUE(nearVec(copies[0]->transform().position(), c.at));
    EXPECT_NEAR(eng::angle(copies[0]->transform().rotation(), eng::kIdentityQuat), 0, 1e-3f);
    EXPECT_EQ(hud(), c.hud);
    EXPECT_EQ(active("WaterCollider"), c.deep);
    // The water collider and this script are opposites: deep levels have the collider on and the
    // script off, surface levels the reverse.
    EXPECT_EQ(get<SetYPostionScript>("Player").isEnabled(), !c.deep);
    EXPECT_DOUBLE_EQ(engine.time().timeScale(), 1);
    EXPECT_FALSE(Constant::isTrailActive);

    frames(1);
    // At start: only the level's group, the shark on its spawn point, markers on the player, briefing up.
    for (const char* g : {"H12", "H13", "H14", "F8", "F9"})
      EXPECT_EQ(active(std::string("Levels/") + g), g == std::string(c.group)) << g;
    EXPECT_EQ(controller().tempLevelNo, c.level);
    const eng::GameObject& spawn = object(std::string("SpawnPoints/") + c.group);
    eng::Vec3 expected = spawn.transform().position();
    EXPECT_TRUE(nearVec(position("Player"), expected, 0.05f));
    EXPECT_NEAR(eng::angle(object("Player").transform().rotation(), spawn.transform().rotation()), 0, 0.5f);
    // Compares addresses, so the markers must refer to this scene's own camera and player and not
    // to objects of the previous pass.
    EXPECT_EQ(markers->playerCamera(), &get<eng::Camera>("Main Camera"));
    EXPECT_EQ(markers->player(), &object("Player"));
    EXPECT_TRUE(active("Canvas/ObjectivePanel"));

    // Music and ambience are switched 0.5 s after creation; start each the wrong way round to see it.
    object("Sound/Music").setActive(c.deep);
    object("Sound/Ambience").setActive(!c.deep);
    // One frame has already run, so these 23 make 24 steps of 0.02 s, or 0.48 s. The single frame
    // after them reaches 0.5 s, where the switch is due.
    frames(23);
    EXPECT_EQ(active("Sound/Music"), c.deep) << "not yet at 0.48 s";
    frames(1);
    EXPECT_EQ(active("Sound/Music"), !c.deep);
    EXPECT_EQ(active("Sound/Ambience"), c.deep);

    controller().OnHideLevels();
    EXPECT_FALSE(active(std::string("Levels/") + c.group));
  }
}

TEST_F(LevelControllerTest, FunSurfaceLeavesTheThirdHudControlAsTheSceneHasIt) {
  // Set up by hand because play() would mount the fixture unchanged, and this test needs an edited
  // copy of its text.
  prefs->setInt("huntingMode", 0);
  prefs->setInt("funMode", 1);
  prefs->setInt("fLevelSelection", 9);
  std::string scene = fixtureText("level_setup.json");
  const std::string off = R"({ "name": "SurfaceButtons", "active": false })";
  // Stops the test if the fixture no longer contains this exact text; replace() would otherwise
  // throw on npos.
  ASSERT_NE(scene.find(off), std::string::npos);
  scene.replace(scene.find(off), off.size(), R"({ "name": "SurfaceButtons", "active": true })");
  mountSceneText(scene);
  // The first two entries match the ordinary fun level 9, and only the third follows the edited
  // scene. A controller that switched the surface buttons off itself would give false there.
  EXPECT_EQ(hud(), (std::vector<bool>{false, true, true}));
}

TEST_F(LevelControllerTest, ASelectionOutsideTheTablesPlaysTheNearestLevel) {
  play(Mode::Hunting, 25);
  frames(1);
  // 25 is brought down to 20, the nearest level. The fixture has no group for 20, hence every
  // listed group stays off, yet the surface environment is still created.
  EXPECT_EQ(controller().tempLevelNo, 20);
  EXPECT_EQ(rootsNamed("SurfaceEnvironment(Clone)").size(), 1u);
  for (const char* g : {"H12", "H13", "H14", "F8", "F9"}) EXPECT_FALSE(active(std::string("Levels/") + g)) << g;
  EXPECT_TRUE(nearVec(position("Player"), {0, 90, 0}, 1e-3f)) << "no spawn point for level 20: left where it was";
}

TEST_F(LevelControllerTest, TheIntroKeepsMarkersAndRingChainOffUntilItHandsOverToTheHud) {
  struct Case {
    int level;
    int framesOfIntro;  // frames after OK until the HUD shows
  };
  // Level 13 hands over on the first frame after OK. Level 14 must stay without a HUD for 14
  // frames and show it on the 15th, 0.3 s after OK.
  for (Case c : {Case{13, 1}, Case{14, 15}}) {
    SCOPED_TRACE(c.level);
    play(Mode::Hunting, c.level);
    const std::string group = "H" + std::to_string(c.level);
    EXPECT_FALSE(markers->isEnabled()) << "off from the creation of the level groups";
    EXPECT_FALSE(ringChainOn());
    EXPECT_FALSE(cutCamera(group).activeSelf());
    frames(3);
    EXPECT_FALSE(active("Canvas/MainPanel")) << "the mission controller hides the HUD at start";

    // No frame runs between the button and the next two checks, so the camera must come on and the
    // briefing must close within the call itself.
    GamePlayController::Instance->OKButton();
    EXPECT_TRUE(active("Levels/" + group + "/CutCamera"));
    EXPECT_FALSE(active("Canvas/ObjectivePanel"));
    // Covers the frames before the handover: none for level 13, 14 for level 14. The frames() call
    // after the loop is the one in which the HUD has to appear.
    for (int i = 1; i < c.framesOfIntro; ++i) {
      frames();
      ASSERT_FALSE(active("Canvas/MainPanel")) << "frame " << i;
      ASSERT_FALSE(markers->isEnabled());
    }
    frames();
    EXPECT_TRUE(active("Canvas/MainPanel"));
    EXPECT_FALSE(cutCamera(group).activeSelf());
    EXPECT_TRUE(markers->isEnabled());
    EXPECT_TRUE(ringChainOn());
  }
}

TEST_F(LevelControllerTest, ALevelWithoutAnIntroGoesStraightToTheHud) {
  play(Mode::Hunting, 12);
  frames(3);
  ASSERT_FALSE(active("Canvas/MainPanel"));
  // Without a cut camera to wait for, the HUD, markers and ring chain must all be on when the call
  // returns, before another frame runs.
  GamePlayController::Instance->OKButton();
  EXPECT_TRUE(active("Canvas/MainPanel"));
  EXPECT_TRUE(markers->isEnabled());
  EXPECT_TRUE(ringChainOn());
}

}  // namespace
