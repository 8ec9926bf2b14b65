// The window opens where the player left it last time, and a damaged saved place costs nothing.
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "engine/render/gl/GlTestWindow.h"

namespace {

TEST(WindowStateTest, TheWindowsPlaceAndSizeComeBackAtTheNextStart) {
  auto xvfb = gltest::Xvfb::start();
  if (!xvfb) GTEST_SKIP() << "Xvfb could not be started";
  // The display has to be named before the first run, because the game opens its window there.
  setenv("DISPLAY", xvfb->display().c_str(), 1);
  auto dir = apptest::freshDir("window-state");
  auto data = dir / "data";
  std::filesystem::create_directories(data);
  auto saved = data / "window.json";
  // Starts the game for three frames with the saved place already on disk, expects a normal exit
  // and returns what window.json holds afterwards. Extra arguments go last.
  auto run = [&](std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--frames", "3", "--data-dir", data.string(), "--log", (dir / "log.txt").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = apptest::runGame(args, dir);
    EXPECT_EQ(r.code, 0) << r.err;
    return nlohmann::json::parse(apptest::slurp(saved));
  };

  nlohmann::json place{{"x", 120}, {"y", 40}, {"width", 800}, {"height", 450}, {"display", 0}, {"fullscreen", false}};
  std::ofstream(saved) << place.dump();
  EXPECT_EQ(run(), place) << "opened where it was saved, and saved there again";

  // Width and height must come back as 800 by 450, not as the size the window has while it fills
  // the screen.
  place["fullscreen"] = true;
  std::ofstream(saved) << place.dump();
  EXPECT_EQ(run(), place) << "fullscreen again, still knowing its windowed size";

  place["fullscreen"] = false;
  std::ofstream(saved) << place.dump();
  auto wider = run({"--width", "900"});
  EXPECT_EQ(wider["width"], 900) << "a size on the command line wins";

  // This is valid JSON with unusable values: a word for x and a huge width. The game still exits
  // with 0, opens at 1280 by 720 and leaves a line in the log.
  std::ofstream(saved) << R"({"x": "left", "width": 1e9})";
  auto fresh = run();
  EXPECT_EQ(fresh["width"], 1280);
  EXPECT_EQ(fresh["height"], 720);
  EXPECT_NE(apptest::slurp(dir / "log.txt").find("is not usable"), std::string::npos);
}

}  // namespace
