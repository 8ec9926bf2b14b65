#!/usr/bin/env bash
# Sets up (packages, release build) and plays.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target sharkgame
exe=build/release/sharkgame
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: playing headless for 600 frames instead."
  exec "$exe" --headless --frames 600 "$@"
fi
exec "$exe" "$@"
