// The data folder: where it is, and a clear error when it or the store cannot be written.
#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <optional>

#include "ChildProcess.h"
#include "StoreFixture.h"

namespace eng::test {
namespace {

// Sets an environment variable for one scope.
class EnvValue {
 public:
  EnvValue(const char* name, const char* value) : name_(name) {
    // Copied into a string because the pointer from getenv may not survive the setenv below. An
    // empty optional records that the variable was unset, which is not the same as set to "".
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  EnvValue(const EnvValue&) = delete;
  EnvValue& operator=(const EnvValue&) = delete;
  ~EnvValue() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object. The tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StoreDataDir, DefaultFolderFollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;
    const char* expected;
  };
  // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values fall back to HOME, so
  // "relative/data" still gives /home/player/.local/share/sharkgame.
  const std::vector<Case> cases = {
      {"/data/xdg", "/data/xdg/sharkgame"},
      {nullptr, "/home/player/.local/share/sharkgame"},
      {"", "/home/player/.local/share/sharkgame"},
      {"relative/data", "/home/player/.local/share/sharkgame"},
  };
  EnvValue home("HOME", "/home/player");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    // Lives for one round of the loop, so each case starts from the environment's own value again.
    EnvValue xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(Store::defaultDataDir("sharkgame"), std::filesystem::path(c.expected));
  }
}

TEST(StoreDataDir, TheAppsFolderNameMustBeOnePlainName) {
  EnvValue xdg("XDG_DATA_HOME", "/data/xdg");
  EXPECT_EQ(Store::defaultDataDir("another-game"), std::filesystem::path("/data/xdg/another-game"));
  // Each of these would name no folder, the data folder itself, its parent, or a path of several
  // parts.
  for (const char* bad : {"", ".", "..", "a/b", "/abs"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Store::defaultDataDir(bad), StoreError);
  }
}

TEST(StoreDataDir, EnsureWritableDirCreatesMissingFoldersAndLeavesNothingBehind) {
  TempDir dir;
  auto nested = dir.path() / "a" / "b" / "sharkgame";
  Store::ensureWritableDir(nested);
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  // The second call meets a folder that already exists and must accept it. The check below also
  // fails if either call left a file in it.
  Store::ensureWritableDir(nested);
  EXPECT_TRUE(std::filesystem::is_empty(nested));
}

TEST(StoreDataDir, EnsureWritableDirRefusesFilesInTheWay) {
  TempDir dir;
  auto file = dir.path() / "a-file";
  std::ofstream(file) << "x";
  // Covers a file where the folder should be and a folder asked for beneath a file. The error must
  // name the path that was asked for.
  for (const auto& target : {file, file / "sub"}) {
    SCOPED_TRACE(target.string());
    try {
      Store::ensureWritableDir(target);
      FAIL() << "expected StoreError";
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
    }
  }
}

class StoreUnwritable : public StoreFixture {
 protected:
  // Runs `body` in a child without root's power to ignore permissions; returns the StoreError
  // message it got, or a note saying it got none.
  std::string errorWithoutPrivileges(const std::function<void()>& body) {
    // Dropping privileges cannot be undone, so it happens in a forked child and the test process
    // keeps its own rights.
    ChildProcess child([&body](ChildProcess& self) {
      // Root bypasses permission bits, so a child running as root gives up its supplementary
      // groups, then its group, then its user. The user goes last because without root the group
      // calls would fail. A child that is not root skips all three calls.
      if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
        self.send("cannot drop privileges");
        return;
      }
      try {
        body();
        self.send("no error");
      } catch (const StoreError& e) {
        self.send(std::string("StoreError: ") + e.what());
      }
    });
    // The reply is read before finish(), which closes the pipe. A child that dies early yields "",
    // which fails the prefix checks in the tests.
    std::string reply = child.receive();
    child.finish();
    return reply;
  }

  void SetUp() override {
    // The unprivileged child must be able to reach the test folder.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  }
};

TEST_F(StoreUnwritable, ReadOnlyFolderIsAClearError) {
  auto folder = dir.path() / "data";
  std::filesystem::create_directory(folder);
  // Read and execute without write, so the folder can be entered but nothing can be created in it.
  // Both owner and others are set because the child is the owner when the tests run unprivileged,
  // and someone else after root has been dropped.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  auto store = folder / "prefs.db";

  std::string fromEnsure = errorWithoutPrivileges([&] { Store::ensureWritableDir(folder); });
  // With a start position of 0, rfind only matches at the beginning, so this is a starts-with
  // test. The replies "no error" and "cannot drop privileges" both fail it.
  EXPECT_EQ(fromEnsure.rfind("StoreError: ", 0), 0u) << fromEnsure;
  EXPECT_NE(fromEnsure.find(folder.string()), std::string::npos) << fromEnsure;

  std::string fromOpen = errorWithoutPrivileges([&] { Store::open(store, nullptr); });
  EXPECT_EQ(fromOpen.rfind("StoreError: ", 0), 0u) << fromOpen;
  EXPECT_NE(fromOpen.find(store.string()), std::string::npos) << fromOpen;
}

TEST_F(StoreUnwritable, ReadOnlyStoreFileIsAnErrorAndIsKept) {
  openStore()->setInt("cash", 100);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);

  std::string fromOpen = errorWithoutPrivileges([&] { Store::open(file, nullptr); });
  EXPECT_EQ(fromOpen.rfind("StoreError: ", 0), 0u) << fromOpen;
  EXPECT_NE(fromOpen.find(file.string()), std::string::npos) << fromOpen;
  EXPECT_NE(fromOpen.find("read-only"), std::string::npos) << fromOpen;

  // Write permission comes back so that the store opens normally. Reading 100 with an empty log
  // shows that the file was neither replaced nor reported.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(openStore()->getInt("cash"), 100);
  EXPECT_TRUE(log.empty());
}

TEST_F(StoreUnwritable, MissingFolderIsAnErrorAndIsNotCreated) {
  auto store = dir.path() / "no-such-folder" / "prefs.db";
  try {
    Store::open(store, nullptr);
    FAIL() << "expected StoreError";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find(store.string()), std::string::npos) << e.what();
  }
  EXPECT_FALSE(std::filesystem::exists(store.parent_path()));
}

}  // namespace
}  // namespace eng::test
