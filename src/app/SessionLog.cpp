/*
 * Picks the folder for session logs from the environment, creates a new time-stamped log file
 * there and deletes the oldest ones beyond a given number. An empty path stands for failure or for
 * no usable folder.
 */
#include "app/SessionLog.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace app {

namespace {

constexpr const char* kPrefix = "session-";
constexpr const char* kSuffix = ".log";

std::filesystem::path absoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  std::filesystem::path path(value);
  // A relative value is treated like an unset one, so the folder does not depend on the working
  // directory.
  return path.is_absolute() ? path : std::filesystem::path();
}

bool isSessionLog(const std::filesystem::path& p) {
  // Pruning deletes only what passes this test, so other files in the folder stay.
  std::string name = p.filename().string();
  return name.starts_with(kPrefix) && name.ends_with(kSuffix);
}

std::string timeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // Fixed-width fields from year down to second make name order follow the stamped time.
  std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
  return text;
}

// Oldest first: the names start with the time stamp.
std::vector<std::filesystem::path> sessionLogs(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> logs;
  std::error_code ec;
  // If the folder cannot be opened the iterator starts at its end, and the list stays empty.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec) && isSessionLog(entry.path())) logs.push_back(entry.path());
  std::sort(logs.begin(), logs.end());
  return logs;
}

}  // namespace

std::filesystem::path sessionLogDir() {
  if (auto xdg = absoluteFromEnv("XDG_STATE_HOME"); !xdg.empty()) return xdg / "sharkgame";
  if (auto home = absoluteFromEnv("HOME"); !home.empty()) return home / ".local" / "state" / "sharkgame";
  return {};
}

std::filesystem::path startSessionLog(const std::filesystem::path& dir, int kept, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot create the log folder " + dir.string() + ": " + ec.message();
    return {};
  }
  // The process id keeps two sessions started in the same second apart.
  std::filesystem::path file = dir / (kPrefix + timeStamp() + "_" + std::to_string(getpid()) + kSuffix);
  // Creates the file and closes it at once; the caller gets only the path.
  if (!std::ofstream(file)) {
    error = "cannot write the log file " + file.string();
    return {};
  }
  std::vector<std::filesystem::path> logs = sessionLogs(dir);
  // The new file is already in the list and counts towards `kept`: with 12 logs and 10 kept,
  // entries 0 and 1 go. A failed removal is ignored.
  for (size_t i = 0; i + kept < logs.size(); ++i) std::filesystem::remove(logs[i], ec);
  return file;
}

}  // namespace app
