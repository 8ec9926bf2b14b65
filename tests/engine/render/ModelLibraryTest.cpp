// The model files the scenes draw: every reference in the shipped prefabs and scenes resolves, the
// meshes come in in the game's axes with faces turned out, and bad files are refused with a reason.
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/render/ModelLibrary.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// The assets folder sits next to the test folder. parent_path works on the text alone, so a slash
// at the end of SHARK_TEST_DIR would yield the test folder itself.
const fs::path kAssets = fs::path(SHARK_TEST_DIR).parent_path() / "assets";

struct MeshUse {
  // where holds just the file name, for failure messages. A component that names a model but no
  // mesh is kept with an empty mesh name and is looked up like the others.
  std::string where, file, mesh;
};

// Every MeshRenderer and particle emitter that names a model, and every model a SetSharkModel may
// swap its meshes to.
void collectUses(const nlohmann::json& j, const std::string& where, std::vector<MeshUse>& uses,
                 std::vector<std::pair<std::string, std::string>>& swaps) {
  if (j.is_object()) {
    const std::string type = j.value("type", "");
    if ((type == "MeshRenderer" || type == "ParticleSystem") && j.contains("fields") && j["fields"].contains("model")) {
      const auto& f = j["fields"];
      uses.push_back({where, f["model"].get<std::string>(), f.value("mesh", "")});
    }
    if (type == "SetSharkModel")
      for (const auto& m : j["fields"]["models"]) swaps.emplace_back(where, m.get<std::string>());
    // Goes into every member, including the fields just read, so components of nested child
    // objects are found at whatever depth they sit.
    for (const auto& [key, value] : j.items()) collectUses(value, where, uses, swaps);
  } else if (j.is_array()) {
    for (const auto& value : j) collectUses(value, where, uses, swaps);
  }
}

TEST(ModelLibraryTest, EveryModelMeshTheShippedPrefabsAndScenesDrawResolves) {
  Log log;
  log.setStderr(false);
  ModelLibrary library(log, kAssets);
  std::vector<MeshUse> uses;
  std::vector<std::pair<std::string, std::string>> swaps;
  for (const char* folder : {"prefabs", "scenes"})
    for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      collectUses(nlohmann::json::parse(in), entry.path().filename().string(), uses, swaps);
    }
  // With nothing collected the loops below would check nothing and the test would pass, so an
  // empty result has to stop it here.
  ASSERT_FALSE(uses.empty()) << "the shark is drawn from a model file";
  ASSERT_GE(swaps.size(), 9u) << "nine sharks to choose from";
  for (const auto& use : uses) {
    std::string why;
    EXPECT_TRUE(library.resolve(use.file, use.mesh, why)) << use.where << ": " << why;
  }
  // A swap keeps each part's mesh name: every name drawn from one of the swappable files is in all of them.
  std::set<std::string> swappable, meshNames;
  // The sets drop repeats. If Body and Snout were the names drawn from swappable files, each swap
  // entry would be checked for those two meshes, whichever file the prefab itself draws them from.
  for (const auto& swap : swaps) swappable.insert(swap.second);
  for (const auto& use : uses)
    if (swappable.count(use.file)) meshNames.insert(use.mesh);
  for (const auto& [where, file] : swaps)
    for (const auto& mesh : meshNames) {
      std::string why;
      EXPECT_TRUE(library.resolve(file, mesh, why)) << where << ": " << why;
    }
}

TEST(ModelLibraryTest, MeshesArriveInTheGameAxesWithFacesTurnedOut) {
  Log log;
  ModelLibrary library(log, kAssets);
  std::string why;
  const ModelMesh* body = library.resolve("models/shark1.glb", "Body", why);
  const ModelMesh* snout = library.resolve("models/shark1.glb", "Snout", why);
  const ModelMesh* right = library.resolve("models/shark1.glb", "EyeR", why);
  ASSERT_TRUE(body && snout && right) << why;
  float front = -1e9f;
  // front starts far below any real coordinate, so the first vertex replaces it and the result is
  // the largest z of the mesh.
  for (const auto& v : snout->vertices) front = std::max(front, v.position.z);
  EXPECT_GT(front, 1.2f) << "the snout points along +Z";
  float eyeX = 0;
  for (const auto& v : right->vertices) eyeX += v.position.x;
  EXPECT_GT(eyeX, 0) << "the right eye is on the +X side";
  int outward = 0, faces = 0;
  // Written as t + 2 < size because size - 2 would wrap round to a huge number on an empty index
  // list.
  for (std::size_t t = 0; t + 2 < body->indices.size(); t += 3, ++faces) {
    Vec3 a = body->vertices[body->indices[t]].position, b = body->vertices[body->indices[t + 1]].position,
         c = body->vertices[body->indices[t + 2]].position;
    Vec3 centre = (a + b + c) / 3.0f;
    Vec3 n = glm::cross(b - a, c - a);
    // Subtracting the point on the Z axis at the same height leaves only the sideways part (x, y,
    // 0). A face counts as outward when its winding normal points away from that axis; n is not
    // normalised because only the sign matters.
    if (glm::dot(n, centre - Vec3(0, 0, centre.z)) > 0) ++outward;
    if (glm::dot(body->vertices[body->indices[t]].normal, n) < 0) ADD_FAILURE() << "a normal against its face";
    // Ends the loop after the first bad normal instead of reporting each one. HasFailure also sees
    // the failed expectations above.
    if (::testing::Test::HasFailure()) break;
  }
  // Integer arithmetic: of 200 faces at least 191 must point outward. The allowance covers faces
  // that look along the axis or into a hollow. A mesh without faces fails, since 0 is not greater
  // than 0.
  EXPECT_GT(outward, faces * 95 / 100);
}

TEST(ModelLibraryTest, RefusesBadFilesAndNamesWithAReasonAndLogsEachOnce) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("model-test-" + std::to_string(::getpid()));
  fs::create_directories(dir / "models");
  fs::copy_file(kAssets / "models" / "shark1.glb", dir / "models" / "good.glb");
  {
    std::ifstream in(kAssets / "models" / "shark1.glb", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(dir / "models" / "cut.glb", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(dir / "models" / "text.glb") << "not a model";
  }
  Log log;
  log.setStderr(false);
  log.startCapture();
  ModelLibrary library(log, dir);
  struct Case {
    const char* file;
    const char* mesh;
    const char* reason;
  };
  // The two path cases expect the path wording and not "can not be read", so the path has to be
  // judged before the file is opened. The last case uses an intact copy, which leaves the mesh
  // name as the only thing to refuse.
  for (const Case& c : {Case{"models/missing.glb", "Body", "can not be read"},
                        Case{"../models/good.glb", "Body", "not a .glb path inside the assets folder"},
                        Case{"models/good.gltf", "Body", "not a .glb path"}, Case{"models/cut.glb", "Body", "cut.glb"},
                        Case{"models/text.glb", "Body", "not a readable binary glTF file"},
                        Case{"models/good.glb", "Fin", "has no mesh \"Fin\""}}) {
    std::string why;
    EXPECT_EQ(library.resolve(c.file, c.mesh, why), nullptr) << c.file;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.file << ": " << why;
  }
  EXPECT_NE(library.find("models/good.glb", "Body"), nullptr);
  library.find("models/text.glb", "Body");
  library.find("models/text.glb", "Body");
  // Capturing began before the library was built, so a count of one also shows that the six
  // refusals from resolve and the successful find logged nothing.
  EXPECT_EQ(log.captured().size(), 1u) << "one line per missing mesh, not one per frame";
  // Reached even when an expectation fails, since EXPECT carries on. An ASSERT added above would
  // return early and leave the folder behind.
  fs::remove_all(dir);
}

}  // namespace
