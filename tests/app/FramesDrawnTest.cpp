// In a window, a frame that would look like the one before is not drawn: the idle main menu is drawn
// a few times and then waits, while a level in play is drawn every frame.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "engine/render/gl/GlTestWindow.h"

namespace {

struct Drawn {
  long long frames = 0;
  long long framesDrawn = 0;
};

Drawn runInWindow(const std::filesystem::path& dir, std::vector<std::string> args) {
  auto report = dir / "report.json";
  args.insert(args.end(), {"--data-dir", (dir / "data").string(), "--date", "2026-12-30", "--report", report.string(),
                           "--log", (dir / "log.txt").string()});
  auto r = apptest::runGame(args, dir);
  EXPECT_EQ(r.code, 0) << r.err;
  auto j = nlohmann::json::parse(apptest::slurp(report), nullptr, false);
  if (j.is_discarded() || !j.contains("render")) {
    ADD_FAILURE() << "no render figures in the report\n" << apptest::slurp(report);
    return {};
  }
  return {j["frames"].get<long long>(), j["render"]["framesDrawn"].get<long long>()};
}

TEST(FramesDrawnTest, TheIdleMainMenuWaitsWhileALevelIsDrawnEveryFrame) {
  auto xvfb = gltest::Xvfb::start();
  if (!xvfb) GTEST_SKIP() << "Xvfb could not be started";
  setenv("DISPLAY", xvfb->display().c_str(), 1);

  auto menu = apptest::freshDir("drawn-menu");
  // The first start of a day opens the daily reward, whose claim button pulses; the second opens the menu.
  auto first = apptest::runGame({"--headless", "--scene", "MainMenu", "--frames", "2", "--data-dir",
                                 (menu / "data").string(), "--date", "2026-12-30"},
                                menu);
  ASSERT_EQ(first.code, 0) << first.err;
  Drawn idle = runInWindow(menu, {"--scene", "MainMenu", "--frames", "120"});
  EXPECT_EQ(idle.frames, 120);
  EXPECT_LE(idle.framesDrawn, 40) << "once drawn, the menu stands still";

  auto level = apptest::freshDir("drawn-level");
  Drawn play = runInWindow(level, {"--scene", "Level1", "--mode", "hunting", "--level", "1", "--frames", "60"});
  EXPECT_EQ(play.framesDrawn, play.frames) << "the sea and the swimmers move";
}

}  // namespace
