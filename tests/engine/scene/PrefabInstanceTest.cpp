/*
 * Loads one scene fixture built from prefab instances and checks that each instance is a separate
 * copy whose references, overrides and added parts stay its own. The fixture loads the scene anew
 * for each test and binds its first four roots by position, so the order of roots in the JSON
 * matters. The tests compare object addresses among the instances and the templates cached by the
 * loader. The last one hands the scene to the engine and clones a template from there.
 */
#include <gtest/gtest.h>

#include "LoaderFixture.h"

using namespace eng;
using scenetest::TestMover;
using scenetest::TestTarget;

namespace {

struct PrefabInstances : scenetest::LoaderFixture {
  // Members initialize in declaration order, so the scene must stay above the references that
  // index its roots.
  std::unique_ptr<Scene> scene = load("scenes/instances.json");
  GameObject& player = *scene->roots()[0];
  GameObject& left = *scene->roots()[1];
  GameObject& right = *scene->roots()[2];
  GameObject& tower = *scene->roots()[3];
};

TEST_F(PrefabInstances, InternalReferencesPointIntoTheirOwnInstance) {
  for (GameObject* turret : {&left, &right}) {
    GameObject* barrel = turret->findChild("Barrel");
    ASSERT_NE(barrel, nullptr);
    auto* mover = turret->getComponent<TestMover>();
    EXPECT_EQ(mover->target.get(), barrel);
    EXPECT_EQ(mover->partner.get(), barrel->getComponent<TestTarget>());
    EXPECT_EQ(mover->onHit.persistent().at(0).target.get(), barrel);
    // References to another prefab keep pointing at its one cached template.
    EXPECT_EQ(mover->ammo.get(), &loader.prefab("prefabs/bolt.json"));
  }
  // Top is a child of the tower with a mover of its own. The outer and the inner mover must both
  // resolve to the same nested Barrel.
  GameObject* topBarrel = tower.findChild("Top/Barrel");
  ASSERT_NE(topBarrel, nullptr);
  EXPECT_EQ(tower.getComponent<TestMover>()->target.get(), topBarrel);
  EXPECT_EQ(tower.findChild("Top")->getComponent<TestMover>()->target.get(), topBarrel);
  EXPECT_EQ(topBarrel->tag(), "TopBarrel");
}

TEST_F(PrefabInstances, OwnKeysAndOverridesApplyToTheInstanceOnly) {
  EXPECT_EQ(left.name(), "LeftTurret");
  EXPECT_EQ(right.name(), "Turret");  // scene instances keep the template's name
  EXPECT_EQ(left.tag(), "Boss");
  EXPECT_EQ(right.tag(), "Enemy");
  EXPECT_EQ(left.transform().localPosition(), Vec3(-5, 0, 0));

  auto* mover = left.getComponent<TestMover>();
  EXPECT_FLOAT_EQ(mover->speed, 9);
  ASSERT_EQ(mover->friends.size(), 2u);
  // One list mixes a scene object outside the instance with a child inside it, and both must
  // resolve.
  EXPECT_EQ(mover->friends[0].get(), &player);
  EXPECT_EQ(mover->friends[1].get(), left.findChild("Barrel"));
  EXPECT_FLOAT_EQ(right.getComponent<TestMover>()->speed, 2);

  GameObject& barrel = *left.findChild("Barrel");
  EXPECT_FALSE(barrel.activeSelf());
  EXPECT_EQ(barrel.transform().localPosition(), Vec3(0, 1, 2));
  EXPECT_FALSE(barrel.getComponent<TestTarget>()->isEnabled());
  EXPECT_TRUE(right.findChild("Barrel")->activeSelf());

  // Components and children given on the entry come after the template's own.
  ASSERT_EQ(left.components().size(), 2u);
  EXPECT_EQ(left.components()[1]->typeName(), "TestTarget");
  // The template has one child, Barrel, so adding Light makes two.
  ASSERT_EQ(left.childCount(), 2u);
  EXPECT_EQ(left.child(1)->name(), "Light");
}

TEST_F(PrefabInstances, TemplateIsCachedOnceUnmountedAndUntouchedByOverrides) {
  const GameObject& tpl = loader.prefab("prefabs/turret.json");
  // A different spelling of the path must reach the same cache entry, hence the comparison of
  // addresses.
  EXPECT_EQ(&loader.prefab("prefabs/./turret.json"), &tpl);
  EXPECT_FALSE(tpl.isMounted());
  EXPECT_EQ(tpl.tag(), "Enemy");
  auto* mover = tpl.getComponent<TestMover>();
  EXPECT_FLOAT_EQ(mover->speed, 2);
  EXPECT_TRUE(mover->friends.empty());
  EXPECT_EQ(mover->target.get(), tpl.findChild("Barrel"));
  EXPECT_TRUE(tpl.findChild("Barrel")->activeSelf());
  EXPECT_EQ(tpl.childCount(), 1u);

  // A second scene load uses the cached template instead of building a new one.
  auto again = load("scenes/instances.json");
  EXPECT_EQ(again->roots()[1]->getComponent<TestMover>()->ammo.get(), &loader.prefab("prefabs/bolt.json"));
  EXPECT_EQ(&loader.prefab("prefabs/turret.json"), &tpl);
}

TEST_F(PrefabInstances, GameCodeCanCopyATemplateReferencedByAField) {
  engine.replaceScene(std::move(scene));
  // Cleared after the scene change, so the created line checked below comes from the clone.
  engine.log().clearCapture();
  auto* mover = engine.activeScene()->find("/LeftTurret")->getComponent<TestMover>();
  GameObject& bolt = engine.instantiate(*mover->ammo);
  EXPECT_EQ(bolt.name(), "Bolt(Clone)");
  EXPECT_FLOAT_EQ(bolt.getComponent<TestMover>()->speed, 20);
  EXPECT_TRUE(engine.log().contains("Bolt(Clone).TestMover.created"));
  EXPECT_FALSE(loader.prefab("prefabs/bolt.json").isMounted());
}

}  // namespace
