#pragma once
#include "engine/core/FieldTraits.h"

namespace eng {

// Where new particles start and which way they fly, about the emitter's origin:
// a cone opening along the object's forward (+Z) axis from a disc, or a ball flying outwards.
enum class ParticleShape { Cone, Sphere };

// Scene JSON: "cone", "sphere".
template <>
struct FieldTraits<ParticleShape> {
  static void read(const nlohmann::json& j, ParticleShape& v, FieldReader& r);
  static void remap(ParticleShape&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

}  // namespace eng
