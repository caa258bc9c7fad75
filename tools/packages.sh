# Sourced by ./run, ./test, tools/package, bench/run and tests/fuzz/run:
# installs the Debian packages named, by name, when any is missing (as root,
# or through sudo). Without either it says what to run and stops the script
# (exit 1) before anything is built.

# How the program is built for use: ./run and tools/package build their
# release tree so, and the normal pass of ./test builds its tree so, which
# its package test packages as tools/package does (Debian's own
# optimisation, -O2 with debugging data, stripped when installed).
RELEASE_BUILD_TYPE=RelWithDebInfo
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      {
        echo "These Debian packages are missing: ${missing[*]}"
        echo "Run this once as root, then again as yourself:"
        echo "  apt-get install --no-install-recommends ${missing[*]}"
      } >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libx11-dev libpng-dev zlib1g-dev coinor-libcbc-dev
  console-setup-linux hershey-fonts-data libcairo2-dev fonts-dejavu-core libxlsxwriter-dev
  libical-dev libcli11-dev libwayland-dev locales)
# What ./run needs on top: the launcher finds the documents folder with
# xdg-user-dir; under Wayland the window's frame is drawn by a decoration
# plugin (the package's dependencies recommend it).
RUN_PACKAGES=(xdg-user-dirs libdecor-0-plugin-1-cairo)
# What the Debian package needs on top (tools/package): dpkg-shlibdeps finds
# its library dependencies, file tells it which files are programs.
PACKAGE_PACKAGES=(dpkg-dev file)
# What the tests need on top: the package's and lintian, which judges it;
# weston runs the window on Wayland, its development files build the test
# seat that types into it.
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool imagemagick x11-utils openbox
  poppler-utils python3 python3-openpyxl python3-icalendar appstream desktop-file-utils man-db
  "${PACKAGE_PACKAGES[@]}" lintian weston libweston-10-dev xdg-user-dirs)
# What bench/run needs on top of the build.
BENCH_PACKAGES=(libbenchmark-dev xvfb xdotool openbox x11-utils)
# What the fuzz run (tests/fuzz/run) needs on top: clang with libFuzzer.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
