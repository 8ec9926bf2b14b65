#pragma once
#include <string>

namespace eng {

// The raw bytes of a configuration document, or why there are none.
struct BodyResult {
  bool ok = false;
  std::string body;
  std::string error;

  static BodyResult success(std::string body) { return {true, std::move(body), {}}; }
  static BodyResult failure(std::string why) { return {false, {}, std::move(why)}; }
};

}  // namespace eng
