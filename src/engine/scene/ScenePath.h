#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

// Object names are path segments, so they are non-empty and hold no '/'.
bool isValidObjectName(std::string_view name);

// "A/B/C" into its names; "" gives no names. nullopt when a name is empty ("A//B", "A/").
std::optional<std::vector<std::string_view>> splitRelativePath(std::string_view path);
// "/A/B" into its names; nullopt unless it starts with '/' and names at least one object.
std::optional<std::vector<std::string_view>> splitScenePath(std::string_view path);

// Follows names down from `start`, taking the first child of each name (siblings may share a name).
GameObject* followPath(GameObject& start, const std::vector<std::string_view>& names, size_t from = 0);

}  // namespace eng
