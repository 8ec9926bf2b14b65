#pragma once
#include <string_view>

namespace eng {

// Whether a device is played by touch first: a phone or tablet platform ("Android", "iOS", as SDL names
// them) with a touch screen. A desktop with a touch screen still has its keyboard and mouse, so it
// counts as not touch first; its touch controls come up on the first touch.
bool touchFirst(std::string_view platform, int touchDevices);
// The same for the device this runs on; asks SDL, whose video must be up.
bool thisDeviceIsTouchFirst();

}  // namespace eng
