#!/usr/bin/env bash
# run_test.sh SOURCE: ./run, copied into a stand-in checkout whose build
# steps and launcher only note how they were called, starts the launcher
# with the folder the caller named: a relative one taken from the caller's
# folder, an absolute one as it is, none when none was given; without a
# graphics display it says so and what to do, and installs, builds and
# starts nothing.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

checkout=$work/checkout
mkdir -p "$checkout/tools" "$checkout/build-release/rota" "$work/bin" "$work/caller/sub"
cp "$source/run" "$checkout/run"
cat > "$checkout/tools/packages.sh" <<'STUB'
ensure_packages() { :; }
BUILD_PACKAGES=() RUN_PACKAGES=() RELEASE_BUILD_TYPE=RelWithDebInfo
STUB
printf '#!/bin/sh\necho cmake >> "%s/built"\n' "$work" > "$work/bin/cmake"
cat > "$checkout/build-release/rota/orsel-start" <<'STUB'
#!/bin/sh
for a; do printf '%s|' "$a"; done > "$NOTE"
STUB
chmod +x "$work/bin/cmake" "$checkout/build-release/rota/orsel-start"

# started FROM ARGS... : the launcher's arguments, '|' after each (on an X
# display that is only a name: nothing opens it).
started() {
  local from=$1
  shift
  rm -f "$work/note"
  (cd "$from" && DISPLAY=:99 PATH="$work/bin:$PATH" NOTE="$work/note" "$checkout/run" "$@" >/dev/null) \
    || echo "run failed"
  cat "$work/note" 2>/dev/null || echo "not started"
}

got=$(started "$work/caller" Turni)
[ "$got" = "$work/caller/Turni|" ] || bad "./run Turni from the caller's folder: $got"
got=$(started "$work/caller/sub" ../Turni)
[ "$got" = "$work/caller/sub/../Turni|" ] || bad "./run ../Turni: $got"
got=$(started "$work/caller" "/srv/a folder")
[ "$got" = "/srv/a folder|" ] || bad "./run with an absolute folder: $got"
got=$(started "$work/caller")
[ "$got" = "" ] || bad "./run with no folder: $got"
# No display at all, nor a Wayland socket: the reason and what to do, exit
# 1, and neither a build nor the launcher.
rm -f "$work/note" "$work/built"
if (cd "$work/caller" && env -u DISPLAY WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR="$work" PATH="$work/bin:$PATH" \
      NOTE="$work/note" "$checkout/run" 2>"$work/err" >/dev/null); then
  bad "./run without a display went on"
fi
grep -q "no graphics display" "$work/err" && grep -q "DISPLAY" "$work/err" || bad "./run without a display said: $(cat "$work/err")"
[ ! -e "$work/note" ] && [ ! -e "$work/built" ] || bad "./run without a display built or started something"
exit $fail
