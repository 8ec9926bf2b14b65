#include "shark/SetSharkTexture.h"

#include "engine/store/Prefs.h"

void SetSharkTexture::describe(eng::TypeBuilder<SetSharkTexture>& b) {
  b.field("myMat", &SetSharkTexture::myMat)
      .field("skinParts", &SetSharkTexture::skinParts)
      .field("bellyParts", &SetSharkTexture::bellyParts)
      .field("finParts", &SetSharkTexture::finParts)
      .field("patterns", &SetSharkTexture::patterns)
      .field("sharkNumber", &SetSharkTexture::sharkNumber);
}

void SetSharkTexture::started() {
  const int shark = shownShark();
  if (shark < 1 || static_cast<size_t>(shark) > myMat.size()) return;
  const SharkMaterial& material = myMat[shark - 1];
  paint(skinParts, material.skin);
  paint(bellyParts, material.belly);
  paint(finParts, material.fins);
  showMarkings(material);
}

int SetSharkTexture::shownShark() const {
  if (sharkNumber > 0) return sharkNumber;
  const eng::Prefs* prefs = engine().system<eng::Prefs>();
  return prefs ? prefs->getInt("SharkNumber", 0) : 0;
}

void SetSharkTexture::showMarkings(const SharkMaterial& material) {
  for (const auto& group : patterns) {
    eng::GameObject* marks = group.get();
    if (!marks) continue;
    const bool shown = !material.pattern.empty() && marks->name() == material.pattern;
    marks->setActive(shown);
    if (!shown) continue;
    for (size_t i = 0; i < marks->childCount(); ++i)
      if (auto* mark = marks->child(i)->getComponent<eng::MeshRenderer>()) mark->setColor(material.markings);
  }
}

void SetSharkTexture::paint(const std::vector<eng::Ref<eng::MeshRenderer>>& parts, const eng::Color& color) {
  for (const auto& part : parts)
    if (part) part->setColor(color);
}
