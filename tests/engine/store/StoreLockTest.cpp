// A store held by another running copy is refused at open and never treated as corrupt.
#include <sqlite3.h>

#include "ChildProcess.h"
#include "StoreFixture.h"

namespace eng::test {
namespace {

class StoreLock : public StoreFixture {
 protected:
  // Only StoreLockedError is caught here, so an exception of an unrelated type escapes and fails
  // the test.
  void expectLocked() {
    try {
      openStore();
      FAIL() << "expected StoreLockedError";
    } catch (const StoreLockedError& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }

  // Nothing moved aside, nothing logged.
  void expectUntouched() {
    EXPECT_TRUE(std::filesystem::exists(file));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
    EXPECT_TRUE(log.empty());
  }
};

TEST_F(StoreLock, SecondRunningCopyGetsLockedError) {
  ChildProcess other([this](ChildProcess& self) {
    auto store = Store::open(file, nullptr);
    store->setString("owner", "first copy");
    self.send("ready");
    // Waiting here keeps the store in scope and therefore held. After go() the body returns and
    // the store is destroyed before the child exits.
    self.awaitGo();
  });
  ASSERT_EQ(other.receive(), "ready");

  expectLocked();
  expectUntouched();

  other.go();
  ChildOutcome outcome = other.finish();
  ASSERT_TRUE(outcome.exited);
  ASSERT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(openStore()->getString("owner"), "first copy");
}

TEST_F(StoreLock, SecondOpenInTheSameProcessIsRefusedUntilTheFirstCloses) {
  auto first = openStore();
  first->setInt("k", 1);
  expectLocked();
  first.reset();
  EXPECT_EQ(openStore()->getInt("k"), 1);
}

TEST_F(StoreLock, DatabaseHeldExclusivelyByAnotherToolIsLockedNotCorrupt) {
  // The temporary store closes at the end of this statement, so the second connection can take the
  // file.
  openStore()->setInt("k", 1);
  sqlite3* tool = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &tool), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(tool, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);

  expectLocked();
  expectUntouched();

  // In exclusive locking mode SQLite keeps its lock after the commit, so the connection must also
  // be closed before the store can open again.
  sqlite3_exec(tool, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(tool);
  EXPECT_EQ(openStore()->getInt("k"), 1);
}

}  // namespace
}  // namespace eng::test
