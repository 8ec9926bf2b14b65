#pragma once
#include "engine/core/FieldTraits.h"

namespace eng {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Scene JSON: "topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight".
template <>
struct FieldTraits<TextAlignment> {
  static void read(const nlohmann::json& j, TextAlignment& v, FieldReader& r);
  static void remap(TextAlignment&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

}  // namespace eng
