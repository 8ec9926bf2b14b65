/*
 * Each holder is one bit of a mask, and a change is reported only when the mask leaves or reaches
 * zero.
 */
#include "engine/platform/sdl/PointerHolds.h"

namespace eng {

PointerHolds::Change PointerHolds::set(PointerHolder holder, bool holding) {
  const bool before = held();
  const auto bit = static_cast<unsigned>(holder);
  mask_ = holding ? (mask_ | bit) : (mask_ & ~bit);
  if (held() == before) return Change::None;
  return held() ? Change::Pressed : Change::Released;
}

}  // namespace eng
