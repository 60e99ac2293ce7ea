#!/usr/bin/env bash
# Installs every Debian package that building and testing Seaside needs. Idempotent:
# it only installs what is missing. As a normal user it prints the command to run instead.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  nlohmann-json3-dev libglm-dev libfmt-dev libspdlog-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librecast-dev
  clang libclang-rt-14-dev
  # the windowed viewer (make play): window, input and sound; OpenGL through Mesa; the debug UI and
  # the font rasteriser and PNG writer it uses; a font; a private X server for its screenshot test
  libsdl2-dev libgl-dev libgl1-mesa-dri libimgui-dev libstb-dev fonts-dejavu-core
  xvfb xauth
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing packages: ${missing[*]}" >&2
  echo "setup: install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
