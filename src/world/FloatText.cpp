/*
 * Formats with std::to_chars, which ignores the locale, so the decimal separator stays a point.
 */
#include "world/FloatText.h"

#include <charconv>

std::string floatText(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}
