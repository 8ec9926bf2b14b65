#pragma once
#include <string>
#include <string_view>

#include "engine/core/FieldTraits.h"

namespace eng {

// A clip as scene data names it: the file "<name>.wav" under the clip folder, resolved through the
// audio system's clip library when it is played. An empty name is no clip.
struct ClipRef {
  std::string name;

  bool empty() const { return name.empty(); }
  friend bool operator==(const ClipRef&, const ClipRef&) = default;
};

// Clip names stay inside the clip folder: relative, '/'-separated segments of letters, digits, ' ',
// '_', '-' and '.', none of them empty, "." or "..".
bool isValidClipName(std::string_view name);

// Scene JSON: "ButtonClick", "" or null (no clip).
template <>
struct FieldTraits<ClipRef> {
  static void read(const nlohmann::json& j, ClipRef& v, FieldReader& r);
  static void remap(ClipRef&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

}  // namespace eng
