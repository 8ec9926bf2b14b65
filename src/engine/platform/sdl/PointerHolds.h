#pragma once

namespace eng {

// What holds the primary pointer (button 0) down: the left mouse button and a finger may both at
// once. The pointer goes down with the first holder and up with the last.
enum class PointerHolder : unsigned {
  Mouse = 1u << 0,
  Finger = 1u << 1,
};

class PointerHolds {
 public:
  enum class Change { None, Pressed, Released };

  Change set(PointerHolder holder, bool holding);
  bool held() const { return mask_ != 0; }
  bool heldBy(PointerHolder holder) const { return (mask_ & static_cast<unsigned>(holder)) != 0; }
  void clear() { mask_ = 0; }

 private:
  unsigned mask_ = 0;
};

}  // namespace eng
