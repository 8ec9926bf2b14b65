// Writes reach the file at once and survive a process that is killed without closing the store.
#include <csignal>
#include <sys/resource.h>

#include "ChildProcess.h"
#include "StoreFixture.h"

namespace eng::test {
namespace {

class StoreDurability : public StoreFixture {
 protected:
  std::filesystem::path wal() const { return file.string() + "-wal"; }
};

TEST_F(StoreDurability, K2_WritesSurviveAKilledProcess) {
  openStore()->setInt("gone", 1);

  ChildProcess child([this](ChildProcess&) {
    auto store = Store::open(file, nullptr);
    store->setInt("k", 42);
    store->setFloat("volume", 0.3f);
    store->setString("name", "Bruce");
    store->setInt("k", 43);
    store->remove("gone");
    kill(getpid(), SIGKILL);
  });
  ChildOutcome outcome = child.finish();
  ASSERT_EQ(outcome.signal, SIGKILL);
  // A clean close would have folded the log into the file and deleted it.
  EXPECT_TRUE(std::filesystem::exists(wal()));

  auto store = openStore();
  EXPECT_EQ(store->getInt("k"), 43);
  EXPECT_EQ(store->getFloat("volume"), 0.3f);
  EXPECT_EQ(store->getString("name"), "Bruce");
  EXPECT_FALSE(store->has("gone"));
  EXPECT_TRUE(log.empty()) << "a store left by a killed process is not corrupt";
}

TEST_F(StoreDurability, SyncMovesTheLogIntoTheFile) {
  auto store = openStore();
  for (int i = 0; i < 20; ++i) store->setInt("level" + std::to_string(i), i);
  ASSERT_GT(std::filesystem::file_size(wal()), 0u);
  store->sync();
  EXPECT_EQ(std::filesystem::file_size(wal()), 0u);
  store->setInt("after sync", 1);
  store.reset();
  EXPECT_EQ(openStore()->getInt("level19"), 19);
}

TEST_F(StoreDurability, WriteThatCannotBeCommittedThrowsAndKeepsThePreviousValue) {
  openStore()->setInt("cash", 100);

  ChildProcess child([this](ChildProcess& self) {
    auto store = Store::open(file, nullptr);
    // Any file growth past 1 KiB now fails, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      store->setInt("cash", 5000);
      self.send("no error");
    } catch (const StoreError& e) {
      self.send(std::string("StoreError: ") + e.what());
    }
    self.send("cash " + std::to_string(store->getInt("cash")));
  });
  std::string error = child.receive();
  EXPECT_EQ(error.rfind("StoreError: ", 0), 0u) << error;
  EXPECT_NE(error.find("cash"), std::string::npos) << error;
  EXPECT_EQ(child.receive(), "cash 100");
  child.finish();

  EXPECT_EQ(openStore()->getInt("cash"), 100);
}

}  // namespace
}  // namespace eng::test
