/*
 * Checks the shark shop by pressing its buttons and calling its operations, then reading the
 * stand, the labels and the stored settings. Browsing changes the shark on show, while
 * SharkNumber, the selected shark, follows only onto owned ones. Buying takes the price from the
 * cash, sets the shark's SharkId_ key and selects it. Tests store cash and ownership before
 * open(), so that the shop starts from them.
 */
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "menus/PlayerSelection.h"

namespace {

class SharkShopTest : public MenusFixture {
 protected:
  void open() {
    load("SharkSelection");
    frames(1);
    mixer_->clearPlays();  // the music that starts with the scene
  }
  // Looked up at each call, since a test may open the scene again and a kept reference would
  // belong to the old shop.
  PlayerSelection& shop() { return component<PlayerSelection>("/Shop"); }
  // The sharks on the stand that show, 1-based.
  std::vector<int> sharksShown() {
    std::vector<int> out;
    for (int n = 1; n <= 7; ++n)
      if (active("/Stand/Shark" + std::to_string(n))) out.push_back(n);
    return out;
  }
  std::vector<std::string> ratings() { return {text("/Canvas/Speed"), text("/Canvas/Kill"), text("/Canvas/Immunity")}; }
  // This and showsLocked each test all four signs together, so a half-updated screen meets
  // neither.
  bool showsOwned() {
    return !active("/Canvas/Buy") && !active("/Canvas/Lock") && !active("/Canvas/Price") &&
           interactable("/Canvas/Next");
  }
  bool showsLocked() {
    return active("/Canvas/Buy") && active("/Canvas/Lock") && active("/Canvas/Price") && !interactable("/Canvas/Next");
  }
};

TEST_F(SharkShopTest, TheFirstVisitOwnsAndSelectsSharkOne) {
  open();
  EXPECT_EQ(getInt("SharkId_1"), 1);
  // getInt gives 0 for a missing key as well, so has() is what proves that the first visit created
  // the entries.
  for (int n = 2; n <= 7; ++n)
    EXPECT_TRUE(has("SharkId_" + std::to_string(n)) && getInt("SharkId_" + std::to_string(n)) == 0) << n;
  EXPECT_FALSE(has("SharkId_8"));
  EXPECT_EQ(getInt("SharkNumber"), 1);
  EXPECT_EQ(sharksShown(), std::vector<int>{1});
  EXPECT_EQ(ratings(), (std::vector<std::string>{"40%", "60%", "32%"}));
  EXPECT_TRUE(showsOwned());
  EXPECT_TRUE(logged("SharkId_1Value===1"));
  EXPECT_FALSE(interactable("/Canvas/Left"));
  EXPECT_TRUE(interactable("/Canvas/Right"));
}

TEST_F(SharkShopTest, BuyingNeedsTheWholePrice) {
  prefs_->setInt("cash", 11999);
  open();
  ASSERT_TRUE(click("Right"));
  EXPECT_EQ(sharksShown(), std::vector<int>{2});
  EXPECT_EQ(text("/Canvas/Price"), "12000");
  EXPECT_TRUE(showsLocked());
  EXPECT_TRUE(logged("SharkId_2Value===0"));
  // The arrow sounds Click1 too, so its play is cleared first. A refused purchase sounds Click1
  // and a completed one Click.
  mixer_->clearPlays();

  ASSERT_TRUE(click("Buy"));
  EXPECT_EQ(plays("Click1"), 1u);
  EXPECT_EQ(plays("Click"), 0u);
  EXPECT_EQ(cash(), 11999);
  EXPECT_EQ(getInt("SharkId_2"), 0);
  EXPECT_EQ(getInt("SharkNumber"), 1);
  EXPECT_TRUE(showsLocked());

  prefs_->setInt("cash", 12000);
  ASSERT_TRUE(click("Buy"));
  EXPECT_EQ(plays("Click"), 1u);
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(getInt("SharkId_2"), 1);
  EXPECT_EQ(getInt("SharkNumber"), 2);
  EXPECT_TRUE(showsOwned());
  EXPECT_FALSE(click("Buy")) << "bought once, charged once";
  // The balance drops at once but the label moves towards it over time, so it is given time to
  // arrive.
  seconds(2);
  EXPECT_EQ(text("/Canvas/Wallet"), "$0") << "the wallet label counts down to the balance";
}

TEST_F(SharkShopTest, BrowsingOntoALockedSharkKeepsTheOwnedOneSelected) {
  prefs_->setInt("SharkId_2", 1);
  prefs_->setInt("SharkNumber", 2);
  open();
  EXPECT_EQ(sharksShown(), std::vector<int>{2});
  // Moves from owned shark 2 to locked shark 3: the stand, ratings and price follow, but
  // SharkNumber stays 2. The two Left presses then pass shark 2 and end on shark 1.
  ASSERT_TRUE(click("Right"));
  EXPECT_EQ(sharksShown(), std::vector<int>{3});
  EXPECT_EQ(ratings(), (std::vector<std::string>{"52%", "70%", "45%"}));
  EXPECT_EQ(text("/Canvas/Price"), "14000");
  EXPECT_TRUE(showsLocked());
  EXPECT_EQ(getInt("SharkNumber"), 2);
  ASSERT_TRUE(click("Left"));
  ASSERT_TRUE(click("Left"));
  EXPECT_EQ(getInt("SharkNumber"), 1) << "browsing onto an owned shark selects it";
  EXPECT_EQ(plays("Click1"), 3u);
}

TEST_F(SharkShopTest, TheRightArrowStopsOnTheLastSharkOfTheList) {
  prefs_->setInt("cash", 1'000'000);
  open();
  for (int n = 2; n <= 7; ++n) {
    ASSERT_TRUE(click("Right")) << n;
    frames(1);
  }
  EXPECT_EQ(shop().bIndex, 7);
  EXPECT_EQ(sharksShown(), std::vector<int>{7});
  EXPECT_EQ(text("/Canvas/Price"), "22000");
  EXPECT_FALSE(interactable("/Canvas/Right"));
  EXPECT_TRUE(interactable("/Canvas/Left"));
  ASSERT_TRUE(click("Buy"));
  EXPECT_EQ(getInt("SharkId_7"), 1);
  EXPECT_EQ(getInt("SharkNumber"), 7);

  // The direct call gets past the disabled arrow, so the shop itself has to stop at 7.
  call(shop(), "OnRightBtn");  // past the end, as a stray call could ask
  EXPECT_EQ(shop().bIndex, 7);
  EXPECT_EQ(sharksShown(), std::vector<int>{7});

  // The next visit opens on shark 7, the end of the list, and a stored number past it falls back there.
  for (int stored : {7, 9}) {
    SCOPED_TRACE(stored);
    prefs_->setInt("SharkNumber", stored);
    open();
    EXPECT_EQ(sharksShown(), std::vector<int>{7});
    EXPECT_FALSE(interactable("/Canvas/Right"));
  }
}

TEST_F(SharkShopTest, ADirectSharkButtonMovesTheShopOntoThatShark) {
  prefs_->setInt("cash", 16000);
  open();
  call(shop(), "OnClickWeaponBtn", 4);
  EXPECT_EQ(sharksShown(), std::vector<int>{4});
  ASSERT_TRUE(click("Buy"));
  EXPECT_EQ(getInt("SharkId_4"), 1);
  EXPECT_EQ(cash(), 0);
  // Numbers run from 1 to 7; 0 and 8 lie just outside and leave shark 4 on the stand.
  call(shop(), "OnClickWeaponBtn", 0);
  call(shop(), "OnClickWeaponBtn", 8);
  EXPECT_EQ(sharksShown(), std::vector<int>{4});
}

TEST_F(SharkShopTest, TheBuyListenerIsAddedOncePerEnableAndRemovedOnDisable) {
  prefs_->setInt("cash", 100'000);
  open();
  ASSERT_TRUE(click("Right"));
  auto& buy = component<eng::Button>("/Canvas/Buy");
  // The button stays clickable while the shop is disabled, but with the listener gone a click buys
  // nothing.
  shop().setEnabled(false);
  EXPECT_EQ(buy.onClick.runtimeCount(), 0u);
  ASSERT_TRUE(click("Buy"));
  EXPECT_EQ(getInt("SharkId_2"), 0);
  // A listener that was not removed on disable would add up over these switches, leaving a count
  // above 1.
  shop().setEnabled(true);
  shop().setEnabled(false);
  shop().setEnabled(true);
  EXPECT_EQ(buy.onClick.runtimeCount(), 1u);
  ASSERT_TRUE(click("Buy"));
  EXPECT_EQ(cash(), 100'000 - 12000);
}

TEST_F(SharkShopTest, NextOpensTheLoadingPanelAndBackReturnsToTheMenu) {
  open();
  ASSERT_TRUE(click("Next"));
  EXPECT_TRUE(active("/Canvas/Loading"));
  EXPECT_FLOAT_EQ(component<eng::AudioSource>("/Sound/Music").volume(), 0.1f);
  ASSERT_TRUE(click("Back"));
  // open() cleared the plays, so this covers both presses: Next and Back together sound Click1
  // once.
  EXPECT_EQ(plays("Click1"), 1u);
  frames(1);
  EXPECT_EQ(engine_->activeScene()->name(), "MainMenu");
}

}  // namespace
