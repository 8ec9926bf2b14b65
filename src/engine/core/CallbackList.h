#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/CoreAccess.h"

namespace eng {

// Components that receive one callback, in creation order. Removal leaves a hole that the next
// compaction closes, so passes may iterate by index while callbacks add components.
class CallbackList {
 public:
  explicit CallbackList(int which) : which_(which) {}

  void add(Component& c) {
    CoreAccess::listIndex(c, which_) = static_cast<int32_t>(items_.size());
    items_.push_back(&c);
    ++version_;
  }
  void remove(Component& c) {
    int32_t& i = CoreAccess::listIndex(c, which_);
    if (i < 0) return;
    items_[i] = nullptr;
    i = -1;
    ++holes_;
    ++version_;
  }
  size_t size() const { return items_.size(); }
  // Changes whenever a component joins or leaves, so lookups can keep what they found until then.
  uint64_t version() const { return version_; }
  Component* operator[](size_t i) const { return items_[i]; }
  void compact();

 private:
  int which_;
  std::vector<Component*> items_;
  size_t holes_ = 0;
  uint64_t version_ = 0;
};

}  // namespace eng
