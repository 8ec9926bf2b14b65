/*
 * Adds to an angle by frame time and places the object on a level circle around centre.
 */
#include "app/demo/DemoMover.h"

#include <cmath>

namespace app {

void DemoMover::update() {
  angle_ += degreesPerSecond * static_cast<float>(time().deltaTime());
  float rad = glm::radians(angle_);
  eng::Vec3 offset{std::sin(rad) * radius, 0, std::cos(rad) * radius};
  transform().setPosition(centre + offset);
  // At angle 0 the object is at +z and moving towards +x, a quarter turn further on.
  transform().setRotation(eng::angleAxis(angle_ + 90, {0, 1, 0}));
}

}  // namespace app
