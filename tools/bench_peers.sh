#!/usr/bin/env bash
# Runs the engine benchmarks that have a peer beside that peer, in one run, a few rounds in turn (the
# machine is shared: compare figures of the same round): the engine frame at 1,000 and 10,000 objects
# against Godot 3 (Debian's godot3, headless under xvfb-run, tests/bench/godot), and 10,000 tweens against
# tweeny (built into bench_tween when libtweeny-dev is installed). Prints the load average with each round.
# Usage: tools/bench_peers.sh [rounds]   (after `cmake --build --preset default`, or tools/setup.sh default)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-3}"
bench=build/default/tests/bench
for b in bench_frame bench_tween; do
  [ -x "$bench/$b" ] || { echo "build the default preset first ($bench/$b is missing)" >&2; exit 1; }
done
# Godot is only the peer of these figures, so it is not among the build's packages: apt-get install godot3.
godot=""
if command -v godot3 >/dev/null && command -v xvfb-run >/dev/null; then godot=godot3; fi

for round in $(seq 1 "$rounds"); do
  echo "== round $round, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  "$bench/bench_frame" --benchmark_filter='BM_EngineFrame/(1000|10000)$' 2>/dev/null |
    awk '/BM_EngineFrame/ {print "xiake  " $1 "  " $2 " " $3 " per frame  " $NF}'
  if [ -n "$godot" ]; then
    for n in 1000 10000; do
      LANG=C.UTF-8 xvfb-run -a "$godot" --path tests/bench/godot --fixed-fps 60 --disable-render-loop \
        --audio-driver Dummy -s frame_peer.gd -- "$n" 2>/dev/null | grep '^godot_frame' | sed 's/^/godot  /'
    done
  else
    echo "godot  (godot3 or xvfb-run is not installed: no peer figure)"
  fi
  "$bench/bench_tween" --benchmark_filter='BM_TenThousand' 2>/dev/null |
    awk '/BM_TenThousand/ {print "tween  " $1 "  " $NF}'
done
