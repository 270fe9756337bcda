#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzzer for the given number of seconds (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
tools/setup.sh fuzz
shopt -s nullglob
for exe in build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzzing $name for ${seconds}s"
  "$exe" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" >"build/fuzz/$name.log" 2>&1 || {
    tail -50 "build/fuzz/$name.log"
    echo "$name found a crash"
    exit 1
  }
done
