#pragma once
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"
#include "shark/SharkMaterial.h"

// Dresses the player's shark model in the material of the shark chosen in the shop ("SharkNumber"):
// the model's parts take the skin, belly and fin colours of entry "SharkNumber" - 1 of `myMat`.
// Without a choice, or with one that has no material, the model keeps its colours.
class SetSharkTexture : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SetSharkTexture";
  static void describe(eng::TypeBuilder<SetSharkTexture>& b);

  // Entry n - 1 is shark n's material.
  std::vector<SharkMaterial> myMat;
  std::vector<eng::Ref<eng::MeshRenderer>> skinParts;
  std::vector<eng::Ref<eng::MeshRenderer>> bellyParts;
  std::vector<eng::Ref<eng::MeshRenderer>> finParts;

  void started() override;

 private:
  static void paint(const std::vector<eng::Ref<eng::MeshRenderer>>& parts, const eng::Color& color);
};
