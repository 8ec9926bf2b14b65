// Leaks on purpose: under the asan preset this program must fail, which shows that the leak
// suppressions for the GL driver do not hide a leak in the game's own code.
#include <cstdio>

namespace {
int* kept = nullptr;
}

int main() {
  kept = new int[64];
  std::printf("leaking 256 bytes at %p\n", static_cast<void*>(kept));
  kept = nullptr;  // the only pointer is gone: a leak LeakSanitizer reports at exit
  return 0;
}
