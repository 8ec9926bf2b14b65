// The game's data folder: where it is and whether it can be used.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/store/Store.h"

namespace eng {

namespace {

std::filesystem::path absoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  std::filesystem::path path(value);
  // Relative values are invalid for these variables and would depend on the working folder.
  return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path homeFromPasswd() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  return found->pw_dir;
}

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

std::filesystem::path Store::defaultDataDir(const std::string& appFolder) {
  const std::filesystem::path folder(appFolder);
  if (appFolder.empty() || folder.has_parent_path() || folder.is_absolute() || appFolder == "." || appFolder == "..")
    throw StoreError("the app's data folder name " + quoted(folder) + " is not one plain folder name");
  if (auto xdg = absoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / folder;
  std::filesystem::path home = absoluteFromEnv("HOME");
  if (home.empty()) home = homeFromPasswd();
  if (home.empty()) throw StoreError("cannot find a data folder: neither XDG_DATA_HOME nor HOME is set");
  return home / ".local" / "share" / folder;
}

void Store::ensureWritableDir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw StoreError("data folder " + quoted(dir) + " cannot be created: " + ec.message());
  if (!std::filesystem::is_directory(dir, ec)) throw StoreError("data folder " + quoted(dir) + " is not a folder");
  // Permission bits do not tell the whole story (read-only mounts, ACLs), so try it.
  std::string probe = (dir / ".write-test-XXXXXX").string();
  int fd = mkstemp(probe.data());
  if (fd < 0) throw StoreError("data folder " + quoted(dir) + " is not writable: " + std::strerror(errno));
  ::close(fd);
  ::unlink(probe.c_str());
}

}  // namespace eng
