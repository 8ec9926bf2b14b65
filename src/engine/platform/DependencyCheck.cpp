/*
 * Tests the data folder, then the assets folder, and turns the first failure into a status.
 */
#include "engine/platform/DependencyCheck.h"

#include <exception>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace {

namespace fs = std::filesystem;

bool dataFolderWritable(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The creation error is ignored because this test decides: an existing folder passes, a failed
  // creation doesn't.
  if (!fs::is_directory(dir, ec)) return false;
  std::string probe = (dir / ".write-probe-XXXXXX").string();
  // mkstemp writes the chosen name into `probe`, which unlink needs afterwards.
  int fd = ::mkstemp(probe.data());
  if (fd < 0) return false;
  bool written = ::write(fd, "x", 1) == 1;
  ::close(fd);
  ::unlink(probe.c_str());
  return written;
}

bool assetsPresent(const fs::path& dir) {
  std::error_code ec;
  // is_empty returns false on error, so without the last test an unreadable folder would count as
  // filled.
  return fs::is_directory(dir, ec) && !fs::is_empty(dir, ec) && !ec;
}

}  // namespace

DependencyStatus checkAndFixDependenciesNow(const AppServicesSettings& settings) {
  if (settings.dataDir.empty() || settings.assetsDir.empty()) return DependencyStatus::UnavailableInvalid;
  try {
    if (!dataFolderWritable(settings.dataDir)) return DependencyStatus::UnavailableDataFolderNotWritable;
    if (!assetsPresent(settings.assetsDir)) return DependencyStatus::UnavailableAssetsMissing;
  } catch (const std::exception&) {
    return DependencyStatus::UnavailableOther;
  }
  return DependencyStatus::Available;
}

}  // namespace eng
