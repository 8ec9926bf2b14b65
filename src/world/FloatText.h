#pragma once
#include <string>

// A float as the debug log and the floating numbers show it: the shortest text that reads back as the
// same value ("40", "0.6", "-12.5").
std::string floatText(float value);
