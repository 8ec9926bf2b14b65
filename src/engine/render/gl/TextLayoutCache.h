#pragma once
#include <string>
#include <unordered_map>

#include "engine/render/gl/TextLayout.h"

namespace eng {

// Remembers laid-out labels from one frame to the next: a label whose text, size, box and alignment
// stay the same is not laid out again. What a frame did not ask for is dropped after it, and
// everything when the atlas starts afresh.
class TextLayoutCache {
 public:
  const TextBlock& layout(std::string_view utf8, float px, const ScreenRect& box, TextAlignment alignment,
                          const FontFace& font, GlyphAtlas& atlas);
  void endFrame();
  std::size_t size() const { return current_.size(); }

 private:
  std::unordered_map<std::string, TextBlock> current_;
  std::unordered_map<std::string, TextBlock> previous_;
  int generation_ = -1;
};

}  // namespace eng
