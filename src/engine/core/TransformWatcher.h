#pragma once

namespace eng {

// Hears when a watched transform's world pose may have changed since it was last read. It hears once per
// change after a read: a watcher reads the transform (changeCount() will do) before it wants to hear again.
class TransformWatcher {
 public:
  virtual void transformMoved() = 0;

 protected:
  ~TransformWatcher() = default;
};

}  // namespace eng
