/*
 * Checks the levels of the Level1 scene in two ways: by starting the game on chosen levels and
 * comparing its report with the tables in Constant, and by handing the scene's JSON to
 * levelcheck::validateLevels inside the test process. For the second way, shippedScene parses a
 * new copy, small helpers find the part to damage, and failures collects the verdicts that are not
 * ok. The last test asks the program itself for the same verdicts through --validate-levels.
 */
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "levelcheck/LevelValidator.h"
#include "state/Constant.h"

using apptest::freshDir;
using apptest::runGame;
using apptest::slurp;

namespace {

// Levels count from 1, as on the command line.
struct LevelCase {
  const char* mode;
  int level;
};

// What a level asks the player to reach; a zero means that kind is not asked for.
struct Targets {
  int people, birds, rings, boats, fish;
};

Targets expectedTargets(const LevelCase& c) {
  // The tables count from 0, so hunting 7 reads index 6.
  const int i = c.level - 1;
  // Fun levels ask for rings alone and have their own table, ringArr1. The mode is turned into a
  // string because comparing two char pointers would compare addresses.
  if (std::string(c.mode) == "fun") return {0, 0, Constant::ringArr1[i], 0, 0};
  return {Constant::enemyArr[i], Constant::birdArr[i], Constant::ringArr[i], Constant::boatArr[i],
          Constant::fishArr[i]};
}

// Surface, deep sea, ring chain, fish school and the busiest beach of hunting; surface and deep fun.
const LevelCase kLevels[] = {{"hunting", 1},  {"hunting", 4}, {"hunting", 6}, {"hunting", 7},
                             {"hunting", 20}, {"fun", 1},     {"fun", 4},     {"fun", 20}};

TEST(Level1SceneTest, EveryLevelLoadsAndTakesItsTargetsFromTheTables) {
  for (const LevelCase& c : kLevels) {
    const std::string label = std::string(c.mode) + " " + std::to_string(c.level);
    auto dir = freshDir("level1-" + std::string(c.mode) + std::to_string(c.level));
    const auto report = dir / "report.json";
    auto r = runGame({"--headless", "--scene", "Level1", "--mode", c.mode, "--level", std::to_string(c.level),
                      "--frames", "120", "--data-dir", (dir / "data").string(), "--report", report.string()},
                     dir);
    ASSERT_EQ(r.code, 0) << label << ": " << r.err;
    // With exceptions off, a missing or broken report gives a discarded value, so the assertion
    // below can name the level.
    const auto json = nlohmann::json::parse(slurp(report), nullptr, false);
    ASSERT_TRUE(json.is_object()) << label;
    EXPECT_EQ(json.value("scene", ""), "Level1") << label;
    const auto& k = json.at("constant");
    const Targets want = expectedTargets(c);
    EXPECT_EQ(k.at("CurrentLevelNo").get<int>(), c.level) << label;
    EXPECT_EQ(k.at("totalHunmanKill").get<int>(), want.people) << label;
    EXPECT_EQ(k.at("totalBirdsKill").get<int>(), want.birds) << label;
    EXPECT_EQ(k.at("totalRingCount").get<int>(), want.rings) << label;
    EXPECT_EQ(k.at("totalBoatDestoy").get<int>(), want.boats) << label;
    EXPECT_EQ(k.at("totalFishesEat").get<int>(), want.fish) << label;
    EXPECT_FALSE(k.at("isLevelFail").get<bool>()) << label;
  }
}

using Scene = nlohmann::ordered_json;

Scene shippedScene() {
  // The path starts from the test folder fixed at build time, so the working folder does not
  // matter.
  return Scene::parse(slurp(std::filesystem::path(SHARK_TEST_DIR) / ".." / "assets" / "scenes" / "Level1.json"));
}

// The first object of that name in a list of objects (root objects or children).
Scene& named(Scene& list, const std::string& name) {
  // The result refers into the list, so a change made through it changes the scene it came from.
  for (Scene& o : list)
    if (o.value("name", "") == name) return o;
  // Throwing makes a renamed object fail the test loudly instead of leaving the scene undamaged.
  throw std::runtime_error("no object " + name);
}

Scene& levelGroup(Scene& scene, const std::string& root, const std::string& group) {
  return named(named(scene["objects"], root)["children"], group);
}

Scene& levelControllerFields(Scene& scene) {
  for (Scene& c : named(scene["objects"], "GameManager")["components"])
    if (c["type"] == "LevelController") return c["fields"];
  throw std::runtime_error("no LevelController");
}

// Keeps the validator's order and returns an empty list when every level is ok.
std::vector<std::string> failures(const Scene& scene) {
  std::vector<std::string> lines;
  for (const auto& v : levelcheck::validateLevels(scene))
    if (!v.ok()) lines.push_back(v.line());
  return lines;
}

TEST(Level1SceneTest, ShippedLevelsAllPassTheLevelCheck) {
  const auto verdicts = levelcheck::validateLevels(shippedScene());
  // Twenty hunting levels and twenty fun levels. The first and last lines checked below fix the
  // order, hunting before fun.
  ASSERT_EQ(verdicts.size(), 40u);
  for (const auto& v : verdicts) EXPECT_TRUE(v.ok()) << v.line();
  EXPECT_EQ(verdicts.front().line(), "hunting 1 ok");
  EXPECT_EQ(verdicts.back().line(), "fun 20 ok");
}

TEST(Level1SceneTest, LevelCheckNamesTheBrokenLevelAndWhy) {
  struct Breakage {
    const char* what;
    std::function<void(Scene&)> apply;
    std::string expected;
  };
  // Each case damages one level and gives the full line expected for it. The lists count from 0,
  // so entry 6 belongs to hunting 7 and entry 19 to fun 20; removing that last entry shifts no
  // other level.
  const std::vector<Breakage> cases = {
      {"two birds gone from hunting 3",
       [](Scene& s) {
         // The group has five birds for a target of four, so losing one would still pass; losing
         // two leaves 3 < 4.
         auto& children = levelGroup(s, "HuntingLevels", "HuntLevel03")["children"];
         children.erase(children.begin(), children.begin() + 2);
       },
       "hunting 3 FAIL birds 3 < 4"},
      {"hunting 6 rings out of their chain",
       [](Scene& s) {
         // The rings stay in place and only the component that makes them a chain goes, so their
         // count is still right.
         named(levelGroup(s, "HuntingLevels", "HuntLevel06")["children"], "RingChain")["components"] = Scene::array();
       },
       "hunting 6 FAIL rings not in a ring chain"},
      {"a chain in fun 1",
       [](Scene& s) {
         named(levelGroup(s, "FunLevels", "FunLevel01")["children"], "Rings")["components"] =
             Scene::array({{{"type", "RingCalaculate"}}});
       },
       "fun 1 FAIL ring chain in a fun level"},
      {"a hunting 5 diver above the deep",
       [](Scene& s) {
         named(levelGroup(s, "HuntingLevels", "HuntLevel05")["children"], "Diver0")["position"] = {300, 95, 0};
       },
       "hunting 5 FAIL Diver0 above the deep-sea surface"},
      {"hunting 7 spawn point missing",
       [](Scene& s) { levelControllerFields(s)["_PlayerSP1"][6] = "/HuntingSpawnPoints/Nowhere"; },
       "hunting 7 FAIL no spawn point"},
      {"fun 20 group missing", [](Scene& s) { levelControllerFields(s)["_levelObj"].erase(19); },
       "fun 20 FAIL no level group"},
  };
  for (const auto& c : cases) {
    // A new copy for each case keeps the damage from adding up.
    Scene scene = shippedScene();
    c.apply(scene);
    // Comparing with a list of one line also proves that no other level was blamed.
    EXPECT_EQ(failures(scene), std::vector<std::string>{c.expected}) << c.what;
  }
}

}  // namespace

namespace {

TEST(ValidateLevelsOptionTest, PrintsOneVerdictPerLevelAndSucceedsOnTheShippedScene) {
  auto dir = apptest::freshDir("validate");
  auto r = apptest::runGame({"--validate-levels"}, dir);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  // One line for each level and nothing else, so the output can be read by a script.
  EXPECT_EQ(apptest::lineCount(r.out), 40u);
  EXPECT_NE(r.out.find("hunting 1 ok"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("fun 20 ok"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("FAIL"), std::string::npos) << r.out;
}

}  // namespace
