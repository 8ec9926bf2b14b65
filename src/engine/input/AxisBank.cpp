/*
 * Keeps a list of axes fixed at construction and searches it by name. A write to an unlisted name
 * does nothing and a read of one gives 0, so reporting it is up to the caller, through has().
 */
#include "engine/input/AxisBank.h"

namespace eng {

AxisBank::AxisBank(std::vector<std::string> names) {
  for (auto& n : names) axes_.push_back({std::move(n)});
}

const AxisBank::Axis* AxisBank::find(std::string_view name) const {
  for (const auto& a : axes_)
    if (a.name == name) return &a;
  return nullptr;
}

AxisBank::Axis* AxisBank::find(std::string_view name) {
  return const_cast<Axis*>(static_cast<const AxisBank*>(this)->find(name));
}

float AxisBank::value(std::string_view name) const {
  const Axis* a = find(name);
  return a ? a->level + a->motion : 0.f;
}

void AxisBank::setLevel(std::string_view name, float level) {
  if (Axis* a = find(name)) a->level = level;
}

void AxisBank::addMotion(std::string_view name, float delta) {
  if (Axis* a = find(name)) a->motion += delta;
}

void AxisBank::dropMotion() {
  for (auto& a : axes_) a.motion = 0;
}

void AxisBank::zero() {
  // Keeps the name and puts level and motion back to their default 0.
  for (auto& a : axes_) a = {a.name};
}

}  // namespace eng
