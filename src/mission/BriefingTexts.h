#pragma once
#include <optional>
#include <string_view>

// The mission briefings, by mode and level; none for a level outside the mode's table.
std::optional<std::string_view> huntingBriefing(int level);
std::optional<std::string_view> funBriefing(int level);
