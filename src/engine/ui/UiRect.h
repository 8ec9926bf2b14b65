#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Anchors.h"

namespace eng {

// The rectangle of a user-interface object inside its parent's, in reference units with y up.
// `position` moves the pivot away from the anchor point; `size` is the size on pinned axes and, on
// stretched axes, how much larger than the anchored span the rectangle is (0 fills it exactly). An
// object without one fills its parent. The object's local scale scales the rectangle about its pivot.
class UiRect : public Component {
 public:
  static constexpr const char* kTypeName = "UiRect";
  static void describe(TypeBuilder<UiRect>& b);

  const Anchors& anchors() const { return anchors_; }
  void setAnchors(const Anchors& a) { anchors_ = a; }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { pivot_ = p; }
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { size_ = s; }

 private:
  Anchors anchors_;
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 position_{0, 0};
  Vec2 size_{0, 0};
};

}  // namespace eng
