#!/usr/bin/env bash
# launcher_test.sh PREFIX: the installed launcher starts the program, with
# no argument, in its data folder: FOLDER when given, else Orsel in the
# user's documents folder, else Orsel in the home folder; it creates the
# folder on first use. A stand-in program beside a copy of the launcher
# notes where and how it was started.
set -euo pipefail
prefix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

mkdir -p "$work/bin" "$work/home/.config"
cp "$prefix/bin/orsel-start" "$work/bin/"
cat > "$work/bin/orsel" <<'STUB'
#!/bin/sh
printf '%s|%s\n' "$PWD" "$#" > "$NOTE"
STUB
chmod +x "$work/bin/orsel"
# Through a symbolic link, as from a folder on PATH.
ln -s "$work/bin/orsel-start" "$work/orsel-start-link"

# start DESCRIPTION EXPECTED_FOLDER PATH [ARGS...]
start() {
  local what=$1 want=$2 path=$3
  shift 3
  rm -f "$work/note"
  (cd / && env -i HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" PATH="$path" NOTE="$work/note" \
     /bin/sh "$work/orsel-start-link" "$@") || { bad "$what: the launcher failed"; return; }
  [ -d "$want" ] || bad "$what: $want was not created"
  [ "$(cat "$work/note" 2>/dev/null)" = "$want|0" ] || bad "$what: started as \"$(cat "$work/note" 2>/dev/null)\", not in $want with no argument"
}

# A PATH with what the launcher needs and no xdg-user-dir.
mkdir -p "$work/plain"
for tool in sh dirname readlink mkdir cat; do ln -s "$(command -v $tool)" "$work/plain/$tool"; done

if command -v xdg-user-dir >/dev/null; then
  printf 'XDG_DOCUMENTS_DIR="$HOME/Documenti"\n' > "$work/home/.config/user-dirs.dirs"
  start "documents folder" "$work/home/Documenti/Orsel" "$(dirname "$(command -v xdg-user-dir)"):/usr/bin:/bin"
  start "second start" "$work/home/Documenti/Orsel" "$(dirname "$(command -v xdg-user-dir)"):/usr/bin:/bin"
  rm "$work/home/.config/user-dirs.dirs"
  start "no documents folder set" "$work/home/Orsel" "/usr/bin:/bin"
else
  echo "xdg-user-dir missing: the documents folder is not tried"
fi
start "without xdg-user-dir" "$work/home/Orsel" "$work/plain"
start "a folder given" "$work/a folder/with spaces" "$work/plain" "$work/a folder/with spaces"

if env -i PATH="$work/plain" /bin/sh "$work/bin/orsel-start" one two 2>/dev/null; then
  bad "two arguments were accepted"
fi
exit $fail
