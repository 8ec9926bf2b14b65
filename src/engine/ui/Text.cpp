/*
 * Binds the label's members to their scene names and turns an alignment word into its enum value
 * through a fixed table.
 */
#include "engine/ui/Text.h"

#include "engine/core/NamedEnum.h"

namespace eng {

void FieldTraits<TextAlignment>::read(const nlohmann::json& j, TextAlignment& v, FieldReader& r) {
  using A = TextAlignment;
  // Each enumerator has one pair here; a new alignment needs its own pair and a larger count.
  static constexpr EnumNames<A, 9> kNames{{{"topLeft", A::TopLeft},
                                           {"top", A::Top},
                                           {"topRight", A::TopRight},
                                           {"left", A::Left},
                                           {"center", A::Center},
                                           {"right", A::Right},
                                           {"bottomLeft", A::BottomLeft},
                                           {"bottom", A::Bottom},
                                           {"bottomRight", A::BottomRight}}};
  readNamedEnum(j, v, r, kNames);
}

void Text::describe(TypeBuilder<Text>& b) {
  // The members are bound directly, past setFontSize, so the lower bound of 1 is applied in
  // created().
  b.field("text", &Text::text_)
      .field("color", &Text::color_)
      .field("fontSize", &Text::fontSize_)
      .field("alignment", &Text::alignment_)
      .field("raycastTarget", &Text::raycastTarget_);
}

}  // namespace eng
