/*
 * Loads a binary glTF file into meshes of the engine's own vertex form. readModelFile() has
 * tinygltf parse the file, then addPrimitive() merges each triangle primitive into its mesh,
 * reading attributes and indices through elements(), which compares an accessor's extent with its
 * view and buffer before giving out a pointer. Those pointers refer into the loaded model, which
 * must outlive them. Failure travels up as false with a reason in `why`, to which the callers add
 * context, and one bad primitive rejects the whole file.
 */
#include "engine/render/ModelFile.h"

#include <algorithm>
#include <cstring>
#include <glm/geometric.hpp>
#include <tiny_gltf.h>

namespace eng {

namespace {

constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// The bytes of an accessor's elements, checked against its view and buffer.
struct Elements {
  // Borrowed from the model's buffer, not a copy.
  const unsigned char* first = nullptr;
  // Bytes from one element to the next; more than an element's size when attributes are
  // interleaved.
  std::size_t stride = 0;
  std::size_t count = 0;
  int componentType = 0;
  int components = 0;
  bool normalized = false;
};

int componentBytes(int type) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
    // Zero marks a type this reader does not know, which elements() turns into an error.
    default: return 0;
  }
}

bool elements(const tinygltf::Model& m, int index, Elements& e, std::string& why) {
  // In these returns the comma stores the reason first and then yields false.
  if (index < 0 || std::size_t(index) >= m.accessors.size()) return why = "an accessor that does not exist", false;
  const tinygltf::Accessor& a = m.accessors[std::size_t(index)];
  if (a.sparse.isSparse) return why = "a sparse accessor (not supported)", false;
  if (a.bufferView < 0 || std::size_t(a.bufferView) >= m.bufferViews.size())
    return why = "an accessor without a buffer view", false;
  const tinygltf::BufferView& v = m.bufferViews[std::size_t(a.bufferView)];
  if (v.buffer < 0 || std::size_t(v.buffer) >= m.buffers.size()) return why = "a view of a missing buffer", false;
  const auto& data = m.buffers[std::size_t(v.buffer)].data;
  e.componentType = a.componentType;
  e.components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
  const int bytes = componentBytes(a.componentType);
  if (bytes == 0 || e.components <= 0) return why = "an accessor of an unknown type", false;
  const std::size_t element = std::size_t(bytes) * std::size_t(e.components);
  // A byteStride of 0 means tightly packed: a vector of three floats then steps 4 * 3 = 12 bytes.
  e.stride = v.byteStride ? v.byteStride : element;
  e.count = a.count;
  e.normalized = a.normalized;
  const std::size_t start = v.byteOffset + a.byteOffset;
  // The last element needs only its own size, not a full stride: 10 elements of 12 bytes at stride
  // 32 need 9 * 32 + 12 = 300 bytes.
  const std::size_t need = e.count ? (e.count - 1) * e.stride + element : 0;
  // The order of the tests matters: each unsigned subtraction follows a check that it cannot go
  // below zero.
  if (e.stride < element || v.byteOffset > data.size() || v.byteLength > data.size() - v.byteOffset ||
      a.byteOffset > v.byteLength || need > v.byteLength - a.byteOffset)
    return why = "an accessor that runs past its buffer", false;
  e.first = data.data() + start;
  return true;
}

float component(const Elements& e, std::size_t i, int c) {
  const unsigned char* p = e.first + i * e.stride + std::size_t(c) * std::size_t(componentBytes(e.componentType));
  switch (e.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float f;
      // Copied, because the bytes need not be aligned for a float.
      std::memcpy(&f, p, 4);
      return f;
    }
    // A normalized byte maps 0 to 255 onto 0 to 1, so 51 gives 0.2; otherwise the number is kept
    // as it is.
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return e.normalized ? float(*p) / 255.0f : float(*p);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      std::uint16_t s;
      std::memcpy(&s, p, 2);
      return e.normalized ? float(s) / 65535.0f : float(s);
    }
    default: return 0;
  }
}

bool readVec3s(const tinygltf::Model& m, int index, std::vector<Vec3>& out, std::string& why) {
  Elements e;
  if (!elements(m, index, e, why)) return false;
  // A fourth component, as in a colour with alpha, is accepted and ignored.
  if (e.components < 3) return why = "a vector attribute with fewer than three components", false;
  out.resize(e.count);
  for (std::size_t i = 0; i < e.count; ++i) {
    out[i] = {component(e, i, 0), component(e, i, 1), component(e, i, 2)};
    // An infinity would otherwise reach the mesh's radius and normals.
    if (!std::isfinite(out[i].x) || !std::isfinite(out[i].y) || !std::isfinite(out[i].z))
      return why = "a vertex that is not a finite number", false;
  }
  return true;
}

bool readIndices(const tinygltf::Model& m, int index, std::vector<std::uint32_t>& out, std::string& why) {
  Elements e;
  if (!elements(m, index, e, why)) return false;
  if (e.components != 1 || e.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT)
    return why = "indices that are not whole numbers", false;
  out.resize(e.count);
  for (std::size_t i = 0; i < e.count; ++i) {
    const unsigned char* p = e.first + i * e.stride;
    switch (e.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: out[i] = *p; break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t s;
        std::memcpy(&s, p, 2);
        out[i] = s;
        break;
      }
      default: std::memcpy(&out[i], p, 4);
    }
  }
  return true;
}

int attribute(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

// Adds one triangle primitive to `mesh`, converted to the engine's axes.
bool addPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, ModelMesh& mesh, std::string& why) {
  if (p.mode != TINYGLTF_MODE_TRIANGLES) return true;  // points and lines are not drawn
  std::vector<Vec3> positions, normals, colors;
  // A missing POSITION comes back as -1 and is refused by elements(), whereas normals and colours
  // are optional and leave their lists empty.
  if (!readVec3s(m, attribute(p, "POSITION"), positions, why)) return why = "positions: " + why, false;
  if (int n = attribute(p, "NORMAL"); n >= 0 && !readVec3s(m, n, normals, why)) return why = "normals: " + why, false;
  if (int c = attribute(p, "COLOR_0"); c >= 0 && !readVec3s(m, c, colors, why)) return why = "colours: " + why, false;
  if ((!normals.empty() && normals.size() != positions.size()) ||
      (!colors.empty() && colors.size() != positions.size()))
    return why = "attributes of different lengths", false;
  std::vector<std::uint32_t> indices;
  if (p.indices >= 0) {
    if (!readIndices(m, p.indices, indices, why)) return why = "indices: " + why, false;
  } else {
    // Without indices the vertices are used in order: 0, 1, 2 make the first triangle.
    indices.resize(positions.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = std::uint32_t(i);
  }
  if (indices.size() % 3) return why = "a triangle list whose length is not a multiple of three", false;
  // The primitives of a mesh share one vertex list, while their indices count from their own first
  // vertex. With 100 vertices already there, index 2 becomes 102.
  const auto base = std::uint32_t(mesh.vertices.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    Vec3 pos = positions[i];
    Vec3 n = normals.empty() ? Vec3(0) : normals[i];
    // Negating x turns glTF's right-handed axes into left-handed ones. Missing colours become
    // white, and missing normals start at zero for the sums below.
    mesh.vertices.push_back({{-pos.x, pos.y, pos.z}, {-n.x, n.y, n.z}, colors.empty() ? Vec3(1) : colors[i]});
    // Measured from the mesh's origin, not its middle; mirroring does not change the length, so
    // the unmirrored position serves.
    mesh.radius = std::max(mesh.radius, glm::length(pos));
  }
  for (std::size_t t = 0; t < indices.size(); t += 3) {
    // Compared with this primitive's own count, before base is added, so that an index cannot land
    // on another primitive's vertices. The normals loop below relies on this check too.
    for (std::size_t k = 0; k < 3; ++k)
      if (indices[t + k] >= positions.size()) return why = "an index past the last vertex", false;
    // The mirror turns the winding; swapping two corners turns it back.
    mesh.indices.insert(mesh.indices.end(), {base + indices[t], base + indices[t + 2], base + indices[t + 1]});
  }
  if (normals.empty()) {
    for (std::size_t t = 0; t < indices.size(); t += 3) {
      // The corners are taken in the swapped order in which they were stored, so that the computed
      // normal agrees with the mirrored winding.
      ModelVertex& a = mesh.vertices[base + indices[t]];
      ModelVertex& b = mesh.vertices[base + indices[t + 2]];
      ModelVertex& c = mesh.vertices[base + indices[t + 1]];
      // Left unnormalized on purpose: its length is twice the triangle's area, so larger faces
      // weigh more in the normal of a shared vertex.
      Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      a.normal += face;
      b.normal += face;
      c.normal += face;
    }
  }
  for (std::size_t i = base; i < mesh.vertices.size(); ++i) {
    float len = glm::length(mesh.vertices[i].normal);
    // A vertex used by no triangle, or only by ones without area, has a sum near zero and gets an
    // upward normal instead of a division by it. Normals from the file are brought to unit length
    // here as well.
    mesh.vertices[i].normal = len > 1e-12f ? mesh.vertices[i].normal / len : Vec3(0, 1, 0);
  }
  return true;
}

}  // namespace

std::optional<std::vector<ModelMesh>> readModelFile(const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  // Measured before loading, so that an oversized file is refused without being read into memory.
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    why = file.string() + ": can not be read";
    return std::nullopt;
  }
  if (size > kMaxFileBytes) {
    why = file.string() + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
    return std::nullopt;
  }
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(nullptr, nullptr);  // our models carry no images: colours are per vertex
  tinygltf::Model model;
  std::string error, warning;
  if (!loader.LoadBinaryFromFile(&model, &error, &warning, file.string())) {
    why = file.string() + ": not a readable binary glTF file (" + (error.empty() ? warning : error) + ")";
    return std::nullopt;
  }
  std::vector<ModelMesh> meshes;
  for (const tinygltf::Mesh& m : model.meshes) {
    ModelMesh mesh;
    mesh.name = m.name;
    for (const tinygltf::Primitive& p : m.primitives)
      if (!addPrimitive(model, p, mesh, why)) {
        // Puts the file and mesh names in front of the reason, as in: mesh "fin": indices: an
        // accessor that does not exist.
        why = file.string() + ": mesh \"" + m.name + "\": " + why;
        return std::nullopt;
      }
    // Kept even without triangles: a mesh of only lines comes back empty but named.
    meshes.push_back(std::move(mesh));
  }
  return meshes;
}

}  // namespace eng
