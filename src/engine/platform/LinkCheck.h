#pragma once
#include <string>
#include <string_view>

namespace eng {

// Why a link may not be handed to the system's browser, or "" when it may: only http and https
// URLs with a host, in plain printable ASCII with well-formed %-escapes, without credentials, at
// most kMaxLinkBytes long.
std::string linkRefusal(std::string_view url);

inline constexpr std::size_t kMaxLinkBytes = 2048;

}  // namespace eng
