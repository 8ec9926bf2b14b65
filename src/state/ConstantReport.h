#pragma once
#include <nlohmann/json.hpp>

// The live fields of Constant (the level being played, its targets, counters, guards and flags), each
// under its own field name, for the app's report.
nlohmann::json constantAsJson();
