#pragma once
#include <map>
#include <string>
#include <utility>

#include "engine/input/InputFeed.h"

namespace eng {

// The held axis levels the binding has fed, so that each one is fed again only when it changes.
class AxisLevels {
 public:
  explicit AxisLevels(InputFeed& feed) : feed_(feed) {}

  void set(AxisSource source, const std::string& name, float value);
  // Input has zeroed every axis (releaseAll): forget what was fed.
  void forget() { fed_.clear(); }

 private:
  InputFeed& feed_;
  std::map<std::pair<AxisSource, std::string>, float> fed_;
};

}  // namespace eng
