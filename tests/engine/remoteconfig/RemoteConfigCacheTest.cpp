/*
 * Exercises the on-disk copy that one RemoteConfig leaves for the next, using file: URLs in a
 * single temporary folder. settingsFor() names the same cache path on each call, so a first
 * fetchOnce() fills the cache and a later instance meets it. The tests compare whole lists of
 * origins, so a missing, extra or reordered delivery shows up. Where a cache file cannot be read
 * or written, the captured log lines are checked as well.
 */
#include "RemoteConfigFixture.h"
#include "engine/remoteconfig/LocalFile.h"

using namespace eng;
using namespace eng::test;

namespace {

class RemoteConfigCacheTest : public RemoteConfigTest {
 protected:
  std::string fileUrl(const std::string& name, const std::string& content) {
    return "file:" + writeFile(name, content).string();
  }
  // The cache path does not depend on the URL, so an empty one will do here.
  std::filesystem::path cacheFile() const { return settingsFor("").cacheFile; }
};

TEST_F(RemoteConfigCacheTest, NextStartDeliversTheCachedCopyFirstThenTheRemoteOne) {
  Received first = fetchOnce(settingsFor(fileUrl("run1.json", R"({"Ads_Enabler": true, "Banner_Enabler": true})")));
  ASSERT_EQ(first.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Remote});

  Received second = fetchOnce(settingsFor(fileUrl("run2.json", R"({"Ads_Enabler": false})")));
  ASSERT_EQ(second.origins(), (std::vector<ConfigOrigin>{ConfigOrigin::Cached, ConfigOrigin::Remote}));
  EXPECT_TRUE(second.responses[0].getBool("Ads_Enabler"));
  EXPECT_TRUE(second.responses[0].getBool("Banner_Enabler"));
  EXPECT_FALSE(second.responses[1].getBool("Ads_Enabler"));
  // run2.json leaves this key out, so finding it here would mean that cached values leak into the
  // remote answer.
  EXPECT_FALSE(second.responses[1].has("Banner_Enabler"));

  // The second run's answer is now the cached one.
  Received third = fetchOnce(settingsFor(fileUrl("run3.json", "{}")));
  ASSERT_EQ(third.origins(), (std::vector<ConfigOrigin>{ConfigOrigin::Cached, ConfigOrigin::Remote}));
  // Comparing the whole map shows that run 2 replaced the cache instead of merging into it:
  // Banner_Enabler from run 1 is gone.
  EXPECT_EQ(third.responses[0].values, (std::map<std::string, bool>{{"Ads_Enabler", false}}));
}

TEST_F(RemoteConfigCacheTest, FailedFetchKeepsTheCacheAndAddsNoDefaults) {
  fetchOnce(settingsFor(fileUrl("good.json", R"({"Ads_Enabler": true})")));
  const std::string cached = readLocalFile(cacheFile(), 1 << 20).body;

  RemoteConfig rc(log, settingsFor(fileUrl("bad.json", R"({"Ads_Enabler": 1})")));
  Received got;
  listen(rc, got);
  rc.fetch();
  // fetchOnce() would not do here. With a cached copy a failed fetch delivers no Remote or
  // Defaults answer, so hasFinal() stays false; the log line is the sign that the fetch has ended.
  ASSERT_TRUE(pumpUntil(rc, [&] { return !remoteConfigLines().empty(); }));
  EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Cached});
  EXPECT_EQ(readLocalFile(cacheFile(), 1 << 20).body, cached);
}

TEST_F(RemoteConfigCacheTest, CachedCopyComesOncePerInstance) {
  fetchOnce(settingsFor(fileUrl("good.json", R"({"Ads_Enabler": true})")));
  RemoteConfig rc(log, settingsFor(fileUrl("good.json", R"({"Ads_Enabler": true})")));
  Received got;
  listen(rc, got);
  rc.fetch();
  // The first fetch has to settle before the next call, because a fetch() made while one is
  // running joins it and would bring no third response.
  ASSERT_TRUE(pumpUntil(rc, [&] { return got.responses.size() == 2; }));
  rc.fetch();
  ASSERT_TRUE(pumpUntil(rc, [&] { return got.responses.size() == 3; }));
  EXPECT_EQ(got.origins(),
            (std::vector<ConfigOrigin>{ConfigOrigin::Cached, ConfigOrigin::Remote, ConfigOrigin::Remote}));
}

TEST_F(RemoteConfigCacheTest, CorruptCacheIsIgnoredWithOneLine) {
  // The oversized entry is 70 * 1024 spaces between two braces, 71,682 bytes of valid JSON, so
  // only its length can get it refused.
  const std::pair<const char*, std::string> cases[] = {
      {"garbage", "\x01\x02not json"},
      {"wrong shape", R"({"Ads_Enabler": "yes"})"},
      {"oversized", "{" + std::string(70 * 1024, ' ') + "}"},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    log.clearCapture();
    // Written anew each round, since the good fetch of the round before has left a valid cache
    // behind.
    writeFile(cacheFile().filename().string(), content);
    Received got = fetchOnce(settingsFor(fileUrl("good.json", R"({"Ads_Enabler": true})")));
    EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Remote});
    ASSERT_EQ(remoteConfigLines().size(), 1u);
    EXPECT_EQ(remoteConfigLines()[0].rfind("Remote config: ignoring cache file " + cacheFile().string() + ": ", 0), 0u)
        << remoteConfigLines()[0];
  }
}

TEST_F(RemoteConfigCacheTest, CacheIsReplacedWholeAndLeavesNoTempFiles) {
  fetchOnce(settingsFor(fileUrl("good.json", R"({"Banner_Enabler": true, "Ads_Enabler": false})")));
  // The source has the keys in the other order and with spaces, so the cache holds the parsed
  // values written out again, not the downloaded bytes.
  EXPECT_EQ(readLocalFile(cacheFile(), 1 << 20).body, R"({"Ads_Enabler":false,"Banner_Enabler":true})");
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(RemoteConfigCacheTest, UnwritableCacheStillDeliversTheResponseAndSaysSo) {
  RemoteConfigSettings s = settingsFor(fileUrl("good.json", R"({"Ads_Enabler": true})"));
  // A plain file standing where the parent folder should be makes the path unusable even for root,
  // which permission bits would not stop.
  writeFile("not-a-folder", "x");
  s.cacheFile = dir.path() / "not-a-folder" / "remote-config.json";
  Received got = fetchOnce(s);
  EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Remote});
  ASSERT_EQ(remoteConfigLines().size(), 1u);
  EXPECT_EQ(remoteConfigLines()[0].rfind("Remote config: cannot write cache file " + s.cacheFile.string() + ": ", 0),
            0u)
      << remoteConfigLines()[0];
}

}  // namespace
