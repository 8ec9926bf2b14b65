// --autoplay from the start-up scene: a whole session through the menus, as a player would play it.
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "RunProgram.h"
#include "app/ButtonReaction.h"
#include "menus/myDailyRewardScript.h"
#include "state/CashCalculate.h"
#include "state/Constant.h"

using apptest::freshDir;
using apptest::runGame;
using apptest::slurp;

namespace {

// prefs stays null when the program prints no "{" line and becomes a discarded value when what
// follows does not parse; is_object() is false for both, so one check covers them.
struct Session {
  apptest::Result run;
  std::vector<std::string> steps;  // stdout up to the --dump-prefs object
  nlohmann::json prefs;
};

// Appends the options shared by the sessions to the caller's, runs the game, then splits its
// stdout at the first line that is just "{": the lines before it become steps, and it and what
// follows become prefs. The fixed date keeps a result from depending on the day the tests run.
Session playSession(const std::filesystem::path& dir, std::vector<std::string> args) {
  args.insert(args.end(), {"--headless", "--autoplay", "--data-dir", (dir / "data").string(), "--date", "2026-12-30"});
  Session s{runGame(args, dir), {}, nullptr};
  std::istringstream out(s.run.out);
  std::string line;
  while (std::getline(out, line) && line != "{") s.steps.push_back(line);
  if (line == "{") {
    std::stringstream json;
    // getline has already taken the opening brace off the stream, so it is put back before the
    // remaining text.
    json << "{\n" << out.rdbuf();
    s.prefs = nlohmann::json::parse(json.str(), nullptr, false);
  }
  return s;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

// Levels count from 1 and the arrays from 0, so level 1 reads index 0 of the five arrays; level 0
// would read before their start.
int huntingTargets(int level) {
  const int i = level - 1;
  return Constant::enemyArr[i] + Constant::birdArr[i] + Constant::ringArr[i] + Constant::boatArr[i] +
         Constant::fishArr[i];
}

// The groups are the level, the seconds with exactly one decimal, and the cash. regex_match needs
// the whole line to fit, so extra text on it fails the check.
const std::regex kWon(R"(hunting level (\d+) won in (\d+\.\d) simulated seconds with (\d+) cash)");
const std::regex kDone(R"(session done: (\d+) levels? won, balance (\d+) cash)");

// A two-level session prints nine lines: 0 to 4 cover the menus, 5 and 7 the two wins, 6 the panel
// between them and 8 the closing summary.
TEST(SessionAutoplayTest, PlaysTwoLevelsThroughTheMenusAndStopsThere) {
  auto dir = freshDir("session-two");
  auto report = dir / "r.json";
  Session s =
      playSession(dir, {"--autoplay-levels", "2", "--frames", "60000", "--report", report.string(), "--dump-prefs"});
  ASSERT_EQ(s.run.code, 0) << joined(s.steps) << s.run.err;
  // An assert, not an expect: the indexes below go up to 8 and would run past the end of a shorter
  // list.
  ASSERT_EQ(s.steps.size(), 9u) << joined(s.steps);
  const int reward = myDailyRewardScript::kRewards[0];
  EXPECT_EQ(s.steps[0], "main menu reached");
  EXPECT_EQ(s.steps[1], "daily reward claimed: " + std::to_string(reward) + " cash");
  EXPECT_EQ(s.steps[2], "free coins: no video to watch") << "ads are off without the remote switch";
  EXPECT_EQ(s.steps[3], "shop: shark 1 selected, nothing bought");
  EXPECT_EQ(s.steps[4], "level panel: hunting level 1 chosen");
  EXPECT_EQ(s.steps[6], "complete panel: on to hunting level 2");

  // Each level's tally: 100 a target plus a damage score of 1 to 49.
  int tallies = 0;
  double levelSeconds = 0;
  for (int level : {1, 2}) {
    std::smatch m;
    const std::string& line = s.steps[level == 1 ? 5 : 7];
    ASSERT_TRUE(std::regex_match(line, m, kWon)) << line;
    EXPECT_EQ(std::stoi(m[1]), level);
    const int tally = std::stoi(m[3]);
    // With 4 targets the tally must lie from 401 to 449, so a target missed or paid twice falls
    // outside the range.
    EXPECT_GE(tally - 100 * huntingTargets(level), 1) << line;
    EXPECT_LE(tally - 100 * huntingTargets(level), 49) << line;
    tallies += tally;
    levelSeconds += std::stod(m[2]);
  }
  std::smatch done;
  ASSERT_TRUE(std::regex_match(s.steps[8], done, kDone)) << s.steps[8];
  EXPECT_EQ(std::stoi(done[1]), 2);
  // No shark is bought and no video is paid, so the starting cash, the day's reward and the two
  // tallies are the whole sum. The summary line, the saved prefs and the report must agree on it.
  const int balance = CashCalculate::kStartingCash + reward + tallies;
  EXPECT_EQ(std::stoi(done[2]), balance);

  // Indexing a discarded value throws, so the object check comes before the lookups; a key missing
  // from an object just reads as null and fails its comparison.
  ASSERT_TRUE(s.prefs.is_object()) << s.run.out;
  EXPECT_EQ(s.prefs["cash"]["value"], balance);
  EXPECT_EQ(s.prefs["hLevelComplete"]["value"], 3) << "each won level unlocked the next";
  EXPECT_EQ(s.prefs["SharkNumber"]["value"], 1);
  for (int shark = 2; shark <= 7; ++shark) EXPECT_EQ(s.prefs["SharkId_" + std::to_string(shark)]["value"], 0) << shark;

  auto r = nlohmann::json::parse(slurp(report), nullptr, false);
  ASSERT_FALSE(r.is_discarded());
  EXPECT_EQ(r["scene"], "Level1");
  EXPECT_EQ(r["levelWon"], true);
  EXPECT_EQ(r["cash"], balance);
  EXPECT_LT(r["frames"].get<int>(), 60000) << "the run ends with the last level, not at the frame bound";
  EXPECT_GT(r["simulatedSeconds"].get<double>(), levelSeconds) << "the menus take time too";
}

// With the sandbox never closing ads by itself, only the pilot's press on the close button does, a
// person's reaction time after it shows.
TEST(SessionAutoplayTest, ClosesFullScreenAdsOnceTheirCloseButtonShows) {
  auto dir = freshDir("session-ads");
  // The unnamed stream is destroyed at the end of the statement, which closes the file before the
  // game reads it.
  std::ofstream(dir / "on.json") << R"({"Ads_Enabler": true})";
  std::ofstream(dir / "sandbox.json") << R"({"closeButtonSeconds": 2, "headlessCloseSeconds": 3600})";
  auto adsLog = dir / "ads.log";
  Session s = playSession(
      dir, {"--autoplay-levels", "1", "--frames", "60000", "--remote-config", "file:" + (dir / "on.json").string(),
            "--ads-sandbox", (dir / "sandbox.json").string(), "--ads-log", adsLog.string()});
  ASSERT_EQ(s.run.code, 0) << joined(s.steps) << s.run.err;
  ASSERT_FALSE(s.steps.empty());
  EXPECT_TRUE(std::regex_match(s.steps.back(), kDone)) << joined(s.steps);

  std::istringstream log(slurp(adsLog));
  std::string line;
  // Negative means no full-screen ad is up; a show sets the time and the matching close sets it
  // back, so a close without a show is caught.
  double shownAt = -1;
  int closed = 0;
  while (std::getline(log, line)) {
    std::istringstream fields(line);
    double time = 0;
    std::string verb, format;
    fields >> time >> verb >> format;
    // A banner's show would overwrite the time of the full-screen ad being tracked.
    if (format == "banner") continue;
    if (verb == "show") shownAt = time;
    if (verb == "closed") {
      ASSERT_GE(shownAt, 0) << line;
      // A rewarded video is closed once it has paid out, after its countdown.
      const double closable = format == "rewarded" ? 5.0 : 2.0;
      // A non-rewarded ad shown at 10.0 must close 2.0 seconds plus the reaction time later, a
      // rewarded one 5.0 plus it. The 2 comes from sandbox.json above; the 5 is not set there and
      // so has to match the sandbox's own countdown.
      EXPECT_NEAR(time - shownAt, closable + app::ButtonReaction::kReactionSeconds, 0.05) << line;
      ++closed;
      shownAt = -1;
    }
  }
  EXPECT_LT(shownAt, 0) << "an ad was left on screen";
  // Without at least one close the loop would have checked no timing and the test would pass
  // empty.
  EXPECT_GE(closed, 1) << slurp(adsLog);
}

// With ads on and every video filled, a fresh save plays through the menus to hunting level 6: it
// takes the free-coins video once, and at level 5 it watches the new-shark offer's video for shark 2.
TEST(SessionAutoplayTest, WatchesTheFreeCoinsAndTheNewSharkVideosOnTheWayToLevel6) {
  auto dir = freshDir("session-videos");
  std::ofstream(dir / "on.json") << R"({"Ads_Enabler": true})";
  std::ofstream(dir / "sandbox.json")
      << R"({"default": {"fillRate": 1, "latencySeconds": 0.5, "showFailRate": 0}, "closeButtonSeconds": 2,
            "rewardedSeconds": 5, "headlessCloseSeconds": 3600})";
  Session s = playSession(
      dir, {"--autoplay-levels", "6", "--frames", "200000", "--remote-config", "file:" + (dir / "on.json").string(),
            "--ads-sandbox", (dir / "sandbox.json").string(), "--dump-prefs"});
  ASSERT_EQ(s.run.code, 0) << joined(s.steps) << s.run.err;
  const std::string all = joined(s.steps);
  EXPECT_NE(all.find("free coins: 100 cash for a video\n"), std::string::npos) << all;
  EXPECT_NE(all.find("new-shark offer: video watched, shark 2 won\n"), std::string::npos) << all;
  EXPECT_NE(all.find("hunting level 6 won in"), std::string::npos) << all;
  EXPECT_TRUE(std::regex_match(s.steps.back(), kDone)) << all;
  ASSERT_TRUE(s.prefs.is_object());
  EXPECT_EQ(s.prefs["SharkId_2"]["value"], 1);
  EXPECT_EQ(s.prefs["SharkNumber"]["value"], 2);
  EXPECT_EQ(s.prefs["RewardShark"]["value"], 2);
}

// Depth first through the scene's objects.
nlohmann::json* objectNamed(nlohmann::json& objects, const std::string& name) {
  for (auto& o : objects) {
    if (o["name"] == name) return &o;
    if (o.contains("children"))
      if (auto* found = objectNamed(o["children"], name)) return found;
  }
  return nullptr;
}

// A copy of the shipped assets whose main menu play button never works.
std::filesystem::path assetsWithDeadPlayButton(const std::filesystem::path& dir) {
  const auto shipped = std::filesystem::path(SHARK_TEST_DIR) / ".." / "assets";
  const auto copy = dir / "assets";
  // scenes is made as a real folder, and its MainMenu.json is left unlinked, because writing
  // through a link would change the shipped file.
  std::filesystem::create_directories(copy / "scenes");
  for (const auto& e : std::filesystem::directory_iterator(shipped))
    if (e.path().filename() != "scenes")
      std::filesystem::create_directory_symlink(e.path(), copy / e.path().filename());
  for (const auto& e : std::filesystem::directory_iterator(shipped / "scenes"))
    if (e.path().filename() != "MainMenu.json")
      std::filesystem::create_symlink(e.path(), copy / "scenes" / e.path().filename());
  auto menu = nlohmann::json::parse(slurp(shipped / "scenes/MainMenu.json"));
  nlohmann::json* play = objectNamed(menu["objects"], "playBtn");
  // gtest's fatal asserts return without a value and cannot be used in a function that returns
  // one, hence an expect and a null check.
  EXPECT_NE(play, nullptr) << "no play button in the main menu";
  if (play)
    for (auto& c : (*play)["components"])
      if (c["type"] == "Button") c["fields"]["interactable"] = false;
  std::ofstream(copy / "scenes/MainMenu.json") << menu.dump();
  return copy;
}

struct Unfinished {
  const char* name;
  bool deadPlayButton;
  const char* frames;
  const char* why;
};

// A run that does not get through its session is no success: it says what it was waiting for and exits 1.
TEST(SessionAutoplayTest, ASessionThatCannotFinishSaysWhyAndExitsOne) {
  // The first case has a bound large enough for the 60-second wait to give up first; the second
  // uses up its 600 frames before a level is won.
  const Unfinished cases[] = {
      {"stuck", true, "60000", "waited 60.0 seconds for the main menu's play button"},
      {"bound", false, "600", "the --frames bound of 600 frames was reached"},
  };
  for (const Unfinished& c : cases) {
    auto dir = freshDir(std::string("session-") + c.name);
    if (c.deadPlayButton) setenv("SHARKGAME_ASSETS", assetsWithDeadPlayButton(dir).c_str(), 1);
    Session s = playSession(dir, {"--autoplay-levels", "1", "--frames", c.frames});
    // Cleared before the checks, since a failing assert leaves the test at once and the variable
    // would reach later runs.
    unsetenv("SHARKGAME_ASSETS");
    EXPECT_EQ(s.run.code, 1) << c.name << "\n" << joined(s.steps) << s.run.err;
    ASSERT_FALSE(s.steps.empty()) << c.name;
    EXPECT_EQ(s.steps.back(), std::string("autoplay stopped after 0 of 1 levels: ") + c.why) << c.name;
    EXPECT_NE(s.run.err.find(std::string("sharkgame: the autoplay session did not finish: ") + c.why),
              std::string::npos)
        << c.name << "\n"
        << s.run.err;
  }
}

// --headless with --screenshot runs the window's frame loop in a hidden offscreen window.
TEST(SessionAutoplayTest, PlaysInTheWindowLoopToo) {
  auto dir = freshDir("session-window");
  auto shot = dir / "shot.png";
  auto log = dir / "log.txt";
  Session s = playSession(dir, {"--autoplay-levels", "1", "--frames", "60000", "--fixed-dt", "0.02", "--width", "160",
                                "--height", "90", "--screenshot", shot.string(), "--log", log.string()});
  const std::string logged = slurp(log);
  // Looked for before the exit code is checked, so a machine without offscreen GL skips the test
  // instead of failing it; the message may be in either text.
  if ((s.run.err + logged).find("No window (") != std::string::npos)
    GTEST_SKIP() << "no offscreen GL window: " << s.run.err << logged;
  ASSERT_EQ(s.run.code, 0) << joined(s.steps) << s.run.err;
  ASSERT_GE(s.steps.size(), 2u);
  // The last line is the session summary, so the level's win is the one before; the size check
  // above keeps size() - 2 from wrapping below zero.
  EXPECT_TRUE(std::regex_match(s.steps[s.steps.size() - 2], kWon)) << joined(s.steps);
  EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0)
      << "the last frame is written when the pilot ends the run";
  // The log says when each scene first reached the screen, counted from the start of the program.
  for (const char* scene : {"MainMenu", "SharkSelection", "LevelSelection", "Level1"})
    EXPECT_TRUE(
        std::regex_search(logged, std::regex(std::string("First frame of ") + scene + " shown [0-9]+ ms after start")))
        << scene << "\n"
        << logged;
}

}  // namespace
