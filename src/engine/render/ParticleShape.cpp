#include "engine/render/ParticleShape.h"

#include "engine/core/NamedEnum.h"

namespace eng {

void FieldTraits<ParticleShape>::read(const nlohmann::json& j, ParticleShape& v, FieldReader& r) {
  static constexpr EnumNames<ParticleShape, 2> kNames{
      {{"cone", ParticleShape::Cone}, {"sphere", ParticleShape::Sphere}}};
  readNamedEnum(j, v, r, kNames);
}

}  // namespace eng
