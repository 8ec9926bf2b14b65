/*
 * Exercises the asynchronous dependency check of AppServices: which status it reports, what it
 * leaves on disk, and when and on which thread the result arrives. The fixture gives each test a
 * temporary tree with a filled assets folder, while the data folder is left for the check to
 * create. Several tests start a check, pump beginFrame through completeCheck until the
 * continuation has run, then look at defaultApp or the file system. One test calls the synchronous
 * checkAndFixDependenciesNow instead.
 */
#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "engine/platform/AppServices.h"
#include "engine/platform/DependencyCheck.h"
#include "engine/store/TempDir.h"

using namespace eng;
using eng::test::TempDir;
namespace fs = std::filesystem;

namespace {

class AppServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the assets folder is made here; tests below rely on data() not existing until a check
    // creates it.
    fs::create_directories(assets());
    // One file is enough to make the folder count as present, since an empty assets folder is
    // reported as missing.
    std::ofstream(assets() / "scene.json") << "{}";
  }
  fs::path data() const { return dir.path() / "data"; }
  fs::path assets() const { return dir.path() / "assets"; }
  // Writes the file on each call. A path below it can't be made into a folder, even by root, so
  // those cases need no permission tricks.
  fs::path plainFile() const {
    auto p = dir.path() / "plain-file";
    std::ofstream(p) << "x";
    return p;
  }

  // Runs frames until the continuation ran; the limit only keeps a broken build from hanging.
  std::optional<DependencyStatus> completeCheck(AppServices& services) {
    // Stays empty if the time limit passes, and an empty optional equals no status, so a timeout
    // fails the caller's comparison.
    std::optional<DependencyStatus> got;
    services.checkAndFixDependencies([&](DependencyStatus s) { got = s; });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!got && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      services.beginFrame();
    }
    return got;
  }

  TempDir dir;
};

struct Case {
  const char* name;
  // A function rather than a value, so the files and folders a case needs are made only when its
  // turn comes.
  std::function<AppServicesSettings()> settings;
  DependencyStatus expected;
};

TEST_F(AppServicesTest, CheckReportsTheFirstMissingDependency) {
  auto emptyAssets = [&] {
    fs::create_directories(dir.path() / "empty");
    return dir.path() / "empty";
  };
  const Case cases[] = {
      {"all present",
       [&] {
         return AppServicesSettings{data(), assets()};
       },
       DependencyStatus::Available},
      {"data folder under a file",
       [&] {
         return AppServicesSettings{plainFile() / "data", assets()};
       },
       DependencyStatus::UnavailableDataFolderNotWritable},
      {"data folder is a file",
       [&] {
         return AppServicesSettings{plainFile(), assets()};
       },
       DependencyStatus::UnavailableDataFolderNotWritable},
      {"no assets",
       [&] {
         return AppServicesSettings{data(), dir.path() / "nowhere"};
       },
       DependencyStatus::UnavailableAssetsMissing},
      {"assets is a file",
       [&] {
         return AppServicesSettings{data(), plainFile()};
       },
       DependencyStatus::UnavailableAssetsMissing},
      {"empty assets",
       [&] {
         return AppServicesSettings{data(), emptyAssets()};
       },
       DependencyStatus::UnavailableAssetsMissing},
      {"both missing",
       [&] {
         // Both dependencies are broken here, and the expected status fixes the order: the data
         // folder is reported before the assets.
         return AppServicesSettings{plainFile() / "d", dir.path() / "nowhere"};
       },
       DependencyStatus::UnavailableDataFolderNotWritable},
      {"not set up", [] { return AppServicesSettings{}; }, DependencyStatus::UnavailableInvalid},
  };
  // All cases share one temporary tree, so the data folder created by the first is already there
  // for the later ones.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AppServices services(c.settings());
    EXPECT_EQ(completeCheck(services), c.expected);
    // A failed check must leave defaultApp null, not hand out a partly filled app.
    EXPECT_EQ(services.defaultApp() != nullptr, c.expected == DependencyStatus::Available);
  }
}

TEST_F(AppServicesTest, MissingDataFolderIsCreatedAndNoProbeIsLeft) {
  AppServices services({data() / "nested", assets()});
  ASSERT_EQ(completeCheck(services), DependencyStatus::Available);
  EXPECT_TRUE(fs::is_directory(data() / "nested"));
  // Finding out whether the folder is writable must leave no file behind in it.
  EXPECT_TRUE(fs::is_empty(data() / "nested"));
}

TEST_F(AppServicesTest, ReadOnlyDataFolderIsNotWritable) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  fs::create_directories(data());
  // Read and execute without write lets the folder be listed and entered, but nothing can be
  // created in it.
  fs::permissions(data(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(checkAndFixDependenciesNow({data(), assets()}), DependencyStatus::UnavailableDataFolderNotWritable);
}

TEST_F(AppServicesTest, DefaultAppDescribesTheAppOnceAvailable) {
  AppServices services({data(), assets()});
  EXPECT_EQ(services.defaultApp(), nullptr);
  ASSERT_EQ(completeCheck(services), DependencyStatus::Available);
  AppHandle app = services.defaultApp();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->name, "default");
  EXPECT_EQ(app->dataDir, data());
  EXPECT_EQ(app->assetsDir, assets());
  // Repeated calls return the same handle, not a new description each time.
  EXPECT_EQ(services.defaultApp(), app);
}

TEST_F(AppServicesTest, ContinuationsRunOnTheMainThreadInBeginFrameOnly) {
  AppServices services({data(), assets()});
  std::vector<std::thread::id> calls;
  services.checkAndFixDependencies([&](DependencyStatus) { calls.push_back(std::this_thread::get_id()); });
  // A second request made while the first is outstanding must get its own answer.
  services.checkAndFixDependencies([&](DependencyStatus) { calls.push_back(std::this_thread::get_id()); });
  // The worker creates the data folder first; give it ample time to finish the whole check.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fs::exists(data()) && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // No frame has begun yet, so even a finished check must not have delivered anything.
  EXPECT_TRUE(calls.empty());

  while (calls.empty() && std::chrono::steady_clock::now() < giveUp) services.beginFrame();
  // The loop stops at the first beginFrame that delivers, so two entries here mean both
  // continuations ran in that same frame, on this thread.
  EXPECT_EQ(calls, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
  services.beginFrame();
  // A further frame adds nothing: each continuation runs once.
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AppServicesTest, DestroyedBeforeDeliveryCallsNothing) {
  bool called = false;
  {
    // The inner scope destroys the services with the check still undelivered, while the flag
    // outlives them and would record a late call.
    AppServices services({data(), assets()});
    services.checkAndFixDependencies([&](DependencyStatus) { called = true; });
  }
  EXPECT_FALSE(called);
}

}  // namespace
