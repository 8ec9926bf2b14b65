/*
 * Holds the single process-wide hook that receives failed checks. hook_ is never null, since
 * passing null to setHook puts the printing and aborting default back.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
void printAndAbort(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, message, condition);
  std::abort();
}
}  // namespace

Assertions::Hook Assertions::hook_ = printAndAbort;

Assertions::Hook Assertions::setHook(Hook hook) {
  Hook previous = hook_;
  hook_ = hook ? hook : printAndAbort;
  return previous;
}

void Assertions::fail(const char* condition, const char* message, const char* file, int line) {
  // If the hook returns, execution goes on past the failed check.
  hook_(condition, message, file, line);
}

}  // namespace eng
