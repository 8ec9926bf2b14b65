#include <gtest/gtest.h>

#include "RemoteConfigFixture.h"
#include "engine/remoteconfig/ConfigUrl.h"

using namespace eng;
using namespace eng::test;

namespace {

struct GoodUrl {
  const char* text;
  const char* display;
  const char* origin;
  const char* target;
};

TEST(ConfigUrlTest, DisplayKeepsSchemeHostAndPathOnly) {
  const GoodUrl cases[] = {
      {"http://cfg.example.org/app/settings.json?key=s3cr3t#frag", "http://cfg.example.org/app/settings.json",
       "http://cfg.example.org", "/app/settings.json?key=s3cr3t"},
      {"HTTPS://cfg.example.org:8443?token=abc", "https://cfg.example.org:8443/", "https://cfg.example.org:8443",
       "/?token=abc"},
      {"http://127.0.0.1:8080/x", "http://127.0.0.1:8080/x", "http://127.0.0.1:8080", "/x"},
      {"http://[::1]:9000/c.json", "http://[::1]:9000/c.json", "http://[::1]:9000", "/c.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ConfigUrlParse p = parseConfigUrl(c.text);
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.url.display(), c.display);
    EXPECT_EQ(p.url.origin(), c.origin);
    EXPECT_EQ(p.url.target, c.target);
  }
}

TEST(ConfigUrlTest, FilePathsAreDecoded) {
  const std::pair<const char*, const char*> cases[] = {
      {"file:/data/on.json", "/data/on.json"},
      {"file:///data/my%20on.json", "/data/my on.json"},
      {"file://localhost/data/on.json", "/data/on.json"},
      {"file:config/on.json", "config/on.json"},
  };
  for (const auto& [text, path] : cases) {
    SCOPED_TRACE(text);
    ConfigUrlParse p = parseConfigUrl(text);
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_TRUE(p.url.isFile());
    EXPECT_EQ(p.url.filePath, path);
  }
}

TEST(ConfigUrlTest, RefusedUrlsSayWhyWithoutEchoingThem) {
  const std::pair<std::string, const char*> cases[] = {
      {"ftp://host/secretpath", "scheme is not http, https or file"},
      {"no-scheme-secret", "has no scheme"},
      {"http:/secretpath", "has no host"},
      {"http:///secretpath", "has no host"},
      {"http://user:secretpw@host/x", "user credentials"},
      {"http://host:99999/secretpath", "invalid port"},
      {"http://host:/secretpath", "invalid port"},
      {"http://bad_host!/secretpath", "invalid host"},
      {"http://host/secret path", "whitespace or control"},
      {"http://host/secret\r\nX-Injected: 1", "whitespace or control"},
      {"http://host/" + std::string(2100, 'a') + "secret", "longer than 2048"},
      {"file://otherhost/secretpath", "another host"},
      {"file:/secret%zz", "bad %-escape"},
      {"file:/secret%00", "bad %-escape"},
      {"file:", "has no path"},
  };
  for (const auto& [text, why] : cases) {
    SCOPED_TRACE(text.substr(0, 80));
    ConfigUrlParse p = parseConfigUrl(text);
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.error.find(why), std::string::npos) << p.error;
    EXPECT_EQ(p.error.find("secret"), std::string::npos) << p.error;
  }
}

using RemoteConfigUrlTest = RemoteConfigTest;

TEST_F(RemoteConfigUrlTest, NoUrlOrABadOneGivesDefaultsAndOneLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Remote config: no URL configured, using defaults"},
      {"http://user:secretpw@127.0.0.1/x", "Remote config: not fetching, the URL carries user credentials"},
  };
  for (const auto& [url, line] : cases) {
    SCOPED_TRACE(url);
    log.clearCapture();
    Received got = fetchOnce(settingsFor(url));
    EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Defaults});
    ASSERT_EQ(remoteConfigLines().size(), 1u);
    EXPECT_EQ(remoteConfigLines()[0].rfind(line, 0), 0u) << remoteConfigLines()[0];
    EXPECT_EQ(remoteConfigLines()[0].find("secretpw"), std::string::npos);
  }
}

}  // namespace
