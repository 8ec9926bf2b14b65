// Prey drawn from model files: every part of every swimmer, diver, bird and fish names a mesh that its
// file holds (through the prefab overrides too), and the limbs those meshes hang from move with the
// pose each prefab plays.
#include <algorithm>
#include <glm/geometric.hpp>

#include "PreyWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLibrary.h"

namespace preytest {
namespace {

class PreyModels : public PreyWorld {
 protected:
  void SetUp() override {
    PreyWorld::SetUp();
    modelLog_.setStderr(false);
    load("prey_empty_scene.json");
  }

  eng::GameObject& spawn(const std::string& file) {
    x_ += 5;
    return engine.instantiate(loader_->prefab("prefabs/" + file + ".json"), {x_, 0, 0}, eng::Quat(1, 0, 0, 0));
  }

  const eng::ModelMesh* meshOf(const eng::GameObject& part, std::string& why) {
    const auto* renderer = part.getComponent<eng::MeshRenderer>();
    if (!renderer || renderer->model().empty()) {
      why = "draws no model";
      return nullptr;
    }
    return library_.resolve(renderer->model(), renderer->mesh(), why);
  }

  // Where the far end of a part's mesh (a hand, a foot, a wing tip) is in the world.
  eng::Vec3 tip(const eng::GameObject& part) {
    std::string why;
    const eng::ModelMesh* mesh = meshOf(part, why);
    if (!mesh) throw std::runtime_error(part.name() + ": " + why);
    eng::Vec3 far(0);
    for (const auto& v : mesh->vertices)
      if (glm::length(v.position) > glm::length(far)) far = v.position;
    return part.transform().transformPoint(far);
  }

  eng::Log modelLog_;
  eng::ModelLibrary library_{modelLog_, SHARK_TEST_DIR "/../assets"};
  float x_ = 0;
};

TEST_F(PreyModels, EveryPartOfEveryPreyDrawsAMeshItsModelFileHolds) {
  const char* poses[] = {"",           "_swimming", "_swimming_inside", "_swimming_top", "_idle",
                         "_shivering", "_drowning", "_waving",          "_sitting"};
  std::vector<std::string> files = {"scuba_diver", "deep_diver", "swimming_girl", "bird", "fish"};
  for (const char* sex : {"male", "female"}) {
    for (const char* pose : poses) files.push_back(std::string("swimmer_") + sex + pose);
    for (const char* ride : {"tube_swimmer_", "tube_rider_", "jetski_rider_"}) files.push_back(ride + std::string(sex));
  }
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    eng::GameObject& prey = spawn(file);
    // The prey itself: what its animator moves (rings, tubes and jet skis ride along as primitives).
    eng::GameObject* model = nullptr;
    for (const char* root : {"Model", "Body", "Skin"})
      if (!model) model = prey.findChild(root);
    ASSERT_TRUE(model);
    const bool woman = prey.tag() == "Girl" || file == "swimming_girl";
    int parts = 0;
    for (const auto* renderer : model->getComponentsInChildren<eng::MeshRenderer>()) {
      std::string why;
      EXPECT_TRUE(meshOf(renderer->gameObject(), why)) << renderer->gameObject().name() << ": " << why;
      if (file.find("swimm") != std::string::npos) {
        EXPECT_EQ(renderer->model(), woman ? "models/swimmer_female.glb" : "models/swimmer_male.glb")
            << renderer->gameObject().name();
      }
      ++parts;
    }
    EXPECT_GE(parts, 5);
    if (eng::GameObject* tank = prey.findChild("AirTank"))
      for (const auto* renderer : tank->getComponentsInChildren<eng::MeshRenderer>()) {
        std::string why;
        EXPECT_TRUE(meshOf(renderer->gameObject(), why)) << renderer->gameObject().name() << ": " << why;
      }
  }
}

TEST_F(PreyModels, LimbsMoveWithThePoseTheirPrefabPlays) {
  struct Case {
    const char* file;
    const char* part;
    float cycle;      // seconds of the clip
    float minSpread;  // how far the tip must travel over one cycle (0: it must hold still)
    float aboveHead;  // the tip's lowest point is at least this far over the head joint (or -1e9: no check)
  };
  const Case cases[] = {
      {"swimmer_male_swimming", "Model/ArmR/ArmRMesh", 1.2f, 1.0f, -1e9f},  // the crawl's full circle
      {"swimmer_female_swimming", "Model/ArmL/ArmLMesh", 1.2f, 1.0f, -1e9f},
      {"swimmer_male_waving", "Model/ArmR/ArmRMesh", 0.8f, 0.1f, 0.0f},      // a hand raised and waving
      {"swimmer_female_drowning", "Model/ArmL/ArmLMesh", 1.2f, 0.1f, 0.0f},  // hands up out of the water
      {"swimmer_male_sitting", "Model/LegL/LegLMesh", 3.0f, 0, -1e9f},       // legs held out still
      {"deep_diver", "Body/LegR/FinR", 1.0f, 0.3f, -1e9f},                   // the flippers kick
      {"fish", "Model/Tail/Fin", 0.3f, 0.1f, -1e9f},                         // the tail swings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.part);
    eng::GameObject& prey = spawn(c.file);
    seconds(0.6);  // past the blend into the pose
    eng::GameObject* part = prey.findChild(c.part);
    eng::GameObject* head = prey.findChild(std::string(c.part).substr(0, std::string(c.part).find('/')) + "/Head");
    ASSERT_TRUE(part);
    std::vector<eng::Vec3> path;
    float lowestOverHead = 1e9f;
    for (double t = 0; t < c.cycle; t += kStep) {
      frames(1);
      path.push_back(tip(*part));
      if (head) lowestOverHead = std::min(lowestOverHead, path.back().y - head->transform().position().y);
    }
    float spread = 0;
    for (const auto& a : path)
      for (const auto& b : path) spread = std::max(spread, glm::length(a - b));
    if (c.minSpread > 0)
      EXPECT_GT(spread, c.minSpread);
    else
      EXPECT_LT(spread, 0.02f);
    if (c.aboveHead > -1e8f) {
      ASSERT_TRUE(head);
      EXPECT_GT(lowestOverHead, c.aboveHead);
    }
  }
}

TEST_F(PreyModels, BirdsFlapAndThenGlideOnHeldWings) {
  eng::GameObject& bird = spawn("bird");
  eng::GameObject& wing = *bird.findChild("Model/WingL/WingLMesh");
  const float bodyY = bird.transform().position().y;
  seconds(0.1);
  std::vector<float> heights;
  for (double t = 0; t < 2.0; t += kStep) {
    frames(1);
    heights.push_back(tip(wing).y - bodyY);
  }
  EXPECT_GT(*std::max_element(heights.begin(), heights.end()), 0.3f) << "wings beat up";
  EXPECT_LT(*std::min_element(heights.begin(), heights.end()), -0.3f) << "and down";
  int held = 0;  // frames in a row the tip stays put, slightly up: the glide
  int longest = 0;
  for (std::size_t i = 1; i < heights.size(); ++i) {
    held = std::abs(heights[i] - heights[i - 1]) < 1e-3f && heights[i] > 0 ? held + 1 : 0;
    longest = std::max(longest, held);
  }
  EXPECT_GT(longest * kStep, 0.4) << "a glide between the beats";
}

}  // namespace
}  // namespace preytest
