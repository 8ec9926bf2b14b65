/*
 * Maps the scene's shape names to primitive kinds and binds a renderer's fields to their scene
 * names.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/NamedEnum.h"

namespace eng {

void FieldTraits<PrimitiveKind>::read(const nlohmann::json& j, PrimitiveKind& v, FieldReader& r) {
  using P = PrimitiveKind;
  // These strings are part of the scene format, so renaming one breaks the scenes that use it. A
  // new kind needs an entry here and a larger count.
  static constexpr EnumNames<P, 7> kNames{{{"box", P::Box},
                                           {"sphere", P::Sphere},
                                           {"capsule", P::Capsule},
                                           {"cylinder", P::Cylinder},
                                           {"cone", P::Cone},
                                           {"plane", P::Plane},
                                           {"torus", P::Torus}}};
  readNamedEnum(j, v, r, kNames);
}

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& b) {
  b.field("primitive", &MeshRenderer::primitive_)
      .field("color", &MeshRenderer::color_)
      .field("model", &MeshRenderer::model_)
      .field("mesh", &MeshRenderer::mesh_)
      .field("throughWater", &MeshRenderer::throughWater_);
}

}  // namespace eng
