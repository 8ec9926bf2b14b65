#pragma once
#include <string>
#include <string_view>

namespace eng {

// Code points of UTF-8 text; every malformed sequence (stray continuation byte, truncated, overlong,
// surrogate, beyond U+10FFFF) becomes one U+FFFD, so bad text still draws something visible.
std::u32string decodeUtf8(std::string_view text);

}  // namespace eng
