#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and runs it in a window. Extra arguments go to the game.
# Without a display it says so and runs two seconds headless instead (or use: xvfb-run -a ./run.sh).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh default
exe=build/default/src/app/xiake
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: running headless for two seconds (try: xvfb-run -a ./run.sh, or $exe --help)." >&2
  exec "$exe" --headless
fi
exec "$exe" "$@"
