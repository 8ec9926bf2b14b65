/*
 * Looks a label up among this frame's blocks, then among the last frame's, and lays it out only
 * when both miss. Calling endFrame once a frame is what ages the entries.
 */
#include "engine/render/gl/TextLayoutCache.h"

#include "engine/render/gl/GlyphAtlas.h"

namespace eng {

namespace {

std::string keyOf(std::string_view text, float px, const ScreenRect& box, TextAlignment alignment) {
  float numbers[] = {px, box.x, box.y, box.width, box.height, float(int(alignment))};
  // The six floats fill a fixed prefix, so their bytes cannot run into the text. The font is not
  // in the key, so one cache is to be used with one font.
  std::string key(reinterpret_cast<const char*>(numbers), sizeof numbers);
  key.append(text);
  return key;
}

}  // namespace

const TextBlock& TextLayoutCache::layout(std::string_view utf8, float px, const ScreenRect& box,
                                         TextAlignment alignment, const FontFace& font, GlyphAtlas& atlas) {
  // The quads hold atlas coordinates, which mean nothing once the atlas is refilled.
  if (atlas.generation() != generation_) {
    current_.clear();
    previous_.clear();
    generation_ = atlas.generation();
  }
  std::string key = keyOf(utf8, px, box, alignment);
  if (auto it = current_.find(key); it != current_.end()) return it->second;
  if (auto it = previous_.find(key); it != previous_.end()) {
    // Moving the node keeps the block's address and copies no glyphs.
    auto node = previous_.extract(it);
    return current_.insert(std::move(node)).position->second;
  }
  // A block that lost glyphs to a full atlas goes with the reset of the next frame.
  TextBlock block = layoutText(utf8, px, box, alignment, true, font, atlas);
  return current_.emplace(std::move(key), std::move(block)).first->second;
}

void TextLayoutCache::endFrame() {
  previous_ = std::move(current_);
  current_.clear();
}

}  // namespace eng
