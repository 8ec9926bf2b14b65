#pragma once
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"
#include "shark/SharkMaterial.h"

// Dresses a shark model in the material of one shark: the one chosen in the shop ("SharkNumber"), or
// the fixed `sharkNumber` of a model on the shop's stand. The model's parts take the skin, belly and fin
// colours of entry number - 1 of `myMat`, and of its marking groups only the one the material names
// shows, in the material's markings colour. Without a choice, or with one that has no material, the
// model keeps its colours and shows no markings.
class SetSharkTexture : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SetSharkTexture";
  static void describe(eng::TypeBuilder<SetSharkTexture>& b);

  // Entry n - 1 is shark n's material.
  std::vector<SharkMaterial> myMat;
  std::vector<eng::Ref<eng::MeshRenderer>> skinParts;
  std::vector<eng::Ref<eng::MeshRenderer>> bellyParts;
  std::vector<eng::Ref<eng::MeshRenderer>> finParts;
  // The marking groups, each an object whose children are the marks.
  std::vector<eng::Ref<eng::GameObject>> patterns;
  // 0: the shark chosen in the shop.
  int sharkNumber = 0;

  void started() override;

 private:
  int shownShark() const;
  void showMarkings(const SharkMaterial& material);
  static void paint(const std::vector<eng::Ref<eng::MeshRenderer>>& parts, const eng::Color& color);
};
