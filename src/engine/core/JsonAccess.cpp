/*
 * Answers basic questions about a JSON value for callers that see only the forward declarations;
 * the two array and object checks report through FieldReader.
 */
#include "engine/core/JsonAccess.h"

#include <nlohmann/json.hpp>

#include "engine/core/TypeInfo.h"

namespace eng {

bool isJsonNull(const nlohmann::json& j) { return j.is_null(); }

std::size_t readArraySize(const nlohmann::json& j, FieldReader& r) {
  if (!j.is_array()) r.fail("expected an array");
  return j.size();
}

// Indexing a const array does no bounds check, so the index must be below the size readArraySize()
// returned.
const nlohmann::json& jsonElement(const nlohmann::json& array, std::size_t index) { return array[index]; }

void requireJsonObject(const nlohmann::json& j, FieldReader& r) {
  if (!j.is_object()) r.fail("expected an object");
}

// find() gives end() on a value that is not an object, so that also yields null.
const nlohmann::json* jsonMember(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::size_t jsonSize(const nlohmann::json& j) { return j.size(); }

std::vector<std::string> jsonKeys(const nlohmann::json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

const std::string* jsonString(const nlohmann::json& j) {
  return j.is_string() ? j.get_ptr<const std::string*>() : nullptr;
}

}  // namespace eng
