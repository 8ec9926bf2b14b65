#pragma once
#include <string>
#include <vector>

#include "MeshBuilder.h"

namespace modelgen {

// One node of a model: a part with its pivot (in its parent's space, game axes) and, optionally,
// the mesh drawn at that pivot.
struct Node {
  std::string name;
  V3 translation{0, 0, 0};
  int parent = -1;  // index of an earlier node, or -1 for the scene's root
  int mesh = -1;    // index into the model's meshes
};

struct Model {
  std::vector<Mesh> meshes;
  std::vector<Node> nodes;
};

// Writes the model as binary glTF 2.0 (right-handed, so X is mirrored and the winding turned on the
// way out). Returns false with `why` set when the file can not be written.
bool writeGlb(const Model& model, const std::string& file, std::string& why);

}  // namespace modelgen
