/*
 * Feeds documents from disk through file: URLs and checks which count as a good answer and which
 * give defaults. Each fetch goes through fetchOnce(), and the origin tells the outcome: Remote for
 * an accepted document, Defaults for a refused one. For refusals the single captured log line must
 * also name the reason. Size, JSON syntax, value types, URL forms and special files are covered.
 */
#include <optional>
#include <sys/stat.h>

#include "RemoteConfigFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

using RemoteConfigFileTest = RemoteConfigTest;

TEST_F(RemoteConfigFileTest, GoodFileIsARemoteResponseAndMissingKeysReadFalse) {
  auto path = writeFile("on.json", R"({"Ads_Enabler": true, "TestAds_Enabler": false})");
  Received got = fetchOnce(settingsFor("file:" + path.string()));

  ASSERT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Remote});
  const ConfigResponse& r = got.responses[0];
  EXPECT_TRUE(r.getBool("Ads_Enabler"));
  EXPECT_TRUE(r.has("TestAds_Enabler"));
  // The fallback passed in is true, so reading false proves that a stored value wins over the
  // fallback.
  EXPECT_FALSE(r.getBool("TestAds_Enabler", true));
  EXPECT_FALSE(r.has("Banner_Enabler"));
  EXPECT_FALSE(r.getBool("Banner_Enabler"));
  EXPECT_TRUE(remoteConfigLines().empty());
}

TEST_F(RemoteConfigFileTest, FileUrlFormsReachTheSameFile) {
  auto path = writeFile("my config.json", R"({"Banner_Enabler": true})");
  std::string escaped = path.string();
  escaped.replace(escaped.find(' '), 1, "%20");
  // The path starts with a slash, so the second form has three slashes in a row, which is an empty
  // host; the third names localhost instead.
  for (const std::string& url : {"file:" + escaped, "file://" + escaped, "file://localhost" + escaped}) {
    SCOPED_TRACE(url);
    RemoteConfigSettings s = settingsFor(url);
    // With a cache in place, the second and third rounds would receive a Cached response before
    // the Remote one and the origin check would fail.
    s.cacheFile.clear();
    Received got = fetchOnce(s);
    ASSERT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Remote});
    EXPECT_TRUE(got.responses[0].getBool("Banner_Enabler"));
  }
}

// One refused document; `why` needs to be only a part of the log line.
struct BadDocument {
  const char* name;
  std::optional<std::string> content;  // none: the file does not exist
  const char* why;
};

TEST_F(RemoteConfigFileTest, BadDocumentsGiveDefaultsAndOneLineSayingWhy) {
  // The padding sits inside the object, so this is valid JSON of 20 + 65,536 + 1 = 65,557 bytes,
  // and only the size can be the cause of its refusal.
  const std::string big = "{\"Ads_Enabler\": true" + std::string(64 * 1024, ' ') + "}";
  const BadDocument cases[] = {
      {"missing", std::nullopt, "the file cannot be opened (No such file or directory)"},
      {"truncated", R"({"Ads_Enabler": tru)", "the response is not valid JSON"},
      {"empty", "", "the response is not valid JSON"},
      {"trailing", R"({"Ads_Enabler": true} x)", "the response is not valid JSON"},
      {"oversized", big, "the file is larger than 65536 bytes"},
      {"number", R"({"Banner_Enabler": true, "Ads_Enabler": 1})", "non-boolean value for \"Ads_Enabler\""},
      {"text", R"({"Ads_Enabler": "true"})", "non-boolean value for \"Ads_Enabler\""},
      {"null", R"({"Ads_Enabler": null})", "non-boolean value for \"Ads_Enabler\""},
      {"nested", R"({"Ads": {"Enabler": true}})", "non-boolean value for \"Ads\""},
      {"list", R"({"Ads": [true]})", "non-boolean value for \"Ads\""},
      {"array", "[true]", "the response is not a JSON object"},
      {"bare", "true", "the response is not a JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clearCapture();
    auto path = dir.path() / (std::string(c.name) + ".json");
    // "missing" has no content and so no file is made, while "empty" makes a file of zero bytes;
    // the two must fail for different reasons.
    if (c.content) writeFile(path.filename().string(), *c.content);

    Received got = fetchOnce(settingsFor("file:" + path.string()));

    // All rounds share one cache path, so this also shows that no refused document was cached: the
    // next round would then see Cached in place of Defaults.
    EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Defaults});
    const auto lines = remoteConfigLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_NE(line.find("fetch from file:" + path.string() + " failed: "), std::string::npos) << line;
    EXPECT_NE(line.find(c.why), std::string::npos) << line;
  }
}

TEST_F(RemoteConfigFileTest, BodyOfExactlyTheCapIsAccepted) {
  std::string doc = R"({"Ads_Enabler": true})";
  // The document has 21 characters, so 65,536 - 21 = 65,515 spaces go in after the opening brace
  // and the total lands exactly on the limit. One byte more would be refused.
  doc.insert(1, std::string(64 * 1024 - doc.size(), ' '));
  ASSERT_EQ(doc.size(), 64u * 1024);
  Received got = fetchOnce(settingsFor("file:" + writeFile("cap.json", doc).string()));
  ASSERT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Remote});
  EXPECT_TRUE(got.responses[0].getBool("Ads_Enabler"));
}

TEST_F(RemoteConfigFileTest, FoldersAndPipesAreRefusedWithoutBlocking) {
  auto pipe = dir.path() / "pipe";
  // No process opens the writing end, so an ordinary blocking open for reading would wait for a
  // writer and the fetch would not come back.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const auto& path : {dir.path(), pipe}) {
    SCOPED_TRACE(path.string());
    log.clearCapture();
    Received got = fetchOnce(settingsFor("file:" + path.string()));
    EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Defaults});
    ASSERT_EQ(remoteConfigLines().size(), 1u);
    EXPECT_NE(remoteConfigLines()[0].find("it is not a regular file"), std::string::npos) << remoteConfigLines()[0];
  }
}

TEST_F(RemoteConfigFileTest, EmptyObjectIsAGoodResponseWithEveryKeyFalse) {
  // The blanks around the braces show that whitespace outside the object is accepted, unlike the
  // stray "x" of the "trailing" case.
  Received got = fetchOnce(settingsFor("file:" + writeFile("empty.json", " {} ").string()));
  ASSERT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Remote});
  EXPECT_TRUE(got.responses[0].values.empty());
  EXPECT_FALSE(got.responses[0].getBool("Ads_Enabler"));
}

}  // namespace
