#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

class FieldReader;

// The few questions the field templates ask of a JSON value. They are answered in JsonAccess.cpp, so a
// header that declares fields needs only the JSON forward declarations and a component's translation
// unit never parses the JSON library.
bool isJsonNull(const nlohmann::json& j);
// The number of elements of an array; anything else fails "expected an array".
std::size_t readArraySize(const nlohmann::json& j, FieldReader& r);
const nlohmann::json& jsonElement(const nlohmann::json& array, std::size_t index);
// Fails "expected an object" unless `j` is an object.
void requireJsonObject(const nlohmann::json& j, FieldReader& r);
// The member named `key` of an object, or null when there is none.
const nlohmann::json* jsonMember(const nlohmann::json& object, const char* key);
std::size_t jsonSize(const nlohmann::json& j);
std::vector<std::string> jsonKeys(const nlohmann::json& object);
// The text of a string value, or null for any other kind of value.
const std::string* jsonString(const nlohmann::json& j);

}  // namespace eng
