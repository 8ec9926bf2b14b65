#pragma once
#include <string_view>

#include "engine/math/Color.h"

// The unlit single-colour material the screen fade draws its quad with. It lives only in memory and
// is never saved; the quad it colours is drawn without culling, depth write or depth test (ScreenQuad).
// `revision` counts colour writes, so a renderer knows when to upload the colour again.
class FadeMaterial {
 public:
  // Identifier of a property of the unlit shader; 0 for a name it does not have.
  static int propertyId(std::string_view name);

  void setColor(int property, const eng::Color& color);
  const eng::Color& color() const { return color_; }
  int revision() const { return revision_; }

 private:
  static constexpr int kColorProperty = 1;

  eng::Color color_;
  int revision_ = 0;
};
