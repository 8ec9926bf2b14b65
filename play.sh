#!/usr/bin/env bash
# Sets up (packages, release build) and plays.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target sharkgame
exe=build/release/sharkgame
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "$@"
fi
if [ "$#" -gt 0 ]; then
  echo "No display found: playing headless."
  exec "$exe" --headless "$@"
fi
# The demo: the autoplay pilot plays a fresh save through the menus and three hunting levels, one line
# per step; the debug log is shown only when the session does not finish.
echo "No display found: the autoplay pilot plays a session headless instead."
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0
"$exe" --headless --autoplay --autoplay-levels 3 --data-dir "$data/save" 2>"$data/log.txt" || status=$?
if [ "$status" -ne 0 ]; then
  echo "The session did not finish (exit code $status). Its debug log:" >&2
  cat "$data/log.txt" >&2
fi
exit "$status"
