// The phone's path on the desktop: every shipped scene drawn through an OpenGL ES 3.0 context in a
// real window on Xvfb, without GL errors and with every shader built.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "engine/render/gl/GlTestWindow.h"

namespace {

// One start of the game; a scene may appear more than once with different modes.
struct ShippedScene {
  const char* scene;
  std::vector<std::string> keys;  // mode keys the scene needs to set a level up
};

TEST(GlesScenesTest, EveryShippedSceneDrawsWithoutGlErrors) {
  auto xvfb = gltest::Xvfb::start();
  if (!xvfb) GTEST_SKIP() << "Xvfb could not be started";
  // The game inherits this variable and opens its window on the virtual display, even when the
  // desktop has one of its own. The xvfb object must therefore outlive the loop.
  setenv("DISPLAY", xvfb->display().c_str(), 1);
  for (const ShippedScene& s : std::vector<ShippedScene>{{"Boot", {}},
                                                         {"MainMenu", {}},
                                                         {"SharkSelection", {}},
                                                         {"LevelSelection", {"--mode", "hunting"}},
                                                         {"Level1", {"--mode", "hunting", "--level", "1"}},
                                                         {"Level1", {"--mode", "fun", "--level", "1"}},
                                                         {"FreeMode", {"--mode", "free"}}}) {
    auto dir = apptest::freshDir(std::string("gles-") + s.scene);
    auto shot = dir / "frame.png";
    // There is no --headless here, since the point is to draw in a real window; the log and the
    // screenshot are the evidence checked afterwards.
    std::vector<std::string> args{"--gles",
                                  "--scene",
                                  s.scene,
                                  "--frames",
                                  "20",
                                  "--data-dir",
                                  (dir / "data").string(),
                                  "--screenshot",
                                  shot.string(),
                                  "--log",
                                  (dir / "log.txt").string()};
    // Scenes without mode keys add nothing here and start with the plain arguments.
    args.insert(args.end(), s.keys.begin(), s.keys.end());
    auto r = apptest::runGame(args, dir);
    std::string log = apptest::slurp(dir / "log.txt");
    // These checks do not stop the loop, so one broken scene does not hide the results of the
    // others.
    EXPECT_EQ(r.code, 0) << s.scene << "\n" << r.err;
    // The text stops after the major version, so a driver that offers 3.2 for a 3.0 request passes
    // as well.
    EXPECT_NE(log.find(", OpenGL ES 3"), std::string::npos) << s.scene << " ran on a GL ES context\n" << log;
    EXPECT_EQ(log.find("GL error"), std::string::npos) << s.scene << "\n" << log;
    EXPECT_EQ(log.find("No window"), std::string::npos) << s.scene << ": every shader built\n" << log;
    // file_size throws for a missing file, so a missing screenshot counts as 0 bytes and fails the
    // check like a nearly empty one.
    EXPECT_GT(std::filesystem::exists(shot) ? std::filesystem::file_size(shot) : 0, 1000u) << s.scene;
  }
}

}  // namespace
