/*
 * Reads a small file into memory under a size cap, and replaces a file in one step. Both functions
 * keep their descriptor in an owner that closes it on the way out, and both report failures as
 * text built from errno. The reader checks the file's kind and size first, then the cap again on
 * each chunk; the writer fills a temp file, flushes it and only then gives it the final name.
 */
#include "engine/remoteconfig/LocalFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace {

std::string errnoText() { return std::strerror(errno); }

// Owns one descriptor. Copying is deleted because two owners would close the same number twice,
// and by then it might belong to another file.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { close(); }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Reports a failed close, which the destructor cannot. Resetting fd_ makes a second call, the
  // destructor's included, do nothing and return true.
  bool close() {
    if (fd_ < 0) return true;
    bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

// write() may take fewer bytes than asked: if 4 of 10 go out, the next round sends 6 from offset
// 4. An interrupted call is simply repeated.
bool writeAll(int fd, const std::string& content) {
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

BodyResult readLocalFile(const std::filesystem::path& path, size_t maxBytes) {
  // O_NONBLOCK keeps the open itself from waiting on a FIFO with no writer.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return BodyResult::failure("the file cannot be opened (" + errnoText() + ")");
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return BodyResult::failure("the file cannot be read (" + errnoText() + ")");
  if (!S_ISREG(st.st_mode)) return BodyResult::failure("it is not a regular file");
  if (size_t(st.st_size) > maxBytes)
    return BodyResult::failure("the file is larger than " + std::to_string(maxBytes) + " bytes");

  std::string body;
  char buffer[16 * 1024];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return BodyResult::failure("the file cannot be read (" + errnoText() + ")");
    if (n == 0) break;
    // The file may grow after fstat; the cap holds for what is actually read.
    if (body.size() + size_t(n) > maxBytes)
      return BodyResult::failure("the file is larger than " + std::to_string(maxBytes) + " bytes");
    body.append(buffer, size_t(n));
  }
  return BodyResult::success(std::move(body));
}

std::string writeFileAtomically(const std::filesystem::path& path, const std::string& content) {
  std::error_code ec;
  // A failure here shows up in mkstemp(), which cannot create a file in a missing folder.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // Beside the target, because rename() cannot cross file systems. mkstemp() fills in the X
  // characters in place.
  std::string temp = path.string() + ".tmp-XXXXXX";
  FileDescriptor fd(::mkstemp(temp.data()));
  if (!fd.valid()) return "cannot create a temp file (" + errnoText() + ")";
  // Synced before the rename; otherwise a crash could leave the final name on incomplete data.
  bool written = writeAll(fd.get(), content) && ::fsync(fd.get()) == 0;
  std::string why = written ? std::string() : "cannot write (" + errnoText() + ")";
  // close() stands first so that it runs after a failed write too; its error is reported only if
  // there was no earlier one.
  if (!fd.close() && written) why = "cannot write (" + errnoText() + ")";
  if (why.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
    why = "cannot replace the file (" + errnoText() + ")";
  if (!why.empty()) ::unlink(temp.c_str());
  return why;
}

}  // namespace eng
