#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace eng {

// One named mesh of a model file, in the engine's axes (left-handed, +X right, +Y up, +Z forward),
// about its part's origin, with faces wound like the primitives: (b - a) x (c - a) points out.
struct ModelVertex {
  Vec3 position;
  Vec3 normal;
  Vec3 color;  // multiplies the renderer's colour: markings are painted here, the tint comes from the scene
};

struct ModelMesh {
  std::string name;
  std::vector<ModelVertex> vertices;
  std::vector<std::uint32_t> indices;
  float radius = 0;  // of the sphere about the origin that holds every vertex, for culling
};

}  // namespace eng
