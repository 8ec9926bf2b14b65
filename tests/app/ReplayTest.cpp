// --record and --replay: a pilot session through the menus and two levels, recorded and played back
// headless, ends in the same report and the same saved keys; bad recordings are refused in one line.
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RunProgram.h"

using apptest::freshDir;
using apptest::runGame;
using apptest::slurp;

namespace {

// The report without the wall-clock figures, which differ from run to run, and the draw counts of a window.
nlohmann::json stateOf(const std::filesystem::path& report) {
  auto j = nlohmann::json::parse(slurp(report));
  // Erasing a key that is not there does nothing, so one list serves reports with and without
  // these fields.
  for (const char* clock : {"wallSeconds", "frameTimeMs", "peakRssMb", "cpuSeconds", "render"}) j.erase(clock);
  return j;
}

// --dump-prefs follows the pilot's step lines on stdout.
nlohmann::json keysIn(const std::string& out) { return nlohmann::json::parse(out.substr(out.find("\n{") + 1)); }

// The recorded run sets the reference. The replay must match it in report and saved keys, then a
// second replay without a data folder must give the same report, and last a replay into the folder
// already used must be refused.
TEST(ReplayTest, APilotSessionReplaysHeadlessToTheSameReportAndKeys) {
  auto dir = freshDir("replay-session");
  auto recording = dir / "session.replay";
  auto recorded = runGame({"--headless", "--autoplay", "--autoplay-levels", "2", "--data-dir", (dir / "a").string(),
                           "--record", recording.string(), "--report", (dir / "a.json").string(), "--dump-prefs"},
                          dir);
  ASSERT_EQ(recorded.code, 0) << recorded.err;
  // Makes sure the pilot really got through both levels; a session that stopped early could replay
  // perfectly and prove little.
  ASSERT_NE(recorded.out.find("hunting level 2 won"), std::string::npos) << recorded.out;
  std::string file = slurp(recording);
  // The line breaks on both sides make this match a whole line of the recording, not part of a
  // longer one.
  EXPECT_NE(file.find("\nuc /Canvas/RewardPanel/Claim\n"), std::string::npos) << "the menu presses were recorded";

  auto replayed = runGame({"--headless", "--replay", recording.string(), "--data-dir", (dir / "b").string(), "--report",
                           (dir / "b.json").string(), "--dump-prefs"},
                          dir);
  ASSERT_EQ(replayed.code, 0) << replayed.err;
  auto before = stateOf(dir / "a.json"), after = stateOf(dir / "b.json");
  EXPECT_EQ(after, before);
  // Equality alone would also hold for two sessions that achieved nothing, so the outcome is
  // checked too.
  EXPECT_EQ(after["levelWon"], true);
  EXPECT_GT(after["cash"].get<int>(), 100);
  EXPECT_EQ(keysIn(replayed.out), keysIn(recorded.out));

  // Without --data-dir the replay's save lives in a folder of its own; the same session comes out.
  auto again = runGame({"--headless", "--replay", recording.string(), "--report", (dir / "c.json").string()}, dir);
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(stateOf(dir / "c.json"), before);

  // A replay never plays over a saved game.
  auto over = runGame({"--headless", "--replay", recording.string(), "--data-dir", (dir / "a").string()}, dir);
  // Folder a still holds the save of the recorded session, which is what makes this run a refusal.
  EXPECT_EQ(over.code, 2);
  EXPECT_EQ(apptest::lineCount(over.err), 1u) << over.err;
}

TEST(ReplayTest, RemoteSettingsAndTheSandboxAdsAreReplayedFromTheRecording) {
  auto dir = freshDir("replay-ads");
  // The unnamed stream is closed at the end of the statement, so the settings are on disk before
  // the game starts. The same goes for the next line.
  std::ofstream(dir / "on.json") << R"({"Ads_Enabler": true})";
  std::ofstream(dir / "sandbox.json") << R"({"closeButtonSeconds": 2, "headlessCloseSeconds": 3600})";
  auto recording = dir / "ads.replay";
  auto recorded = runGame(
      {"--headless", "--autoplay", "--autoplay-levels", "1", "--remote-config", "file:" + (dir / "on.json").string(),
       "--ads-sandbox", (dir / "sandbox.json").string(), "--ads-log", (dir / "a.log").string(), "--data-dir",
       (dir / "a").string(), "--record", recording.string(), "--report", (dir / "a.json").string(), "--dump-prefs"},
      dir);
  ASSERT_EQ(recorded.code, 0) << recorded.err;
  std::string file = slurp(recording);
  // The JSON value true is written to the recording as 1.
  EXPECT_NE(file.find("\nrc remote Ads_Enabler=1\n"), std::string::npos) << "the fetched settings were recorded";
  EXPECT_NE(file.find("\nac\n"), std::string::npos) << "the pilot closed a full-screen ad";

  // The settings file is gone by now: the replay needs nothing but the recording.
  std::filesystem::remove(dir / "on.json");
  std::filesystem::remove(dir / "sandbox.json");
  // Neither --remote-config nor --ads-sandbox is passed, so both must come out of the recording.
  // The ads log is only an output, written under a new name for the comparison below.
  auto replayed = runGame({"--headless", "--replay", recording.string(), "--ads-log", (dir / "b.log").string(),
                           "--report", (dir / "b.json").string(), "--dump-prefs"},
                          dir);
  ASSERT_EQ(replayed.code, 0) << replayed.err;
  EXPECT_EQ(stateOf(dir / "b.json"), stateOf(dir / "a.json"));
  EXPECT_EQ(keysIn(replayed.out), keysIn(recorded.out));
  EXPECT_EQ(slurp(dir / "b.log"), slurp(dir / "a.log")) << "every ads call and event at the same game time";
}

TEST(ReplayTest, TheWindowLoopReplaysToTheSameStateAsHeadless) {
  auto dir = freshDir("replay-window");
  auto recording = dir / "menus.replay";
  // The pilot through the menus until the level list; the frame bound cuts the session short.
  auto recorded = runGame({"--headless", "--autoplay", "--frames", "420", "--data-dir", (dir / "a").string(),
                           "--record", recording.string(), "--report", (dir / "a.json").string()},
                          dir);
  // Code 1 is expected here: 420 frames end the session before the pilot has finished its levels.
  // The recording is still complete enough to play, and its replay ends with 0.
  ASSERT_EQ(recorded.code, 1) << recorded.err;
  // Asking for a screenshot sends a headless run through the window loop, so this replay takes a
  // different loop from the one that made the recording.
  auto windowed = runGame({"--headless", "--screenshot", (dir / "last.png").string(), "--replay", recording.string(),
                           "--report", (dir / "w.json").string()},
                          dir);
  ASSERT_EQ(windowed.code, 0) << windowed.err;
  EXPECT_EQ(stateOf(dir / "w.json"), stateOf(dir / "a.json"));
  EXPECT_TRUE(std::filesystem::exists(dir / "last.png"));
}

// One damaged recording. name also becomes the scratch folder and the test's name, so it must be
// unique and use only letters, digits and underscores. The pointers refer to string literals,
// which outlive the parameter list.
struct BadRecording {
  const char* name;
  const char* text;
  const char* says;  // what the one error line must contain
};

// gtest finds this by argument type and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const BadRecording& c, std::ostream* os) { *os << c.name; }

// A valid second line for the recordings, so that a row using it is wrong only in the place it
// means to test.
constexpr const char* kStart = R"({"seed":1,"date":"2026-12-25","scene":"","mode":null,"level":null,"keys":{}})";

class BadRecordingTest : public ::testing::TestWithParam<BadRecording> {};

TEST_P(BadRecordingTest, IsRefusedInOneLine) {
  const BadRecording& c = GetParam();
  auto dir = freshDir(std::string("replay-bad-") + c.name);
  std::string text = c.text;
  // Swaps the five letters of START for the valid line. Rows without the word, such as bad_start,
  // which brings its own second line, are written as they stand.
  if (auto at = text.find("START"); at != std::string::npos) text.replace(at, 5, kStart);
  std::ofstream(dir / "bad.replay") << text;
  auto r = runGame({"--headless", "--replay", (dir / "bad.replay").string()}, dir);
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_EQ(apptest::lineCount(r.err), 1u) << r.err;
  EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadRecordingTest,
    ::testing::Values(
        BadRecording{"other_version", "sharkgame-replay 2\nSTART\nf 16667 10\n", "recorded in replay format 2"},
        BadRecording{"not_a_recording", "PK\x03\x04 zip\n", "is not a session recording"},
        BadRecording{"bad_start", "sharkgame-replay 1\n{\"seed\": -1}\nf 16667\n", "line 2: \"seed\""},
        BadRecording{"bad_saved_key",
                     "sharkgame-replay "
                     "1\n{\"seed\":1,\"date\":\"2026-12-25\",\"scene\":\"\",\"keys\":{\"cash\":{\"type\":\"int\","
                     "\"value\":\"lots\"}}}\n",
                     "saved key \"cash\""},
        BadRecording{"unknown_line", "sharkgame-replay 1\nSTART\nzz 1 2\nf 16667\n", "line 3: unknown line kind"},
        BadRecording{"value_not_finite", "sharkgame-replay 1\nSTART\nas touch nan Vertical\nf 16667\n", "line 3"},
        BadRecording{"frame_too_long", "sharkgame-replay 1\nSTART\nf 5000000\n", "line 3: a frame line"},
        BadRecording{"events_after_last_frame", "sharkgame-replay 1\nSTART\nf 16667\nkp space\n",
                     "events after the last frame"},
        BadRecording{"run_with_events", "sharkgame-replay 1\nSTART\nkp space\nf 16667 5\n", "cannot carry events"},
        BadRecording{"bad_remote_setting", "sharkgame-replay 1\nSTART\nrc remote Ads_Enabler=yes\nf 16667\n",
                     "line 3: a remote setting"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayTest, OptionsTheRecordingDecidesAreRefused) {
  auto dir = freshDir("replay-options");
  for (std::vector<std::string> args :
       std::vector<std::vector<std::string>>{{"--replay", "x.replay", "--scene", "Level1"},
                                             {"--replay", "x.replay", "--seed", "3"},
                                             {"--replay", "x.replay", "--record", "y.replay"},
                                             {"--replay", "x.replay", "--remote-config", "file:rc.json"}}) {
    auto r = runGame(args, dir);
    // The first two arguments are the same in each row, so args[2], the option that clashes with
    // --replay, tells which row failed.
    EXPECT_EQ(r.code, 2) << args[2];
    EXPECT_EQ(apptest::lineCount(r.err), 1u) << r.err;
  }
}

}  // namespace
