#pragma once

namespace eng {

// Sanitizer builds only (elsewhere it does nothing): every library loaded so far stays mapped until the
// process ends. Called right after a device backend starts (GL context, gamepads, audio), as those
// load the GL driver, udev and sound plugins at run time. Unloaded before the leak check, a library
// both breaks the check (LeakSanitizer's scan of the thread-local storage it left behind crashes) and
// hides its own kept memory behind "<unknown module>", where no suppression by library name matches.
void keepLibrariesLoaded();

}  // namespace eng
