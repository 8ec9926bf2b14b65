/*
 * Maps each status to a string literal, which callers may keep without freeing.
 */
#include "engine/platform/DependencyStatus.h"

namespace eng {

const char* dependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableDataFolderNotWritable: return "UnavailableDataFolderNotWritable";
    case DependencyStatus::UnavailableAssetsMissing: return "UnavailableAssetsMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as a bad cast.
  return "UnavailableOther";
}

}  // namespace eng
