#!/usr/bin/env bash
# Prints how many parallel jobs this machine can take now: one per core, but no more than one per 2 GiB of
# available memory (a C++ compile of this tree, or a sanitized test, can take that much), at least 1.
# XIAKE_JOBS overrides it.
set -euo pipefail
if [ -n "${XIAKE_JOBS:-}" ]; then
  echo "$XIAKE_JOBS"
  exit 0
fi
cores=$(nproc 2>/dev/null || echo 1)
avail_kb=$(awk '/^MemAvailable:/ {print $2; exit}' /proc/meminfo 2>/dev/null || true)
by_memory=$(( ${avail_kb:-0} / (2 * 1024 * 1024) ))
jobs=$(( cores < by_memory ? cores : by_memory ))
[ "$jobs" -ge 1 ] || jobs=1
echo "$jobs"
