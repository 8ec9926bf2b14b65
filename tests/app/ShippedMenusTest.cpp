// The promotion cards, the level loading panel and the home button of the shipped menu scenes.
#include "ShippedGame.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "state/CashCalculate.h"

namespace apptest {
namespace {

class ShippedMenus : public ShippedGame {
 protected:
  // The text of the screen's notice while it shows, "" while it is hidden.
  std::string notice() {
    if (!shown("/Canvas/Notice/Box")) return "";
    return component<eng::Text>("/Canvas/Notice/Box/Message").text();
  }
};

// Free coins with no video ready and a page the device cannot open each say so, then the line goes.
TEST_F(ShippedMenus, MainMenuPressesThatCannotBeAnsweredSaySoOnScreen) {
  engine_.scenes().loadNow("MainMenu");
  frames(1);
  engine_.scenes().loadNow("MainMenu");  // the second start of the day opens on the main panel
  frames(2);
  ASSERT_TRUE(shown("/Canvas/MainPanel"));
  EXPECT_EQ(notice(), "");
  const int cash = CashCalculate::GetCash(engine_);

  ASSERT_TRUE(press("/Canvas/MainPanel/FreeCoins"));
  EXPECT_EQ(notice(), "No video available right now. Try again later");
  seconds(3.5);
  EXPECT_EQ(notice(), "") << "the line clears by itself";
  EXPECT_EQ(CashCalculate::GetCash(engine_), cash);

  ASSERT_TRUE(press("/Canvas/MainPanel/rateBtn"));
  EXPECT_EQ(urlsOpened(UserPreferences::rateUsLink), 1u);
  EXPECT_EQ(notice(), "") << "an opened page needs no word";
  device_->setOpensLinks(false);
  ASSERT_TRUE(press("/Canvas/MainPanel/moreBtn"));
  EXPECT_EQ(urlsOpened(UserPreferences::moreAppsLink), 1u);
  EXPECT_EQ(notice(), "The page could not be opened");
}

// A promoted page that does not open leaves its notice up for a while before the level panels load.
TEST_F(ShippedMenus, APromotionWhosePageDoesNotOpenSaysSoBeforeGoingOn) {
  device_->setOpensLinks(false);
  engine_.scenes().loadNow("SharkSelection");
  frames(2);
  ASSERT_TRUE(press("/Canvas/PromotionCards/Promotion/PlayNow"));
  EXPECT_EQ(notice(), "The page could not be opened");
  seconds(1.5);
  EXPECT_EQ(scene(), "SharkSelection");
  seconds(0.7);
  EXPECT_EQ(scene(), "LevelSelection");
}

// The shop shows one card per visit, one further each time, and each card's button opens its page.
TEST_F(ShippedMenus, TheShopShowsOnePromotionCardPerVisitInTurn) {
  const std::string cards = "/Canvas/PromotionCards/";
  struct Visit {
    const char* card;
    const char* button;  // pressed on this visit, "" for none
    std::string page;
  };
  const Visit visits[] = {{"Promotion", "", ""},
                          {"MoreGames", "Open", UserPreferences::moreAppsLink},
                          {"Featured", "Open", UserPreferences::promotedGameLink},
                          {"Rate", "Open", UserPreferences::rateUsLink},
                          {"Promotion", "", ""}};
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.card);
    engine_.scenes().loadNow("SharkSelection");
    frames(2);
    for (const char* card : {"Promotion", "MoreGames", "Featured", "Rate"})
      EXPECT_EQ(shown(cards + card), std::string(card) == v.card) << card;
    if (*v.button) {
      ASSERT_TRUE(press(cards + v.card + "/" + v.button));
      EXPECT_EQ(urlsOpened(v.page), 1u);
    }
  }
  EXPECT_EQ(prefs_->getInt("AdsCounter", -1), 1);
}

TEST_F(ShippedMenus, ThePromotionCardGoesOnToLevelSelectionAfterOpeningThePromotedGame) {
  engine_.scenes().loadNow("SharkSelection");
  frames(2);
  ASSERT_TRUE(press("/Canvas/PromotionCards/Promotion/PlayNow"));
  EXPECT_EQ(urlsOpened(UserPreferences::promotedGameLink), 1u);
  seconds(0.3);
  EXPECT_EQ(scene(), "SharkSelection");
  seconds(0.4);
  EXPECT_EQ(scene(), "LevelSelection");

  for (int visit = 0; visit < 4; ++visit) {  // the rotation comes round again
    engine_.scenes().loadNow("SharkSelection");
    frames(1);
  }
  ASSERT_TRUE(shown("/Canvas/PromotionCards/Promotion"));
  ASSERT_TRUE(press("/Canvas/PromotionCards/Promotion/Later"));
  frames(1);
  EXPECT_EQ(scene(), "LevelSelection") << "later goes on at once";
  EXPECT_EQ(urlsOpened(UserPreferences::promotedGameLink), 1u);
}

// A level chosen in the level panel loads through the spinning panel: 200 frames, an interstitial,
// then the gameplay scene.
TEST_F(ShippedMenus, ALevelLoadsThroughTheSpinningPanelAndAnInterstitial) {
  switchAdsOn();
  engine_.scenes().loadNow("LevelSelection");
  seconds(0.5);
  ASSERT_TRUE(press("/Canvas/ModePanel/Buttons/fun"));
  seconds(1);
  ASSERT_TRUE(press("/Canvas/FunLevels/Next"));
  frames(1);
  ASSERT_TRUE(shown("/Canvas/LevelLoading"));
  const auto& spinner = object("/Canvas/LevelLoading/Spinner").transform();
  const eng::Quat before = spinner.rotation();
  frames(99);
  EXPECT_NEAR(component<eng::Slider>("/Canvas/LevelLoading/Slider").value(), 50, 0.6);
  EXPECT_EQ(component<eng::Text>("/Canvas/LevelLoading/Progress").text(), "50");
  EXPECT_LT(std::abs(glm::dot(before, spinner.rotation())), 0.999f) << "the spinner turns";
  EXPECT_FALSE(ads_->fullScreen());
  frames(101);
  EXPECT_TRUE(ads_->fullScreen()) << "an interstitial shows before the level";
  frames(1);
  EXPECT_EQ(scene(), "Level1");
}

TEST_F(ShippedMenus, HomeOnTheModePanelGoesBackToTheMainMenu) {
  engine_.scenes().loadNow("LevelSelection");
  seconds(0.5);
  ASSERT_TRUE(press("/Canvas/ModePanel/Footer/Home"));
  frames(1);
  EXPECT_EQ(scene(), "MainMenu");
}

}  // namespace
}  // namespace apptest
