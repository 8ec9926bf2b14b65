/*
 * Renames a store file and its two SQLite side files to one unused, timestamped name. The name is
 * picked once and shared by the three renames, so the set stays together under matching suffixes.
 * A missing file is skipped, while a failed rename throws StoreError and stops the remaining ones.
 */
#include "engine/store/CorruptStoreFile.h"

#include <array>
#include <ctime>
#include <string>
#include <system_error>

#include "engine/store/StoreError.h"

namespace eng {

namespace {

const std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};

std::string localTimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return text.data();
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
  return std::filesystem::path(file.string() + suffix);
}

// symlink_status looks at the link itself, so even a dangling link counts as taken. A leftover
// -wal or -shm alone also blocks the name, because a rename would replace it.
bool taken(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return true;
  for (const char* suffix : kCompanionSuffixes) {
    if (std::filesystem::exists(std::filesystem::symlink_status(withSuffix(file, suffix), ec))) return true;
  }
  return false;
}

std::filesystem::path freeBackupName(const std::filesystem::path& store) {
  std::string base = store.string() + ".corrupt-" + localTimeStamp();
  std::filesystem::path candidate = base;
  // The bare name is tried first, then "-1", "-2", so two backups within the same second get
  // different names.
  for (int n = 1; taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

void moveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) return;
  std::filesystem::rename(from, to, ec);
  if (ec) {
    throw StoreError("cannot move corrupt store file '" + from.string() + "' to '" + to.string() +
                     "': " + ec.message());
  }
}

}  // namespace

std::filesystem::path moveCorruptStoreAside(const std::filesystem::path& store) {
  std::filesystem::path backup = freeBackupName(store);
  // The log goes first: a log left behind without its database could be replayed into the fresh one.
  for (const char* suffix : kCompanionSuffixes) moveIfPresent(withSuffix(store, suffix), withSuffix(backup, suffix));
  moveIfPresent(store, backup);
  return backup;
}

}  // namespace eng
