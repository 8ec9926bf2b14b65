// Writes grouped in a transaction reach the file together or not at all, and memory follows the file.
#include <csignal>

#include "ChildProcess.h"
#include "FullDisk.h"
#include "StoreFixture.h"

namespace eng::test {
namespace {

using StoreTransaction = StoreFixture;

// Each round starts from a file holding cash 100 and runs the same group in a child that dies one
// statement later than in the round before. The parent then opens the file afresh and accepts two
// outcomes: all three writes or none of them. The loop ends with the first round in which the
// child outlives the whole group.
TEST_F(StoreTransaction, AKillAtAnyStatementLeavesAllOrNoneOfTheGroup) {
  openStore()->setInt("cash", 100);
  for (int killAt = 1;; ++killAt) {
    ChildProcess child([&](ChildProcess& self) {
      auto store = Store::open(file, nullptr);
      int statements = 0;
      store->setBeforeStatement([&](std::string_view) {
        // SIGKILL cannot be caught, so no destructor or rollback runs in the child and the file
        // alone decides what the parent sees.
        if (++statements == killAt) kill(getpid(), SIGKILL);
      });
      store->begin();
      store->setInt("cash", 250);
      store->begin();  // an inner group joins the outer one
      store->setInt("hLevelComplete", 2);
      store->commit();
      store->setString("RateUs", "yes");
      store->commit();
      self.send("through");
    });
    bool through = child.receive() == "through";
    child.finish();
    auto store = openStore();
    SCOPED_TRACE("killed before statement " + std::to_string(killAt));
    // Cash 250 counts as proof of a commit even without the message, because a child could die
    // after the commit took effect but before it reported.
    if (through || store->getInt("cash") == 250) {
      EXPECT_EQ(store->getInt("hLevelComplete"), 2);
      EXPECT_EQ(store->getString("RateUs"), "yes");
    } else {
      EXPECT_EQ(store->getInt("cash"), 100);
      EXPECT_FALSE(store->has("hLevelComplete"));
      EXPECT_FALSE(store->has("RateUs"));
    }
    if (through) {
      // The inner begin and commit add no statement of their own. Counting begin as 1, the writes
      // as 2 to 4 and the commit as 5, a kill set for 6 is never reached.
      EXPECT_EQ(killAt, 6) << "begin, three writes, commit, then through";
      break;
    }
    // Back to cash 100 alone, or values from a committed round would fail the "none" branch of the
    // next one.
    store->removeAll();
    store->setInt("cash", 100);
  }
}

TEST_F(StoreTransaction, ARollbackUndoesTheGroupInMemoryAndAnInnerOneSpoilsTheOuter) {
  auto store = openStore();
  store->setInt("cash", 100);
  store->begin();
  store->setInt("cash", 300);
  store->setInt("new", 1);
  EXPECT_EQ(store->getInt("cash"), 300) << "the group's writes read back at once";
  store->rollback();
  EXPECT_EQ(store->getInt("cash"), 100);
  EXPECT_FALSE(store->has("new"));

  store->begin();
  store->setInt("cash", 400);
  store->begin();
  store->rollback();
  // The inner rollback has already doomed the group, so the outer commit throws, drops cash 400
  // and leaves no transaction open.
  EXPECT_THROW(store->commit(), StoreError);
  EXPECT_EQ(store->getInt("cash"), 100);
  EXPECT_FALSE(store->inTransaction());
  // Closing first makes the next read come from the file instead of this store's memory.
  store.reset();
  EXPECT_EQ(openStore()->getInt("cash"), 100);
}

TEST_F(StoreTransaction, ACommitThatFailsOnAFullDiskUndoesTheGroupAndTheStoreStaysUsable) {
  openStore()->setInt("cash", 100);
  ChildProcess child([this](ChildProcess& self) {
    auto store = Store::open(file, nullptr);
    fillDisk();
    store->begin();
    // The error may surface at either write or at the commit, so one handler covers all three and
    // rolls back.
    try {
      store->setInt("cash", 900);
      store->setInt("hLevelComplete", 3);
      store->commit();
      self.send("committed");
    } catch (const StoreError& e) {
      store->rollback();
      self.send("failed");
    }
    // Sent before the disk is freed, so it shows memory straight after the rollback. The bool
    // prints as 0 or 1, hence "level 0" for a key that is gone.
    self.send("cash " + std::to_string(store->getInt("cash")) + " level " +
              std::to_string(store->has("hLevelComplete")));
    freeDisk();
    // A plain write outside any group, to show that the failed one left nothing open or broken
    // behind it.
    store->setInt("cash", 150);
    self.send("after " + std::to_string(store->getInt("cash")));
  });
  EXPECT_EQ(child.receive(), "failed");
  EXPECT_EQ(child.receive(), "cash 100 level 0");
  EXPECT_EQ(child.receive(), "after 150");
  child.finish();
  auto store = openStore();
  EXPECT_EQ(store->getInt("cash"), 150);
  EXPECT_FALSE(store->has("hLevelComplete"));
}

}  // namespace
}  // namespace eng::test
