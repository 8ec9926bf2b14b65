/*
 * Sorts a scene's visible meshes into lists that can each be drawn with one instanced call.
 * collect() culls by bounding sphere, then passes each mesh to addModel() or add(), which choose
 * the list by shape, transparency and mirroring. It only appends, so clear() has to run between
 * frames.
 */
#include "engine/render/gl/InstanceBatches.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLibrary.h"

namespace eng {

// Model entries stay, only their lists are emptied, so the positions in modelIndex_ remain valid.
// The mesh pointers are kept too, so those meshes must outlive this object.
void InstanceBatches::clear() {
  for (auto& g : groups_) g.clear();
  for (auto& m : models_)
    for (auto& list : m.lists) list.clear();
  culled_ = 0;
}

void InstanceBatches::collect(const RenderScene& scene, const Frustum& frustum, Vec3 eye, float focalPixels,
                              ModelLibrary* models) {
  for (const MeshRenderer* mesh : scene.meshes) {
    const Color& c = mesh->color();
    if (c.a <= 0) continue;
    Mat4 model = mesh->transform().localToWorld();
    // The largest axis scale keeps the sphere big enough under uneven scaling.
    float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    Vec3 centre(model[3]);
    const ModelMesh* shape = models && !mesh->model().empty() ? models->find(mesh->model(), mesh->mesh()) : nullptr;
    if (shape) {
      if (frustum.mayContain(centre, shape->radius * scale))
        addModel(*shape, model, {c.r, c.g, c.b, c.a});
      else
        ++culled_;
      continue;
    }
    float radius = primitiveBoundingRadius(mesh->primitive()) * scale;
    if (!frustum.mayContain(centre, radius)) {
      ++culled_;
      continue;
    }
    PrimitiveKind kind = mesh->primitive();
    bool round = kind != PrimitiveKind::Box && kind != PrimitiveKind::Plane;
    float distance = glm::length(centre - eye);
    // Compares radius * focal / distance with the limit without dividing. With focal 600 and
    // radius 0.5, distance 30 gives 10 pixels and the coarse mesh, distance 20 gives 15 and the
    // full one.
    bool small = round && radius * focalPixels < kCoarseBelowPixels * std::max(distance, 1e-3f);
    add(kind, small ? MeshDetail::Coarse : MeshDetail::Full, model, {c.r, c.g, c.b, c.a});
  }
}

void InstanceBatches::add(PrimitiveKind kind, MeshDetail detail, const Mat4& model, Vec4 color) {
  // Negative for an odd number of flipped axes; two flips cancel out.
  bool mirrored = glm::determinant(Mat4(model)) < 0;
  groups_[size_t(group(kind, detail, mirrored, color.a < 1))].push_back({model, color});
}

void InstanceBatches::addModel(const ModelMesh& mesh, const Mat4& model, Vec4 color) {
  // The index is the place the push_back below will fill if the mesh is new.
  auto [it, added] = modelIndex_.try_emplace(&mesh, models_.size());
  if (added) models_.push_back({&mesh, {}});
  bool mirrored = glm::determinant(Mat4(model)) < 0;
  models_[it->second].lists[std::size_t((color.a < 1 ? 2 : 0) + (mirrored ? 1 : 0))].push_back({model, color});
}

std::size_t InstanceBatches::drawn() const {
  std::size_t n = 0;
  for (const auto& g : groups_) n += g.size();
  for (const auto& m : models_)
    for (const auto& list : m.lists) n += list.size();
  return n;
}

}  // namespace eng
