/*
 * Gives the word that log messages use for an axis source, "?" for a value outside the enum.
 */
#include "engine/input/AxisSource.h"

namespace eng {

const char* axisSourceName(AxisSource source) {
  switch (source) {
    case AxisSource::Engine: return "engine";
    case AxisSource::Touch: return "touch";
    case AxisSource::Joystick: return "joystick";
  }
  return "?";
}

}  // namespace eng
