#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/TypeInfo.h"
#include "engine/math/Math.h"
#include "engine/scene/PathStep.h"

namespace eng {

// Checked reads of scene-file values. A wrong value fails through the reader at its current path, so
// callers step into a key before reading it.
void requireObject(const nlohmann::json& j, FieldReader& r);
void requireArray(const nlohmann::json& j, FieldReader& r);
bool readBool(const nlohmann::json& j, FieldReader& r);
std::string readString(const nlohmann::json& j, FieldReader& r);
// Three finite numbers; values too large for a float count as not finite.
Vec3 readVec3(const nlohmann::json& j, FieldReader& r);
// Fails at the first key of `object` that is not in `known`, so typos never pass silently.
void rejectUnknownKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known, FieldReader& r);

// Runs `read(value)` with the path stepped into `key`, when the object has that key.
template <class Fn>
void ifKey(const nlohmann::json& object, const char* key, FieldReader& r, Fn&& read) {
  auto it = object.find(key);
  if (it == object.end()) return;
  PathStep step(r, key);
  read(*it);
}

// A text from the file as a JSON string literal for messages: escaped, and cut short when long.
std::string quoteText(std::string_view text);

// The value under `key`, failing at the object's path when it is missing.
const nlohmann::json& requireKey(const nlohmann::json& object, const char* key, FieldReader& r);

}  // namespace eng
