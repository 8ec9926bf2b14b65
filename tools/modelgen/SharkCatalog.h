#pragma once
#include <array>

#include "SharkModel.h"

namespace modelgen {

// The nine sharks of the shop, in shop order: each its own build and markings (their colours are the
// game's shark materials).
inline constexpr int kSharkCount = 9;
const std::array<SharkShape, kSharkCount>& sharkCatalog();

}  // namespace modelgen
