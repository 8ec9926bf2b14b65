#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ModelMesh.h"

namespace eng {

// Reads a binary glTF 2.0 file (.glb): every mesh with triangles, by name. Positions are required;
// normals and COLOR_0 are optional (missing normals are worked out from the faces, missing colours
// are white). glTF is right-handed (-X right), so X is mirrored and the winding turned on the way in.
// The file is outside input: every accessor is checked against its buffer, and any fault gives
// nullopt and one reason that names the file and the mesh.
std::optional<std::vector<ModelMesh>> readModelFile(const std::filesystem::path& file, std::string& why);

}  // namespace eng
