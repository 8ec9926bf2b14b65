#pragma once
#include "engine/core/Core.h"

// An up/down control target that does nothing: scenes bind controls to `moveDown` where no ride
// reacts to them.
class DolphinUpDownHander : public eng::Component {
 public:
  static constexpr const char* kTypeName = "DolphinUpDownHander";
  static void describe(eng::TypeBuilder<DolphinUpDownHander>& b) { b.op("moveDown", &DolphinUpDownHander::moveDown); }

  void moveDown() {}
};
