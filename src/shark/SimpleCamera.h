#pragma once
#include "engine/core/Core.h"

class SimpleFixedCamera;
class SimpleFreeCamera;

// Switch between the two follow behaviours on the camera: the fixed one at start, and the C key swaps
// them.
class SimpleCamera : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SimpleCamera";

  eng::Ref<SimpleFixedCamera> simpleFixCamera;  // taken at start
  eng::Ref<SimpleFreeCamera> simpleFreeCamera;  // taken at start

  void started() override;
  void update() override;
};
