#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/store/StoreEntry.h"

namespace app {

// Saved keys as {"key": {"type": "int"|"float"|"string", "value": ...}}, and back.
nlohmann::ordered_json entriesAsJson(const std::map<std::string, eng::StoreEntry>& entries);
// Null, with `error`, when an entry has no known type or a value of another type.
std::optional<std::map<std::string, eng::StoreEntry>> entriesFromJson(const nlohmann::json& j, std::string& error);

}  // namespace app
