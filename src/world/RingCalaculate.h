#pragma once
#include <vector>

#include "engine/core/Core.h"

// The ring chain of a hunting level: shows one ring at a time, in list order. At start every ring is
// hidden and the first one shown; each call of `OnNextChildActive` shows the next, until none is left.
class RingCalaculate : public eng::Component {
 public:
  static constexpr const char* kTypeName = "RingCalaculate";
  static void describe(eng::TypeBuilder<RingCalaculate>& b);

  int totalChild = 0;
  std::vector<eng::Ref<eng::GameObject>> ringCollections;
  // The next ring to show.
  int index = 0;

  void created() override { index = 0; }
  void started() override;
  void OnNextChildActive();
};
