#!/usr/bin/env bash
# Installs the Debian packages a command needs, and only those. Idempotent: it only installs what
# is missing. As a normal user it prints the apt-get command to run instead.
#   scripts/setup.sh run     the headless runner (make run)
#   scripts/setup.sh play    the windowed viewer (make play)
#   scripts/setup.sh test    the whole suite, the viewer and its screenshot test included (make test, make asan)
#   scripts/setup.sh bench   the benchmarks (make bench)
#   scripts/setup.sh fuzz    the fuzz targets (make fuzz)
#   scripts/setup.sh all     everything (the default)
set -euo pipefail

# The build configures its tests too, so GoogleTest belongs to every build.
HEADLESS=(build-essential cmake ninja-build pkg-config nlohmann-json3-dev libglm-dev libfmt-dev libspdlog-dev
          librecast-dev libgtest-dev libgmock-dev)
# The viewer: window, input and sound; OpenGL through Mesa; the debug UI and the font rasteriser and
# PNG writer it uses; a font.
VIEWER=(libsdl2-dev libgl-dev libgl1-mesa-dri libimgui-dev libstb-dev fonts-dejavu-core)
SCREENSHOT=(xvfb xauth)  # a private X server for the viewer's screenshot test
BENCH=(libbenchmark-dev)
FUZZ=(clang libclang-rt-14-dev)

command="${1:-all}"
case "$command" in
  run) PACKAGES=("${HEADLESS[@]}") ;;
  play) PACKAGES=("${HEADLESS[@]}" "${VIEWER[@]}") ;;
  test) PACKAGES=("${HEADLESS[@]}" "${BENCH[@]}" "${VIEWER[@]}" "${SCREENSHOT[@]}") ;;
  bench) PACKAGES=("${HEADLESS[@]}" "${BENCH[@]}") ;;
  fuzz) PACKAGES=("${HEADLESS[@]}" "${FUZZ[@]}") ;;
  all) PACKAGES=("${HEADLESS[@]}" "${BENCH[@]}" "${VIEWER[@]}" "${SCREENSHOT[@]}" "${FUZZ[@]}") ;;
  *) echo "setup: unknown command '$command' (run, play, test, bench, fuzz or all)" >&2; exit 2 ;;
esac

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
  echo "setup: '$command' needs these packages, which are missing: ${missing[*]}" >&2
  echo "setup: install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
