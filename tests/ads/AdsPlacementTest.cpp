/*
 * Checks two components that choose which object to show from numbers kept in the preferences.
 * Each helper builds a small object tree in a real engine, reads which object is active and
 * destroys the tree again. Because the preferences live as long as the fixture, a test can set
 * values before a helper runs, or call the helper repeatedly and watch the saved index move on.
 */
#include <gtest/gtest.h>

#include "ads/AdsCounter.h"
#include "ads/AdsShownRandem.h"
#include "ads/AdsTypes.h"
#include "engine/ads/AdsTempDir.h"
#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"

namespace adstest {
namespace {

class AdsPlacementTest : public ::testing::Test {
 protected:
  AdsPlacementTest() {
    engine.log().setStderr(false);
    registerAdsTypes(engine.types());
    prefs = &engine.addSystem(std::make_unique<eng::Prefs>(
        eng::Store::open(dir.path() / "prefs.db", [](const std::string&) {}), engine.log()));
  }

  // An object with an AdsCounter and two children; which child is active after the start.
  int shownChild() {
    // Built detached so that both children are in place before the counter joins the scene and
    // starts.
    auto holder = engine.makeDetached("Counter");
    holder->addChild(engine.makeDetached("Odd"));
    holder->addChild(engine.makeDetached("Even"));
    holder->addComponent<AdsCounter>();
    auto& root = engine.createObject("Root");
    eng::GameObject& counter = root.addChild(std::move(holder));
    engine.frame(0.02);
    bool odd = counter.child(0)->activeSelf(), even = counter.child(1)->activeSelf();
    engine.destroy(root);
    // A further frame after the destroy lets the engine finish removing the tree before the next
    // case builds its own.
    engine.frame(0.02);
    // Exactly one child may be active. Without this check, two active children would pass as child
    // 0 and none as child 1.
    EXPECT_NE(odd, even);
    return odd ? 0 : 1;
  }

  // Creates an AdsShownRandem over four objects; the index of the one it shows.
  int createRotation() {
    auto& root = engine.createObject("Rotation");
    auto holder = engine.makeDetached("Shown");
    auto* shown = holder->addComponent<AdsShownRandem>();
    for (int i = 0; i < 4; ++i) shown->adsObj.push_back(&root.addChild(engine.makeDetached("Ad" + std::to_string(i))));
    root.addChild(std::move(holder));  // created here, with its list in place
    // Read without running a frame: the choice has to be made while the holder is being added.
    int active = -1, count = 0;
    for (int i = 0; i < 4; ++i) {
      if (!shown->adsObj[i]->activeSelf()) continue;
      active = i;
      ++count;
    }
    EXPECT_EQ(count, 1);
    engine.destroy(root);
    engine.frame(0.02);
    return active;
  }

  // Declared before the engine, so the folder outlives the engine and the preferences database
  // opened in it.
  TempDir dir;
  eng::Engine engine;
  eng::Prefs* prefs;
};

TEST_F(AdsPlacementTest, TheCounterShowsChildZeroOnOddLevelsAndChildOneOtherwise) {
  struct Case {
    int hunting, fun, hLevel, fLevel, child;
  };
  // The two level numbers mostly differ in parity, which shows which one was read: hunting with
  // hLevel 7 and fLevel 2 gives child 0, so the 7 decided. With neither mode on, child 1 shows
  // even though both levels are odd.
  for (Case c :
       {Case{1, 0, 7, 2, 0}, Case{1, 0, 8, 1, 1}, Case{0, 1, 4, 3, 0}, Case{0, 1, 1, 6, 1}, Case{0, 0, 7, 7, 1}}) {
    SCOPED_TRACE(std::to_string(c.hunting) + std::to_string(c.fun) + " " + std::to_string(c.hLevel));
    prefs->setInt("huntingMode", c.hunting);
    prefs->setInt("funMode", c.fun);
    prefs->setInt("hLevelSelection", c.hLevel);
    prefs->setInt("fLevelSelection", c.fLevel);
    EXPECT_EQ(shownChild(), c.child);
  }
}

TEST_F(AdsPlacementTest, FiveCreationsOnAFreshInstallShowZeroToThreeThenZero) {
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) shown.push_back(createRotation());
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0}));
  // The saved number is the index for the next creation: the fifth one showed 0 and left 1 behind.
  EXPECT_EQ(prefs->getInt("AdsCounter", -1), 1);
}

TEST_F(AdsPlacementTest, ASavedIndexOutsideTheRotationStartsItOver) {
  // Valid indices are 0 to 3, so 4 is the first one past the end; -1 and 1 << 30 cover negative
  // and very large values. Each must show object 0 and save 1, as a fresh install does.
  for (int saved : {4, 7, -1, 1 << 30}) {
    SCOPED_TRACE(saved);
    prefs->setInt("AdsCounter", saved);
    EXPECT_EQ(createRotation(), 0);
    EXPECT_EQ(prefs->getInt("AdsCounter", -1), 1);
  }
}

}  // namespace
}  // namespace adstest
