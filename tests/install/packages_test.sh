#!/usr/bin/env bash
# packages_test.sh SOURCE: tools/packages.sh, for a plain user with
# packages missing: through sudo when there is one; without it, it names
# the command to run as root with the missing packages and stops the
# script (exit 1) before anything else runs. Stand-ins for id, dpkg-query,
# sudo and apt-get note what was called.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

mkdir -p "$work/bin" "$work/sudo"
printf '#!/bin/sh\necho 1000\n' > "$work/bin/id"
# Only "present" is installed.
printf '#!/bin/sh\n[ "$3" = present ] && echo "install ok installed"\nexit 0\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*" >> "$NOTE"\n' > "$work/bin/apt-get"
printf '#!/bin/sh\necho "sudo" >> "$NOTE"\nexec "$@"\n' > "$work/sudo/sudo"
chmod +x "$work/bin/"* "$work/sudo/sudo"
for tool in bash grep; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done

# ensure PATH PACKAGES...: the script's exit, its standard error in
# $work/err, what it called in $work/note.
ensure() {
  local path=$1
  shift
  rm -f "$work/note"
  touch "$work/note"
  env -i PATH="$path" NOTE="$work/note" bash -c '. "$0"; ensure_packages "$@"; echo "went on" >> "$NOTE"' \
    "$source/tools/packages.sh" "$@" 2>"$work/err" >/dev/null
}

if ensure "$work/bin" present libfoo-dev bar; then bad "without sudo the script went on"; fi
grep -qx "  apt-get install --no-install-recommends libfoo-dev bar" "$work/err" \
  || bad "without sudo it did not name the command: $(cat "$work/err")"
grep -q "as root" "$work/err" || bad "without sudo it did not say to run as root: $(cat "$work/err")"
[ ! -s "$work/note" ] || bad "without sudo it called: $(cat "$work/note")"

ensure "$work/bin:$work/sudo" present libfoo-dev || bad "with sudo the script stopped: $(cat "$work/err")"
grep -q "^sudo$" "$work/note" && grep -q "^apt-get install .*libfoo-dev$" "$work/note" && grep -q "^went on$" "$work/note" \
  || bad "with sudo: $(cat "$work/note")"

ensure "$work/bin" present || bad "with nothing missing the script stopped"
[ "$(cat "$work/note")" = "went on" ] || bad "with nothing missing it called: $(cat "$work/note")"
exit $fail
