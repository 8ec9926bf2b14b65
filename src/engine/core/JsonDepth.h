#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace eng {

// The offset of the first bracket that opens level `maxDepth + 1`; brackets inside strings do not count.
// Checked on the raw text of outside JSON before a recursive parser sees it.
std::optional<size_t> firstTooDeep(std::string_view text, int maxDepth);

}  // namespace eng
