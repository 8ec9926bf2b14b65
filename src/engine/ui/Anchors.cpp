/*
 * Reads anchors from scene JSON: a value that is not an object is looked up by name in the preset
 * table, while an object supplies its two corners, each checked before the pair is compared.
 */
#include "engine/ui/Anchors.h"

#include <nlohmann/json.hpp>

#include "engine/core/NamedEnum.h"

namespace eng {

namespace {

// Each entry is a name, then min, then max, with y growing upwards: "topStretch" runs from (0,1)
// to (1,1), full width along the top edge.
constexpr EnumNames<Anchors, 14> kPresets{{
    {"topLeft", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"topRight", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottomLeft", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottomRight", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"topStretch", {{0, 1}, {1, 1}}},
    {"bottomStretch", {{0, 0}, {1, 0}}},
    {"leftStretch", {{0, 0}, {0, 1}}},
    {"rightStretch", {{1, 0}, {1, 1}}},
}};

Vec2 readFraction(const nlohmann::json& j, const char* key, FieldReader& r) {
  if (!j.contains(key)) r.fail(std::string("missing \"") + key + "\"");
  r.pushPath(key);
  Vec2 v;
  FieldTraits<Vec2>::read(j[key], v, r);
  if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) r.fail("anchor fractions lie in [0, 1]");
  r.popPath();
  return v;
}

}  // namespace

void FieldTraits<Anchors>::read(const nlohmann::json& j, Anchors& v, FieldReader& r) {
  if (!j.is_object()) {
    readNamedEnum(j, v, r, kPresets);
    return;
  }
  for (const auto& [key, value] : j.items())
    if (key != "min" && key != "max") r.fail("unknown key \"" + key + "\" (anchors take \"min\" and \"max\")");
  Anchors read{readFraction(j, "min", r), readFraction(j, "max", r)};
  // Equal corners pass, since they pin to a point.
  if (read.min.x > read.max.x || read.min.y > read.max.y) r.fail("anchor min must not lie beyond max");
  v = read;
}

}  // namespace eng
