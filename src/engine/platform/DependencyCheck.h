#pragma once
#include "engine/platform/AppServicesSettings.h"
#include "engine/platform/DependencyStatus.h"

namespace eng {

// Checks, and fixes what it can, on the calling thread: creates a missing data folder, then proves
// it writable with a probe file, then looks for the assets. Reports the first dependency that fails.
DependencyStatus checkAndFixDependenciesNow(const AppServicesSettings& settings);

}  // namespace eng
