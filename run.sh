#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and runs it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh default
exec build/default/src/app/xiake "$@"
