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
patience=60  # seconds: a ceiling for what the test waits to see
# shows WHAT CHECK...: CHECK again until it succeeds; fails, saying what it
# waited for, when the program ends or after $patience seconds.
shows() {
  local what=$1 until=$((SECONDS + patience))
  shift
  until "$@"; do
    if ! kill -0 "$program" 2>/dev/null || [ $SECONDS -ge $until ]; then
      bad "waited for $what"
      return 1
    fi
    sleep 0.05
  done
}
win=
window_shown() { win=$(xdotool search --onlyvisible --name '^Calvendori$' 2>/dev/null | head -1) && [ -n "$win" ]; }
shows "a window titled Calvendori" window_shown || exit 1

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

# Keys are tapped as a person taps them, each once the window shows what
# the one before did (a key typed ahead of the program is dropped): the
# screen is 640x480 pixels, the window's own at this size.
colour() { import -window "$win" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1; }
is() { [ "$(colour "$1" "$2")" = "#$3" ]; }
area() { import -window "$win" -crop "$1" -depth 8 rgb:- 2>/dev/null | md5sum; }
# In the highlighted item of an open drop-down, at a title's x: light red.
item_at() { is $(($1 + 7)) $((37 + 18 * $2)) FF5555; }
main_screen() { is 11 104 0000AA && is 9 37 00AAAA; }
dialog() { is 320 200 AAAAAA; }
tap() { xdotool keydown "$1" sleep 0.05 keyup "$1"; }
# menu TITLE_X ITEM KEY: KEY brings that item of that title's drop-down.
menu() { tap "$3" && shows "the item $2 of the menu at $1" item_at "$1" "$2"; }

# At 640x480 the window shows the frame pixel for pixel, as the reference.
xdotool windowsize --sync "$win" 640 480
xdotool mousemove 1020 760
xdotool windowfocus --sync "$win" 2>/dev/null || true
shows "the main screen at 640x480" main_screen || exit 1
# "?" "Aiuto": Alt opens "File", three Rights reach "?", Enter runs "Aiuto".
menu 2 0 alt && menu 58 0 Right && menu 122 0 Right && menu 194 0 Right && tap Return || exit 1
mkdir "$work/reference"
printf 'alt\nRight\nRight\nRight\nEnter\nsnap %s\n' "$work/reference.png" > "$work/help.script"
"$script_runner" "$work/help.script" "$work/reference" >/dev/null 2>&1 || true
[ -f "$work/reference.png" ] || { echo "FAIL: the scripted runner wrote no picture"; exit 1; }
# The mouse cursor drawn over the window is the only difference allowed.
differ=
help_shown() {
  import -window "$win" "$work/window.png" 2>/dev/null || return 1
  differ=$(compare -metric AE "$work/window.png" "$work/reference.png" null: 2>&1 || true)
  [ "${differ%% *}" -lt 400 ] 2>/dev/null
}
shows "the help as the scripted runner shows it (it differs in $differ pixels)" help_shown
[ -z "$(ls -A "$data")" ] || bad "the data folder holds more than the user's files: $(ls -A "$data")"

# Esc closes the help; "Azioni" "Sviluppa norm.", then F3 and Enter: the
# chart of the month, through the helper found from the installed program.
tap Escape && shows "the main screen after the help" main_screen || exit 1
cells=$(area 496x20+131+447)
developed() { is 129 73 00AAAA && [ "$(area 496x20+131+447)" != "$cells" ]; }
menu 2 0 alt && menu 58 0 Right && menu 122 0 Right && menu 122 1 Down && menu 122 2 Down || exit 1
tap Return && shows "the developed month" developed || exit 1
tap F3 && shows "the export dialog" dialog || exit 1
tap Return
chart=
chart_written() { chart=$(ls "$data"/*.PDF 2>/dev/null | head -1) && [ -n "$chart" ]; }
if shows "the chart F3 writes into the data folder" chart_written; then
  head -c 5 "$chart" | grep -q '%PDF-' && tail -c 6 "$chart" | grep -q '%%EOF' || bad "the chart $chart is not whole"
fi

kill -TERM "$program"
ended() { ! kill -0 "$program" 2>/dev/null; }
until=$((SECONDS + patience))
until ended || [ $SECONDS -ge $until ]; do sleep 0.05; done
ended || bad "the program did not end on SIGTERM"
exit $fail
