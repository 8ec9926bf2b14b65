#pragma once

namespace eng {

// Outcome of the app-services bootstrap's dependency check.
enum class DependencyStatus {
  Available,                         // every dependency is present and usable
  UnavailableInvalid,                // the bootstrap was set up without a data or assets folder
  UnavailableDataFolderNotWritable,  // the data folder cannot be created, or no file can be written in it
  UnavailableAssetsMissing,          // the assets folder is absent, not a folder, or empty
  UnavailableOther,                  // the check itself failed unexpectedly
};

// The status's name as the log shows it, e.g. "UnavailableAssetsMissing".
const char* dependencyStatusName(DependencyStatus status);

}  // namespace eng
