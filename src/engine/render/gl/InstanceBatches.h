#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/RenderScene.h"
#include "engine/render/gl/Frustum.h"
#include "engine/render/gl/MeshInstance.h"
#include "engine/render/gl/PrimitiveMesh.h"

namespace eng {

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

  void clear();
  // Adds every mesh whose bounding sphere may be in view; invisible ones (alpha 0) are skipped.
  // `focalPixels` (the picture's height over twice the tangent of half the field of view) sizes
  // them on screen to pick their tessellation.
  void collect(const RenderScene& scene, const Frustum& frustum, Vec3 eye, float focalPixels);
  void add(PrimitiveKind kind, MeshDetail detail, const Mat4& model, Vec4 color);

  const std::vector<MeshInstance>& of(int group) const { return groups_[size_t(group)]; }
  std::size_t drawn() const;
  std::size_t culled() const { return culled_; }

 private:
  std::array<std::vector<MeshInstance>, kGroups> groups_;
  std::size_t culled_ = 0;
};

}  // namespace eng
