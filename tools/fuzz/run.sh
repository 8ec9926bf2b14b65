#!/usr/bin/env bash
# Runs every fuzz target of the fuzz preset at once for SECONDS (default 600), each in the background
# with its own corpus folder under build/fuzz; logs and crash inputs land there too.
# Build first: cmake --preset fuzz && cmake --build --preset fuzz -j4
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
build=build/fuzz
pids=()
for target in scene_loader ads_sandbox remote_config command_line; do
  mkdir -p "$build/corpus-$target" "$build/artifacts-$target"
  read -r -a seeds < "$build/fuzz_$target.seeds"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts-$target/" "$build/corpus-$target" "${seeds[@]}" \
    > "$build/fuzz-$target.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in scene_loader ads_sandbox remote_config command_line; do
  echo "== $target"
  grep -E "^stat::number_of_executed_units|^Done|ERROR|crash-|timeout-|oom-" "$build/fuzz-$target.log" | head -5 || true
done
exit $status
