// The game's prefabs of prey, pick-ups and effects: each one loads, and each swimmer pose variant
// strikes its own pose.
#include "PreyWorld.h"

namespace preytest {
namespace {

class PreyPrefabs : public PreyWorld {
 protected:
  // Takes the file name with its extension and places the copy unrotated: the quaternion's first
  // component is w, so (1, 0, 0, 0) is the identity.
  eng::GameObject& spawn(const std::string& file, eng::Vec3 at) {
    return engine.instantiate(loader_->prefab("prefabs/" + file), at, eng::Quat(1, 0, 0, 0));
  }
};

// Every flag in this list is read for every swimmer, so a variant that sets a second pose besides
// its own fails. The spellings must match the animator's parameters exactly.
const char* const kPoseParameters[] = {"IsSwimming",  "SwimmingInside", "SwimmingTop", "TubeSwimming",
                                       "TubeSitting", "JetSki",         "Ideal",       "Shivering",
                                       "IsDrowing",   "IsWaving",       "IsSitting"};

// Parameter and state are kept apart because their names can differ: "Ideal" leads to the state
// "Idle", "IsDrowing" to "Drowning".
struct PoseCase {
  const char* file;  // without the sex and extension
  const char* parameter;
  const char* state;
};

TEST_F(PreyPrefabs, EachSwimmerVariantIsAPersonOfItsSexInItsOwnPose) {
  const PoseCase cases[] = {
      {"swimmer_%_swimming", "IsSwimming", "Swimming"},
      {"swimmer_%_swimming_inside", "SwimmingInside", "SwimmingInside"},
      {"swimmer_%_swimming_top", "SwimmingTop", "SwimmingTop"},
      {"tube_swimmer_%", "TubeSwimming", "TubeSwimming"},
      {"tube_rider_%", "TubeSitting", "TubeSitting"},
      {"jetski_rider_%", "JetSki", "JetSki"},
      {"swimmer_%_idle", "Ideal", "Idle"},
      {"swimmer_%_shivering", "Shivering", "Shivering"},
      {"swimmer_%_drowning", "IsDrowing", "Drowning"},
      {"swimmer_%_waving", "IsWaving", "Waving"},
      {"swimmer_%_sitting", "IsSitting", "Sitting"},
  };
  load("prey_empty_scene.json");
  float x = 0;
  for (const PoseCase& c : cases)
    for (const auto& [sex, tag] : {std::pair{"male", "Man"}, std::pair{"female", "Girl"}}) {
      std::string file = c.file;
      // Fills in the sex, so "tube_rider_%" becomes "tube_rider_male". A pattern without '%' would
      // make replace() throw.
      file.replace(file.find('%'), 1, sex);
      SCOPED_TRACE(file);
      // All the swimmers share one scene and stay in it, so each is set 5 further along x to keep
      // them from overlapping.
      eng::GameObject& swimmer = spawn(file + ".json", {x += 5, 0, 0});
      // Lets the animator finish moving into the pose before its current state is read.
      seconds(0.6);
      EXPECT_EQ(swimmer.tag(), tag);
      ASSERT_TRUE(swimmer.getComponent<HumanEatNew>());
      const eng::Animator& anim = *swimmer.getComponent<eng::Animator>();
      for (const char* parameter : kPoseParameters)
        EXPECT_EQ(anim.getBool(parameter), std::string(parameter) == c.parameter) << parameter;
      EXPECT_EQ(anim.currentStateName(), c.state);
    }
  // Any captured log line counts as a failure, whether it came from loading a prefab or from the
  // frames run since.
  for (const auto& line : engine.log().captured()) ADD_FAILURE() << "logged: " << line.text;
}

TEST_F(PreyPrefabs, EveryOtherPreyPickupAndEffectLoadsAndRunsQuietly) {
  load("prey_empty_scene.json");
  float x = 0;
  for (const char* file :
       {"swimmer_male.json", "swimmer_female.json", "scuba_diver.json", "deep_diver.json", "swimming_girl.json",
        "bird.json", "fish.json", "meat_piece.json", "ring.json", "wooden_chest.json", "coin_bag.json", "balloon.json",
        "blood_effect.json", "coin_effect.json", "water_ring_effect.json"}) {
    SCOPED_TRACE(file);
    // Records a throwing prefab as a failure and carries on, so one bad file does not hide the
    // others.
    EXPECT_NO_THROW(spawn(file, {x += 5, 0, 0}));
  }
  // Loading alone would not run the components; this second of frames gives them the chance to log
  // a complaint, which the loop below turns into a failure.
  seconds(1);
  for (const auto& line : engine.log().captured()) ADD_FAILURE() << "logged: " << line.text;
}

}  // namespace
}  // namespace preytest
