#pragma once

namespace eng {

// Where an axis value comes from. Each source keeps its own axes, so "Mouse X" of the on-screen drag
// area, of the virtual joystick and of the engine's mouse are three different values.
enum class AxisSource {
  Engine,    // the engine's own axes: "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"
  Touch,     // the touch-input package: on-screen stick and drag area
  Joystick,  // the virtual joystick package
};

const char* axisSourceName(AxisSource source);

}  // namespace eng
