#!/usr/bin/env bash
# window_test.sh PREFIX APP_ID ORSEL_SCRIPT: the installed launcher, started
# from another folder under a private Xvfb, opens the installed program in
# the data folder; the window's class is APP_ID (the desktop entry's
# StartupWMClass) and its _NET_WM_ICON is the installed 64-pixel icon; the
# help opens from the installed texts, pixel for pixel as the scripted
# runner of the build tree shows it; F3 writes the chart through the
# installed export helper. Skipped (77) without Xvfb, xdotool,
# xprop or ImageMagick.
set -euo pipefail
prefix=$1 id=$2 script_runner=$3
for tool in Xvfb xdotool xprop import compare convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
work=$(mktemp -d)
xvfb= program=
cleanup() {
  [ -n "$program" ] && kill -KILL "$program" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

# The server picks a free display and writes its number once it takes
# connections.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
read -r number <"$work/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$number

mkdir -p "$work/home/.config"
printf 'XDG_DOCUMENTS_DIR="$HOME/Documenti"\n' > "$work/home/.config/user-dirs.dirs"
# A sanitized build would end with a leak report on what the display
# libraries keep; the program's own code is leak-checked by the journeys.
(cd / && exec env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" SDL_AUDIODRIVER=dummy \
   ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/orsel-start") >/dev/null 2>&1 &
program=$!
# while_running CMD...: CMD again every 0.1 s until it succeeds (0) or the
# program has ended (1). No deadline of its own: a load slows the program,
# not the test's verdict; the test's TIMEOUT ends a program that hangs.
while_running() {
  until "$@"; do
    kill -0 "$program" 2>/dev/null || return 1
    sleep 0.1
  done
}
win=
window_shown() { win=$(xdotool search --onlyvisible --name '^Calvendori$' 2>/dev/null | head -1) && [ -n "$win" ]; }
while_running window_shown || { echo "FAIL: the program ended without showing a window titled Calvendori"; exit 1; }

data=$work/home/Documenti/Orsel
[ "$(readlink "/proc/$program/cwd")" = "$data" ] || bad "the program runs in $(readlink "/proc/$program/cwd"), not $data"

class=$(xprop -id "$win" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"$id\", \"$id\"" ] || bad "the window's class: $class"

# The icon as the window manager reads it: width, height, then ARGB words.
xprop -id "$win" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//; s/, */\n/g' > "$work/window-icon"
convert "$prefix/share/icons/hicolor/64x64/apps/orsel.png" -depth 8 rgba:- \
  | od -An -v -tu1 -w4 | awk 'BEGIN { print 64; print 64 } { printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }' \
  > "$work/installed-icon"
cmp -s "$work/window-icon" "$work/installed-icon" \
  || bad "_NET_WM_ICON is not the installed 64x64 icon: $(head -c 80 "$work/window-icon" | tr '\n' ' ')"

# At 640x480 the window shows the frame pixel for pixel, as the reference.
xdotool windowsize --sync "$win" 640 480
# "?" "Aiuto": Alt opens "File", three Rights reach "?", Enter runs "Aiuto".
xdotool mousemove 1020 760
xdotool windowfocus --sync "$win" 2>/dev/null || true
sleep 0.5
for keys in alt "Right Right Right Return"; do
  xdotool key --delay 150 $keys
  sleep 0.4
done
mkdir "$work/reference"
printf 'alt\nRight\nRight\nRight\nEnter\nsnap %s\n' "$work/reference.png" > "$work/help.script"
"$script_runner" "$work/help.script" "$work/reference" >/dev/null 2>&1 || true
[ -f "$work/reference.png" ] || { echo "FAIL: the scripted runner wrote no picture"; exit 1; }
# The mouse cursor drawn over the window is the only difference allowed;
# the window shows the help when it has drawn it (30 s at most).
differ=
help_shown() {
  import -window "$win" "$work/window.png" 2>/dev/null || return 1
  differ=$(compare -metric AE "$work/window.png" "$work/reference.png" null: 2>&1 || true)
  [ "${differ%% *}" -lt 400 ] 2>/dev/null
}
tries=0
until help_shown; do
  tries=$((tries + 1))
  [ $tries -lt 150 ] && kill -0 "$program" 2>/dev/null || break
  sleep 0.2
done
help_shown || bad "the help on the window differs from the scripted runner's in $differ pixels"
[ -z "$(ls -A "$data")" ] || bad "the data folder holds more than the user's files: $(ls -A "$data")"

# Esc closes the help; "Azioni" "Sviluppa norm.", then F3 and Enter: the
# chart of the month, through the helper found from the installed program.
for keys in Escape alt "Right Right Down Down Return" F3 Return; do
  xdotool key --delay 150 $keys
  sleep 0.4
done
chart=
chart_written() { chart=$(ls "$data"/*.PDF 2>/dev/null | head -1) && [ -n "$chart" ]; }
if ! while_running chart_written; then
  bad "F3 wrote no chart into the data folder: $(ls -A "$data")"
else
  head -c 5 "$chart" | grep -q '%PDF-' && tail -c 6 "$chart" | grep -q '%%EOF' || bad "the chart $chart is not whole"
fi

kill -TERM "$program"
for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && bad "the program did not end on SIGTERM"
exit $fail
