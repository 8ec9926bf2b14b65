#pragma once
// A full disk for this process only: file growth past 1 KiB fails, as the last free block would.
#include <csignal>
#include <sys/resource.h>

namespace eng::test {

inline void fillDisk() {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{1024, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

inline void freeDisk() {
  rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace eng::test
