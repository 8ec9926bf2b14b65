/*
 * Checks that values in scene-file form reach the physics components through their registered
 * field names, and that odd values still give a working simulation. JsonFields looks each JSON key
 * up in the component's type and lets the field read the value. The components are put on detached
 * templates by looking their types up by name, so the fixture's type registration must have run
 * first. The second test then instantiates its template and steps the live copy.
 */
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "PhysicsFixture.h"

using namespace eng;
using namespace phys_test;

namespace {

// Feeds scene-file values to a component through its registered fields, as the scene loader does.
class JsonFields : public FieldReader {
 public:
  // Throwing makes a rejected value end the test instead of leaving the old value in place
  // unnoticed.
  [[noreturn]] void fail(const std::string& reason) override { throw std::runtime_error(reason); }
  void pushPath(const std::string&) override {}
  void popPath() override {}
  // The fields used here hold plain values, so references to objects, components and types are
  // left unresolved.
  void object(const nlohmann::json&, std::function<void(GameObject*)>) override {}
  void component(const nlohmann::json&, const std::string&, std::function<Component*(GameObject&)>,
                 std::function<void(Component*)>) override {}
  const TypeInfo* type(const std::string&) const override { return nullptr; }

  void apply(Component& c, const nlohmann::json& values) {
    for (const auto& [name, value] : values.items()) {
      const FieldInfo* f = c.type().field(name);
      // An unknown key is an error and is not skipped, so a renamed field shows up as a failure.
      if (!f) throw std::runtime_error("no field " + name + " on " + c.typeName());
      f->read(c, value, *this);
    }
  }
};

TEST_F(PhysicsTest, SceneValuesReachTheComponentsUnderTheirNames) {
  JsonFields reader;
  auto tpl = engine.makeDetached("Shark");
  auto& rb = *static_cast<Rigidbody*>(tpl->addComponent(*engine.types().find("Rigidbody")));
  // A JSON object is walked in key order, not in the order written here, so constraints is applied
  // before freezeRotation. The check below expects both to survive: the 4 as FreezePositionY, with
  // the rotation axes added to it.
  reader.apply(rb, {{"mass", 3},
                    {"drag", 0.5},
                    {"angularDrag", 2},
                    {"useGravity", false},
                    {"isKinematic", true},
                    {"freezeRotation", true},
                    {"constraints", 4},
                    {"maxAngularVelocity", 9}});
  EXPECT_EQ(rb.mass(), 3);
  EXPECT_EQ(rb.drag(), 0.5f);
  EXPECT_EQ(rb.angularDrag(), 2);
  EXPECT_FALSE(rb.useGravity());
  EXPECT_TRUE(rb.isKinematic());
  EXPECT_EQ(rb.constraints(), RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(rb.maxAngularVelocity(), 9);

  auto& cap = *static_cast<CapsuleCollider*>(tpl->addComponent(*engine.types().find("CapsuleCollider")));
  reader.apply(cap, {{"isTrigger", true}, {"center", {0, 1, 2}}, {"radius", 0.25}, {"height", 3}, {"direction", 2}});
  EXPECT_TRUE(cap.isTrigger());
  EXPECT_EQ(cap.center(), Vec3(0, 1, 2));
  EXPECT_EQ(cap.radius(), 0.25f);
  EXPECT_EQ(cap.height(), 3);
  EXPECT_EQ(cap.direction(), 2);

  auto& boxC = *static_cast<BoxCollider*>(tpl->addComponent(*engine.types().find("BoxCollider")));
  reader.apply(boxC, {{"size", {1, 2, 3}}});
  EXPECT_EQ(boxC.size(), Vec3(1, 2, 3));
  auto& ball = *static_cast<SphereCollider*>(tpl->addComponent(*engine.types().find("SphereCollider")));
  reader.apply(ball, {{"radius", 4}});
  EXPECT_EQ(ball.radius(), 4);
}

TEST_F(PhysicsTest, BadSceneValuesCannotBreakTheSimulation) {
  JsonFields reader;
  auto tpl = engine.makeDetached("Odd");
  auto& rb = *static_cast<Rigidbody*>(tpl->addComponent(*engine.types().find("Rigidbody")));
  // Dividing a force by a mass of 0 would give an infinite velocity. The checks below want a
  // finite one that still points along the force.
  reader.apply(rb, {{"mass", 0}, {"useGravity", false}});
  auto& cap = *static_cast<CapsuleCollider*>(tpl->addComponent(*engine.types().find("CapsuleCollider")));
  reader.apply(cap, {{"direction", 7}, {"height", -1}});
  // The bad values have to survive the copy from template to live object, since the copy is what
  // gets simulated.
  GameObject& odd = engine.instantiate(*tpl);
  odd.getComponent<Rigidbody>()->addForce(Vec3(1, 0, 0));
  step();
  Vec3 v = odd.getComponent<Rigidbody>()->velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  EXPECT_GT(v.x, 0);
  Vec3 at = odd.transform().position();
  // The force has moved the object, so the ray starts 5 above where it stands now. The surface is
  // 0.5 above its centre, which leaves 4.5.
  auto hit = world.raycast(at + Vec3(0, 5, 0), Vec3(0, -1, 0));
  ASSERT_TRUE(hit);
  // An unknown axis falls back to Y; a negative height counts by its size (1: a sphere of radius 0.5).
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
}

}  // namespace
