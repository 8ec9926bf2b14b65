/*
 * Checks that world positions, rotations and scales stay right when something higher in a parent
 * chain changes. World values are kept after a read, so the tests read the hand first, change an
 * object, then read again; a stale value would show as a wrong position. The same read also rearms
 * the change notice: a watcher is told once, then hears no more until the object is read again.
 */
#include <functional>
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/TransformWatcher.h"

using namespace eng;

namespace {

struct CountingWatcher : TransformWatcher {
  int heard = 0;
  void transformMoved() override { ++heard; }
};

::testing::AssertionResult near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  // Compares by distance, not per component. A NaN makes the comparison false and so fails.
  if (glm::length(a - b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

// A chain Root > Arm > Hand, the hand read once so that every world value is kept before the change
// under test.
struct Chain {
  // Must stay above the three references, which are initialised from it in order of declaration.
  Engine engine;
  GameObject& root = engine.createObject("Root");
  GameObject& arm = engine.createObject("Arm");
  GameObject& hand = engine.createObject("Hand");

  Chain() {
    engine.log().setStderr(false);
    arm.setParent(&root);
    hand.setParent(&arm);
    arm.transform().setLocalPosition({0, 0, 2});
    hand.transform().setLocalPosition({1, 0, 0});
    // With no turn or scale the hand is at (0, 0, 2) + (1, 0, 0) = (1, 0, 2), the start for the
    // cases below. Without this read there would be no kept value to go stale.
    hand.transform().position();
  }
};

struct TransformTest : ::testing::Test, Chain {
  Transform& t(GameObject& o) { return o.transform(); }
};

TEST(TransformCacheTest, KeptWorldValuesFollowEveryKindOfChangeAbove) {
  struct Case {
    const char* what;
    std::function<void(Chain&)> change;
    Vec3 handPosition;
  };
  const Case cases[] = {
      {"root moved",
       [](Chain& c) {
         c.root.transform().setPosition({5, 0, 0});
       },
       {6, 0, 2}},
      {"root turned",
       [](Chain& c) {
         // A quarter turn about Y takes +Z to +X and +X to -Z, so (1, 0, 2) becomes (2, 0, -1).
         c.root.transform().setRotation(fromEuler({0, 90, 0}));
       },
       {2, 0, -1}},
      {"root scaled",
       [](Chain& c) {
         c.root.transform().setLocalScale({2, 2, 2});
       },
       {2, 0, 4}},
      {"arm moved in its own space",
       [](Chain& c) {
         c.arm.transform().translate({0, 3, 0});
       },
       {1, 3, 2}},
      {"hand moved to the root, keeping its local pose", [](Chain& c) { c.hand.setParent(&c.root, false); }, {1, 0, 0}},
      {"arm made a root after the root moved, then the old root moved back",
       [](Chain& c) {
         c.root.transform().setPosition({5, 0, 0});
         c.hand.transform().position();
         // Leaving the parent keeps the world pose, so the arm stays at (5, 0, 2) and the hand at
         // (6, 0, 2). Moving the old root afterwards must no longer reach them.
         c.arm.setParent(nullptr);
         c.root.transform().setPosition({0, 0, 0});
       },
       {6, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so one change can't leak into the next.
    Chain chain;
    c.change(chain);
    const Transform& hand = chain.hand.transform();
    EXPECT_TRUE(near(hand.position(), c.handPosition));
    EXPECT_TRUE(near(hand.transformPoint({0, 0, 0}), c.handPosition));
    EXPECT_TRUE(near(hand.inverseTransformPoint(c.handPosition), {0, 0, 0}));
  }
}

TEST_F(TransformTest, ChildWorldValuesMatchTheChainWorkedOutByHand) {
  t(root).setPositionAndRotation({3, 1, -2}, fromEuler({10, 40, 0}));
  t(root).setLocalScale({1, 2, 1});
  t(arm).setLocalRotation(fromEuler({0, 0, 30}));
  // Parent on the left: the hand's local matrix applies first and the root's last. Column 3 holds
  // the resulting translation.
  const Mat4 chain = t(root).localMatrix() * t(arm).localMatrix() * t(hand).localMatrix();
  EXPECT_TRUE(near(t(hand).position(), Vec3(chain[3])));
  EXPECT_LT(angle(t(hand).rotation(), t(root).localRotation() * t(arm).localRotation()), 1e-3f);
  // The expected scale is the product of the local scales, untouched by the arm's 30 degree roll.
  // Lengths measured along the turned axes would differ from (1, 2, 1).
  EXPECT_TRUE(near(t(hand).lossyScale(), {1, 2, 1}));
  // Writing a world pose below a turned, stretched parent reads back the same.
  t(hand).setPosition({-4, 7, 9});
  EXPECT_TRUE(near(t(hand).position(), {-4, 7, 9}, 1e-3f));
}

TEST_F(TransformTest, ChangeCountMovesWithTheWorldPoseOnly) {
  const uint32_t start = t(hand).changeCount();
  EXPECT_EQ(t(hand).changeCount(), start) << "reading changes nothing";
  // The root's scale is already 1, so even writing an equal value counts as a change.
  t(root).setLocalScale({1, 1, 1});
  EXPECT_NE(t(hand).changeCount(), start) << "a parent's change is the child's too";
  const uint32_t afterScale = t(hand).changeCount();
  hand.setParent(&root);
  EXPECT_NE(t(hand).changeCount(), afterScale) << "a new parent";
  const uint32_t rootCount = t(root).changeCount();
  t(hand).setLocalPosition({0, 5, 0});
  EXPECT_EQ(t(root).changeCount(), rootCount) << "a child's move is not its parent's";
}

TEST_F(TransformTest, AWatcherHearsTheFirstChangeAfterEachRead) {
  CountingWatcher watcher;
  t(hand).setWatcher(&watcher);
  t(root).setPosition({1, 0, 0});
  t(arm).setPosition({2, 0, 0});
  t(hand).setLocalPosition({3, 0, 0});
  EXPECT_EQ(watcher.heard, 1) << "changes pile up until the hand is read";
  // Asking for the count is a read as well, so the next change is announced again.
  t(hand).changeCount();
  t(arm).setLocalRotation(fromEuler({0, 90, 0}));
  EXPECT_EQ(watcher.heard, 2);
  t(hand).setWatcher(nullptr);
  // Rearms the notice, so that the silence after the next move can only come from the watcher
  // being removed.
  t(hand).position();
  t(root).setPosition({0, 0, 0});
  EXPECT_EQ(watcher.heard, 2);
}

}  // namespace
