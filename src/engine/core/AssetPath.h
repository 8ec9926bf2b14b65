#pragma once
#include <string_view>

namespace eng {

// A name that stays inside its asset folder: relative, '/'-separated segments of letters, digits,
// ' ', '_', '-' and '.', none of them empty, "." or "..".
bool isConfinedAssetPath(std::string_view name);

}  // namespace eng
