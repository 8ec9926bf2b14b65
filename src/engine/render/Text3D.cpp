/*
 * Describes the text's four fields; created() then raises a negative size to 0.
 */
#include "engine/render/Text3D.h"

namespace eng {

void Text3D::describe(TypeBuilder<Text3D>& b) {
  b.field("text", &Text3D::text_)
      .field("color", &Text3D::color_)
      .field("size", &Text3D::size_)
      .field("billboard", &Text3D::billboard_);
}

}  // namespace eng
