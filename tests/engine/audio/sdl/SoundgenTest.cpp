// The clip generator in tools/soundgen: run as a program, as the asset build does.
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/audio/WavDecoder.h"

// POSIX leaves it to the program to declare this. It is passed to posix_spawn so that the child
// gets the same environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// loops decides which checks apply: a longer length limit and a smooth seam for loops, quiet ends
// for the rest.
struct ExpectedClip {
  const char* name;
  bool loops;
};
// The generated and the shipped folder are both compared with this list as a whole, so a clip
// added to or removed from the generator must be changed here too.
const std::vector<ExpectedClip> kClips = {
    {"ButtonClick", false},        {"ButtonClick1", false},       {"textSound", false},
    {"ringCollectSound", false},   {"ringCollectSound_2", false}, {"ringCollectSound_3", false},
    {"coinCollect", false},        {"coinCollect_2", false},      {"coinCollect_3", false},
    {"bottleBreak", false},        {"bottleBreak_2", false},      {"bottleBreak_3", false},
    {"splashSound", false},        {"splashSound_2", false},      {"splashSound_3", false},
    {"birdDiedClip", false},       {"birdDiedClip_2", false},     {"birdDiedClip_3", false},
    {"enemyDiedSound", false},     {"enemyDiedSound_2", false},   {"enemyDiedSound_3", false},
    {"LevelCompleteSound", false}, {"LevelFailSound", false},     {"maleDie1", false},
    {"maleDie2", false},           {"maleDie3", false},           {"femaleDie1", false},
    {"femaleDie2", false},         {"femaleDie3", false},         {"bgMusic", true},
    {"underwaterAmbience", true},
};

fs::path shippedDir() { return fs::path(SHARK_TEST_DIR).parent_path() / "assets" / "audio"; }

// Expects the generator to be built into the same folder as the game's executable.
fs::path soundgenExe() { return fs::path(SHARKGAME_EXE).parent_path() / "soundgen"; }

// Runs the program with the output folder as its one argument and waits for it. Returns its exit
// status, or -1 if it could not be started or was ended by a signal.
int run(const fs::path& exe, const fs::path& outDir) {
  // argv needs writable character arrays, so these strings own the text and must live until the
  // spawn call returns.
  std::string program = exe.string();
  std::string arg = outDir.string();
  char* argv[] = {program.data(), arg.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only standard output is discarded; error output from the generator still shows in the test
  // log.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself. Some systems start the child first and report a
  // failed exec as exit status 127, which callers also see as non-zero.
  if (rc != 0) return -1;
  int status = 0;
  // Without this wait the files might be read half written, and the ended child would stay in the
  // process table.
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty vector and no error, so the first test below settles
// the set of names before it compares contents.
std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects the names without extension. Subfolders are not searched, and a folder that does not
// exist makes the iterator throw.
std::set<std::string> wavNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".wav") names.insert(entry.path().stem().string());
  return names;
}

struct SoundgenTest : ::testing::Test {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  fs::path root = fs::temp_directory_path() / ("soundgen-test-" + std::to_string(::getpid()));
  // ASSERT macros return from the function and so cannot be used in a constructor. The folder is
  // removed first because an earlier process with the same id may have left one behind.
  void SetUp() override {
    ASSERT_TRUE(fs::exists(soundgenExe())) << "build the soundgen target first: " << soundgenExe();
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }
};

TEST_F(SoundgenTest, WritesTheSameBytesEveryRunAndTheShippedClipsAreCurrent) {
  // The test does not create the output folders, so the generator has to make them, including the
  // parent.
  ASSERT_EQ(run(soundgenExe(), root / "a"), 0);
  ASSERT_EQ(run(soundgenExe(), root / "b"), 0);
  std::set<std::string> expected;
  for (const auto& c : kClips) expected.insert(c.name);
  // Stops here on a mismatch, since a missing file would only show up below as confusing
  // differences in bytes.
  ASSERT_EQ(wavNames(root / "a"), expected);

  const fs::path shipped = shippedDir();
  EXPECT_EQ(wavNames(shipped), expected) << "assets/audio holds exactly what soundgen writes";
  std::uintmax_t total = 0;
  for (const auto& c : kClips) {
    const std::string file = std::string(c.name) + ".wav";
    auto first = bytesOf(root / "a" / file);
    EXPECT_EQ(first, bytesOf(root / "b" / file)) << file << " differs between two runs";
    // Any change to the generator's output, however small, fails here until the shipped clips are
    // written again.
    EXPECT_EQ(first, bytesOf(shipped / file)) << "assets/audio/" << file << " is stale: run soundgen";
    total += first.size();
  }
  EXPECT_LT(total, 3u * 1024 * 1024) << "the clips should stay a few MB";
}

TEST_F(SoundgenTest, EveryClipDecodesAsMono22kAndLoopsJoinWithoutAJump) {
  ASSERT_EQ(run(soundgenExe(), root), 0);
  for (const auto& c : kClips) {
    const std::string file = std::string(c.name) + ".wav";
    auto bytes = bytesOf(root / file);
    std::string why;
    auto wav = eng::decodeWav(bytes, why);
    ASSERT_TRUE(wav) << file << ": " << why;
    EXPECT_EQ(wav->sampleRate, 22050) << file;
    EXPECT_EQ(wav->channels, 1) << file;
    const auto& s = wav->samples;
    const double seconds = static_cast<double>(s.size()) / wav->sampleRate;
    EXPECT_GT(seconds, 0.02) << file;
    EXPECT_LT(seconds, c.loops ? 30.0 : 3.0) << file;
    float peak = 0;
    // The largest change between neighbouring samples inside the clip, used as the measure for its
    // seam.
    float largestStep = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      peak = std::max(peak, std::fabs(s[i]));
      if (i > 0) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    }
    EXPECT_GT(peak, 0.3f) << file << " is nearly silent";
    EXPECT_LT(peak, 0.99f) << file << " reaches full scale";
    if (c.loops) {
      // Looping puts the first sample right after the last. If that step is no larger than one
      // found inside the clip, it does not stand out as a click. With a largest step of 0.05,
      // ending on 0.10 and starting on 0.02 would fail.
      EXPECT_LE(std::fabs(s.back() - s.front()), largestStep) << file << " clicks where it loops";
    } else {
      // A one-shot begins and ends against silence, so its outer samples must be close to zero.
      EXPECT_LT(std::fabs(s.front()), 0.01f) << file << " starts with a click";
      EXPECT_LT(std::fabs(s.back()), 0.01f) << file << " ends with a click";
    }
  }
}

// Every file the game ships, whatever wrote it, and every take of a cue: a take that differed from
// the others by nothing would only be a copy.
TEST_F(SoundgenTest, NoShippedClipReachesFullScaleAndTheTakesOfACueDiffer) {
  // Walks the folder and not the list above, so a clip that some other tool put there is checked
  // as well.
  for (const auto& entry : fs::directory_iterator(shippedDir())) {
    if (entry.path().extension() != ".wav") continue;
    std::string why;
    auto wav = eng::decodeWav(bytesOf(entry.path()), why);
    ASSERT_TRUE(wav) << entry.path() << ": " << why;
    float peak = 0;
    for (float x : wav->samples) peak = std::max(peak, std::fabs(x));
    EXPECT_LT(peak, 0.99f) << entry.path().filename() << " clips";
  }
  for (const char* cue :
       {"ringCollectSound", "coinCollect", "bottleBreak", "splashSound", "birdDiedClip", "enemyDiedSound"}) {
    // Compares whole files, so one differing byte is enough to make a take count as different.
    auto first = bytesOf(shippedDir() / (std::string(cue) + ".wav"));
    for (const char* take : {"_2", "_3"})
      EXPECT_NE(first, bytesOf(shippedDir() / (std::string(cue) + take + ".wav"))) << cue << take;
  }
}

}  // namespace
