#!/usr/bin/env bash
# Frame cost of the shipped game in a 1280x720 window with the pilot playing: hunting 1, level 7
# (deep sea), fun level 3 and FreeMode, each from a fresh save. Prints one row per scene: frame median
# and p95 (ms), draw calls (median, max), triangles (median) and peak resident memory (MB).
# Starts Xvfb when there is no display. Usage: bench/render-scenes.sh [path/to/sharkgame] [frames] [quality]
set -euo pipefail

game=$(realpath "${1:-build/release/sharkgame}")
frames=${2:-1500}
quality=${3:-medium}
[ -x "$game" ] || { echo "no game binary at $game (build the release preset first)" >&2; exit 2; }
source "$(dirname "$0")/../tools/autoplay/window-session.sh"

printf '%-12s %8s %8s %7s %7s %10s %7s\n' scene median p95 calls maxcall triangles rssMB
run() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  "$game" --autoplay --frames "$frames" --quality "$quality" --width 1280 --height 720 --data-dir "$work/$name" \
    --report "$work/$name.json" "$@" >"$work/$name.log" 2>&1 || true
  [ -s "$work/$name.json" ] || { cat "$work/$name.log" >&2; exit 1; }
  python3 - "$name" "$work/$name.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[2]))
f, d = r["frameTimeMs"], r["render"]
print(f'{sys.argv[1]:<12} {f["median"]:8.2f} {f["p95"]:8.2f} {d["drawCalls"]["median"]:7.0f} {d["drawCalls"]["max"]:7.0f} '
      f'{d["triangles"]["median"]:10.0f} {r["peakRssMb"]:7.1f}')
PY
}

run hunting-1 --scene Level1 --mode hunting --level 1
run hunting-7 --scene Level1 --mode hunting --level 7
run fun-3 --scene Level1 --mode fun --level 3
run freemode --scene FreeMode --mode free
