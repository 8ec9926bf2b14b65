/*
 * Loads scene files through SceneLoader and checks that the animation data in them works once
 * mounted, or is refused with the JSON path of the mistake. The valid scene plays an Animator and
 * a LegacyAnimation side by side in the same frames.
 */
#include "AnimFixture.h"
#include "engine/scene/SceneLoader.h"

using namespace eng;
using animtest::AnimFixture;
using animtest::EventProbe;

namespace {

struct SceneDataTest : AnimFixture {
  SceneLoader loader{engine, SHARK_TEST_DIR "/engine/anim/fixtures"};

  void mount(const std::string& file) { engine.replaceScene(loader.load({file, file}, -1)); }
};

TEST_F(SceneDataTest, LoadedGraphAndClipsPlayOnTheirObjects) {
  mount("scenes/shark_anim.json");
  GameObject& shark = *engine.findByName("Shark");
  GameObject& panel = *engine.findByName("Panel");
  auto& anim = *shark.getComponent<Animator>();
  auto& probe = *shark.getComponent<EventProbe>();

  frames(10);  // 0.2 s of the tail wag: -10 -> 10 over 0.5 s, so -2
  // Euler angles are read back as positive values here, so -2 appears as 358.
  EXPECT_NEAR(shark.findChild("Tail")->transform().localEulerAngles().y, 358, 1e-3f);
  EXPECT_NEAR(panel.transform().localPosition().x, -60, 1e-3f);

  anim.setTrigger("isAttackingTrigger");
  // Long enough for the attack to raise both events and return to Swim, and for the panel to
  // finish its slide at 0.
  frames(40);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"AttackEvent", "DisableAttack"}));
  EXPECT_TRUE(anim.isInState("Swim"));
  EXPECT_EQ(panel.transform().localPosition().x, 0);
  EXPECT_EQ(panel.getComponent<LegacyAnimation>()->lastState()->name(), "SlideIn");
}

TEST_F(SceneDataTest, BadGraphIsRejectedByTheLoaderWithItsPath) {
  try {
    loader.load({"bad", "scenes/bad_transition.json"}, -1);
    // Reached only if load() does not throw; without it an accepted bad graph would pass
    // unnoticed.
    FAIL() << "loaded a transition to a missing state";
  } catch (const SceneLoadError& e) {
    EXPECT_NE(std::string(e.what()).find(
                  "/objects/0/components/0/fields/controller/transitions/0/to: no state is named \"Atack\""),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
