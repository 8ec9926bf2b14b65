// On a full disk the game keeps what the player did in memory, says once why saving fails, and saves
// all of it, earlier changes with later ones, once there is space again.
#include <csignal>

#include "ChildProcess.h"
#include "FullDisk.h"
#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace eng::test {
namespace {

using PrefsFullDisk = StoreFixture;

TEST_F(PrefsFullDisk, ChangesStayInMemoryUntilSpaceIsBackThenAllAreSaved) {
  openStore()->setInt("cash", 100);
  ChildProcess child([this](ChildProcess& self) {
    Log log;
    log.setStderr(false);
    log.startCapture();
    Prefs prefs(Store::open(file, nullptr), log);
    fillDisk();
    prefs.setInt("hLevelSelection", 3);
    {
      Prefs::Change win(&prefs);
      prefs.setInt("cash", prefs.getInt("cash") + 250);
      prefs.setInt("hLevelComplete", 4);
    }
    prefs.sync();
    self.send("reads " + std::to_string(prefs.getInt("hLevelSelection")) + " " + std::to_string(prefs.getInt("cash")) +
              " " + std::to_string(prefs.getInt("hLevelComplete")));
    self.send("problem " + std::to_string(!prefs.saveProblem().empty()));
    int failures = 0;
    for (const auto& line : log.captured()) failures += line.text.find("Saving failed") != std::string::npos;
    self.send("logged " + std::to_string(failures));
    freeDisk();
    prefs.setInt("RateUs", 1);  // the next save takes everything that waited with it
    self.send("saved " + std::to_string(prefs.saveProblem().empty()));
    kill(getpid(), SIGKILL);  // no clean close: what counts is what reached the file
  });
  EXPECT_EQ(child.receive(), "reads 3 350 4");
  EXPECT_EQ(child.receive(), "problem 1");
  EXPECT_EQ(child.receive(), "logged 1") << "one line for the failure, not one per attempt";
  EXPECT_EQ(child.receive(), "saved 1");
  child.finish();
  auto store = openStore();
  EXPECT_EQ(store->getInt("hLevelSelection"), 3);
  EXPECT_EQ(store->getInt("cash"), 350);
  EXPECT_EQ(store->getInt("hLevelComplete"), 4);
  EXPECT_EQ(store->getInt("RateUs"), 1);
}

TEST_F(PrefsFullDisk, ClosingOnAFullDiskNeitherThrowsNorLosesTheFileContents) {
  openStore()->setInt("cash", 100);
  ChildProcess child([this](ChildProcess& self) {
    Log log;
    log.setStderr(false);
    {
      Prefs prefs(Store::open(file, nullptr), log);
      prefs.setInt("a", 1);
      prefs.setInt("b", 2);
      fillDisk();
      prefs.setInt("cash", 5);
      prefs.sync();
    }
    self.send("closed");
  });
  EXPECT_EQ(child.receive(), "closed");
  ChildOutcome outcome = child.finish();
  EXPECT_TRUE(outcome.exited && outcome.exitCode == 0);
  auto store = openStore();
  EXPECT_EQ(store->getInt("cash"), 100);
  EXPECT_EQ(store->getInt("b"), 2);
}

}  // namespace
}  // namespace eng::test
