/*
 * Checks SdlDeviceBackend behind DeviceServices and on its own, with a function in place of the
 * real browser launch. Desktop supplies that function, which records each link or fails with an
 * error text, and an engine whose log is captured. Tests compare return values, recorded links and
 * log lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/sdl/SdlDeviceBackend.h"

using namespace eng;

namespace {

struct Desktop {
  Engine engine;
  std::vector<std::string> opened;
  // Read at each launch, so a test can switch it off after the backend has been made.
  bool browserWorks = true;

  Desktop() {
    engine.log().setStderr(false);
    engine.log().startCapture();
  }
  // The launch function points back to this object, which must therefore outlive the backend.
  std::unique_ptr<SdlDeviceBackend> backend() {
    return std::make_unique<SdlDeviceBackend>(engine.log(), [this](const std::string& url, std::string& error) {
      if (!browserWorks)
        error = "no browser here";
      else
        opened.push_back(url);
      return browserWorks;
    });
  }
};

TEST(SdlDeviceBackendTest, OnlyCleanWebLinksReachTheBrowser) {
  Desktop d;
  DeviceServices services(d.engine, d.backend());
  struct Case {
    std::string url;
    bool opens;
  } cases[] = {
      {"https://play.example.com/store/apps/details?id=com.example.shark", true},
      {"http://example.com:8080/", true},
      {"file:///etc/passwd", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"javascript:alert(1)", false},
      {"https://" + std::string(2100, 'a') + ".com/", false},
  };
  size_t expected = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(services.openUrl(c.url), c.opens) << c.url.substr(0, 60);
    expected += c.opens;
  }
  // Equal counts show that refused links never reached the launch function.
  EXPECT_EQ(d.opened.size(), expected);
  const size_t lines = d.engine.log().captured().size();
  services.vibrate(300);  // a desktop has nothing to vibrate: no call reaches the browser, no log line
  EXPECT_EQ(d.opened.size(), expected);
  EXPECT_EQ(d.engine.log().captured().size(), lines);
}

TEST(SdlDeviceBackendTest, ChecksLinksItselfAndReportsABrowserThatFails) {
  Desktop d;
  auto backend = d.backend();
  EXPECT_FALSE(backend->openUrl("file:///etc/passwd"));  // even called directly, past DeviceServices
  EXPECT_TRUE(d.opened.empty());
  EXPECT_EQ(d.engine.log().captured().size(), 1u);
  d.browserWorks = false;
  // The link itself is acceptable, so false here comes from the failed launch.
  EXPECT_FALSE(backend->openUrl("https://example.com/")) << "the game is told the page did not open";
  EXPECT_TRUE(d.engine.log().contains("no browser here"));
}

}  // namespace
