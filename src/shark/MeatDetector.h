#pragma once
#include "engine/core/Core.h"

// Marks a shark's mouth, the trigger volume named and tagged "MeatDetector" that is active only while
// the attack window is open. Prey recognise the mouth by its name, balloons by its tag; the marker
// itself carries nothing.
class MeatDetector : public eng::Component {
 public:
  static constexpr const char* kTypeName = "MeatDetector";
};
