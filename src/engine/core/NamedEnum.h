#pragma once
#include <array>
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "engine/core/JsonAccess.h"
#include "engine/core/TypeInfo.h"

namespace eng {

// The names an enumeration is written by in scene data, each with its value.
template <class E, std::size_t N>
using EnumNames = std::array<std::pair<const char*, E>, N>;

// The name of `value` in the table, or "?" when it has none.
template <class E, std::size_t N>
const char* enumName(E value, const EnumNames<E, N>& names) {
  for (const auto& [name, v] : names)
    if (v == value) return name;
  return "?";
}

// Reads an enumeration written by name in scene JSON; a wrong name fails with the list of right ones.
template <class E, std::size_t N>
void readNamedEnum(const nlohmann::json& j, E& v, FieldReader& r, const EnumNames<E, N>& names) {
  if (const std::string* s = jsonString(j)) {
    for (const auto& [name, value] : names)
      if (*s == name) {
        v = value;
        return;
      }
  }
  std::string choices;
  for (const auto& [name, value] : names) choices += std::string(choices.empty() ? "" : ", ") + '"' + name + '"';
  r.fail("expected one of " + choices);
}

// FieldTraits for an enumeration written by name, e.g. "loop", from a table of its names.
template <class E, const auto& kNames>
struct NamedEnumTraits {
  static void read(const nlohmann::json& j, E& v, FieldReader& r) { readNamedEnum(j, v, r, kNames); }
  static void remap(E&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

}  // namespace eng
