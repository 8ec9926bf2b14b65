// The score pop-up that prey and pick-ups show and fill hides itself again.
#include "GamePlayFixture.h"

namespace gameplaytest {
namespace {

class ScorePopup : public GamePlayFixture {
 protected:
  // What prey and pick-ups do with the mission controller's pop-up.
  void show(const std::string& score) {
    eng::GameObject& popup = *controller().scoreTxt;
    popup.setActive(true);
    popup.getComponent<eng::Text>()->setText(score);
  }
  bool shown() const { return controller().scoreTxt->activeSelf(); }
};

TEST_F(ScorePopup, HidesAboutOneSecondAfterEachActivation) {
  play(Mode::Hunting, 1);
  ASSERT_FALSE(shown());
  show("+100");
  seconds(0.98);
  EXPECT_TRUE(shown());
  EXPECT_EQ(controller().scoreTxt->getComponent<eng::Text>()->text(), "+100");
  seconds(0.04);
  EXPECT_FALSE(shown());

  show("+20");
  seconds(1.1);
  EXPECT_FALSE(shown()) << "a second showing hides again";
}

TEST_F(ScorePopup, ShownAgainAfterBeingHiddenEarlyItStaysItsFullSecond) {
  play(Mode::Hunting, 1);
  show("+15");
  seconds(0.6);
  controller().scoreTxt->setActive(false);  // its panel went away, say
  show("+10");
  seconds(0.6);
  EXPECT_TRUE(shown()) << "the hide left over from the first showing must not cut this one short";
  seconds(0.5);
  EXPECT_FALSE(shown());
}

TEST_F(ScorePopup, WaitsWhileTheGameIsFrozen) {
  play(Mode::Hunting, 1);
  show("+100");
  engine_->time().setTimeScale(0);
  seconds(3);
  EXPECT_TRUE(shown());
  engine_->time().setTimeScale(1);
  seconds(1.1);
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace gameplaytest
