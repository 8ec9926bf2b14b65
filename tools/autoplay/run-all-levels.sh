#!/usr/bin/env bash
# Plays every hunting and fun level with the autoplay pilot (headless, a fresh data folder each) and
# prints one row per level: mode, level, won, simulated seconds, the balance after the level, the
# damage score it implies (balance - 100 - 100 x the targets; a sound tally gives 1 to 49) and the
# unlocked-level key of the mode afterwards ("-" when the level end left it unwritten).
# Usage: tools/autoplay/run-all-levels.sh [path/to/sharkgame] [frames]
set -uo pipefail

game=${1:-build/release/sharkgame}
frames=${2:-36000}
[ -x "$game" ] || { echo "no game binary at $game (build the release preset first)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_level() {
  local mode=$1 level=$2 dir="$work/$1-$2"
  mkdir -p "$dir/data"
  "$game" --headless --scene Level1 --mode "$mode" --level "$level" --autoplay --frames "$frames" \
    --data-dir "$dir/data" --report "$dir/r.json" --dump-prefs >"$dir/out.txt" 2>&1
  python3 - "$mode" "$level" "$dir/r.json" "$dir/out.txt" >"$dir/row.txt" <<'PY'
import json, sys
mode, level, report, out = sys.argv[1:]
def prefs(text):
    decoder = json.JSONDecoder()
    for i, ch in enumerate(text):
        if ch == '{':
            try:
                return decoder.raw_decode(text[i:])[0]
            except ValueError:
                pass
    return {}
try:
    r = json.load(open(report))
    c = r["constant"]
    targets = sum(c[k] for k in ("totalHunmanKill", "totalBirdsKill", "totalRingCount", "totalBoatDestoy", "totalFishesEat"))
    damage = r["cash"] - 100 - 100 * targets
    key = prefs(open(out).read()).get("hLevelComplete" if mode == "hunting" else "fLevelComplete", {}).get("value", "-")
    won = "yes" if r.get("levelWon") else "NO"
    print(f"{mode:8} {level:>5}  {won:>3}  {r['simulatedSeconds']:>8.1f}  {r['cash']:>6}  {targets:>7}  {damage:>6}  {key:>8}")
except Exception as e:
    print(f"{mode:8} {level:>5}   NO  (no report: {e})")
PY
}

echo "mode     level  won   seconds    cash  targets  damage  unlocked"
export -f run_level
export game frames work
for mode in hunting fun; do
  for level in $(seq 1 20); do echo "$mode $level"; done
done | xargs -P "$(nproc)" -n 2 bash -c 'run_level "$0" "$1"'
cat "$work"/*/row.txt | sort -k1,1r -k2,2n
! grep -q ' NO ' "$work"/*/row.txt
