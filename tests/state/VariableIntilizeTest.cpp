/*
 * Checks that starting the first-run scene creates missing settings keys, leaves existing ones
 * alone and sets the time scale back to 1. Each test prepares the store or the clock if it needs
 * to, loads the scene, steps frames so that its components start, and reads the result.
 */
#include "StateFixture.h"

namespace {

using VariableIntilizeTest = StateFixture;

TEST_F(VariableIntilizeTest, FirstRunCreatesTheBasicKeysWithTheirTypes) {
  load("first_run.json");
  frames(1);
  EXPECT_FLOAT_EQ(prefs_->getFloat("Cash"), 500.f);
  EXPECT_EQ(prefs_->getString("RateUs"), "no");
  struct Row {
    const char* key;
    int value;
  };
  for (Row r : {Row{"currentLevel", 1}, Row{"completed", 1}, Row{"Gun4", 0}, Row{"Gun5", 0}, Row{"tutorial", 0},
                Row{"huntingMode", 0}, Row{"funMode", 0}, Row{"freeMode", 0}, Row{"hLevelSelection", 1},
                Row{"hLevelComplete", 1}, Row{"fLevelSelection", 0}, Row{"fLevelComplete", 1}}) {
    EXPECT_TRUE(prefs_->has(r.key)) << r.key;
    // The fallback of -99 matches no expected value, so a key that cannot be read as an integer
    // does not pass for a real 0.
    EXPECT_EQ(prefs_->getInt(r.key, -99), r.value) << r.key;
  }
  EXPECT_FALSE(prefs_->has("cash")) << "the wallet key is not a first-run key";
  EXPECT_EQ(prefs_->getInt("cash", 100), 100);
}

TEST_F(VariableIntilizeTest, ExistingKeysKeepTheirValuesAcrossRuns) {
  prefs_->setInt("hLevelComplete", 5);
  prefs_->setString("RateUs", "yes");
  prefs_->setInt("huntingMode", 1);
  load("first_run.json");
  frames(1);
  // The second run opens the same folder, so it meets both the values set above and the keys the
  // first run created.
  closeEngine();
  openEngine();
  load("first_run.json");
  frames(1);
  EXPECT_EQ(prefs_->getInt("hLevelComplete"), 5);
  EXPECT_EQ(prefs_->getString("RateUs"), "yes");
  EXPECT_EQ(prefs_->getInt("huntingMode"), 1);
  EXPECT_EQ(prefs_->getInt("fLevelSelection", -1), 0);
}

TEST_F(VariableIntilizeTest, StartingSetsTheTimeScaleBackToOne) {
  engine_->time().setTimeScale(0);
  load("first_run.json");
  frames(2);
  EXPECT_DOUBLE_EQ(engine_->time().timeScale(), 1.0);
}

}  // namespace
