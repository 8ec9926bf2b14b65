#pragma once
#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderScene.h"
#include "engine/render/gl/Frustum.h"
#include "engine/render/gl/MeshInstance.h"
#include "engine/render/gl/PrimitiveMesh.h"

namespace eng {

class ModelLibrary;
struct ModelMesh;

// The meshes one camera sees, grouped so that all instances of one primitive kind and tessellation
// draw in one instanced call; see-through ones (alpha below 1) and ones mirrored by a negative scale
// (whose faces wind the other way) go in calls of their own.
class InstanceBatches {
 public:
  static constexpr int kShapes = kPrimitiveKinds * 2;
  static constexpr int kGroups = kShapes * 4;
  // Round shapes smaller than this on screen (radius in pixels) use the coarse tessellation.
  static constexpr float kCoarseBelowPixels = 14;

  static int shape(PrimitiveKind kind, MeshDetail detail) { return int(kind) * 2 + (detail == MeshDetail::Coarse); }
  static int group(PrimitiveKind kind, MeshDetail detail, bool mirrored, bool seeThrough) {
    return (seeThrough ? kShapes * 2 : 0) + shape(kind, detail) * 2 + (mirrored ? 1 : 0);
  }
  static int shapeOfGroup(int group) { return (group % (kShapes * 2)) / 2; }
  static bool mirroredGroup(int group) { return group % 2 != 0; }
  static bool seeThroughGroup(int group) { return group >= kShapes * 2; }

  // The instances of one model mesh, in four lists like the primitives' groups: opaque or
  // see-through, mirrored or not (list = seeThrough * 2 + mirrored).
  struct ModelGroup {
    const ModelMesh* mesh = nullptr;
    std::array<std::vector<MeshInstance>, 4> lists;
  };

  void clear();
  // Adds every mesh whose bounding sphere may be in view; invisible ones (alpha 0) are skipped.
  // `focalPixels` (the picture's height over twice the tangent of half the field of view) sizes
  // them on screen to pick their tessellation. Meshes that name a model draw it when `models`
  // has it, and their primitive otherwise.
  void collect(const RenderScene& scene, const Frustum& frustum, Vec3 eye, float focalPixels,
               ModelLibrary* models = nullptr);
  void add(PrimitiveKind kind, MeshDetail detail, const Mat4& model, Vec4 color);
  void addModel(const ModelMesh& mesh, const Mat4& model, Vec4 color);
  const std::vector<ModelGroup>& models() const { return models_; }

  const std::vector<MeshInstance>& of(int group) const { return groups_[size_t(group)]; }
  std::size_t drawn() const;
  std::size_t culled() const { return culled_; }

 private:
  std::array<std::vector<MeshInstance>, kGroups> groups_;
  std::vector<ModelGroup> models_;  // kept from frame to frame, emptied in place
  std::unordered_map<const ModelMesh*, std::size_t> modelIndex_;
  std::size_t culled_ = 0;
};

}  // namespace eng
