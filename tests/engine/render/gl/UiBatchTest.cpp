/*
 * Fills a UiBatch with and without a clip and checks how its vertices split into segments. Each
 * rectangle takes six vertices, and a new segment starts where the clip changes.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/UiBatch.h"

using namespace eng;

TEST(UiBatchTest, OneSegmentPerRunOfTheSameClip) {
  UiBatch b;
  ScreenRect clip{10, 10, 50, 50};
  b.rect({0, 0, 10, 10}, Color::red);
  b.setClip(clip);
  b.rect({0, 0, 10, 10}, Color::red);
  b.frame({0, 0, 40, 40}, 2, Color::red);
  b.setClip(std::nullopt);
  b.rect({0, 0, 10, 10}, Color::red);
  b.rect({0, 0, 10, 10}, Color::clear);  // invisible: nothing added
  ASSERT_EQ(b.segments().size(), 3u);
  EXPECT_EQ(b.segments()[0].count, 6u);
  EXPECT_FALSE(b.segments()[0].clip);
  // One rectangle and a frame of four edges, 6 + 24 = 30 vertices, so the next segment starts at 6
  // + 30 = 36.
  EXPECT_EQ(b.segments()[1].count, 6u + 4 * 6u);
  ASSERT_TRUE(b.segments()[1].clip);
  EXPECT_EQ(b.segments()[1].clip->width, 50);
  EXPECT_EQ(b.segments()[2].first, 36u);
  EXPECT_EQ(b.vertices().size(), 42u);
  EXPECT_EQ(b.vertices()[0].rgba[0], 255);
  EXPECT_EQ(b.vertices()[0].rgba[1], 0);
}
