#pragma once

namespace eng {

// The device the game runs on, as the platform-dependent game code asks about it. The defaults are
// this build's answers; tests make other platforms by setting the flags.
struct LocalPlatform {
  bool isIos = false;
  // The engine's desktop editor on macOS; this build has no editor.
  bool isEditorOnMacOs = false;
};

}  // namespace eng
