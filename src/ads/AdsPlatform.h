#pragma once

// The platform gate of the ads operations: closed only inside the desktop editor on macOS, which this
// build never is.
constexpr bool adsPlatformGate() { return true; }

// Steps that apply on iOS only are kept behind this test; this build is not for iOS.
constexpr bool runsOnIos() { return false; }
