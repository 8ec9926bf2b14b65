#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace eng {

// The numbers are written to disk: never renumber.
enum class StoreType { Int = 0, Float = 1, String = 2 };

struct StoreEntry {
  StoreType type;
  std::variant<int32_t, float, std::string> value;
};

}  // namespace eng
