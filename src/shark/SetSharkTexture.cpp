/*
 * Reads the saved shark number once at start and, if it has an entry in the list, paints three
 * groups of parts in that entry's colours.
 */
#include "shark/SetSharkTexture.h"

#include "engine/store/Prefs.h"
#include "state/SavedKeys.h"

void SetSharkTexture::describe(eng::TypeBuilder<SetSharkTexture>& b) {
  b.field("myMat", &SetSharkTexture::myMat)
      .field("skinParts", &SetSharkTexture::skinParts)
      .field("bellyParts", &SetSharkTexture::bellyParts)
      .field("finParts", &SetSharkTexture::finParts);
}

void SetSharkTexture::started() {
  const eng::Prefs* prefs = engine().system<eng::Prefs>();
  const int shark = prefs ? saved::read(*prefs, saved::kSharkNumber, 0) : 0;
  // Zero has to be stopped by the first test: it would pass the size test and index entry -1.
  if (shark < 1 || static_cast<size_t>(shark) > myMat.size()) return;
  const SharkMaterial& material = myMat[shark - 1];
  paint(skinParts, material.skin);
  paint(bellyParts, material.belly);
  paint(finParts, material.fins);
}

void SetSharkTexture::paint(const std::vector<eng::Ref<eng::MeshRenderer>>& parts, const eng::Color& color) {
  for (const auto& part : parts)
    if (part) part->setColor(color);
}
