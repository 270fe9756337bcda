#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzzer for the given number of seconds (default 30).
# fuzz_record's corpus is first seeded with the records of a real run (a recruit and merges), so it starts
# from inputs of a real record's size and may grow past them.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
tools/setup.sh fuzz
shopt -s nullglob

seed_save=$(mktemp -d)
trap 'rm -rf "$seed_save"' EXIT
printf 'wait 2\ntap buy1\ntap buy1\ndrag box1 box2\ndrag box3 box4\ntap buy1\nwait 1\n' >"$seed_save/script.txt"
build/fuzz/src/app/xiake --headless --script "$seed_save/script.txt" --save-dir "$seed_save/save" >/dev/null 2>&1 || true
build/fuzz/tests/fuzz/seed_records "$seed_save/save" build/fuzz/corpus/fuzz_record || echo "no record seeds"

for exe in build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzzing $name for ${seconds}s"
  "$exe" -max_total_time="$seconds" -max_len=131072 -rss_limit_mb=2048 -print_final_stats=0 "$corpus" >"build/fuzz/$name.log" 2>&1 || {
    tail -50 "build/fuzz/$name.log"
    echo "$name found a crash"
    exit 1
  }
done
