/*
 * Runs the built game through runGame with real command lines and judges it by what a user or
 * script would see: exit code, standard output, standard error and the files left behind. Each
 * test starts from its own freshDir folder, so state passes between runs only where a test gives
 * several of them the same data folder. Exit code 0 means the run succeeded and 2 means the input
 * was refused, with a single line on standard error. Reports and dumped preferences are parsed as
 * JSON, mostly after an assertion on the exit code, since a failed run may leave nothing to parse.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/resource.h>

#include "RunProgram.h"

using apptest::freshDir;
using apptest::runGame;

namespace {

TEST(CommandLineTest, HelpFitsATerminalAndVersionIsTheProjectsOwn) {
  auto dir = freshDir("help");
  auto help = runGame({"--help"}, dir);
  EXPECT_EQ(help.code, 0);
  for (const char* option : {"--headless", "--record FILE", "--replay FILE", "--gles", "--version"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  // getline drops the newline, so a line of exactly 80 characters still passes.
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  auto version = runGame({"--version"}, dir);
  EXPECT_EQ(version.code, 0);
  // The whole output is compared, so a banner or warning printed beside the version fails too.
  EXPECT_EQ(version.out, std::string("sharkgame ") + SHARK_VERSION + "\n");
}

TEST(CommandLineTest, EachSessionLogsToTheStateFolderKeepingTheLastFive) {
  auto dir = freshDir("sessionlogs");
  auto logs = dir / "state/sharkgame";
  // Directory order is unspecified; sorting by name makes two listings comparable and lets back()
  // stand for the newest log. A folder that does not exist yet gives an empty list instead of an
  // exception.
  auto sessionLogs = [&] {
    std::vector<std::filesystem::path> found;
    if (std::filesystem::exists(logs))
      for (const auto& e : std::filesystem::directory_iterator(logs)) found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
  };
  // Six runs are one more than the five logs kept, so one must be dropped. Runs this close
  // together also need distinct file names, or fewer than five would remain.
  for (int run = 0; run < 6; ++run) {
    auto r = runGame({"--headless", "--data-dir", (dir / "data").string(), "--frames", "2"}, dir);
    ASSERT_EQ(r.code, 0) << r.err;
  }
  auto kept = sessionLogs();
  ASSERT_EQ(kept.size(), 5u);
  EXPECT_NE(apptest::slurp(kept.back()).find(std::string("sharkgame ") + SHARK_VERSION + ", assets in "),
            std::string::npos)
      << apptest::slurp(kept.back());

  auto own = dir / "own.log";
  ASSERT_EQ(
      runGame({"--headless", "--data-dir", (dir / "data").string(), "--frames", "2", "--log", own.string()}, dir).code,
      0);
  // Comparing the names, not just the number, shows that this run neither added a session log nor
  // pushed an old one out.
  EXPECT_EQ(sessionLogs(), kept) << "--log takes the place of the session log";
  EXPECT_FALSE(apptest::slurp(own).empty());
}

TEST(CommandLineTest, BadArgumentsPrintOneLineAndExitTwo) {
  auto dir = freshDir("badargs");
  // The cases cover unknown flags, malformed values and combinations that make no sense. Level 21
  // is one past the last level, --level needs a --mode, and 2026-02-30 is well formed but no
  // calendar day. --autoplay-levels takes a whole number from 1 up, needs --autoplay and cannot be
  // joined with --scene.
  for (std::vector<std::string> args :
       std::vector<std::vector<std::string>>{{"--no-such-flag"},
                                             {"--frames", "abc"},
                                             {"--mode", "arcade"},
                                             {"--level", "21", "--mode", "hunting"},
                                             {"--level", "3"},
                                             {"--date", "2026-02-30"},
                                             {"--autoplay", "--autoplay-levels", "0"},
                                             {"--autoplay", "--autoplay-levels", "-1"},
                                             {"--autoplay", "--autoplay-levels", "two"},
                                             {"--autoplay", "--autoplay-levels", "1.5"},
                                             {"--autoplay-levels", "2"},
                                             {"--autoplay", "--scene", "Level1", "--autoplay-levels", "2"}}) {
    auto r = runGame(args, dir);
    std::string all;
    // The loop shares one test, so the joined arguments tell which case failed.
    for (const auto& a : args) all += a + " ";
    EXPECT_EQ(r.code, 2) << all;
    EXPECT_EQ(apptest::lineCount(r.err), 1u) << r.err;
  }
}

TEST(CommandLineTest, HeadlessRunWritesReportWithSceneFramesAndSimulatedTime) {
  auto dir = freshDir("report");
  auto report = dir / "r.json";
  auto r = runGame({"--headless", "--data-dir", (dir / "data").string(), "--frames", "180", "--report", report.string(),
                    "--dump-prefs"},
                   dir);
  ASSERT_EQ(r.code, 0) << r.err;
  auto j = nlohmann::json::parse(apptest::slurp(report));
  EXPECT_EQ(j["scene"], "MainMenu") << "the start-up scene hands over to build index 1";
  EXPECT_EQ(j["frames"], 180);
  // Headless time advances by a fixed step per frame, not by the clock: 180 frames at 60 per
  // second are 3.0 seconds. The tolerance absorbs rounding in the sum.
  EXPECT_NEAR(j["simulatedSeconds"].get<double>(), 3.0, 1e-9);
  EXPECT_TRUE(j["frameTimeMs"].contains("p95"));
  EXPECT_EQ(j["levelWon"], false);
  EXPECT_EQ(j["cash"], 100) << "a fresh wallet";
  EXPECT_EQ(j["constant"]["CurrentLevelNo"], 1);
  EXPECT_TRUE(j["constant"].contains("isMoveToLevelSelection"));
  EXPECT_GT(j["peakRssMb"].get<double>(), 0);
  EXPECT_GT(j["cpuSeconds"].get<double>(), 0);
  // All of standard output is parsed, so with --dump-prefs nothing but the JSON may be printed
  // there.
  EXPECT_EQ(nlohmann::json::parse(r.out)["RateUs"]["value"], "no") << "the start-up scene wrote the first-run keys";
}

TEST(CommandLineTest, ModeAndLevelAreStoredAndReadBackByTheNextRun) {
  auto dir = freshDir("prefs");
  auto data = (dir / "data").string();
  auto first = runGame(
      {"--headless", "--data-dir", data, "--mode", "hunting", "--level", "3", "--frames", "1", "--dump-prefs"}, dir);
  ASSERT_EQ(first.code, 0) << first.err;
  auto j = nlohmann::json::parse(first.out);
  // Comparing the whole object pins the stored type as well as the value.
  EXPECT_EQ(j["huntingMode"], (nlohmann::json{{"type", "int"}, {"value", 1}}));
  EXPECT_EQ(j["funMode"]["value"], 0);
  EXPECT_EQ(j["hLevelSelection"], (nlohmann::json{{"type", "int"}, {"value", 3}}));

  // This run names neither mode nor level, so the 3 can only come from the data folder.
  auto second = runGame({"--headless", "--data-dir", data, "--frames", "1", "--dump-prefs"}, dir);
  ASSERT_EQ(second.code, 0) << second.err;
  EXPECT_EQ(nlohmann::json::parse(second.out)["hLevelSelection"]["value"], 3);
}

TEST(CommandLineTest, GarbageStoreIsMovedAsideAndTheRunStillSucceeds) {
  auto dir = freshDir("corrupt");
  auto data = dir / "data";
  std::filesystem::create_directories(data);
  {
    // The inner scope closes the stream, so the garbage is on disk before the game opens the
    // store.
    std::ofstream garbage(data / "prefs.db");
    garbage << std::string(4096, 'x');
  }
  auto r = runGame({"--headless", "--data-dir", data.string(), "--mode", "fun", "--frames", "1", "--dump-prefs"}, dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["funMode"]["value"], 1);
  // One file whose name starts with the prefix is enough; rfind with position 0 matches only at
  // the start, and the rest of the name is left open.
  bool keptAside = false;
  for (const auto& e : std::filesystem::directory_iterator(data))
    keptAside |= e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0;
  EXPECT_TRUE(keptAside);
}

TEST(CommandLineTest, UnusableDataFolderIsOneClearErrorAndExitTwo) {
  auto dir = freshDir("nodata");
  // A plain file stands where a parent folder is needed, so creating the data folder fails
  // whatever rights the user has, which a permission bit would not ensure for root.
  std::ofstream(dir / "file") << "not a folder";
  auto bad = (dir / "file" / "data").string();
  auto r = runGame({"--headless", "--data-dir", bad, "--frames", "1"}, dir);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(apptest::lineCount(r.err), 1u) << r.err;
  EXPECT_NE(r.err.find(bad), std::string::npos) << r.err;
}

// One scene file the loader must refuse, and where it must say the fault is.
struct BadScene {
  // Used as folder name, file name and test name suffix, so it must be unique and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  const char* json;
  const char* path;  // the JSON path the error must name
};

// GoogleTest finds this by argument lookup; without it a failing case would be shown as raw bytes
// of the struct.
void PrintTo(const BadScene& c, std::ostream* os) { *os << c.name; }

class BadSceneTest : public ::testing::TestWithParam<BadScene> {};

TEST_P(BadSceneTest, ExitsTwoWithOneLineNamingFileAndPath) {
  const BadScene& c = GetParam();
  auto dir = freshDir(std::string("scene-") + c.name);
  auto file = dir / (std::string(c.name) + ".json");
  // The temporary stream is closed at the end of the statement, before the game reads the file.
  std::ofstream(file) << c.json;
  auto r =
      runGame({"--headless", "--data-dir", (dir / "data").string(), "--scene", file.string(), "--frames", "1"}, dir);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(apptest::lineCount(r.err), 1u) << r.err;
  EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(c.path), std::string::npos) << r.err;
}

// The expected paths are JSON pointers with indexes from 0, and they reach down to the faulty
// value: the type itself for an unknown component, the single field for a wrong value or a
// reference to no object.
INSTANTIATE_TEST_SUITE_P(
    Loader, BadSceneTest,
    ::testing::Values(
        BadScene{"unknown_type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                 "/objects/0/components/0/type"},
        BadScene{"wrong_field_type",
                 R"({"objects": [{"name": "A", "components": [{"type": "AutoHide", "fields": {"delay": "soon"}}]}]})",
                 "/objects/0/components/0/fields/delay"},
        BadScene{
            "dangling_reference",
            R"({"objects": [{"name": "A", "components": [{"type": "pauseScript", "fields": {"pPanel": "/Nowhere"}}]}]})",
            "/objects/0/components/0/fields/pPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Runs the game with file growth past `bytes` failing, as on a nearly full disk.
apptest::Result runOnFullDisk(const std::vector<std::string>& args, const std::filesystem::path& dir, rlim_t bytes) {
  // The limit belongs to the whole test process and passes to the child, so it is held only around
  // the run and put back before returning.
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);  // inherited: the game gets an error, not a signal
  // Only the soft limit is lowered. A lowered hard limit could not be raised again without
  // privileges.
  rlimit full{bytes, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  auto r = runGame(args, dir);
  // The limit goes back first, while the signal is still ignored, so the test process cannot be
  // killed by a write of its own in between.
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, oldHandler);
  return r;
}

TEST(CommandLineTest, OnANearlyFullDiskTheRunPlaysWhatWasPickedAndEndsCleanly) {
  auto dir = freshDir("fulldisk");
  auto data = (dir / "data").string();
  // An unlimited first run creates the store, so the limited run below meets a store that opens
  // but cannot take the new choice.
  ASSERT_EQ(runGame({"--headless", "--data-dir", data, "--frames", "30"}, dir).code, 0);
  auto report = dir / "r.json";
  auto r = runOnFullDisk({"--headless", "--data-dir", data, "--scene", "Level1", "--mode", "hunting", "--level", "3",
                          "--frames", "5", "--report", report.string()},
                         dir, 6000);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("Saving failed"), std::string::npos) << r.err;
  // The C++ runtime prints this word when an exception goes uncaught.
  EXPECT_EQ(r.err.find("terminate"), std::string::npos) << r.err;
  EXPECT_EQ(nlohmann::json::parse(apptest::slurp(report))["constant"]["CurrentLevelNo"], 3)
      << "the level picked is played although it could not be saved";

  // With the limit gone, the store must still open and give level 1, not the 3 that could not be
  // saved.
  auto later = runGame({"--headless", "--data-dir", data, "--frames", "1", "--dump-prefs"}, dir);
  ASSERT_EQ(later.code, 0) << later.err;
  EXPECT_EQ(nlohmann::json::parse(later.out)["hLevelSelection"]["value"], 1) << "nothing half saved";
}

TEST(CommandLineTest, ARelativeSceneFileIsFoundFromTheWorkingFolder) {
  auto dir = freshDir("relative");
  std::filesystem::create_directories(dir / "mods");
  std::ofstream(dir / "mods" / "Tiny.json") << R"({"objects": [{"name": "Rock"}]})";
  // The second dir is the working folder that mods/Tiny.json is resolved against.
  auto r = runGame({"--headless", "--data-dir", (dir / "data").string(), "--scene", "mods/Tiny.json", "--frames", "1"},
                   dir, dir);
  EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
