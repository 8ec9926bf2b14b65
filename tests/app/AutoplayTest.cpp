#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "state/Constant.h"

using apptest::freshDir;
using apptest::runGame;
using apptest::slurp;

namespace {

struct PilotCase {
  const char* mode;
  int level;
};

int targetSum(const PilotCase& c) {
  const int i = c.level - 1;
  if (std::string(c.mode) == "fun") return Constant::ringArr1[i];
  return Constant::enemyArr[i] + Constant::birdArr[i] + Constant::ringArr[i] + Constant::boatArr[i] +
         Constant::fishArr[i];
}

// Levels the pilot wins through the player's controls: swimmers, birds, boats, divers, deep ring chain,
// fish school, surface ring chain, and surface and deep fun rings.
const PilotCase kWonLevels[] = {{"hunting", 1}, {"hunting", 3},  {"hunting", 4}, {"hunting", 5}, {"hunting", 6},
                                {"hunting", 7}, {"hunting", 11}, {"fun", 1},     {"fun", 20}};

// The pilot (in the given style) wins the level and its tally is credited.
void expectWon(const PilotCase& c, std::vector<std::string> pilot) {
  const std::string label = std::string(c.mode) + " " + std::to_string(c.level) + " " + pilot.back();
  auto dir = freshDir("autoplay-" + std::string(c.mode) + std::to_string(c.level) + "-" + std::to_string(pilot.size()));
  auto report = dir / "report.json";
  std::vector<std::string> args = {"--headless",
                                   "--scene",
                                   "Level1",
                                   "--mode",
                                   c.mode,
                                   "--level",
                                   std::to_string(c.level),
                                   "--frames",
                                   "36000",
                                   "--report",
                                   report.string(),
                                   "--data-dir",
                                   (dir / "data").string()};
  args.insert(args.end(), pilot.begin(), pilot.end());
  auto r = runGame(args, dir);
  ASSERT_EQ(r.code, 0) << label << "\n" << r.err;
  auto j = nlohmann::json::parse(slurp(report), nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << label;
  EXPECT_TRUE(j.value("levelWon", false)) << label;
  // The tally was credited: the level score for every target on top of the starting 100, plus a
  // damage score of 1 to 49.
  const int levelScore = 100 + 100 * targetSum(c);
  EXPECT_GE(j.value("cash", 0), levelScore + 1) << label;
  EXPECT_LE(j.value("cash", 0), levelScore + 49) << label;
  // The run ends when the level is won, well before the frame bound.
  EXPECT_LT(j.value("frames", 0), 36000) << label;
}

TEST(AutoplayTest, PilotWinsTheLevelThroughThePlayersControls) {
  for (const PilotCase& c : kWonLevels) expectWon(c, {"--autoplay"});
}

// Keys only, each a reaction time after what the pilot saw: the deep sea with its reward-shark offer,
// and a fun level's rings.
TEST(AutoplayTest, KeysOnlyPilotWinsAtAPersonsPace) {
  for (const PilotCase& c : {PilotCase{"hunting", 5}, PilotCase{"fun", 2}}) expectWon(c, {"--autoplay", "keys"});
}

TEST(AutoplayTest, WithoutThePilotNothingIsWon) {
  auto dir = freshDir("autoplay-none");
  auto report = dir / "report.json";
  auto r = runGame({"--headless", "--scene", "Level1", "--mode", "hunting", "--level", "1", "--frames", "600",
                    "--report", report.string(), "--data-dir", (dir / "data").string()},
                   dir);
  ASSERT_EQ(r.code, 0) << r.err;
  auto j = nlohmann::json::parse(slurp(report), nullptr, false);
  ASSERT_FALSE(j.is_discarded());
  EXPECT_FALSE(j.value("levelWon", true));
  EXPECT_EQ(j.value("frames", 0), 600);
}

}  // namespace
