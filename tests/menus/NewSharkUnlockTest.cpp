/*
 * Plays Level1 to a win and checks the panel that offers a new shark for a rewarded video: when it
 * appears, what it grants and how it hands over to the score tally. The stored index RewardShark
 * picks the offer, and index n stands for shark n + 1. A completed video grants that shark and
 * closing the panel grants nothing, yet both move the index on by one. The panel listens to a
 * static reward event, so the tests also check that it unsubscribes.
 */
#include <gtest/gtest.h>

#include "LoadingFixture.h"
#include "menus/NewSharkUnlock.h"

namespace loadingtest {
namespace {

constexpr const char* kPanel = "/Canvas/VictoryPanel/NewSharkPanel";

class NewSharkUnlockTest : public LoadingFixture {
 protected:
  void SetUp() override {
    LoadingFixture::SetUp();
    prefs_->setString("RateUs", "yes");  // straight from the panel to the tally
  }

  // Plays the level to its win and runs the victory sequence until the new-shark panel's turn.
  void win(bool hunting, int level) {
    prefs_->setInt("huntingMode", hunting);
    prefs_->setInt("funMode", !hunting);
    prefs_->setInt(hunting ? "hLevelSelection" : "fLevelSelection", level);
    load("Level1");
    frames(1);
    meetEveryTarget();
    // Just over seven seconds ends the run when the panel has opened but its offer has not; tests
    // that press the offer's buttons run two more frames first.
    seconds(7.02);
  }
  NewSharkUnlock& panel() const { return component<NewSharkUnlock>(kPanel); }
  bool picture(int n) const { return active(std::string(kPanel) + "/Pictures/Shark" + std::to_string(n)); }
  // Reads the picture's own flag, so the choice of picture can be checked while the Success panel
  // around it is still closed.
  bool successPicture(int n) const {
    return object(std::string(kPanel) + "/Success/Frame/Pictures/Won" + std::to_string(n)).activeSelf();
  }
  // The mission end has gone on to the score tally.
  bool handedOver() const { return active("/Canvas/CompletePanel") && !active("/Canvas/VictoryPanel"); }
  // Lets a rewarded video play out; the headless network closes it at the end.
  void watchVideo() { seconds(ads_->config().headlessCloseSeconds + 0.1); }
  // The event is static and outlives the scene, so a subscription left behind would reach a panel
  // that is gone.
  size_t subscribers() const { return _AdsManager::_rewardedAdReward.subscriberCount(); }
};

TEST_F(NewSharkUnlockTest, WithoutAnOfferThePanelHandsOverAtOnce) {
  struct Case {
    const char* why;
    bool hunting;
    int level;
    int rewardShark;  // 0: no key yet
  };
  // Each case fails one condition for an offer: the level, the mode or the index. In the fun case
  // both level keys hold 5, which would earn an offer in hunting mode, so the mode alone decides.
  const Case cases[] = {
      {"hunting level 4", true, 4, 0},
      {"hunting level 11", true, 11, 3},
      {"fun level 5 after hunting level 5: fun-mode wins offer no reward shark", false, 5, 2},
      {"past the last reward shark", true, 10, NewSharkUnlock::kLastRewardShark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Settings outlive a case, so the store is emptied; that also drops the RateUs answer from
    // SetUp, which is why it is written again.
    prefs_->store().removeAll();
    prefs_->setString("RateUs", "yes");
    if (c.rewardShark) prefs_->setInt("RewardShark", c.rewardShark);
    prefs_->setInt("hLevelSelection", c.level);  // in fun mode: the hunting level chosen last
    win(c.hunting, c.level);
    ASSERT_TRUE(active("/Canvas/CompletePanel"));
    EXPECT_FALSE(active("/Canvas/VictoryPanel"));
    EXPECT_FALSE(active(kPanel));
    EXPECT_EQ(getInt("RewardShark"), c.rewardShark ? c.rewardShark : 1) << "created as 1, never advanced";
    EXPECT_FALSE(loggedStart("Shark Inde")) << "no offer";
    EXPECT_EQ(adsCount(eng::AdsVerb::Show, eng::AdFormat::Rewarded), 0u);
    EXPECT_EQ(subscribers(), 0u);
  }
}

TEST_F(NewSharkUnlockTest, AfterLevel5TheOfferShowsAndACompletedVideoGrantsTheSharkOnce) {
  win(true, 5);
  ASSERT_TRUE(active(kPanel));
  EXPECT_EQ(getInt("RewardShark"), 1) << "created as 1";
  EXPECT_TRUE(logged("Shark Inde ========>1"));
  EXPECT_EQ(panel().rewardeIndex, 1);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(picture(n), n == 2) << "entry 1 pictures shark 2; shark " << n;
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(successPicture(n), n == 2) << "shark " << n;
  EXPECT_FALSE(active(std::string(kPanel) + "/Offer")) << "the offer comes up two frames later";
  frames(2);
  EXPECT_TRUE(active(std::string(kPanel) + "/Offer"));
  EXPECT_FALSE(active(std::string(kPanel) + "/Starting"));
  EXPECT_FALSE(active("/Canvas/CompletePanel")) << "the offer waits for an answer";

  ASSERT_TRUE(click(std::string(kPanel) + "/Offer/Watch"));
  EXPECT_EQ(plays("click"), 1u);
  // From index 1 the reward marks SharkId_2 as owned, selects shark 2 through SharkNumber and
  // moves the index to 2.
  watchVideo();
  EXPECT_TRUE(logged("Reward Id===1"));
  EXPECT_EQ(getInt("SharkId_2"), 1);
  EXPECT_EQ(getInt("SharkNumber"), 2);
  EXPECT_EQ(getInt("RewardShark"), 2);
  EXPECT_EQ(panel().rewardeIndex, 2);
  EXPECT_TRUE(active(std::string(kPanel) + "/Success"));

  // Both ways of ending an offer are tried again after the grant. If either still acted, the index
  // would reach 3, and the reward would also give away shark 3.
  _AdsManager::_rewardedAdReward.raise();                    // a second reward for the same offer
  ASSERT_TRUE(click(std::string(kPanel) + "/Offer/Close"));  // and the close button under the success panel
  EXPECT_EQ(getInt("SharkId_3"), 0);
  EXPECT_EQ(getInt("SharkNumber"), 2);
  EXPECT_EQ(getInt("RewardShark"), 2) << "one offer, one step";
  EXPECT_TRUE(handedOver());
  EXPECT_EQ(subscribers(), 0u);
}

TEST_F(NewSharkUnlockTest, TheSuccessPanelsButtonHandsOver) {
  win(true, 5);
  frames(2);
  ASSERT_TRUE(click(std::string(kPanel) + "/Offer/Watch"));
  watchVideo();
  ASSERT_TRUE(active(std::string(kPanel) + "/Success"));
  EXPECT_FALSE(active("/Canvas/CompletePanel"));
  ASSERT_TRUE(click(std::string(kPanel) + "/Success/OK"));
  EXPECT_TRUE(handedOver());
  EXPECT_FALSE(active(kPanel));
}

TEST_F(NewSharkUnlockTest, DecliningGrantsNothingAndTheNextOfferIsTheFollowingShark) {
  // Index 2 offers shark 3. Closing the panel moves the index to 3 without creating SharkId_3, so
  // the next win passes over the declined shark and offers shark 4.
  prefs_->setInt("RewardShark", 2);
  prefs_->setInt("SharkNumber", 1);
  win(true, 10);
  frames(2);
  EXPECT_TRUE(picture(3));
  ASSERT_TRUE(click(std::string(kPanel) + "/Offer/Close"));
  EXPECT_EQ(getInt("RewardShark"), 3);
  EXPECT_FALSE(prefs_->has("SharkId_3"));
  EXPECT_EQ(getInt("SharkNumber"), 1);
  EXPECT_TRUE(handedOver());

  win(true, 15);
  EXPECT_TRUE(logged("Shark Inde ========>3"));
  EXPECT_TRUE(picture(4)) << "index 3 offers shark 4";
  EXPECT_FALSE(picture(3));
}

TEST_F(NewSharkUnlockTest, TwoPressesBeforeTheVideoEndsGrantOneShark) {
  win(true, 5);
  frames(2);
  ASSERT_TRUE(click(std::string(kPanel) + "/Offer/Watch"));
  // A second subscription here would make one finished video run the grant twice.
  ASSERT_TRUE(click(std::string(kPanel) + "/Offer/Watch"));
  EXPECT_EQ(subscribers(), 1u);
  watchVideo();
  EXPECT_EQ(getInt("RewardShark"), 2);
  EXPECT_EQ(getInt("SharkNumber"), 2);
  EXPECT_EQ(adsCount(eng::AdsVerb::Show, eng::AdFormat::Rewarded), 1u);
}

TEST_F(NewSharkUnlockTest, AVideoClosedEarlyFailingOrMissingCostsNothingAndTheOfferStays) {
  win(true, 5);
  frames(2);
  const std::string watch = std::string(kPanel) + "/Offer/Watch";

  ASSERT_TRUE(click(watch));
  seconds(ads_->config().closeButtonSeconds + 0.1);
  ASSERT_TRUE(ads_->clickClose()) << "closed before the video ended";
  seconds(1);
  ads_->failNextShow();
  ASSERT_TRUE(click(watch));
  seconds(1);
  // With the next load made to fail, a new request leaves no rewarded ad at all, which the assert
  // confirms before the click.
  ads_->failNextLoad("sharkgame/rewarded");
  _AdsManager::RequestRewardedAd();
  seconds(1);
  ASSERT_FALSE(_AdsManager::_rewardedAd);
  ASSERT_TRUE(click(watch));  // no video ready
  watchVideo();

  EXPECT_EQ(getInt("RewardShark"), 1);
  EXPECT_FALSE(prefs_->has("SharkId_2"));
  EXPECT_FALSE(active(std::string(kPanel) + "/Success"));
  EXPECT_TRUE(active(std::string(kPanel) + "/Offer")) << "the player may try again or close";
  EXPECT_FALSE(active("/Canvas/CompletePanel"));

  _AdsManager::RequestRewardedAd();
  seconds(1);
  ASSERT_TRUE(click(watch));
  watchVideo();
  EXPECT_EQ(getInt("SharkNumber"), 2);
}

TEST_F(NewSharkUnlockTest, TheLastRewardSharkIsOfferedAndThenTheOffersEnd) {
  // This is the last index with an offer, as index n offers shark n + 1. Closing it brings the
  // index to the limit, where even level 5 goes straight to the tally.
  prefs_->setInt("RewardShark", NewSharkUnlock::kLastRewardShark - 1);
  win(true, 20);
  frames(2);
  EXPECT_TRUE(picture(NewSharkUnlock::kLastRewardShark));
  ASSERT_TRUE(click(std::string(kPanel) + "/Offer/Close"));
  EXPECT_EQ(getInt("RewardShark"), NewSharkUnlock::kLastRewardShark);

  win(true, 5);
  EXPECT_TRUE(handedOver()) << "nothing left to offer";
  EXPECT_EQ(getInt("RewardShark"), NewSharkUnlock::kLastRewardShark);
}

TEST_F(NewSharkUnlockTest, ARewardRaisedAfterThePanelClosedGrantsNothing) {
  win(true, 5);
  frames(2);
  ASSERT_TRUE(click(std::string(kPanel) + "/Offer/Close"));
  // The index of 2 below comes from Close. A panel still subscribed would create SharkId_2 or move
  // the index to 3.
  _AdsManager::_rewardedAdReward.raise();
  EXPECT_FALSE(prefs_->has("SharkId_2"));
  EXPECT_EQ(getInt("RewardShark"), 2);
}

}  // namespace
}  // namespace loadingtest
