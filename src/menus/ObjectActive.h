#pragma once
#include <vector>

#include "engine/core/Core.h"

// Picks which of two objects a scene opens with: the second one when the level just finished asked
// for the level list (Constant::isMoveToLevelSelection, cleared here), the first one otherwise.
class ObjectActive : public eng::Component {
 public:
  static constexpr const char* kTypeName = "ObjectActive";
  static void describe(eng::TypeBuilder<ObjectActive>& b) { b.field("Obj", &ObjectActive::Obj); }

  std::vector<eng::Ref<eng::GameObject>> Obj;

  void created() override;
};
