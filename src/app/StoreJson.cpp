/*
 * Turns saved store entries into JSON and back, with a type tag beside each value so that an int
 * and a whole-number float stay apart. Reading is all or nothing: the first entry that does not
 * fit ends it, and the error names its key.
 */
#include "app/StoreJson.h"

#include <cmath>
#include <limits>

namespace app {

nlohmann::ordered_json entriesAsJson(const std::map<std::string, eng::StoreEntry>& entries) {
  // Starts as an object so that an empty map gives {} and not null, which entriesFromJson would
  // refuse.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [key, entry] : entries) {
    nlohmann::ordered_json v;
    switch (entry.type) {
      case eng::StoreType::Int: v = {{"type", "int"}, {"value", std::get<int32_t>(entry.value)}}; break;
      case eng::StoreType::Float: v = {{"type", "float"}, {"value", std::get<float>(entry.value)}}; break;
      case eng::StoreType::String: v = {{"type", "string"}, {"value", std::get<std::string>(entry.value)}}; break;
    }
    j[key] = v;
  }
  return j;
}

std::optional<std::map<std::string, eng::StoreEntry>> entriesFromJson(const nlohmann::json& j, std::string& error) {
  if (!j.is_object()) {
    error = "the saved keys are not an object";
    return std::nullopt;
  }
  std::map<std::string, eng::StoreEntry> entries;
  for (const auto& [key, v] : j.items()) {
    auto bad = [&](const std::string& why) {
      error = "saved key \"" + key + "\": " + why;
      return std::nullopt;
    };
    // The contains checks come first because operator[] on a const json must not be given a
    // missing key.
    if (!v.is_object() || !v.contains("type") || !v.contains("value") || !v["type"].is_string())
      return bad("not of the form {\"type\": ..., \"value\": ...}");
    const std::string type = v["type"];
    const nlohmann::json& value = v["value"];
    // The tag decides how a number is read: 3 tagged float becomes 3.0f, while 3.0 tagged int is
    // refused because JSON holds it as a floating-point number.
    if (type == "int" && value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
        value.get<int64_t>() <= std::numeric_limits<int32_t>::max())
      entries[key] = {eng::StoreType::Int, value.get<int32_t>()};
    else if (type == "float" && value.is_number() && std::isfinite(value.get<double>()))
      entries[key] = {eng::StoreType::Float, value.get<float>()};
    else if (type == "string" && value.is_string())
      entries[key] = {eng::StoreType::String, value.get<std::string>()};
    else
      return bad("a value that is not a 32-bit int, a finite float or a string of the type given");
  }
  return entries;
}

}  // namespace app
