#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RunProgram.h"

using apptest::freshDir;
using apptest::runGame;
using apptest::slurp;

namespace {

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// The shipped scene loads, its references resolve and ten seconds of roaming pass without a fault or
// a hand-over to another scene.
TEST(FreeModeSceneTest, RunsHeadlessForTenSecondsWithoutErrors) {
  auto dir = freshDir("free-mode");
  const auto report = dir / "report.json";
  auto r = runGame({"--headless", "--scene", "FreeMode", "--frames", "600", "--data-dir", (dir / "data").string(),
                    "--report", report.string()},
                   dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(lowered(r.err).find("error"), std::string::npos) << r.err;
  const auto json = nlohmann::json::parse(slurp(report), nullptr, false);
  ASSERT_TRUE(json.is_object());
  EXPECT_EQ(json.value("scene", ""), "FreeMode");
  EXPECT_EQ(json.value("frames", 0), 600);
  EXPECT_GT(json.value("simulatedSeconds", 0.0), 9.0);
}

}  // namespace
