/*
 * Binds the rectangle's four layout members to the names scene files use.
 */
#include "engine/ui/UiRect.h"

namespace eng {

void UiRect::describe(TypeBuilder<UiRect>& b) {
  b.field("anchor", &UiRect::anchors_)
      .field("pivot", &UiRect::pivot_)
      .field("position", &UiRect::position_)
      .field("size", &UiRect::size_);
}

}  // namespace eng
