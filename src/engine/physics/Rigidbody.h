#pragma once
#include <optional>

#include "engine/core/Core.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PendingForces.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace eng {

struct BodyEntry;

// A body moved by the physics step (dynamic) or by scripts (kinematic). Its colliders are the colliders
// on its object and below it, down to the next body. The centre of mass is the object's origin.
class Rigidbody : public Component {
 public:
  static constexpr const char* kTypeName = "Rigidbody";
  static void describe(TypeBuilder<Rigidbody>& b);

  static constexpr float kSleepEnergy = 0.005f;
  static constexpr int kSleepSteps = 20;

  float mass() const { return mass_; }
  // Values that are not positive and finite are ignored.
  void setMass(float m);
  float drag() const { return drag_; }
  void setDrag(float d) { drag_ = d; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d) { angularDrag_ = d; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on) { useGravity_ = on; }
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool on) { isKinematic_ = on; }
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float v) { maxAngularVelocity_ = v; }

  RigidbodyConstraints constraints() const;
  void setConstraints(RigidbodyConstraints c);
  bool freezeRotation() const { return hasAll(constraints(), RigidbodyConstraints::FreezeRotation); }
  void setFreezeRotation(bool on);

  Vec3 velocity() const { return live_.velocity; }
  // Replaces the velocity at once; ignored on a kinematic body.
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const { return live_.angularVelocity; }
  void setAngularVelocity(Vec3 w);

  Vec3 position() const { return transform().position(); }
  Quat rotation() const { return transform().rotation(); }
  // World-space targets reached during the next physics step; the last one given before the step wins.
  void movePosition(Vec3 target);
  void moveRotation(Quat target);

  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // Pushes away from `centre`, applied at the point of the body's colliders nearest to it; the strength
  // falls off linearly to nothing at `radius` (0: full strength at any distance). `upwardsModifier` moves
  // the centre down that far when the direction is worked out.
  void addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  bool isSleeping() const { return live_.asleep; }
  void wakeUp();
  void sleep();

  void enabled() override;
  void disabled() override;

 private:
  friend class PhysicsScene;

  // Simulation state; a copy of the component starts at rest.
  struct Live {
    BodyEntry* entry = nullptr;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    PendingForces pending;
    std::optional<Vec3> targetPosition;
    std::optional<Quat> targetRotation;
    int calmSteps = 0;
    bool asleep = false;
    Live() = default;
    Live(const Live&) {}
    Live& operator=(const Live&) { return *this; }
  };

  bool acceptsForces() const { return live_.entry && !isKinematic_; }

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  float maxAngularVelocity_ = 7;
  Live live_;
};

}  // namespace eng
