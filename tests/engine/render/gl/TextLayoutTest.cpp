/*
 * Lays out short strings with a real font and checks the glyph rectangles, the line counts and the
 * two caches beneath them. Each test starts with a fresh font and an empty atlas, which layoutText
 * and TextLayoutCache both take as arguments. The atlas and the layout cache work by frames, so
 * their tests call beginFrame or endFrame by hand to move time on.
 */
#include <gtest/gtest.h>

#include "GlTestWindow.h"
#include "engine/render/gl/FontFace.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/render/gl/TextLayoutCache.h"

using namespace eng;

namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    font = FontFace::load(gltest::fontFile(), error);
    ASSERT_TRUE(font) << error;
    atlas = std::make_unique<GlyphAtlas>(*font);
  }
  TextBlock lay(const std::string& text, ScreenRect box, TextAlignment a = TextAlignment::TopLeft, bool wrap = true) {
    return layoutText(text, 20, box, a, wrap, *font, *atlas);
  }
  // Gives the right edge of the widest line; a block without glyphs gives -1e9, which would pass
  // an upper bound, so a line count is checked beside it.
  static float right(const TextBlock& b) {
    float x = -1e9f;
    for (const auto& g : b.glyphs) x = std::max(x, g.max.x);
    return x;
  }
  static float left(const TextBlock& b) {
    float x = 1e9f;
    for (const auto& g : b.glyphs) x = std::min(x, g.min.x);
    return x;
  }
  // Declared before the atlas, which is built from it, so that the atlas is destroyed first.
  std::unique_ptr<FontFace> font;
  std::unique_ptr<GlyphAtlas> atlas;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndBreaksAtNewlines) {
  EXPECT_EQ(lay("one two three four", {0, 0, 1000, 100}).lines, 1);
  TextBlock wrapped = lay("one two three four", {0, 0, 80, 100});
  EXPECT_GE(wrapped.lines, 2);
  EXPECT_LE(right(wrapped), 80.5f) << "no line crosses the box";
  EXPECT_EQ(lay("one\ntwo\n\nthree", {0, 0, 1000, 100}).lines, 4);
  EXPECT_EQ(lay("one two three four", {0, 0, 80, 100}, TextAlignment::TopLeft, false).lines, 1);
  TextBlock longWord = lay("unbreakable", {0, 0, 20, 100});
  EXPECT_EQ(longWord.lines, 1) << "a word longer than the box stays whole";
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
  ScreenRect box{100, 100, 400, 200};
  TextBlock l = lay("Shark", box, TextAlignment::Left), c = lay("Shark", box, TextAlignment::Center),
            r = lay("Shark", box, TextAlignment::BottomRight);
  // The box runs from x = 100 to 500, so its middle is 300; the 3 pixels allow for the blank space
  // around a glyph.
  EXPECT_NEAR(left(l), 100, 3);
  EXPECT_NEAR(right(r), 500, 3);
  EXPECT_NEAR((left(c) + right(c)) / 2, 300, 3);
  float top = 1e9f, bottom = -1e9f;
  for (const auto& g : r.glyphs) top = std::min(top, g.min.y), bottom = std::max(bottom, g.max.y);
  // The box spans y = 100 to 300; centred text would start well above 250.
  EXPECT_GT(top, 250) << "bottom alignment puts the line at the bottom";
  EXPECT_LE(bottom, 301);
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedOncePerSizeAndTheAtlasStartsAfreshWhenFull) {
  const AtlasGlyph* a = atlas->glyph(U'A', 30);
  ASSERT_TRUE(a);
  EXPECT_EQ(atlas->glyph(U'A', 30), a);
  EXPECT_NE(atlas->glyph(U'A', 31), a);
  GlyphAtlas small(*font, 64);
  int gen = small.generation();
  int placed = 0;
  for (char32_t c = U'A'; c <= U'Z'; ++c) placed += small.glyph(c, 30) != nullptr;
  EXPECT_LT(placed, 26) << "a 64-pixel atlas cannot hold 26 large letters";
  EXPECT_EQ(small.glyph(U'Z', 30), nullptr) << "skipped for the rest of the frame";
  small.beginFrame();
  EXPECT_GT(small.generation(), gen);
  EXPECT_NE(small.glyph(U'Z', 30), nullptr);
}

TEST_F(TextLayoutTest, CacheReturnsTheSameLayoutUntilSomethingChanges) {
  TextLayoutCache cache;
  ScreenRect box{0, 0, 300, 50};
  const TextBlock* first = &cache.layout("Cash 100", 20, box, TextAlignment::Left, *font, *atlas);
  cache.endFrame();
  const TextBlock& again = cache.layout("Cash 100", 20, box, TextAlignment::Left, *font, *atlas);
  // `first` is read after an endFrame and a second layout call, so the entry must have stayed in
  // place.
  EXPECT_EQ(again.glyphs.size(), first->glyphs.size());
  const TextBlock& moved = cache.layout("Cash 100", 20, {10, 0, 300, 50}, TextAlignment::Left, *font, *atlas);
  EXPECT_NEAR(left(moved) - left(again), 10, 0.5f);
  // The first call ends the frame that used the labels, the second a frame that used none.
  cache.endFrame();
  cache.endFrame();
  EXPECT_EQ(cache.size(), 0u) << "labels not drawn for a frame are forgotten";
}

}  // namespace
