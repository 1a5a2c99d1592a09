# Shared by play.sh and test.sh.
BUILD_DIR="${OSTREVIA_BUILD_DIR:-build}"

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libstb-dev zlib1g-dev libexpat1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  lame vorbis-tools fonts-dotgothic16 fonts-dejavu-core fonts-roboto-unhinted tiled
  xvfb xauth xdotool x11-utils openbox
)

jobs_count() { nproc 2>/dev/null || echo 4; }

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "== installing: ${missing[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# configure_and_build [TARGET...]: everything, or only the targets named.
# OSTREVIA_SANITIZE=1 configures a new build folder with the address and
# undefined-behaviour sanitizers.
configure_and_build() {
  if [[ ! -f "$BUILD_DIR/CMakeCache.txt" ]]; then
    echo "== configuring"
    local extra=()
    [[ -n "${OSTREVIA_SANITIZE:-}" ]] && extra+=(-DOSTREVIA_SANITIZE=ON)
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release "${extra[@]}"
  fi
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  echo "== building${*:+ $*}"
  cmake --build "$BUILD_DIR" -j "$(jobs_count)" "${targets[@]}"
}
