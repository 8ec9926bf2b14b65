/*
 * Accepts a name only if every segment passes, so "a/../b" fails at its second segment, and "/a"
 * and "a/" fail on an empty one.
 */
#include "engine/core/AssetPath.h"

#include <cctype>

namespace eng {

namespace {

bool validSegment(std::string_view s) {
  if (s.empty() || s == "." || s == "..") return false;
  for (char c : s) {
    // std::isalnum is undefined for negative values, which a plain char can hold.
    unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != ' ' && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

}  // namespace

bool isConfinedAssetPath(std::string_view name) {
  if (name.empty()) return false;
  for (;;) {
    auto slash = name.find('/');
    if (!validSegment(name.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    name.remove_prefix(slash + 1);
  }
}

}  // namespace eng
