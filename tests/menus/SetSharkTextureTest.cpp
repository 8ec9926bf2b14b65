/*
 * Loads the shark model with different stored shark numbers and compares the colour of each part
 * with the material expected for that shark, or with the model's own colours when there is none.
 */
#include <gtest/gtest.h>

#include "LoadingFixture.h"
#include "engine/render/MeshRenderer.h"

namespace loadingtest {
namespace {

class SetSharkTextureTest : public LoadingFixture {
 protected:
  std::string colour(const std::string& part) const {
    const eng::Color c = component<eng::MeshRenderer>("/Shark/Model/" + part).color();
    // Room for the hash sign, six digits and the closing null.
    char hex[8];
    // Channels run from 0 to 1. Rounding matters: 0x7a is 122, and 122/255 scaled back may land
    // just under 122, which plain truncation would turn into 0x79.
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                  int(std::lround(c.b * 255)));
    return hex;
  }
};

TEST_F(SetSharkTextureTest, TheModelWearsTheSelectedSharksMaterial) {
  struct Case {
    const char* why;
    int sharkNumber;  // -1: no key
    const char* skin;
    const char* belly;
    const char* fins;
  };
  const Case cases[] = {
      {"shark 3", 3, "#7a4a2a", "#e8d3b8", "#5c361d"},
      {"shark 2", 2, "#2f4f6f", "#c8d6e0", "#223a52"},
      {"no choice yet: the model's own colours", -1, "#5b6f80", "#dfe3e6", "#4a5c6b"},
      {"a shark without a material", 7, "#5b6f80", "#dfe3e6", "#4a5c6b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Clears the number of the case before, so that -1 really means no key.
    prefs_->store().removeAll();
    if (c.sharkNumber >= 0) prefs_->setInt("SharkNumber", c.sharkNumber);
    load("shark_model.json");
    frames(1);
    EXPECT_EQ(colour("Body"), c.skin);
    EXPECT_EQ(colour("Snout"), c.skin);
    EXPECT_EQ(colour("Belly"), c.belly);
    EXPECT_EQ(colour("Fin"), c.fins);
    EXPECT_EQ(colour("Tail"), c.fins);
    EXPECT_EQ(colour("Eye"), "#101418") << "parts outside the lists keep theirs";
  }
}

}  // namespace
}  // namespace loadingtest
