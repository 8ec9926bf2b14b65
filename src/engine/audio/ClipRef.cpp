#include "engine/audio/ClipRef.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

bool validSegment(std::string_view s) {
  if (s.empty() || s == "." || s == "..") return false;
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != ' ' && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

}  // namespace

bool isValidClipName(std::string_view name) {
  if (name.empty()) return false;
  for (;;) {
    auto slash = name.find('/');
    if (!validSegment(name.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    name.remove_prefix(slash + 1);
  }
}

void FieldTraits<ClipRef>::read(const nlohmann::json& j, ClipRef& v, FieldReader& r) {
  if (j.is_null()) {
    v = {};
    return;
  }
  if (!j.is_string()) r.fail("expected a clip name (a string) or null");
  auto name = j.get<std::string>();
  if (!name.empty() && !isValidClipName(name))
    r.fail("a clip name is a relative path of letters, digits, ' ', '_', '-' and '.', without \"..\"");
  v.name = std::move(name);
}

}  // namespace eng
