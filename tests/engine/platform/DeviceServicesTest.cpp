/*
 * Sends device requests through DeviceServices into a HeadlessDevice that records them, and checks
 * which ones pass, are trimmed or are refused. The fixture adds that system to an engine,
 * registers the Buzzer component and mounts a scene with two of them, one holding a web link and
 * one a file link. Tests send "Hit" to a scene object or call the system directly, then compare
 * the recorded calls and the captured log.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/HeadlessDevice.h"
#include "support/SceneText.h"

using namespace eng;

namespace {

// Game code as the prey and link buttons use the device: one buzz and one link per call of "Hit".
class Buzzer : public Component {
 public:
  static constexpr const char* kTypeName = "Buzzer";
  // These strings are the names by which the scene text sets the link and sendMessage reaches hit.
  static void describe(TypeBuilder<Buzzer>& b) { b.field("url", &Buzzer::url).op("Hit", &Buzzer::hit); }
  std::string url;
  void hit() {
    DeviceServices* device = engine().system<DeviceServices>();
    device->vibrate();
    device->openUrl(url);
  }
};

struct DeviceServicesTest : ::testing::Test {
  Engine engine;
  // Not owned: the device belongs to the DeviceServices system, which the engine holds.
  HeadlessDevice* device = nullptr;
  DeviceServices* services = nullptr;
  scenetest::SceneText scenes;

  DeviceServicesTest() {
    engine.log().setStderr(false);
    engine.log().startCapture();
    auto owned = std::make_unique<HeadlessDevice>();
    // Taken before the move below, after which owned is null.
    device = owned.get();
    services = &engine.addSystem(std::make_unique<DeviceServices>(engine, std::move(owned)));
    // Registered before the scene is mounted, because the scene text names this type.
    engine.types().add<Buzzer>();
    scenes.mount(engine, R"({"objects": [
      {"name": "Rate", "components": [{"type": "Buzzer", "fields": {"url": "https://example.com/app?id=7"}}]},
      {"name": "Bad", "components": [{"type": "Buzzer", "fields": {"url": "file:///etc/passwd"}}]}
    ]})");
  }
  void hit(const char* path) { engine.activeScene()->find(path)->sendMessage("Hit"); }
  size_t refusals() {
    size_t n = 0;
    for (const auto& l : engine.log().captured()) n += l.text.starts_with("Refused to open the link");
    return n;
  }
};

using Kind = DeviceCall::Kind;

TEST_F(DeviceServicesTest, GameCodeReachesTheDeviceAndOnlyCheckedLinksGetThrough) {
  hit("/Rate");
  hit("/Bad");
  engine.frame(0.02);
  // Four requests give three calls: the second object still vibrates, but its file link never
  // reaches the device.
  const std::vector<DeviceCall> expected = {
      {Kind::Vibrate, DeviceServices::kDefaultVibrationMs, {}},
      {Kind::OpenUrl, 0, "https://example.com/app?id=7"},
      {Kind::Vibrate, DeviceServices::kDefaultVibrationMs, {}},
  };
  EXPECT_EQ(device->calls(), expected);
  ASSERT_EQ(refusals(), 1u);
  EXPECT_TRUE(engine.log().contains("Refused to open the link \"file:///etc/passwd\": not an http or https URL"));
}

TEST_F(DeviceServicesTest, VibrationLengthsAreKeptWithinReason) {
  services->vibrate(60);
  services->vibrate(0);
  services->vibrate(-5);
  services->vibrate(1'000'000);
  // 60 passes unchanged, 0 and -5 are dropped without a call, and 1,000,000 is cut to the maximum.
  const std::vector<DeviceCall> expected = {
      {Kind::Vibrate, 60, {}},
      {Kind::Vibrate, DeviceServices::kMaxVibrationMs, {}},
  };
  EXPECT_EQ(device->calls(), expected);
}

TEST_F(DeviceServicesTest, ARefusedLinkCannotForgeLogLines) {
  std::string hostile = "https://example.com/\nInitialization complete.\x1b[2J" + std::string(300, 'x');
  EXPECT_FALSE(services->openUrl(hostile));
  EXPECT_TRUE(device->calls().empty());
  // Capture began in the fixture's constructor, so this also needs the setup to have logged
  // nothing.
  ASSERT_EQ(engine.log().captured().size(), 1u);
  const std::string& line = engine.log().captured().front().text;
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_EQ(line.find('\x1b'), std::string::npos);
  EXPECT_NE(line.find("\\x0AInitialization complete.\\x1B[2J"), std::string::npos) << line;
  // The link alone is over 300 bytes, so a line this short shows that it is cut before being
  // logged.
  EXPECT_LT(line.size(), 250u);
  EXPECT_FALSE(engine.log().contains("\nInitialization complete."));
}

TEST_F(DeviceServicesTest, QuitTellsTheDeviceAndEndsTheFrameLoop) {
  EXPECT_FALSE(engine.quitRequested());
  services->quit();
  // Quitting has two effects, the engine's flag and the call recorded below.
  EXPECT_TRUE(engine.quitRequested());
  const std::vector<DeviceCall> expected = {{Kind::Quit, 0, {}}};
  EXPECT_EQ(device->calls(), expected);
}

}  // namespace
