#include <gtest/gtest.h>

#include "LoaderFixture.h"

using namespace eng;
using scenetest::TestMover;

namespace {

struct FailedLoad : scenetest::LoaderFixture {
  void SetUp() override {
    engine.scenes().setBuildList({{"Harbour", "scenes/harbour.json"}});
    loader.install(engine.scenes());
    engine.scenes().loadNow("Harbour");
    // Templates the bad file uses stay cached after a failed load; load them first so counts compare.
    loader.prefab("prefabs/turret.json");
    engine.log().clearCapture();
  }
};

TEST_F(FailedLoad, LeavesTheActiveSceneAndNoObjectOfTheFileBehind) {
  Scene* before = engine.activeScene();
  int moversBefore = TestMover::live;
  // The dangling reference is found only after every object of the file, a prefab instance included, was built.
  engine.scenes().load("bad/dangling_ref.json");
  engine.frame(0.02);
  EXPECT_EQ(engine.activeScene(), before);
  EXPECT_EQ(engine.activeScene()->name(), "Harbour");
  EXPECT_NE(engine.findByName("Player"), nullptr);
  EXPECT_EQ(engine.findByName("Camera"), nullptr);
  EXPECT_EQ(TestMover::live, moversBefore);
  EXPECT_TRUE(engine.log().contains(
      "bad/dangling_ref.json: /objects/2/components/0/fields/friends/1: no object at \"/Player/Tail\""));
  EXPECT_FALSE(engine.log().contains(".created"));

  EXPECT_THROW(engine.scenes().loadNow("bad/dangling_ref.json"), SceneLoadError);
  EXPECT_EQ(engine.activeScene(), before);
  EXPECT_EQ(TestMover::live, moversBefore);
}

}  // namespace
