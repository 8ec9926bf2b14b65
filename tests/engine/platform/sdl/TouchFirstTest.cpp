// A phone is played by touch from the start; a desktop, even with a touch screen, waits for a touch.
#include <gtest/gtest.h>

#include "engine/platform/sdl/TouchFirst.h"

namespace {

TEST(TouchFirstTest, OnlyAPhonePlatformWithATouchScreenIsTouchFirst) {
  struct Case {
    const char* platform;
    int touchDevices;
    bool touchFirst;
  };
  for (const Case& c : {Case{"Android", 1, true}, Case{"iOS", 2, true}, Case{"Android", 0, false},
                        Case{"Linux", 1, false}, Case{"Windows", 1, false}, Case{"Linux", 0, false}}) {
    SCOPED_TRACE(std::string(c.platform) + " with " + std::to_string(c.touchDevices) + " touch devices");
    EXPECT_EQ(eng::touchFirst(c.platform, c.touchDevices), c.touchFirst);
  }
}

}  // namespace
