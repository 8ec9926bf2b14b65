/*
 * Spawns the shipped environment and boat prefabs into an empty world and checks what a player
 * would meet there. The sea tests fire rays at the colliders and read the tag and height of the
 * first hit, so they measure the shape of floor, beach and walls without relying on mesh data. The
 * water plane is looked up by name instead, and its height of 90 is the reference for the other
 * heights. The boat test checks components by type name and the model of the hull.
 */
#include "HeadlessWorld.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/LevelController.h"

namespace {

using worldtest::nearVec;

struct WorldPrefabsTest : worldtest::HeadlessWorld {
  // Each test gets a fixture of its own, so the empty scene mounted here keeps one prefab's
  // colliders out of another test's rays.
  WorldPrefabsTest() { mount("[]"); }
  // The frames() call lets the new copy take part in the running world before a test casts rays at
  // it. The returned reference belongs to the engine's scene.
  eng::GameObject& spawn(const std::string& prefab, eng::Vec3 at) {
    eng::GameObject& copy = engine.instantiate(loader_.prefab("prefabs/" + prefab), at, eng::kIdentityQuat);
    frames();
    return copy;
  }
  // The tag of what a ray from `origin` meets first, and where; none when it meets nothing in 500 units.
  std::optional<std::pair<std::string, eng::Vec3>> cast(eng::Vec3 origin, eng::Vec3 direction) {
    // The result is empty on a miss, so callers assert it before they read the tag or the point.
    auto hit = physics->raycast(origin, direction, 500);
    if (!hit) return std::nullopt;
    return std::make_pair(hit->collider->gameObject().tag(), hit->point);
  }
  // Averages the three colour channels of each renderer, then averages over the renderers, so a
  // small rock weighs as much as a wide floor. Colours (0.2, 0.4, 0.6) and (0, 0, 0) give 0.4 and
  // 0, hence 0.2. A root without renderers gives 0.
  static float brightness(const eng::GameObject& root) {
    float sum = 0;
    int n = 0;
    for (const eng::MeshRenderer* r : root.getComponentsInChildren<eng::MeshRenderer>()) {
      sum += (r->color().r + r->color().g + r->color().b) / 3;
      ++n;
    }
    return n ? sum / n : 0;
  }
};

TEST_F(WorldPrefabsTest, TheSurfaceHasItsWaterAtNinetyAFloorABeachAndRocks) {
  eng::GameObject& sea = spawn("surface_environment.json", LevelController::kSurfacePosition);
  EXPECT_NEAR(sea.findChild("WaterSurface")->transform().position().y, 90, 1e-4f);
  EXPECT_EQ(sea.findChild("WaterSurface")->getComponent<eng::Collider>(), nullptr) << "the shark swims through it";

  // The ray starts 5 units above the water and passes through it, since the surface has no
  // collider. A floor below 80 then leaves more than 10 units of depth.
  auto down = cast({134, 95, 0}, {0, -1, 0});
  ASSERT_TRUE(down);
  EXPECT_EQ(down->first, "floor");
  EXPECT_LT(down->second.y, 80.f) << "room to dive";

  // Toward the beach: the shore rises out of the water.
  auto shore = cast({134, 89, 200}, {0, -1, 0});
  ASSERT_TRUE(shore);
  EXPECT_EQ(shore->first, "floor");
  auto sand = cast({134, 120, 330}, {0, -1, 0});
  ASSERT_TRUE(sand);
  EXPECT_EQ(sand->first, "floor");
  EXPECT_GT(sand->second.y, 90.f) << "the beach lies above the water";
  EXPECT_GE(sea.findChild("Rocks")->childCount(), 4u);
  for (const auto& rock : sea.findChild("Rocks")->children())
    EXPECT_NEAR(rock->getComponent<eng::MeshRenderer>()->color().r, rock->getComponent<eng::MeshRenderer>()->color().b,
                0.05f)
        << "grey";
}

TEST_F(WorldPrefabsTest, TheDeepSeaIsDarkerAndEnclosedUnderTheSurface) {
  eng::GameObject& deep = spawn("deep_sea_environment.json", LevelController::kDeepSeaPosition);
  // The surface prefab is measured as a loaded template and never placed, so its colliders cannot
  // get in the way of the rays below.
  EXPECT_LT(brightness(deep), 0.6f * brightness(loader_.prefab("prefabs/surface_environment.json")));

  const eng::Vec3 inside{303, 70, 0};
  auto down = cast(inside, {0, -1, 0});
  ASSERT_TRUE(down);
  EXPECT_EQ(down->first, "floor");
  auto up = cast(inside, {0, 1, 0});
  ASSERT_TRUE(up);
  EXPECT_NEAR(up->second.y, 90, 1e-3f) << "closed at the water surface";
  // Four rays run level along the axes and two run slanted through the corners, one rising and one
  // sinking, to find gaps where walls meet. Each must hit something within the 500 units of
  // cast().
  for (eng::Vec3 side : {eng::Vec3(1, 0, 0), eng::Vec3(-1, 0, 0), eng::Vec3(0, 0, 1), eng::Vec3(0, 0, -1),
                         glm::normalize(eng::Vec3(1, 0.2f, 1)), glm::normalize(eng::Vec3(-1, -0.2f, 1))})
    EXPECT_TRUE(cast(inside, side)) << "a wall every way out";
}

TEST_F(WorldPrefabsTest, TheFreeModeSeaHasItsWaterAtNinetyAFloorAndABeach) {
  eng::GameObject& sea = spawn("free_mode_environment.json", {303, 96, 0});
  EXPECT_NEAR(sea.findChild("WaterSurface")->transform().position().y, 90, 1e-4f);
  auto down = cast({303, 95, 0}, {0, -1, 0});
  ASSERT_TRUE(down);
  EXPECT_EQ(down->first, "floor");
  auto sand = cast({303, 120, 440}, {0, -1, 0});
  ASSERT_TRUE(sand);
  EXPECT_GT(sand->second.y, 90.f);
  EXPECT_TRUE(sea.findChild("Reef"));
}

TEST_F(WorldPrefabsTest, BoatsAreVisibleAndCarryTheirReactions) {
  struct Case {
    const char* prefab;
    std::vector<std::string> components;
  };
  for (const Case& c :
       {Case{"attack_boat.json",
             {"BoxCollider", "WaypointController", "Animator", "AudioSource", "NavMarker", "BoatAttckScript"}},
        Case{"audience_boat.json", {"BoxCollider", "Rigidbody", "NavMarker", "BoatScript"}}}) {
    SCOPED_TRACE(c.prefab);
    eng::GameObject& boat = spawn(c.prefab, {0, 90, 0});
    for (const auto& type : c.components) EXPECT_TRUE(boat.componentOfType(type)) << type;
    // getComponent returns the first match, so the order of colliders in the prefab matters: a
    // solid collider placed ahead of the trigger fails here.
    EXPECT_TRUE(boat.getComponent<eng::Collider>()->isTrigger()) << "its first collider is the strike volume";
    const auto hull = boat.findChild("Model")->getComponentsInChildren<eng::MeshRenderer>();
    ASSERT_FALSE(hull.empty());
    EXPECT_EQ(hull.front()->model(), "models/boats.glb") << "a hull with its cabin, not a stack of boxes";
  }
}

}  // namespace
