#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/LayoutFrame.h"
#include "engine/ui/UiLayout.h"

namespace eng {

// A window (`viewport`, this object when unset) onto a larger `content`, moved by a normalised
// position in [0, 1]: vertical 1 shows the top of the content and 0 its bottom, horizontal 0 its left
// edge. Setting a position moves the content's UiRect. `focusOn` glides to the position that brings an
// item of the content into view, on real time, so it runs while the game is paused.
class ScrollView : public Component {
 public:
  static constexpr const char* kTypeName = "ScrollView";
  static void describe(TypeBuilder<ScrollView>& b);

  ScrollView() = default;
  ScrollView(const ScrollView& other);

  float verticalPosition() const { return vertical_; }
  float horizontalPosition() const { return horizontal_; }
  // Clamped to [0, 1]; NaN is ignored. A running focus keeps running.
  void setVerticalPosition(float v);
  void setHorizontalPosition(float h);

  // The position (horizontal, vertical) that shows `item`: for an item whose top lies y below the
  // content's top, vertical = 1 - clamp(y / (H - h), 0, 1) with content height H and viewport height
  // h, and 1 when the content fits; horizontal likewise from the item's left edge, 0 when it fits.
  // nullopt when the item, content or viewport is not laid out on a canvas.
  std::optional<Vec2> focusTarget(const GameObject& item) const;
  // Moves from the current position to focusTarget(item) in 1 / speed seconds of real time (at once
  // for a speed that is not positive). Returns false, and leaves the view as it is, when there is no
  // target.
  bool focusOn(const GameObject& item, float speed);
  bool isFocusing() const { return focus_.running; }
  void cancelFocus() { focus_.running = false; }

  void created() override;
  void update() override;
  void disabled() override { cancelFocus(); }

 private:
  struct Focus {
    bool running = false;
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    std::int64_t startTicks = 0;
    float speed = 1;
  };
  struct Frames {
    LayoutFrame viewport;
    LayoutFrame content;
  };

  UiLayout layout() const;
  const GameObject& viewportObject() const;
  std::optional<Frames> frames(const UiLayout& layout) const;
  void place(Vec2 position);
  void moveContent();

  Ref<GameObject> content_;
  Ref<GameObject> viewport_;
  bool horizontalScroll_ = false;
  bool verticalScroll_ = true;
  float horizontal_ = 0;
  float vertical_ = 1;
  Focus focus_;
};

}  // namespace eng
