#pragma once
#include "engine/core/Core.h"

// A button that opens this game's store page, on the alternative store when `isAmazonPlatform`.
class RateButton : public eng::Component {
 public:
  static constexpr const char* kTypeName = "RateButton";
  static void describe(eng::TypeBuilder<RateButton>& b);

  bool isAmazonPlatform = false;

  void RateButtonClick();
};
