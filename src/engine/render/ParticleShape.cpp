/*
 * Reads the two particle enums from scene JSON by handing readNamedEnum a fixed table of names
 * along with the value and the reader. An enumerator added in the header needs a row here, with
 * the table's size argument raised to match.
 */
#include "engine/render/ParticleShape.h"

#include "engine/core/NamedEnum.h"

namespace eng {

void FieldTraits<ParticleShape>::read(const nlohmann::json& j, ParticleShape& v, FieldReader& r) {
  static constexpr EnumNames<ParticleShape, 2> kNames{
      {{"cone", ParticleShape::Cone}, {"sphere", ParticleShape::Sphere}}};
  readNamedEnum(j, v, r, kNames);
}

void FieldTraits<ParticleSprite>::read(const nlohmann::json& j, ParticleSprite& v, FieldReader& r) {
  static constexpr EnumNames<ParticleSprite, 4> kNames{{{"soft", ParticleSprite::Soft},
                                                        {"bubble", ParticleSprite::Bubble},
                                                        {"cloud", ParticleSprite::Cloud},
                                                        {"foam", ParticleSprite::Foam}}};
  readNamedEnum(j, v, r, kNames);
}

}  // namespace eng
