#!/usr/bin/env bash
# Installs the Debian packages the build needs (only the missing ones), then configures and builds a preset.
# Usage: tools/setup.sh [preset]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"

packages=(build-essential cmake ninja-build pkg-config clang
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcpp-httplib-dev libssl-dev fonts-wqy-microhei xvfb xauth libclang-rt-14-dev
  clang-format libtweeny-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

cmake --preset "$preset" >/dev/null
# Cores alone would let the out-of-memory killer end the build on a loaded machine.
cmake --build --preset "$preset" -j "$(tools/jobs.sh)"
