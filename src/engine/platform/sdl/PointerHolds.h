#pragma once

namespace eng {

// What holds the primary pointer (button 0) down. Several things may at once: the left mouse button,
// a finger, and the steer hold of keys or a stick, which lets the shark's pointer steering work
// without a mouse. The pointer goes down with the first holder and up with the last.
enum class PointerHolder : unsigned {
  Mouse = 1u << 0,
  Finger = 1u << 1,
  SteerKeys = 1u << 2,
  SteerStick = 1u << 3,
};

class PointerHolds {
 public:
  enum class Change { None, Pressed, Released };

  Change set(PointerHolder holder, bool holding);
  bool held() const { return mask_ != 0; }
  bool heldBy(PointerHolder holder) const { return (mask_ & static_cast<unsigned>(holder)) != 0; }
  // Held only because of steering: no mouse button, no finger.
  bool onlySteering() const { return held() && !heldBy(PointerHolder::Mouse) && !heldBy(PointerHolder::Finger); }
  void clear() { mask_ = 0; }

 private:
  unsigned mask_ = 0;
};

}  // namespace eng
