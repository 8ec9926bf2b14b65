#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/TypeInfo.h"

namespace eng {

template <class E, std::size_t N>
using EnumNames = std::array<std::pair<const char*, E>, N>;

// Reads an enumeration written by name in scene JSON; a wrong name fails with the list of right ones.
template <class E, std::size_t N>
void readNamedEnum(const nlohmann::json& j, E& v, FieldReader& r, const EnumNames<E, N>& names) {
  if (j.is_string()) {
    auto s = j.get<std::string>();
    for (const auto& [name, value] : names)
      if (s == name) {
        v = value;
        return;
      }
  }
  std::string choices;
  for (const auto& [name, value] : names) choices += std::string(choices.empty() ? "" : ", ") + '"' + name + '"';
  r.fail("expected one of " + choices);
}

}  // namespace eng
