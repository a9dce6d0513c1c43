# Shared by scripts/play and scripts/test: the Debian packages the game needs, and the build.
# shellcheck shell=bash
set -euo pipefail
KIVA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

KIVA_PACKAGES=(
  cmake g++ ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-wqy-microhei fonts-noto-cjk fonts-dejavu-core fonts-symbola fontconfig
)
KIVA_TEST_PACKAGES=(mono-mcs mono-runtime libmono-system-core4.0-cil clang libclang-rt-14-dev xvfb xauth)

# Installs what is missing. As root it installs; otherwise it prints the one line to run.
kiva_ensure_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y --no-install-recommends "${missing[@]}" ||
      { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
  else
    echo "Some packages are missing. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# kiva_build DIR [cmake options...]: configure once, then build incrementally.
kiva_build() {
  local dir=$1; shift
  local gen=()
  command -v ninja >/dev/null && gen=(-G Ninja)
  if [ ! -f "$KIVA_ROOT/$dir/CMakeCache.txt" ]; then
    cmake -S "$KIVA_ROOT" -B "$KIVA_ROOT/$dir" "${gen[@]}" "$@"
  fi
  cmake --build "$KIVA_ROOT/$dir" --parallel "$(nproc)"
}
