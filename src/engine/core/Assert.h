#pragma once

namespace eng {

// Programmer errors: a call that breaks the engine's own contract (an empty Ref dereferenced, a
// detached root asked for its siblings). Checked builds (debug and sanitizer builds define
// SHARK_CHECKS) report each one to the hook; release builds compile the report out. Outside data (scene
// files, saves, config) never reaches these: it is refused with a logged message instead.
class Assertions {
 public:
  using Hook = void (*)(const char* condition, const char* message, const char* file, int line);

  // Replaces the hook and returns the one it replaces. The default prints the place and aborts;
  // tests install one that throws, so that a broken contract fails the test that broke it.
  static Hook setHook(Hook hook);
  static void fail(const char* condition, const char* message, const char* file, int line);

#ifdef SHARK_CHECKS
  static constexpr bool kChecked = true;
#else
  static constexpr bool kChecked = false;
#endif

  // `ok`, reported to the hook when false in a checked build.
  static bool verify(bool ok, const char* condition, const char* message, const char* file, int line) {
    if (!ok && kChecked) fail(condition, message, file, line);
    return ok;
  }

 private:
  static Hook hook_;
};

}  // namespace eng

// Stops a checked build when `condition` is false; costs nothing in a release build.
#ifdef SHARK_CHECKS
#define ENG_ASSERT(condition, message) \
  ((condition) ? void(0) : ::eng::Assertions::fail(#condition, message, __FILE__, __LINE__))
#else
#define ENG_ASSERT(condition, message) void(0)
#endif

// Evaluates `condition` in every build and yields it, reporting a false one in a checked build; for the
// early return that keeps a release build safe: `if (!ENG_VERIFY(scene_, "...")) return;`.
#define ENG_VERIFY(condition, message) \
  ::eng::Assertions::verify(static_cast<bool>(condition), #condition, message, __FILE__, __LINE__)
