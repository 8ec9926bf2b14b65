#include "engine/render/gl/InstanceBatches.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

void InstanceBatches::clear() {
  for (auto& g : groups_) g.clear();
  culled_ = 0;
}

void InstanceBatches::collect(const RenderScene& scene, const Frustum& frustum, Vec3 eye, float focalPixels) {
  for (const MeshRenderer* mesh : scene.meshes) {
    const Color& c = mesh->color();
    if (c.a <= 0) continue;
    Mat4 model = mesh->transform().localToWorld();
    float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    Vec3 centre(model[3]);
    float radius = primitiveBoundingRadius(mesh->primitive()) * scale;
    if (!frustum.mayContain(centre, radius)) {
      ++culled_;
      continue;
    }
    PrimitiveKind kind = mesh->primitive();
    bool round = kind != PrimitiveKind::Box && kind != PrimitiveKind::Plane;
    float distance = glm::length(centre - eye);
    bool small = round && radius * focalPixels < kCoarseBelowPixels * std::max(distance, 1e-3f);
    add(kind, small ? MeshDetail::Coarse : MeshDetail::Full, model, {c.r, c.g, c.b, c.a});
  }
}

void InstanceBatches::add(PrimitiveKind kind, MeshDetail detail, const Mat4& model, Vec4 color) {
  bool mirrored = glm::determinant(Mat4(model)) < 0;
  groups_[size_t(group(kind, detail, mirrored, color.a < 1))].push_back({model, color});
}

std::size_t InstanceBatches::drawn() const {
  std::size_t n = 0;
  for (const auto& g : groups_) n += g.size();
  return n;
}

}  // namespace eng
