#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "ShippedGame.h"
#include "engine/ui/Text.h"

using apptest::freshDir;
using apptest::runGame;

namespace {

// Each menu scene loads in the real game and runs without a person: nothing in it points at a missing
// object, a wrong field or an unknown operation, and it stays put until a button is pressed.
TEST(MenuScenesTest, EachMenuSceneLoadsAndRunsHeadless) {
  for (const std::string scene : {"MainMenu", "SharkSelection", "LevelSelection"}) {
    auto dir = freshDir("menu-" + scene);
    auto report = dir / "r.json";
    auto r = runGame({"--headless", "--scene", scene, "--frames", "300", "--data-dir", (dir / "data").string(),
                      "--date", "2026-12-30", "--report", report.string()},
                     dir);
    ASSERT_EQ(r.code, 0) << scene << ": " << r.err;
    EXPECT_EQ(r.err.find("error"), std::string::npos) << scene << ": " << r.err;
    auto j = nlohmann::json::parse(apptest::slurp(report));
    EXPECT_EQ(j.value("scene", ""), scene);
    EXPECT_EQ(j.value("frames", 0), 300);
  }
}

// The game's own engine set-up and shipped scenes, pressed through by button name as a player would.
class MenuPath : public apptest::ShippedGame {};

TEST_F(MenuPath, ForwardPathFromMainMenuReachesLevel1) {
  engine_.scenes().loadNow("MainMenu");
  seconds(0.5);
  ASSERT_TRUE(shown("/Canvas/RewardPanel")) << "a first run opens the daily reward";
  ASSERT_TRUE(press("/Canvas/RewardPanel/Claim"));
  seconds(4);
  ASSERT_FALSE(shown("/Canvas/RewardPanel"));
  ASSERT_TRUE(press("/Canvas/MainPanel/playBtn"));
  seconds(0.8);
  const auto panelOnScreen =
      engine_.system<eng::UiSystem>()->screenRectOf(*engine_.activeScene()->find("/Canvas/MainPanel"));
  ASSERT_TRUE(panelOnScreen);
  EXPECT_LE(panelOnScreen->x + panelOnScreen->width, 0) << "the main panel's clip slides it off the left edge";
  seconds(0.7);
  EXPECT_TRUE(shown("/Canvas/LoadingPanel")) << "the panel slides out, then the loading panel opens";
  seconds(5);
  ASSERT_EQ(scene(), "SharkSelection");

  seconds(0.5);
  ASSERT_TRUE(press("/Canvas/Next"));
  seconds(0.5);
  EXPECT_TRUE(shown("/Canvas/Loading"));
  seconds(5);
  ASSERT_EQ(scene(), "LevelSelection");

  seconds(0.5);
  ASSERT_TRUE(shown("/Canvas/ModePanel"));
  ASSERT_TRUE(press("/Canvas/ModePanel/Buttons/hunting"));
  seconds(1);
  EXPECT_TRUE(shown("/Canvas/HuntingLevels"));
  EXPECT_TRUE(shown("/Canvas/HuntingLevels/List/Content/Level1"));
  EXPECT_FALSE(shown("/Canvas/HuntingLevels/List/Content/Level1/Lock"));
  EXPECT_TRUE(shown("/Canvas/HuntingLevels/List/Content/Level2/Lock"));
  ASSERT_TRUE(press("/Canvas/HuntingLevels/Next"));
  seconds(0.5);
  EXPECT_TRUE(shown("/Canvas/LevelLoading")) << "the level's loading panel opens on the way into play";
  seconds(4);
  EXPECT_EQ(scene(), "Level1");
  for (const auto& line : engine_.log().captured()) EXPECT_FALSE(line.error) << line.text;
}

// The shop's stand holds one model per shark of the price list; browsing shows one at a time with its
// figures, and the list ends at shark 9.
TEST_F(MenuPath, ShopBrowsesTheNineSharksOnTheStand) {
  engine_.scenes().loadNow("SharkSelection");
  seconds(0.5);
  const std::string stand = "/Stand/Turntable/Shark";
  EXPECT_TRUE(shown(stand + "1"));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(press("/Canvas/Right"));
  seconds(0.1);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(shown(stand + std::to_string(n)), n == 4) << "shark " << n;
  EXPECT_TRUE(shown("/Canvas/Lock"));
  EXPECT_EQ(component<eng::Text>("/Canvas/Price").text(), "16000");
  for (int i = 0; i < 8; ++i) press("/Canvas/Right");
  seconds(0.1);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(shown(stand + std::to_string(n)), n == 9) << "the list ends at shark 9";
  EXPECT_EQ(component<eng::Text>("/Canvas/Price").text(), "26000");
  for (const auto& line : engine_.log().captured()) EXPECT_FALSE(line.error) << line.text;
}

}  // namespace
