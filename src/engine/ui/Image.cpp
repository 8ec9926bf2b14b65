/*
 * Turns scene names into the image enums and lists the fields a scene can set on an image. The
 * three enum readers share one pattern, a fixed name table handed to readNamedEnum, and the fill
 * amount is kept in range by its setter.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NamedEnum.h"

namespace eng {

void FieldTraits<ImageType>::read(const nlohmann::json& j, ImageType& v, FieldReader& r) {
  static constexpr EnumNames<ImageType, 2> kNames{{{"simple", ImageType::Simple}, {"filled", ImageType::Filled}}};
  readNamedEnum(j, v, r, kNames);
}

void FieldTraits<FillMethod>::read(const nlohmann::json& j, FillMethod& v, FieldReader& r) {
  using M = FillMethod;
  static constexpr EnumNames<M, 5> kNames{{{"horizontal", M::Horizontal},
                                           {"vertical", M::Vertical},
                                           {"radial90", M::Radial90},
                                           {"radial180", M::Radial180},
                                           {"radial360", M::Radial360}}};
  readNamedEnum(j, v, r, kNames);
}

void FieldTraits<UiIcon>::read(const nlohmann::json& j, UiIcon& v, FieldReader& r) {
  using I = UiIcon;
  // These strings are what scene files contain, so renaming one breaks scenes that use it; the
  // count beside the type has to follow the number of entries.
  static constexpr EnumNames<I, 9> kNames{{{"none", I::None},
                                           {"coin", I::Coin},
                                           {"star", I::Star},
                                           {"swimmer", I::Swimmer},
                                           {"diver", I::Diver},
                                           {"bird", I::Bird},
                                           {"boat", I::Boat},
                                           {"ring", I::Ring},
                                           {"fish", I::Fish}}};
  readNamedEnum(j, v, r, kNames);
}

void Image::describe(TypeBuilder<Image>& b) {
  // The fields bind straight to the members, bypassing the setters. A scene fillAmount of 1.5 is
  // therefore brought down to 1 only when created() passes it through setFillAmount.
  b.field("color", &Image::color_)
      .field("imageType", &Image::type_)
      .field("fillMethod", &Image::fillMethod_)
      .field("fillOrigin", &Image::fillOrigin_)
      .field("fillClockwise", &Image::fillClockwise_)
      .field("fillAmount", &Image::fillAmount_)
      .field("raycastTarget", &Image::raycastTarget_)
      .field("icon", &Image::icon_);
}

void Image::setFillAmount(float amount) {
  // std::clamp would let NaN through, because its comparisons are all false for it.
  if (std::isnan(amount)) return;
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace eng
