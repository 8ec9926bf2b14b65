/*
 * Translates between enumeration values and their scene names through one table of pairs. enumName
 * searches it by value, while NamedEnumTraits searches it by name when reading. Names must match
 * exactly, including case.
 */
#pragma once
#include <array>
#include <string>
#include <utility>

#include "engine/core/FieldTraits.h"

namespace eng {

template <class E, size_t N>
using EnumNames = std::array<std::pair<E, const char*>, N>;

template <class E, size_t N>
const char* enumName(E value, const EnumNames<E, N>& names) {
  for (const auto& [v, name] : names)
    if (v == value) return name;
  return "?";
}

// FieldTraits for an enumeration written in scene data by its name, e.g. "loop".
template <class E, const auto& kNames>
struct NamedEnumTraits {
  static void read(const nlohmann::json& j, E& v, FieldReader& r) {
    if (j.is_string()) {
      const auto s = j.get<std::string>();
      for (const auto& [value, name] : kNames)
        if (s == name) {
          v = value;
          return;
        }
    }
    // Reached for an unknown name and for a value that is not a string; the message lists the
    // table's names in order, quoted and separated by commas.
    std::string expected;
    for (const auto& [value, name] : kNames) expected += (expected.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    r.fail("expected one of " + expected);
  }
  static void remap(E&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

}  // namespace eng
