/*
 * Converts a Model into a glTF document and saves it. Each vertex and index array passes through
 * addAccessor, which packs it into the one shared buffer and returns the index the primitive
 * stores, so that buffer has to exist before the first mesh. Meshes and nodes are emitted in the
 * model's own order, which keeps the indices in Node::mesh and Node::parent valid without
 * remapping.
 */
#include "GlbWriter.h"

#include <cstring>
#include <tiny_gltf.h>

namespace modelgen {

namespace {

// Appends raw bytes as a buffer view and an accessor over them; returns the accessor's index.
int addAccessor(tinygltf::Model& m, const void* data, std::size_t bytes, std::size_t count, int componentType, int type,
                int target) {
  // The padding comes before byteOffset is read, because glTF wants float and 32-bit index data to
  // start on a multiple of four.
  auto& buffer = m.buffers[0].data;
  while (buffer.size() % 4) buffer.push_back(0);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = buffer.size();
  view.byteLength = bytes;
  view.target = target;
  const auto* p = static_cast<const unsigned char*>(data);
  buffer.insert(buffer.end(), p, p + bytes);
  m.bufferViews.push_back(view);
  tinygltf::Accessor a;
  a.bufferView = int(m.bufferViews.size() - 1);
  a.componentType = componentType;
  a.count = count;
  a.type = type;
  m.accessors.push_back(a);
  return int(m.accessors.size() - 1);
}

int addVec3s(tinygltf::Model& m, const std::vector<V3>& values, bool bounds) {
  int index = addAccessor(m, values.data(), values.size() * sizeof(V3), values.size(), TINYGLTF_COMPONENT_TYPE_FLOAT,
                          TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
  // glTF requires min and max on POSITION, so only that call asks for them; an empty list has no
  // first value to start from.
  if (bounds && !values.empty()) {
    V3 lo = values[0], hi = values[0];
    for (V3 v : values) {
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
    m.accessors[std::size_t(index)].minValues = {lo.x, lo.y, lo.z};
    m.accessors[std::size_t(index)].maxValues = {hi.x, hi.y, hi.z};
  }
  return index;
}

V3 mirrored(V3 v) { return {-v.x, v.y, v.z}; }

}  // namespace

bool writeGlb(const Model& model, const std::string& file, std::string& why) {
  tinygltf::Model m;
  m.asset.version = "2.0";
  m.asset.generator = "sharkgame modelgen";
  m.buffers.emplace_back();
  for (const Mesh& source : model.meshes) {
    Mesh mesh = source;
    // Has to run before the mirroring, while the winding still gives outward normals; missing
    // normals count as a mismatch too.
    if (mesh.normals.size() != mesh.positions.size()) mesh.computeNormals();
    for (V3& p : mesh.positions) p = mirrored(p);
    for (V3& n : mesh.normals) n = mirrored(n);
    // Mirroring one axis reverses the winding, so corners (0, 1, 2) become (0, 2, 1) to face
    // outward again.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    tinygltf::Primitive prim;
    prim.mode = TINYGLTF_MODE_TRIANGLES;
    prim.attributes["POSITION"] = addVec3s(m, mesh.positions, true);
    prim.attributes["NORMAL"] = addVec3s(m, mesh.normals, false);
    prim.attributes["COLOR_0"] = addVec3s(m, mesh.colors, false);
    prim.indices =
        addAccessor(m, mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t), mesh.indices.size(),
                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    tinygltf::Mesh out;
    out.name = mesh.name;
    out.primitives.push_back(prim);
    m.meshes.push_back(out);
  }
  tinygltf::Scene scene;
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const Node& n = model.nodes[i];
    tinygltf::Node out;
    out.name = n.name;
    out.mesh = n.mesh;
    V3 t = mirrored(n.translation);
    if (t != V3(0)) out.translation = {t.x, t.y, t.z};
    m.nodes.push_back(out);
    // The parent must already be in m.nodes, so a parent's index has to be lower than its child's.
    if (n.parent < 0)
      scene.nodes.push_back(int(i));
    else
      m.nodes[std::size_t(n.parent)].children.push_back(int(i));
  }
  m.scenes.push_back(scene);
  m.defaultScene = 0;
  tinygltf::TinyGLTF writer;
  // The flags are, in order: embed images, embed buffers, pretty print, write binary.
  if (!writer.WriteGltfSceneToFile(&m, file, false, true, false, true)) {
    why = "can not write " + file;
    return false;
  }
  return true;
}

}  // namespace modelgen
