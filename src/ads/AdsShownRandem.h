#pragma once
#include <vector>

#include "engine/core/Core.h"

// Shows one object of `adsObj` in rotation, one step further each time it is created: indices 0, 1, 2,
// 3, 0, ... kept across restarts under the saved key "AdsCounter".
class AdsShownRandem : public eng::Component {
 public:
  static constexpr const char* kTypeName = "AdsShownRandem";
  static void describe(eng::TypeBuilder<AdsShownRandem>& b) { b.field("adsObj", &AdsShownRandem::adsObj); }

  std::vector<eng::Ref<eng::GameObject>> adsObj;

  void created() override;

 private:
  static constexpr int kRotation = 4;
  int number = 0;
};
