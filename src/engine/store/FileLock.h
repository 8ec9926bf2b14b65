#pragma once

#include <filesystem>
#include <optional>

namespace eng {

// An exclusive advisory lock (flock) on a small side file. The kernel drops it when the holder
// exits or is killed, so a crashed game never leaves a stale lock behind.
class FileLock {
 public:
  // Empty when someone else holds the lock; throws StoreError when the file cannot be created.
  static std::optional<FileLock> tryAcquire(const std::filesystem::path& file);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}

  int fd_ = -1;
};

}  // namespace eng
