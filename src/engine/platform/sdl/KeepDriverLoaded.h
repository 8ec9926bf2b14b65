#pragma once

namespace eng {

// Leak-checked builds only (elsewhere it does nothing): every library loaded so far, the GL driver and
// what it pulled in among them, stays mapped until the process ends. The driver keeps memory for
// itself until exit; unloaded before the leak report, its frames read "<unknown module>" and no
// suppression by library name can match them. Called once the GL context exists.
void keepDriverLoaded();

}  // namespace eng
