#include "engine/store/FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

#include "engine/store/StoreError.h"

namespace eng {

namespace {

std::string failure(const char* doing, const std::filesystem::path& file, int error) {
  return std::string(doing) + " lock file '" + file.string() + "': " + std::strerror(error);
}

int lockNonBlocking(int fd) {
  int rc = 0;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

}  // namespace

std::optional<FileLock> FileLock::tryAcquire(const std::filesystem::path& file) {
  // The file is never deleted: unlinking it would let two holders lock two different inodes.
  // flock needs no write access, so a lock file made by another user still works.
  int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw StoreError(failure("cannot create", file, errno));
  FileLock lock(fd);
  int error = lockNonBlocking(fd);
  if (error == EWOULDBLOCK) return std::nullopt;
  if (error != 0) throw StoreError(failure("cannot take", file, error));
  return lock;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
