#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Color.h"

namespace eng {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// A drawn picture in place of the plain rectangle: the game's icons, painted from shapes in their own
// colours (which the image's colour tints), fitted to the middle of the rectangle.
enum class UiIcon { None, Coin, Star, Swimmer, Diver, Bird, Boat, Ring, Fish };

// Scene JSON: "simple", "filled".
template <>
struct FieldTraits<ImageType> {
  static void read(const nlohmann::json& j, ImageType& v, FieldReader& r);
  static void remap(ImageType&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

// Scene JSON: "horizontal", "vertical", "radial90", "radial180", "radial360".
template <>
struct FieldTraits<FillMethod> {
  static void read(const nlohmann::json& j, FillMethod& v, FieldReader& r);
  static void remap(FillMethod&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

// Scene JSON: "none", "coin", "star", "swimmer", "diver", "bird", "boat", "ring", "fish".
template <>
struct FieldTraits<UiIcon> {
  static void read(const nlohmann::json& j, UiIcon& v, FieldReader& r);
  static void remap(UiIcon&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

// A coloured rectangle filling its object's rectangle, or one of the icons. A filled image shows only `fillAmount` of
// itself (0 nothing, 1 all), cut by `fillMethod` starting from `fillOrigin` (for horizontal: 0 left, 1 right; vertical:
// 0 bottom, 1 top; radial: the corner or edge, counted clockwise from the bottom).
class Image : public Component {
 public:
  static constexpr const char* kTypeName = "Image";
  static void describe(TypeBuilder<Image>& b);

  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  ImageType imageType() const { return type_; }
  void setImageType(ImageType t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  bool fillClockwise() const { return fillClockwise_; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; NaN is ignored.
  void setFillAmount(float amount);
  // How much of the image shows: the fill amount on a filled image, all of it otherwise.
  float shownFraction() const { return type_ == ImageType::Filled ? fillAmount_ : 1.0f; }
  UiIcon icon() const { return icon_; }
  void setIcon(UiIcon icon) { icon_ = icon; }
  // Whether the image catches the pointer (and so blocks what lies under it).
  bool raycastTarget() const { return raycastTarget_; }

  void created() override { setFillAmount(fillAmount_); }

 private:
  Color color_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool raycastTarget_ = true;
  UiIcon icon_ = UiIcon::None;
};

}  // namespace eng
