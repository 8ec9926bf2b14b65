#pragma once
#include "engine/core/Core.h"

// A short jolt of the camera it sits on, on a bite and on a boat strike: the picture is knocked
// sideways, up and into a slight roll, and settles within a few tenths of a second, alike at any
// frame rate (it follows the game time since the kick, not the frames). The follow behaviours place
// the camera late in the frame; this comes after them on the same object, adds the jolt, and takes
// it back out before the next frame's updates, so the pose they follow from never carries it.
class CameraShake : public eng::Component {
 public:
  static constexpr const char* kTypeName = "CameraShake";
  static void describe(eng::TypeBuilder<CameraShake>& b);

  float biteMetres = 0.12f;     // how far the first jolt of a bite throws the camera
  float strikeMetres = 0.3f;    // and of a boat strike
  float settleSeconds = 0.08f;  // each this long shrinks the jolt to 1/e
  float lastsSeconds = 0.4f;    // then it is over
  float degreesPerMetre = 12;   // the roll and pitch that go with the throw

  void Bite() { kick(biteMetres); }
  void Strike() { kick(strikeMetres); }
  // A jolt of `metres`; a stronger one already under way is not cut short.
  void kick(float metres);
  bool shaking() const { return amplitude_ > 0; }

  void update() override;
  void lateUpdate() override;
  void disabled() override { takeBack(); }

 private:
  void takeBack();

  float amplitude_ = 0;
  double startedAt_ = 0;
  eng::Vec3 appliedOffset_{0};
  eng::Quat appliedTurn_{1, 0, 0, 0};
};
