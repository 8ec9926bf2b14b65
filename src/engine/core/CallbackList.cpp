/*
 * Closes holes in place, keeping the order and rewriting each stored index so that remove still
 * finds its entry.
 */
#include "engine/core/CallbackList.h"

namespace eng {

void CallbackList::compact() {
  if (holes_ == 0) return;
  size_t out = 0;
  for (Component* c : items_) {
    if (!c) continue;
    CoreAccess::listIndex(*c, which_) = static_cast<int32_t>(out);
    items_[out++] = c;
  }
  items_.resize(out);
  holes_ = 0;
}

}  // namespace eng
