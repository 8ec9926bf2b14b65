/*
 * Plays whole scenes to check the rate-us dialog, the links its buttons open and the turn-taking
 * promotion screen, then loads the links file directly. RateUsTest works on stored keys: a test
 * sets `RateUs`, finishLevel plays a level up to the dialog and sets mark_, and newLinks returns
 * what was opened after that mark. LinksFileTest feeds UserPreferences::load with good and bad
 * text. The links are static and the scene tests compare against them, so that fixture loads the
 * shipped file again after each test.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "LoadingFixture.h"
#include "engine/platform/LinkCheck.h"
#include "menus/InGamePromo.h"
#include "menus/RateButton.h"
#include "menus/RateUsScript.h"

namespace loadingtest {
namespace {

class RateUsTest : public LoadingFixture {
 protected:
  // Wins a hunting level that offers no reward shark, up to the rate-us step.
  void finishLevel(int level) {
    // The keys are stored before the load, so the scene starts with the chosen mode and level.
    prefs_->setInt("huntingMode", 1);
    prefs_->setInt("funMode", 0);
    prefs_->setInt("hLevelSelection", level);
    load("Level1");
    frames(1);
    meetEveryTarget();
    // Runs just past the seven-second point, where the tests expect the dialog, or the tally at
    // once when `RateUs` is already "yes".
    seconds(7.02);
    // Opened links survive a scene load, so a test that finishes several levels needs a new mark
    // each time. With two links from a first round, the mark is 2 and the second round sees only
    // its own.
    mark_ = openedLinks().size();
  }
  // The links opened since the level was finished.
  std::vector<std::string> newLinks() const {
    std::vector<std::string> all = openedLinks();
    // The mark is clamped to the list's size. With a mark of 3 and two links the range starts at
    // the end and is empty, instead of starting past it.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark_, all.size())), all.end()};
  }
  size_t mark_ = 0;
  bool tallyStarted() const { return active("/Canvas/CompletePanel"); }
  std::string rated() const { return prefs_->getString("RateUs"); }
};

TEST_F(RateUsTest, RateStoresYesOpensTheStorePageAndStartsTheTallyHalfASecondLater) {
  prefs_->setString("RateUs", "no");
  finishLevel(3);
  ASSERT_TRUE(active("/Canvas/RateDialog"));
  ASSERT_TRUE(click("/Canvas/RateDialog/Rate"));
  EXPECT_EQ(rated(), "yes");
  EXPECT_EQ(newLinks(), std::vector<std::string>{UserPreferences::rateUsLink});
  // The button still takes the press during the half second before the tally, but neither this
  // press nor Later may open a second link.
  ASSERT_TRUE(click("/Canvas/RateDialog/Rate")) << "still on screen";
  ASSERT_TRUE(click("/Canvas/RateDialog/Later"));
  EXPECT_EQ(newLinks().size(), 1u) << "the first answer counts";
  // 0.46 s and then 0.06 s bracket the half second: nothing has changed just before it, and both
  // panels have switched at 0.52 s.
  seconds(0.46);
  EXPECT_FALSE(tallyStarted());
  EXPECT_TRUE(active("/Canvas/RateDialog"));
  seconds(0.06);
  EXPECT_TRUE(tallyStarted());
  EXPECT_FALSE(active("/Canvas/RateDialog"));
}

TEST_F(RateUsTest, LaterAndNeverStartTheTallyAtOnceAndOnlyNeverEndsTheDialog) {
  struct Case {
    const char* button;
    const char* storedAfter;
  };
  // Never stores the same "yes" as Rate, so one key value ends the dialog in both cases; Later
  // leaves the "no" in place.
  for (const Case& c : {Case{"Later", "no"}, Case{"Never", "yes"}}) {
    SCOPED_TRACE(c.button);
    prefs_->setString("RateUs", "no");
    finishLevel(6);
    ASSERT_TRUE(active("/Canvas/RateDialog"));
    ASSERT_TRUE(click(std::string("/Canvas/RateDialog/") + c.button));
    EXPECT_EQ(plays("click"), 1u);
    EXPECT_FALSE(active("/Canvas/RateDialog"));
    frames(1);
    EXPECT_TRUE(tallyStarted());
    EXPECT_EQ(rated(), c.storedAfter);
    EXPECT_TRUE(newLinks().empty());

    // A second win shows what the stored answer does. Exactly one of dialog and tally is expected:
    // after "no" the dialog with the tally waiting, after "yes" the tally alone.
    finishLevel(9);
    EXPECT_EQ(active("/Canvas/RateDialog"), std::string(c.storedAfter) == "no")
        << "the dialog comes again after Later only";
    EXPECT_EQ(tallyStarted(), std::string(c.storedAfter) == "yes");
  }
}

TEST_F(RateUsTest, RatingEndsTheDialogForGood) {
  prefs_->setString("RateUs", "no");
  finishLevel(12);
  ASSERT_TRUE(click("/Canvas/RateDialog/Rate"));
  // Lets the half-second delay after Rate run out before the next level is loaded.
  seconds(1);
  finishLevel(15);  // offers a reward shark first
  frames(2);
  ASSERT_TRUE(click("/Canvas/VictoryPanel/NewSharkPanel/Offer/Close"));
  EXPECT_FALSE(active("/Canvas/RateDialog"));
  EXPECT_TRUE(tallyStarted());
}

TEST_F(RateUsTest, TheAlternativeStoreFlagPicksItsLinks) {
  struct Case {
    bool amazon;
    // A reference to the static link, which outlives the case, so no copy is made.
    const std::string& link;
  };
  for (const Case& c : {Case{false, UserPreferences::rateUsLink}, Case{true, UserPreferences::rateUsAmazonLink}}) {
    SCOPED_TRACE(c.amazon);
    prefs_->setString("RateUs", "no");
    finishLevel(3);
    // Set after finishLevel, because the load inside it builds the dialog anew. The flag therefore
    // has to be read when the button is pressed.
    component<RateUsScript>("/Canvas/RateDialog").isAmazonPlatform = c.amazon;
    ASSERT_TRUE(click("/Canvas/RateDialog/Rate"));
    load("MainMenu");
    frames(1);  // the sound manager starts
    component<RateButton>("/Canvas/RateBtn").isAmazonPlatform = c.amazon;
    ASSERT_TRUE(click("/Canvas/RateBtn"));
    EXPECT_EQ(plays("click"), 1u);
    // The first link comes from the dialog and the second from the menu button; the mark was set
    // before both.
    EXPECT_EQ(newLinks(), (std::vector<std::string>{c.link, c.link}));
  }
}

TEST_F(RateUsTest, LinksGoOnlyThroughTheDeviceCheckAndRefusedOnesAreLogged) {
  load("MainMenu");
  ASSERT_TRUE(click("/Canvas/SiteBtn"));
  EXPECT_EQ(openedLinks(), std::vector<std::string>{"https://saltmarshgames.example/news"});

  // The component sits on a bare object, so OnLink can be called directly with text that no scene
  // button carries.
  eng::GameObject& promo = engine_->createObject("Promo");
  InGamePromo& button = *promo.addComponent<InGamePromo>();
  // Covers wrong schemes as well as https text that fails for another reason: nothing after the
  // scheme, or a space in the host.
  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "ftp://saltmarshgames.example/", "https://",
                          "https://saltmarsh games.example/", "intent://scan/#Intent;end", ""}) {
    SCOPED_TRACE(bad);
    // Without this the message of an earlier link would satisfy the log check for the next one.
    engine_->log().clearCapture();
    button.OnLink(bad);
    // The one link is the site button's from the start of the test, so the count must stay there
    // through every refusal.
    EXPECT_EQ(openedLinks().size(), 1u) << "refused before the device";
    EXPECT_TRUE(loggedStart("Refused to open the link"));
  }
  button.OnLink(UserPreferences::moreAppsLink);
  EXPECT_EQ(openedLinks().back(), UserPreferences::moreAppsLink);
}

TEST_F(RateUsTest, PlayNowOpensThePromotedPageAndReachesLevelSelectionHalfASecondLater) {
  load("promotion.json");
  ASSERT_TRUE(click("/Canvas/Promotion/PlayNow"));
  ASSERT_TRUE(click("/Canvas/Promotion/PlayNow"));
  EXPECT_EQ(openedLinks(), std::vector<std::string>{UserPreferences::promotedGameLink}) << "one press counts";
  seconds(0.48);
  EXPECT_EQ(scene(), "Promotion");
  // The exact frame is left open: the scene must change within five frames after 0.48 s.
  const int more = framesUntilLeaving("Promotion", 5);
  ASSERT_GT(more, 0);
  EXPECT_EQ(scene(), "LevelSelection");

  load("promotion.json");
  ASSERT_TRUE(click("/Canvas/Promotion/Later"));
  frames(1);
  EXPECT_EQ(scene(), "LevelSelection");
  // Still the one link from the first half of the test, so Later opened nothing.
  EXPECT_EQ(openedLinks().size(), 1u);
}

TEST_F(RateUsTest, PromotionsTakeTurnsZeroToThreeAndOpenTheirOwnPage) {
  // The fifth load shows the wrap from 3 back to 0.
  const int expected[] = {0, 1, 2, 3, 0};
  for (int shown : expected) {
    SCOPED_TRACE(shown);
    load("promotion.json");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(active("/Canvas/Promotion/Promo" + std::to_string(i)), i == shown);
    ASSERT_TRUE(click("/Canvas/Promotion/Promo" + std::to_string(shown)));
    EXPECT_EQ(openedLinks().back(),
              "https://play.google.com/store/apps/details?id=com.saltmarshgames.game" + std::to_string(shown));
  }
  // The key already names the next turn: the fifth load showed 0 and left 1.
  EXPECT_EQ(getInt("AdsCounter"), 1);
}

// ---- the links file ----

class LinksFileTest : public ::testing::Test {
 protected:
  // Puts the shipped links back for whichever test runs next in this process. The check is an
  // EXPECT, so the temporary file is removed even when the load fails; removing a file that was
  // not written is no error.
  void TearDown() override {
    std::string error;
    EXPECT_TRUE(UserPreferences::load(SHARK_TEST_DIR "/../assets/config/links.json", error)) << error;
    std::filesystem::remove(file_);
  }
  bool loadText(const std::string& json, std::string& error) {
    // The stream is a temporary, so the text is flushed and the file closed before load reads it.
    // Opening truncates, so each case replaces the one before.
    std::ofstream(file_) << json;
    return UserPreferences::load(file_, error);
  }
  // The process id keeps test processes that run at the same time from sharing a file.
  std::filesystem::path file_ =
      std::filesystem::temp_directory_path() / ("links-test-" + std::to_string(getpid()) + ".json");
};

TEST_F(LinksFileTest, TheShippedLinksAreHttpsStorePagesTheDeviceOpens) {
  std::string error;
  ASSERT_TRUE(UserPreferences::load(SHARK_TEST_DIR "/../assets/config/links.json", error)) << error;
  for (const std::string* link :
       {&UserPreferences::moreAppsLink, &UserPreferences::rateUsLink, &UserPreferences::moreAppAmazonLink,
        &UserPreferences::rateUsAmazonLink, &UserPreferences::promotedGameLink}) {
    EXPECT_TRUE(link->starts_with("https://")) << *link;
    // An https start is not enough: a link with a space in its path passes that rule and is still
    // refused by the device check.
    EXPECT_EQ(eng::linkRefusal(*link), "") << *link;
  }
  EXPECT_NE(UserPreferences::rateUsLink, UserPreferences::rateUsAmazonLink);
}

TEST_F(LinksFileTest, ABadFileIsRefusedWholeWithFilePointerAndReason) {
  // Four of the five keys, without braces, so that each case adds its own ending.
  const std::string good = R"("moreAppsLink": "https://a.example/m", "rateUsLink": "https://a.example/r",
    "moreAppAmazonLink": "https://b.example/m", "rateUsAmazonLink": "https://b.example/r")";
  struct Case {
    std::string json;
    std::string error;
  };
  // The endings cover a wrong scheme, a refused link, a wrong type, a missing key, an unknown key,
  // a root that is no object and text cut off before its brace.
  const Case cases[] = {
      {"{" + good + R"(, "promotedGameLink": "http://c.example/p"})",
       "/promotedGameLink: a store link must start with https://"},
      {"{" + good + R"(, "promotedGameLink": "https://c.example/a b"})",
       "/promotedGameLink: not a link the device would open"},
      {"{" + good + R"(, "promotedGameLink": 7})", "/promotedGameLink: "},
      {"{" + good + "}", "(root): missing key \"promotedGameLink\""},
      {"{" + good + R"(, "promotedGameLink": "https://c.example/p", "shopLink": "https://c.example/s"})",
       "/shopLink: not a link of UserPreferences"},
      {"[1, 2]", "(root): "},
      {"{" + good, "(root): "},
  };
  // A copy, since a reference would follow the static string and hide a change.
  const std::string before = UserPreferences::rateUsLink;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(loadText(c.json, error));
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(error.rfind(file_.string() + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // `good` carries a different rate link, so a load that stored keys before finding the bad one
    // would show here.
    EXPECT_EQ(UserPreferences::rateUsLink, before) << "nothing changes";
  }
  // The same four keys with a valid fifth are accepted, so the refusals above come from the
  // endings.
  std::string error;
  EXPECT_TRUE(loadText("{" + good + R"(, "promotedGameLink": "https://c.example/p"})", error)) << error;
  EXPECT_EQ(UserPreferences::rateUsAmazonLink, "https://b.example/r");
}

}  // namespace
}  // namespace loadingtest
