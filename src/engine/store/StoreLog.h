#pragma once

#include <functional>
#include <string>

namespace eng {

// Receives one plain-text log line; may be empty.
using StoreLog = std::function<void(const std::string&)>;

}  // namespace eng
