#!/usr/bin/env bash
# Takes the game's reference screenshots in a real window under Xvfb (started here when there is no
# display), each from a fresh save, with a fixed frame time so that every run shows the same moment.
# Usage: tools/autoplay/take-screenshots.sh [path/to/sharkgame] [output folder]
set -euo pipefail

game=$(realpath "${1:-build/release/sharkgame}")
out=${2:-docs/screenshots}
[ -x "$game" ] || { echo "no game binary at $game (build the release preset first)" >&2; exit 2; }
mkdir -p "$out"
source "$(dirname "$0")/window-session.sh"

# shot NAME FRAMES ARGS... : a fresh save, then the frame after FRAMES frames of 1/60 s.
shot() {
  local name=$1 frames=$2
  shift 2
  local data="$work/$name"
  mkdir -p "$data"  # a seeded save stays as it is
  rm -f "$out/$name.png"
  # A session cut short by --frames says so and exits 1; the picture of that frame is what is wanted.
  "$game" --frames "$frames" --fixed-dt 0.0166667 --data-dir "$data" --date 2026-12-30 \
    --screenshot "$out/$name.png" "$@" >"$work/$name.log" 2>&1 || true
  [ -s "$out/$name.png" ] || { cat "$work/$name.log" >&2; exit 1; }
  echo "$out/$name.png"
}

# seed NAME KEY VALUE... : a save made by the game, then integer keys set in it, as play would leave them.
seed() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  "$game" --headless --frames 2 --data-dir "$work/$name" --date 2026-12-30 >/dev/null 2>&1
  python3 - "$work/$name/prefs.db" "$@" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
pairs = sys.argv[2:]
for key, value in zip(pairs[::2], pairs[1::2]):
    db.execute("insert or replace into prefs values (?, 0, ?)", (key, int(value)))
db.commit()
PY
}

shot daily-reward 90 --scene MainMenu
# A player who claimed today's reward (the session pilot did, headless): the main panel alone.
mkdir -p "$work/main-menu"
"$game" --headless --autoplay --frames 300 --fixed-dt 0.0166667 --data-dir "$work/main-menu" --date 2026-12-30 \
  >/dev/null 2>&1 || true
shot main-menu 120 --scene MainMenu
# A player with five hunting levels open, on the level panel the session pilot opens.
seed level-panel hLevelComplete 5
shot level-panel 500 --autoplay
# The shop opens on the selected shark: shark 3, as a player who browsed there.
seed shop-shark-3 SharkNumber 3
shot shop-shark-3 120 --scene SharkSelection
# Shark 9, the last reward shark, won through the new-shark offer and chosen in the shop.
seed shop-shark-5 SharkNumber 5
shot shop-shark-5 120 --scene SharkSelection
seed shop-shark-9 SharkId_9 1 SharkNumber 9
shot shop-shark-9 120 --scene SharkSelection
# Two sharks of the shop in play, each in its own build and colours.
seed shark-2-in-play SharkId_2 1 SharkNumber 2
shot shark-2-in-play 700 --scene Level1 --mode hunting --level 1 --autoplay
seed shark-9-in-play SharkId_9 1 SharkNumber 9
shot shark-9-in-play 700 --scene Level1 --mode hunting --level 1 --autoplay
# The new-shark offer after hunting level 5, up with both its buttons before the pilot declines it.
shot new-shark-offer 2160 --scene Level1 --mode hunting --level 5 --autoplay
shot hunting-1-briefing 150 --scene Level1 --mode hunting --level 1
shot hunting-1 900 --scene Level1 --mode hunting --level 1 --autoplay
shot hunting-4-boats 1500 --scene Level1 --mode hunting --level 4 --autoplay
shot hunting-7-deep-sea 900 --scene Level1 --mode hunting --level 7 --autoplay
# The pilot rams the second speedboat of hunting 4: it keels over in foam, planks and bubbles; a ring
# level of fun mode with its rings ahead.
shot boat-wreck 1460 --scene Level1 --mode hunting --level 4 --autoplay
shot ring-level 400 --scene Level1 --mode fun --level 3 --autoplay
# The fish the pilot eats bleed; a ring is two metres from the snout; free mode's chest, coin bags,
# drifting crate, balloons and boat of spectators around the spawn point.
shot bite-blood 940 --scene Level1 --mode hunting --level 7 --autoplay
shot pick-up 346 --scene Level1 --mode fun --level 1 --autoplay
shot free-mode-pickups 90 --scene FreeMode
# The victory banner and its confetti over hunting level 1, before the tally.
shot victory-banner 2250 --scene Level1 --mode hunting --level 1 --autoplay
# The pilot ends the run when the tally is credited: the last frame shows the complete panel.
shot complete-panel 36000 --scene Level1 --mode hunting --level 1 --autoplay
