#pragma once
#include "shark/HurtDetector.h"

// The left flank's hurt detector: raises "isHurtL" for 1 s.
class HurtDetectorL : public HurtDetector {
 public:
  static constexpr const char* kTypeName = "HurtDetectorL";
  static void describe(eng::TypeBuilder<HurtDetectorL>& b) { b.inherit<HurtDetector>(); }

  HurtDetectorL() : HurtDetector("isHurtL", 1.0) {}
};
