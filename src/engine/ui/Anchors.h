#pragma once
#include "engine/core/FieldTraits.h"
#include "engine/math/MathTypes.h"

namespace eng {

// Where a rectangle hangs in its parent, as fractions of the parent's size (0,0 bottom-left, 1,1
// top-right). Equal min and max pin it to one point; different ones stretch it between them.
struct Anchors {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};

  friend bool operator==(const Anchors&, const Anchors&) = default;
};

// Scene JSON: a preset name ("topLeft", "top", "topRight", "left", "center", "right", "bottomLeft",
// "bottom", "bottomRight", "stretch", "topStretch", "bottomStretch", "leftStretch", "rightStretch")
// or {"min": [x, y], "max": [x, y]}.
template <>
struct FieldTraits<Anchors> {
  static void read(const nlohmann::json& j, Anchors& v, FieldReader& r);
  static void remap(Anchors&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

}  // namespace eng
