#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/core/JsonDepth.h"
#include "engine/core/TypeInfo.h"

namespace eng {

// Reads a JSON file that came from outside: bounded size, bounded nesting, parse errors with their byte
// offset. Every problem fails through `r` at the document root.
nlohmann::json readUntrustedJson(const std::filesystem::path& path, FieldReader& r);

}  // namespace eng
