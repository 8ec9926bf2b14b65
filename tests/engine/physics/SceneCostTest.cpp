// A small scene file that names a prefab many times is refused once it would create more objects or
// colliders than a scene may, with the usual one-line error at the entry that crossed the cap.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/SceneLimits.h"
#include "engine/scene/SceneLoader.h"

namespace {

using nlohmann::json;

class SceneCostTest : public ::testing::Test {
 protected:
  SceneCostTest() : dir_(std::filesystem::temp_directory_path() / ("scene-cost-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir_);
    engine_.log().setStderr(false);
    eng::registerPhysicsTypes(engine_.types());
  }
  ~SceneCostTest() override { std::filesystem::remove_all(dir_); }

  // The loader's message for a scene of `copies` instances of `prefab`; "" when it loads.
  std::string loadCopies(const json& prefab, size_t copies) {
    std::ofstream(dir_ / "p.json") << json{{"root", prefab}}.dump();
    json objects = json::array();
    for (size_t i = 0; i < copies; ++i) objects.push_back({{"prefab", "p.json"}});
    std::ofstream(dir_ / "s.json") << json{{"objects", objects}}.dump();
    eng::SceneLoader loader(engine_, dir_);
    try {
      loader.load({"", "s.json"}, -1);
    } catch (const eng::SceneLoadError& e) {
      return e.what();
    }
    return "";
  }

  std::filesystem::path dir_;
  eng::Engine engine_;
};

TEST_F(SceneCostTest, ObjectsAndCollidersPastTheCapsAreRefusedAtTheEntryThatCrossedThem) {
  const json crate = {{"name", "Crate"}, {"components", {{{"type", "BoxCollider"}}}}};
  json shelf = {{"name", "Shelf"}, {"children", json::array()}};
  for (int i = 0; i < 9; ++i) shelf["children"].push_back({{"name", "Slot" + std::to_string(i)}});
  struct Case {
    const json* prefab;
    size_t copies;
    std::string error;  // "" when the scene loads
  };
  const size_t colliderCap = eng::SceneLimits::kMaxColliders, objectCap = eng::SceneLimits::kMaxObjects;
  const Case cases[] = {
      {&crate, colliderCap, ""},
      {&crate, colliderCap + 1,
       "s.json: /objects/" + std::to_string(colliderCap) + ": the scene creates more than " +
           std::to_string(colliderCap) + " colliders"},
      {&shelf, objectCap / 10, ""},
      {&shelf, objectCap / 10 + 1,
       "s.json: /objects/" + std::to_string(objectCap / 10) + ": the scene creates more than " +
           std::to_string(objectCap) + " objects"},
  };
  for (const Case& c : cases) EXPECT_EQ(loadCopies(*c.prefab, c.copies), c.error) << c.copies;
}

}  // namespace
