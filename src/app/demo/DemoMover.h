#pragma once
#include "engine/core/Core.h"

namespace app {

// Swims its object round a circle and turns it to face along the way.
class DemoMover : public eng::Component {
 public:
  static constexpr const char* kTypeName = "DemoMover";
  static void describe(eng::TypeBuilder<DemoMover>& b) {
    b.field("radius", &DemoMover::radius).field("degreesPerSecond", &DemoMover::degreesPerSecond)
        .field("centre", &DemoMover::centre);
  }

  float radius = 5;
  float degreesPerSecond = 45;
  eng::Vec3 centre{0, 0, 0};

  void update() override;

 private:
  float angle_ = 0;
};

}  // namespace app
