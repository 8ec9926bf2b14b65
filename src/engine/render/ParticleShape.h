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

// How a particle drawn as a sprite looks: a soft round dot, a bubble (a bright rim and a glint), a
// cloud (a lumpy puff, darker inside) or foam (a broken ring of froth).
enum class ParticleSprite { Soft, Bubble, Cloud, Foam };

// Scene JSON: "soft", "bubble", "cloud", "foam".
template <>
struct FieldTraits<ParticleSprite> {
  static void read(const nlohmann::json& j, ParticleSprite& v, FieldReader& r);
  static void remap(ParticleSprite&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

}  // namespace eng
