#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/ValueEvent.h"

namespace eng {

// A value between minValue and maxValue (rounded when wholeNumbers is on). `onValueChanged` runs only
// when a set really changes the value; setValueWithoutNotify changes it quietly. A range given the
// wrong way round counts from the smaller end to the larger.
class Slider : public Component {
 public:
  static constexpr const char* kTypeName = "Slider";
  static void describe(TypeBuilder<Slider>& b);

  ValueEvent onValueChanged;

  float value() const { return value_; }
  void setValue(float v) { set(v, true); }
  void setValueWithoutNotify(float v) { set(v, false); }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Changing the range re-clamps the value, and notifies when that changes it.
  void setMinValue(float v);
  void setMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);
  // (value - min) / (max - min); 0 for an empty range.
  float normalizedValue() const;
  void setNormalizedValue(float t);
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Without a handle the slider reads as a progress bar (a loading screen's).
  bool handle() const { return handle_; }

  // Scene values are brought into range without notifying anyone.
  void created() override { set(value_, false); }

 private:
  void set(float v, bool notify);
  float clampToRange(float v) const;

  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  bool interactable_ = true;
  bool handle_ = true;
};

}  // namespace eng
