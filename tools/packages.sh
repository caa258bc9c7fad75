# Sourced by ./run and ./test: installs the Debian packages named, by name,
# when any is missing (as root, or through sudo).
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libx11-dev libpng-dev zlib1g-dev
  console-setup-linux hershey-fonts-data libcairo2-dev fonts-dejavu-core libxlsxwriter-dev
  libical-dev libcli11-dev)
# What ./run needs on top: the launcher finds the documents folder with
# xdg-user-dir.
RUN_PACKAGES=(xdg-user-dirs)
# What the tests need on top (dpkg-dev and file: the Debian package's
# library dependencies).
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool imagemagick x11-utils openbox
  poppler-utils python3 python3-openpyxl python3-icalendar appstream desktop-file-utils man-db
  dpkg-dev file xdg-user-dirs)
# What bench/run needs on top of the build.
BENCH_PACKAGES=(libbenchmark-dev xvfb xdotool openbox x11-utils)
# What the fuzz run (tests/fuzz/run) needs on top: clang with libFuzzer.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
