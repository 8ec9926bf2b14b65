#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/MathTypes.h"

namespace eng {

// The root of a user-interface layout drawn over the screen. Its children are laid out in reference
// units (1280x720 by default) and scaled to the window; `match` picks whether the scale follows the
// window's width (0), its height (1) or a blend of both. Canvases with a higher sort order draw on top.
class Canvas : public Component {
 public:
  static constexpr const char* kTypeName = "Canvas";
  static void describe(TypeBuilder<Canvas>& b);

  static constexpr Vec2 kReferenceSize{1280, 720};

  Vec2 referenceSize() const { return referenceSize_; }
  float match() const { return match_; }
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

  // Window pixels per reference unit for a window of `screen` pixels.
  float scaleFor(Vec2 screen) const;
  // The canvas size in reference units for that window: the reference size stretched to its aspect.
  Vec2 sizeFor(Vec2 screen) const { return screen / scaleFor(screen); }

 private:
  Vec2 referenceSize_ = kReferenceSize;
  float match_ = 0.5f;
  int sortOrder_ = 0;
};

}  // namespace eng
