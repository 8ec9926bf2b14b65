#pragma once
#include "shark/HurtDetector.h"

// The right flank's hurt detector: raises "isHurtR" for 2 s, longer than the left one.
class HurtDetectorR : public HurtDetector {
 public:
  static constexpr const char* kTypeName = "HurtDetectorR";
  static void describe(eng::TypeBuilder<HurtDetectorR>& b) { b.inherit<HurtDetector>(); }

  HurtDetectorR() : HurtDetector("isHurtR", 2.0) {}
};
