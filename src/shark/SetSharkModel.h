#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.h"

// Gives the shark model under this object the build of the shark chosen in the shop ("SharkNumber"):
// every mesh below that draws a model file draws the same mesh of entry "SharkNumber" - 1 of `models`
// instead. Without a choice, or with one past the list, the meshes keep their file. The colours are
// SetSharkTexture's business.
class SetSharkModel : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SetSharkModel";
  static void describe(eng::TypeBuilder<SetSharkModel>& b);

  std::vector<std::string> models;  // entry n - 1 is shark n's model file, relative to the assets folder

  void created() override;
};
