#!/usr/bin/env bash
# Formats every C++ file git tracks with the root's .clang-format; --check only lists the files that differ
# (exit 1 when there are any).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--check" ]; then
  bad=()
  for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
  done
  if [ ${#bad[@]} -gt 0 ]; then
    printf 'not formatted: %s\n' "${bad[@]}"
    echo "run tools/format.sh"
    exit 1
  fi
  exit 0
fi
clang-format -i "${files[@]}"
