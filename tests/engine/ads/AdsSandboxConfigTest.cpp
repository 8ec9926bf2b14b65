/*
 * Feeds small JSON files to the sandbox config loader and checks both the values it returns and
 * the wording of its errors. Each test writes or names a file, loads it and looks at either the
 * config or the error string, since a failed load returns an empty result and puts the reason in
 * that string. Error texts are compared in full, so a change to a key list, a range or a limit in
 * the loader has to be made here too.
 */
#include <gtest/gtest.h>

#include "AdsTempDir.h"
#include "engine/ads/AdsConfigFile.h"
#include "engine/ads/AdsSandboxConfig.h"

namespace adstest {
namespace {

class AdsSandboxConfigTest : public ::testing::Test {
 protected:
  // Writes the text to a file, expects the load to fail and expects the message to begin with the
  // file's path and ": ". That prefix is cut off, the 2 being the colon and the space, so the
  // cases list only the place in the JSON and the reason.
  std::string errorFor(const std::string& text) {
    auto file = dir.write("sandbox.json", text);
    std::string error;
    EXPECT_FALSE(eng::loadAdsSandboxConfig(file, error)) << text;
    EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
    return error.substr(file.string().size() + 2);
  }
  TempDir dir;
};

TEST_F(AdsSandboxConfigTest, UnitsTakeTheirMissingKeysFromTheDefault) {
  auto file = dir.write("sandbox.json", R"({
    "default": {"fillRate": 0.5, "latencySeconds": 1, "currency": "EUR"},
    "units": {"u/a": {"fillRate": 0}, "u/b": {}},
    "initSeconds": 0.25, "closeButtonSeconds": 3, "rewardedSeconds": 4, "headlessCloseSeconds": 9})");
  std::string error;
  auto config = eng::loadAdsSandboxConfig(file, error);
  ASSERT_TRUE(config) << error;
  // A fill rate of 0 written for the unit is kept, not taken as missing and replaced by the
  // default 0.5.
  EXPECT_EQ(config->unit("u/a").fillRate, 0);
  EXPECT_EQ(config->unit("u/a").latencySeconds, 1);
  EXPECT_EQ(config->unit("u/a").currency, "EUR");
  EXPECT_EQ(config->unit("u/b").fillRate, 0.5);
  // A unit the file does not list gets the defaults as a whole.
  EXPECT_EQ(config->unit("u/other").latencySeconds, 1);
  EXPECT_EQ(config->initSeconds, 0.25);
  EXPECT_EQ(config->closeButtonSeconds, 3);
  EXPECT_EQ(config->rewardedSeconds, 4);
  EXPECT_EQ(config->headlessCloseSeconds, 9);
}

TEST_F(AdsSandboxConfigTest, TheShippedExampleIsValid) {
  std::string error;
  EXPECT_TRUE(eng::loadAdsSandboxConfig(SHARK_TEST_DIR "/../assets/config/ads_sandbox.json", error)) << error;
}

TEST_F(AdsSandboxConfigTest, BadFilesNameThePathAndTheReason) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Places are written as JSON pointers, where a slash inside a key becomes ~1, so unit "u/a"
  // shows as u~1a. The cut-off text is 12 bytes long, so byte 13 is where the input ends. Twenty
  // brackets go past the 16 levels allowed, and the run of 1 << 20 letters fills 1024 KiB by
  // itself, so the JSON around it takes the file over the limit.
  const Case cases[] = {
      {"[]", "(root): expected an object"},
      {"{\"defaults\": {}}",
       "/defaults: unknown key; the keys here are default, units, initSeconds, "
       "closeButtonSeconds, rewardedSeconds, headlessCloseSeconds"},
      {"{\"default\": {\"fillRate\": 1.5}}", "/default/fillRate: expected a number from 0 to 1"},
      {"{\"default\": {\"fillRate\": \"all\"}}", "/default/fillRate: expected a number"},
      {"{\"default\": {\"paidMicros\": 1.5}}", "/default/paidMicros: expected a whole number"},
      {"{\"units\": []}", "/units: expected an object"},
      {"{\"units\": {\"u/a\": {\"latencySeconds\": 4000}}}",
       "/units/u~1a/latencySeconds: expected a number from 0 to 3600"},
      {"{\"units\": {\"u\": {\"eror\": \"x\"}}}",
       "/units/u/eror: unknown key; the keys here are fillRate, "
       "latencySeconds, error, showFailRate, paidMicros, currency"},
      {"{\"initSeconds\": true}", "/initSeconds: expected a number"},
      {"{\"default\": ", "(root): invalid JSON at byte 13"},
      {std::string(20, '[') + std::string(20, ']'), "(root): nesting deeper than 16 levels at byte 16"},
      {"{\"units\": {\"big\": {\"error\": \"" + std::string(1 << 20, 'x') + "\"}}}",
       "(root): the file is larger than the limit of 1024 KiB"},
  };
  // Only the first 80 characters label a failure, as one of the texts is over a megabyte long.
  for (const auto& c : cases) EXPECT_EQ(errorFor(c.text), c.error) << c.text.substr(0, 80);
}

TEST_F(AdsSandboxConfigTest, AMissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(eng::loadAdsSandboxConfig(dir.path() / "none.json", error));
  // The expected text is built by hand because errorFor writes its file first, and here there must
  // be none. The message still has the same form: path, place, reason.
  EXPECT_EQ(error, (dir.path() / "none.json").string() +
                       ": (root): cannot open the file: it does not exist or is not a regular file");
}

}  // namespace
}  // namespace adstest
