#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Keys are named in lower case: "a".."z", "0".."9", "space", "return", "escape", "tab", "backspace",
// "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt", "up", "down", "left",
// "right", "delete", "insert", "f1".."f12"; gamepad buttons are "pad a", "pad b", "pad x", "pad y",
// "pad back", "pad start", "pad guide", "pad lb", "pad rb" (shoulders), "pad lt", "pad rt" (triggers) and
// "pad up", "pad down", "pad left", "pad right" (D-pad).
bool isKnownKey(std::string_view name);
// Every key name there is, keyboard keys first, then the gamepad's buttons.
const std::vector<std::string>& allKeyNames();

}  // namespace eng
