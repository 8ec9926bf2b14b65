#pragma once
// The world's headless engine for the shark's movement, camera and ride tests, with the class-wide
// flags those scripts read reset as well.
#include "state/Constant.h"
#include "world/HeadlessWorld.h"

class RideCameraTest : public worldtest::HeadlessWorld {
 protected:
  static constexpr double kFrame = worldtest::kFrame;

  RideCameraTest() {
    Constant::fishSpeed = 0;
    Constant::isFireStart = false;
    Constant::isPlayerMovingDown = false;
  }
};

using worldtest::nearVec;
