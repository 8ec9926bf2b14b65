/*
 * Both range setters, the rounding setter and the normalised setter end in set, which clamps the
 * number, compares it with the stored one and only then stores it and notifies. The first three
 * change their own field beforehand, so the current value is measured against the new rules.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Slider::describe(TypeBuilder<Slider>& b) {
  b.field("minValue", &Slider::min_)
      .field("maxValue", &Slider::max_)
      .field("wholeNumbers", &Slider::wholeNumbers_)
      .field("value", &Slider::value_)
      .field("interactable", &Slider::interactable_)
      .field("handle", &Slider::handle_)
      .field("onValueChanged", &Slider::onValueChanged);
}

float Slider::clampToRange(float v) const {
  float lo = std::min(min_, max_);
  float hi = std::max(min_, max_);
  // Rounding comes before the clamp, so a fractional bound wins over wholeness: in a range of 0 to
  // 2.5, 2.6 rounds to 3 and ends at 2.5.
  return std::clamp(wholeNumbers_ ? std::round(v) : v, lo, hi);
}

void Slider::set(float v, bool notify) {
  if (std::isnan(v)) return;
  float next = clampToRange(v);
  if (next == value_) return;
  value_ = next;
  if (notify) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
  if (std::isnan(v)) return;
  min_ = v;
  set(value_, true);
}

void Slider::setMaxValue(float v) {
  if (std::isnan(v)) return;
  max_ = v;
  set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  set(value_, true);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  return (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float t) {
  if (std::isnan(t)) return;
  setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

}  // namespace eng
